// Checks the translation catalogues of every translation module.
//
//   veltrin_tscheck [--lupdate <lupdate>] [--work <dir>] <manifest>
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
// catalogue lacks is a text the program would show untranslated.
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
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <QXmlStreamReader>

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
                    const QStringRef type = xml.attributes().value(QLatin1String("type"));
                    m.live = type != QLatin1String("obsolete") && type != QLatin1String("vanished");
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
        for (const Message &m : qAsConst(updated))
            if (m.live && !known.contains(key(m)))
                problem(module.catalogues.at(i) + QStringLiteral(": ") + module.translation
                        + QStringLiteral(": module ") + module.name + QStringLiteral(" shows ") + describe(m)
                        + QStringLiteral(", which the catalogue lacks"));
    }
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString lupdate;
    QString workPath;
    while (args.size() > 1 && args.first().startsWith(QLatin1String("--"))) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--lupdate"))
            lupdate = args.takeFirst();
        else if (option == QLatin1String("--work"))
            workPath = args.takeFirst();
        else
            args.clear();
    }
    if (args.size() != 1) {
        report(QStringLiteral("usage: veltrin_tscheck [--lupdate <lupdate>] [--work <dir>] <manifest>"));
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
