// Checks the translation catalogues of every translation module.
//
//   veltrin_tscheck [--lupdate <lupdate>] [--work <dir>] [--languages <suffixes>]
//                   [--glossary <dir>] [--dictionary <casedict.txt>] <manifest>
//
// The manifest (written by veltrin_finish_translations) has one item a line:
//
//   module <translation module> <module>   starts a module that speaks it
//   ts <catalogue.ts>                      a catalogue of that module
//   source <file>                          a source file of that module
//
// A catalogue fails when a message holds more or fewer than one source or
// translation (lrelease keeps the last source and says nothing, so the first
// text stays untranslated), or when one context and source text stand twice in
// it. The catalogues of one language that the build merges into one .qm fail
// when they give one message different translations: which one the program
// shows would depend on the order of the merge. With --lupdate, lupdate reads
// each module's sources into a copy of each of its catalogues (in the work
// directory, a temporary one by default); a text that the copy has and the
// catalogue lacks is a text the program would show untranslated, and a live
// text of the catalogue that the copy drops is one that no source shows.
//
// With --languages (the suffixes of every language the program knows, comma
// separated) every module has a catalogue for each of them; every catalogue
// then holds the messages (context, source text, comment) of the module's
// Chinese catalogue, none unfinished, obsolete or vanished; a translation keeps
// the placeholders (%1, %n), line breaks and leading and trailing blanks of the
// English one; one language gives one source text and comment one translation
// (without its outer blanks) in every catalogue of every module. With
// --glossary <dir>,
// where a message's source text is a term of <dir>/<suffix>/glossary.tsv
// (chinese, english, term, note) and its English text is the term's English
// (letter case aside), its translation is the term, one of its alternatives
// ("validation / valider") or a short form that the note names. With --dictionary
// <casedict.txt> every class, category and statement of the statement
// dictionary has one text in each language besides Chinese and English.
//
// Every problem is one line on standard error naming the file, the translation
// module and the text. Returns 0 when all is well, 1 when a check fails, 2 when
// a file cannot be read or lupdate cannot run.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>

namespace {

// One module's share of a translation module.
struct Module
{
    QString translation; // the translation module (the .ts base name)
    QString name;        // the module (the library target)
    QStringList catalogues;
    QStringList sources;
};

struct Message
{
    QString context;
    QString source;      // the first source, when there are several
    QString comment;     // the disambiguation, part of the message's identity
    QString translation; // numerus forms joined by '\n'
    QStringList forms;   // the numerus forms of a plural message, else empty
    QString type;        // the translation's type: "", "unfinished", "obsolete" or "vanished"
    bool live = true;    // false for obsolete and vanished entries, which lrelease drops
    qint64 line = 0;
};

int g_problems = 0;

void report(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
}

void problem(const QString &text)
{
    report(text);
    ++g_problems;
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString key(const Message &m)
{
    return m.context + QChar(0) + m.source + QChar(0) + m.comment;
}

QString describe(const Message &m)
{
    QString text = quoted(m.source) + QStringLiteral(" (context ") + m.context;
    if (!m.comment.isEmpty())
        text += QStringLiteral(", comment ") + quoted(m.comment);
    return text + QLatin1Char(')');
}

// The language of <translation>_<suffix>.ts: the suffix.
QString language(const Module &module, const QString &catalogue)
{
    QString stem = QFileInfo(catalogue).completeBaseName();
    const QString prefix = module.translation + QLatin1Char('_');
    return stem.startsWith(prefix) ? stem.mid(prefix.size()) : stem;
}

// Reads the messages of a catalogue; reports messages with more or fewer than
// one source or translation. False when the file cannot be read or parsed.
bool readCatalogue(const QString &path, const QString &translation, QVector<Message> *messages)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report(path + QStringLiteral(": cannot read: ") + file.errorString());
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message m;
            m.context = context;
            m.line = xml.lineNumber();
            QStringList sources;
            int translations = 0;
            while (!xml.atEnd() && !(xml.isEndElement() && xml.name() == QLatin1String("message"))) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == QLatin1String("source")) {
                    sources << xml.readElementText();
                } else if (xml.name() == QLatin1String("comment")) {
                    m.comment = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    ++translations;
                    m.type = xml.attributes().value(QLatin1String("type")).toString();
                    m.live = m.type != QLatin1String("obsolete") && m.type != QLatin1String("vanished");
                    QStringList forms;
                    QString text;
                    while (!xml.atEnd() && !(xml.isEndElement() && xml.name() == QLatin1String("translation"))) {
                        xml.readNext();
                        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                            forms << xml.readElementText();
                        else if (xml.isCharacters())
                            text += xml.text();
                    }
                    m.translation = forms.isEmpty() ? text : forms.join(QLatin1Char('\n'));
                    m.forms = forms;
                }
            }
            m.source = sources.value(0);
            const QString where = path + QLatin1Char(':') + QString::number(m.line) + QStringLiteral(": ")
                                  + translation + QStringLiteral(": ");
            if (sources.size() != 1) {
                QStringList texts;
                for (const QString &s : qAsConst(sources))
                    texts << quoted(s);
                problem(where + QStringLiteral("a message in context ") + context + QStringLiteral(" has ")
                        + QString::number(sources.size()) + QStringLiteral(" sources: ")
                        + texts.join(QStringLiteral(", ")));
            }
            if (translations != 1)
                problem(where + QStringLiteral("message ") + describe(m) + QStringLiteral(" has ")
                        + QString::number(translations) + QStringLiteral(" translations"));
            messages->append(m);
        }
    }
    if (xml.hasError()) {
        report(path + QLatin1Char(':') + QString::number(xml.lineNumber()) + QStringLiteral(": ")
               + xml.errorString());
        return false;
    }
    return true;
}

bool readManifest(const QString &path, QVector<Module> *modules)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        report(path + QStringLiteral(": cannot read: ") + file.errorString());
        return false;
    }
    int number = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        ++number;
        if (line.isEmpty())
            continue;
        const QString kind = line.section(QLatin1Char(' '), 0, 0);
        const QString rest = line.section(QLatin1Char(' '), 1);
        if (kind == QLatin1String("module") && rest.count(QLatin1Char(' ')) == 1) {
            modules->append({ rest.section(QLatin1Char(' '), 0, 0), rest.section(QLatin1Char(' '), 1), {}, {} });
        } else if (kind == QLatin1String("ts") && !modules->isEmpty()) {
            modules->last().catalogues << rest;
        } else if (kind == QLatin1String("source") && !modules->isEmpty()) {
            modules->last().sources << rest;
        } else {
            report(path + QLatin1Char(':') + QString::number(number) + QStringLiteral(": not a manifest line: ")
                   + line);
            return false;
        }
    }
    return true;
}

// Runs lupdate over the module's sources into copies of its catalogues and
// reports every live text of a copy that the catalogue lacks.
bool checkSourcesAgainst(const Module &module, const QHash<QString, QVector<Message>> &read,
                         const QString &lupdate, const QDir &work)
{
    if (module.sources.isEmpty() || module.catalogues.isEmpty())
        return true;
    const QString dir = module.translation + QLatin1Char('_') + module.name;
    if (!work.mkpath(dir)) {
        report(work.filePath(dir) + QStringLiteral(": cannot make the directory"));
        return false;
    }
    const QString list = work.filePath(dir + QStringLiteral("/sources.lst"));
    QFile listFile(list);
    if (!listFile.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || listFile.write(module.sources.join(QLatin1Char('\n')).toUtf8() + '\n') < 0) {
        report(list + QStringLiteral(": cannot write"));
        return false;
    }
    listFile.close();
    QStringList copies;
    for (const QString &catalogue : module.catalogues) {
        const QString copy = work.filePath(dir + QLatin1Char('/') + QFileInfo(catalogue).fileName());
        QFile::remove(copy);
        if (!QFile::copy(catalogue, copy)) {
            report(copy + QStringLiteral(": cannot copy ") + catalogue);
            return false;
        }
        QFile(copy).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        copies << copy;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(lupdate, QStringList{ QStringLiteral("-silent"), QStringLiteral("-locations"),
                                        QStringLiteral("none"), QStringLiteral("-no-obsolete"),
                                        QLatin1Char('@') + list, QStringLiteral("-ts") } + copies);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        report(lupdate + QStringLiteral(" failed for module ") + module.name + QStringLiteral(": ")
               + process.errorString() + QLatin1Char('\n') + QString::fromLocal8Bit(process.readAll()));
        return false;
    }
    bool ok = true;
    for (int i = 0; i < copies.size(); ++i) {
        QSet<QString> known;
        for (const Message &m : read.value(module.catalogues.at(i)))
            if (m.live)
                known.insert(key(m));
        QVector<Message> updated;
        if (!readCatalogue(copies.at(i), module.translation, &updated)) {
            ok = false;
            continue;
        }
        QSet<QString> shown;
        for (const Message &m : qAsConst(updated)) {
            if (!m.live)
                continue;
            shown.insert(key(m));
            if (!known.contains(key(m)))
                problem(module.catalogues.at(i) + QStringLiteral(": ") + module.translation
                        + QStringLiteral(": module ") + module.name + QStringLiteral(" shows ") + describe(m)
                        + QStringLiteral(", which the catalogue lacks"));
        }
        // lupdate -no-obsolete drops what no source shows any more: an entry
        // the program never asks for, and a sign of a source text changed
        // without its catalogues.
        for (const Message &m : read.value(module.catalogues.at(i)))
            if (m.live && !shown.contains(key(m)))
                problem(module.catalogues.at(i) + QLatin1Char(':') + QString::number(m.line) + QStringLiteral(": ")
                        + module.translation + QStringLiteral(": no source of module ") + module.name
                        + QStringLiteral(" shows ") + describe(m));
    }
    return ok;
}


QString placeOf(const QString &catalogue, const Message &m, const QString &translation)
{
    return catalogue + QLatin1Char(':') + QString::number(m.line) + QStringLiteral(": ") + translation
           + QStringLiteral(": ");
}

// The placeholders of a text (%1, %L1, %n), in order of their numbers.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?\\d+|%n"));
    QStringList found;
    auto it = pattern.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    std::sort(found.begin(), found.end());
    return found;
}

QString leadingBlanks(const QString &text)
{
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return text.left(i);
}

// A text of blanks alone has them as its leading blanks (fill.py copies them so).
QString trailingBlanks(const QString &text)
{
    if (text.trimmed().isEmpty())
        return QString();
    int i = text.size();
    while (i > 0 && text.at(i - 1).isSpace())
        --i;
    return text.mid(i);
}

QString visible(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return quoted(shown);
}

// A translation keeps the English text's placeholders, line breaks and outer
// blanks: the code fills and joins the texts as the English ones are built.
void checkAgainstEnglish(const QString &catalogue, const QString &translation, const Message &m,
                         const Message &english)
{
    const QString at = placeOf(catalogue, m, translation) + describe(m);
    // A plural message has as many forms as its language counts: each form
    // keeps what the English forms have.
    if (!m.forms.isEmpty() || !english.forms.isEmpty()) {
        const QString model = english.forms.value(0, english.translation);
        for (const QString &form : (m.forms.isEmpty() ? QStringList(m.translation) : m.forms)) {
            if (placeholders(form) != placeholders(model) || form.count(QLatin1Char('\n')) != model.count(QLatin1Char('\n'))
                || leadingBlanks(form) != leadingBlanks(model) || trailingBlanks(form) != trailingBlanks(model))
                problem(at + QStringLiteral(": the plural form ") + visible(form)
                        + QStringLiteral(" differs in placeholders, line breaks or blanks from the English ")
                        + visible(model));
        }
        return;
    }
    if (placeholders(m.translation) != placeholders(english.translation))
        problem(at + QStringLiteral(": placeholders ") + placeholders(m.translation).join(QLatin1Char(' '))
                + QStringLiteral(" differ from the English ") + placeholders(english.translation).join(QLatin1Char(' ')));
    if (m.translation.count(QLatin1Char('\n')) != english.translation.count(QLatin1Char('\n')))
        problem(at + QStringLiteral(": ") + QString::number(m.translation.count(QLatin1Char('\n')))
                + QStringLiteral(" line breaks, the English has ")
                + QString::number(english.translation.count(QLatin1Char('\n'))));
    if (leadingBlanks(m.translation) != leadingBlanks(english.translation)
        || trailingBlanks(m.translation) != trailingBlanks(english.translation))
        problem(at + QStringLiteral(": leading or trailing blanks of ") + visible(m.translation)
                + QStringLiteral(" differ from the English ") + visible(english.translation));
}

struct GlossaryTerm
{
    QString english;
    QString term;
    QString note;
    QString where;

    // The term, its alternatives ("validation / valider") and the short forms
    // its note names for where space is short ("short: prosj. kompleks",
    // "\"Запис\" on buttons"): a translation may be any of them.
    bool allows(const QString &translation) const
    {
        const QString text = translation.trimmed();
        const QStringList forms = term.split(QStringLiteral(" / "));
        for (const QString &form : forms)
            if (form.trimmed().compare(text, Qt::CaseInsensitive) == 0)
                return true;
        const QRegularExpression inNote(QStringLiteral("(^|[^\\w])") + QRegularExpression::escape(text)
                                            + QStringLiteral("($|[^\\w])"),
                                        QRegularExpression::CaseInsensitiveOption
                                            | QRegularExpression::UseUnicodePropertiesOption);
        return !text.isEmpty() && inNote.match(note).hasMatch();
    }
};

// <dir>/<suffix>/glossary.tsv: chinese, english, term[, note]; "#" starts a
// comment line. Chinese text -> its terms.
QHash<QString, QVector<GlossaryTerm>> readGlossary(const QString &path)
{
    QHash<QString, QVector<GlossaryTerm>> terms;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return terms;
    int number = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).remove(QLatin1Char('\n'));
        ++number;
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 3) {
            problem(path + QLatin1Char(':') + QString::number(number)
                    + QStringLiteral(": a glossary line is chinese, english, term[, note]"));
            continue;
        }
        terms[fields.at(0).trimmed()].append({ fields.at(1).trimmed(), fields.at(2).trimmed(),
                                                fields.size() > 3 ? fields.at(3) : QString(),
                                                path + QLatin1Char(':') + QString::number(number) });
    }
    return terms;
}

// Every class, category and statement line of the dictionary source is
// followed by one "  <suffix>|<text>" line for each language besides Chinese
// and English (whose texts stand on the entry line itself).
bool checkDictionary(const QString &path, const QStringList &languages)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        report(path + QStringLiteral(": cannot read: ") + file.errorString());
        return false;
    }
    QStringList wanted = languages;
    wanted.removeAll(QStringLiteral("cn"));
    wanted.removeAll(QStringLiteral("en"));
    QString entry;
    int entryLine = 0;
    QHash<QString, int> texts;
    auto finish = [&]() {
        if (entry.isEmpty())
            return;
        for (const QString &language : qAsConst(wanted))
            if (!texts.contains(language))
                problem(path + QLatin1Char(':') + QString::number(entryLine) + QStringLiteral(": dictionary entry ")
                        + quoted(entry) + QStringLiteral(" has no text in language ") + language);
    };
    int number = 0;
    while (!file.atEnd()) {
        const QString raw = QString::fromUtf8(file.readLine()).remove(QLatin1Char('\n'));
        ++number;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString first = line.section(QLatin1Char('|'), 0, 0);
        const QString at = path + QLatin1Char(':') + QString::number(number) + QStringLiteral(": ");
        if (raw.at(0).isSpace()) {
            const QString text = line.section(QLatin1Char('|'), 1);
            if (entry.isEmpty() || !wanted.contains(first))
                problem(at + QStringLiteral("a language line (\"  <suffix>|<text>\") with an unknown language or "
                                            "before the first entry: ") + line);
            else if (texts.contains(first))
                problem(at + QStringLiteral("dictionary entry ") + quoted(entry) + QStringLiteral(" has two ")
                        + first + QStringLiteral(" texts (first at line ") + QString::number(texts.value(first))
                        + QLatin1Char(')'));
            else if (text.trimmed().isEmpty())
                problem(at + QStringLiteral("dictionary entry ") + quoted(entry) + QStringLiteral(" has an empty ")
                        + first + QStringLiteral(" text"));
            texts.insert(first, number);
            continue;
        }
        finish();
        entry = line;
        entryLine = number;
        texts.clear();
    }
    finish();
    return true;
}

// The module's catalogue of each language.
QHash<QString, QString> cataloguesByLanguage(const Module &module)
{
    QHash<QString, QString> found;
    for (const QString &catalogue : module.catalogues)
        found.insert(language(module, catalogue), catalogue);
    return found;
}

// The live messages of a catalogue by key.
QHash<QString, Message> byKey(const QVector<Message> &messages)
{
    QHash<QString, Message> found;
    for (const Message &m : messages)
        if (m.live && !found.contains(key(m)))
            found.insert(key(m), m);
    return found;
}

// Every language has its catalogue in every module, with the Chinese
// catalogue's messages, finished, shaped like the English ones, and one
// translation for one source text and comment across all catalogues.
void checkLanguages(const QVector<Module> &modules, const QHash<QString, QVector<Message>> &read,
                    const QStringList &languages)
{
    // language -> source and comment -> first translation and where it stands
    QHash<QString, QHash<QString, QPair<QString, QString>>> used;
    for (const Module &module : modules) {
        const QHash<QString, QString> catalogues = cataloguesByLanguage(module);
        const QString dir = QFileInfo(module.catalogues.value(0)).absolutePath();
        for (const QString &suffix : languages)
            if (!catalogues.contains(suffix))
                problem(dir + QStringLiteral(": ") + module.translation + QStringLiteral(": module ") + module.name
                        + QStringLiteral(" has no catalogue for language ") + suffix + QStringLiteral(" (")
                        + module.translation + QLatin1Char('_') + suffix + QStringLiteral(".ts)"));
        const QHash<QString, Message> chinese = byKey(read.value(catalogues.value(QStringLiteral("cn"))));
        const QHash<QString, Message> english = byKey(read.value(catalogues.value(QStringLiteral("en"))));
        for (auto it = catalogues.cbegin(); it != catalogues.cend(); ++it) {
            const QString &catalogue = it.value();
            const QVector<Message> messages = read.value(catalogue);
            QSet<QString> keys;
            for (const Message &m : messages) {
                const QString at = placeOf(catalogue, m, module.translation) + describe(m);
                if (!m.live) {
                    problem(at + QStringLiteral(" is marked ") + m.type);
                    continue;
                }
                keys.insert(key(m));
                if (m.type == QLatin1String("unfinished")) {
                    problem(at + QStringLiteral(" is unfinished"));
                    continue;
                }
                if (catalogues.contains(QStringLiteral("cn")) && !chinese.contains(key(m)))
                    problem(at + QStringLiteral(" is not in the Chinese catalogue"));
                if (it.key() != QLatin1String("en") && it.key() != QLatin1String("cn") && english.contains(key(m)))
                    checkAgainstEnglish(catalogue, module.translation, m, english.value(key(m)));
                const QString text = m.source + QChar(0) + m.comment;
                auto &first = used[it.key()];
                const auto seen = first.constFind(text);
                const QString here = catalogue + QLatin1Char(':') + QString::number(m.line);
                if (seen == first.constEnd())
                    first.insert(text, qMakePair(m.translation.trimmed(), here));
                else if (seen->first != m.translation.trimmed())
                    problem(at + QStringLiteral(" is translated ") + quoted(m.translation.trimmed())
                            + QStringLiteral(" here but ") + quoted(seen->first) + QStringLiteral(" in ") + seen->second
                            + QStringLiteral("; a disambiguation comment separates different meanings"));
            }
            for (auto c = chinese.cbegin(); c != chinese.cend(); ++c)
                if (!keys.contains(c.key()))
                    problem(catalogue + QStringLiteral(": ") + module.translation + QStringLiteral(": lacks ")
                            + describe(c.value()) + QStringLiteral(", which the Chinese catalogue has"));
        }
    }
}

// Where a message's source text is a glossary term's Chinese and its English
// the term's English, the translation is the term (letter case aside, as a
// term heads a sentence or a label) or a short form that the term's note names.
void checkGlossaries(const QVector<Module> &modules, const QHash<QString, QVector<Message>> &read,
                     const QString &dir)
{
    QHash<QString, QHash<QString, QVector<GlossaryTerm>>> glossaries;
    for (const Module &module : modules) {
        const QHash<QString, QString> catalogues = cataloguesByLanguage(module);
        const QHash<QString, Message> english = byKey(read.value(catalogues.value(QStringLiteral("en"))));
        for (auto it = catalogues.cbegin(); it != catalogues.cend(); ++it) {
            const QString path = dir + QLatin1Char('/') + it.key() + QStringLiteral("/glossary.tsv");
            if (!glossaries.contains(it.key()))
                glossaries.insert(it.key(), readGlossary(path));
            const auto &terms = glossaries[it.key()];
            if (terms.isEmpty())
                continue;
            for (const Message &m : read.value(it.value())) {
                if (!m.live || m.type == QLatin1String("unfinished") || !english.contains(key(m)))
                    continue;
                const QString inEnglish = english.value(key(m)).translation.trimmed();
                for (const GlossaryTerm &term : terms.value(m.source)) {
                    if (term.english.compare(inEnglish, Qt::CaseInsensitive) == 0 && !term.allows(m.translation))
                        problem(placeOf(it.value(), m, module.translation) + describe(m) + QStringLiteral(" is translated ")
                                + quoted(m.translation.trimmed()) + QStringLiteral(", but the glossary (") + term.where
                                + QStringLiteral(") gives ") + quoted(term.term));
                }
            }
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString lupdate;
    QString workPath;
    QStringList languages;
    QString glossaryPath;
    QString dictionaryPath;
    while (args.size() > 1 && args.first().startsWith(QLatin1String("--"))) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--lupdate"))
            lupdate = args.takeFirst();
        else if (option == QLatin1String("--work"))
            workPath = args.takeFirst();
        else if (option == QLatin1String("--languages"))
            languages = args.takeFirst().split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (option == QLatin1String("--glossary"))
            glossaryPath = args.takeFirst();
        else if (option == QLatin1String("--dictionary"))
            dictionaryPath = args.takeFirst();
        else
            args.clear();
    }
    if (args.size() != 1 || (!dictionaryPath.isEmpty() && languages.isEmpty())) {
        report(QStringLiteral("usage: veltrin_tscheck [--lupdate <lupdate>] [--work <dir>] [--languages <suffixes>] "
                              "[--glossary <dir>] [--dictionary <casedict.txt> (with --languages)] <manifest>"));
        return 2;
    }
    QVector<Module> modules;
    if (!readManifest(args.first(), &modules))
        return 2;

    bool readable = true;
    QHash<QString, QVector<Message>> read; // catalogue -> its messages
    // translation module and language -> message key -> the first catalogue's message
    QHash<QString, QHash<QString, QPair<QString, Message>>> merged;
    for (const Module &module : qAsConst(modules)) {
        for (const QString &catalogue : module.catalogues) {
            if (read.contains(catalogue))
                continue;
            QVector<Message> &messages = read[catalogue];
            if (!readCatalogue(catalogue, module.translation, &messages)) {
                readable = false;
                continue;
            }
            QHash<QString, qint64> seen;
            auto &mergedLanguage = merged[module.translation + QLatin1Char('_') + language(module, catalogue)];
            for (const Message &m : qAsConst(messages)) {
                if (!m.live)
                    continue;
                const QString k = key(m);
                const QString where = catalogue + QLatin1Char(':') + QString::number(m.line) + QStringLiteral(": ")
                                      + module.translation + QStringLiteral(": ");
                if (seen.contains(k)) {
                    problem(where + describe(m) + QStringLiteral(" is defined twice (first at line ")
                            + QString::number(seen.value(k)) + QLatin1Char(')'));
                    continue;
                }
                seen.insert(k, m.line);
                const auto first = mergedLanguage.constFind(k);
                if (first == mergedLanguage.constEnd())
                    mergedLanguage.insert(k, qMakePair(catalogue, m));
                else if (first->second.translation != m.translation)
                    problem(where + describe(m) + QStringLiteral(" is translated ") + quoted(m.translation)
                            + QStringLiteral(" here but ") + quoted(first->second.translation) + QStringLiteral(" in ")
                            + first->first + QLatin1Char(':') + QString::number(first->second.line));
            }
        }
    }

    if (!languages.isEmpty())
        checkLanguages(modules, read, languages);
    if (!glossaryPath.isEmpty())
        checkGlossaries(modules, read, glossaryPath);
    if (!dictionaryPath.isEmpty() && !checkDictionary(dictionaryPath, languages))
        readable = false;

    if (!lupdate.isEmpty()) {
        QTemporaryDir temporary;
        const QDir work(workPath.isEmpty() ? temporary.path() : workPath);
        if (!workPath.isEmpty() && !work.mkpath(QStringLiteral("."))) {
            report(workPath + QStringLiteral(": cannot make the directory"));
            return 2;
        }
        for (const Module &module : qAsConst(modules))
            if (!checkSourcesAgainst(module, read, lupdate, work))
                readable = false;
    }
    if (!readable)
        return 2;
    return g_problems ? 1 : 0;
}
