/*
 * Keeps the interface language for the whole process in one static instance. A fixed table maps
 * each index to a display name, a Chinese name for diagnostics, a translation file suffix and a
 * QLocale language. setLanguage checks the index and removes every translator this instance
 * installed. It then installs one translator per registered module whose file exists and loads,
 * and records the old and new index. readConfig only reads a stored index from JSON and does not
 * switch the language.
 */
#include "uxapplanguage.h"

#include "uxjsonfile.h"

#include <QJsonDocument>
#include <QVariantMap>

#include "uxapppath.h"
#include "uxdiag.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

namespace {

struct Language
{
    const char *nativeName;   // as shown to the user, UTF-8
    const char *chineseName;  // used in diagnostic lines, UTF-8
    const char *suffix;       // translation file suffix
    int locale;               // QLocale::Language
};

// Rows are in index order; row 0 is Chinese, so readConfig's default of 0 selects it.
const Language languages[UxAppLanguage::LanguageCount] = {
    { "中文",            "中文",       "_cn.qm",  QLocale::Chinese },
    { "English",         "英文",       "_en.qm",  QLocale::English },
    { "Українська",      "乌克兰语",   "_ukr.qm", QLocale::Ukrainian },
    { "Türk dili",       "土耳其语",   "_tuk.qm", QLocale::Turkish },
    { "русский",         "俄语",       "_rus.qm", QLocale::Russian },
    { "Le français",     "法语",       "_fra.qm", QLocale::French },
    { "Português",       "葡萄牙语",   "_prt.qm", QLocale::Portuguese },
    { "Español",         "西班牙语",   "_esp.qm", QLocale::Spanish },
    { "Deutsch",         "德语",       "_deu.qm", QLocale::German },
    { "lingua italiana", "意大利语",   "_ita.qm", QLocale::Italian },
    { "Polski",          "波兰语",     "_pol.qm", QLocale::Polish },
    { "românesc",        "罗马尼亚语", "_rou.qm", QLocale::Romanian },
    { "български",       "保加利亚语", "_bul.qm", QLocale::Bulgarian },
    { "hrvatski",        "克罗地亚语", "_cro.qm", QLocale::Croatian },
};

bool inTable(int index)
{
    // The cast turns a negative index into a very large unsigned value, so one comparison rejects
    // both -1 and any index of 14 or more.
    return static_cast<unsigned>(index) < static_cast<unsigned>(UxAppLanguage::LanguageCount);
}

} // namespace

UxAppLanguage *UxAppLanguage::instance()
{
    // A function-local static is built on the first call and destroyed at process exit, which is
    // why the private destructor runs then.
    static UxAppLanguage keeper;
    return &keeper;
}

UxAppLanguage::UxAppLanguage() = default;

UxAppLanguage::~UxAppLanguage()
{
    // The process is ending: the translators stay installed and are left to
    // the application's own teardown.
    UX_DIAG() << "~UxAppLanguage";
    m_currentIndex = -1;
    m_modules.clear();
    m_translators.clear();
}

QString UxAppLanguage::nativeName(int index)
{
    return inTable(index) ? QString::fromUtf8(languages[index].nativeName) : QString();
}

QString UxAppLanguage::chineseName(int index)
{
    return inTable(index) ? QString::fromUtf8(languages[index].chineseName) : QString();
}

QString UxAppLanguage::fileSuffix(int index)
{
    return inTable(index) ? QString::fromLatin1(languages[index].suffix) : QString();
}

QString UxAppLanguage::translationFile(const QString &module, int index)
{
    // For example, a module "app" with index 1 gives <appDir>/language/app_en.qm; an index outside
    // the table adds no suffix.
    return UxAppPath::filePath(QStringLiteral("language/") + module + fileSuffix(index));
}

void UxAppLanguage::addModule(const QString &module)
{
    // Duplicates are ignored, and no translator is loaded here; the module only counts at the next
    // addLanguage.
    if (!m_modules.contains(module))
        m_modules.append(module);
}

void UxAppLanguage::setLanguage(int index)
{
    if (!inTable(index)) {
        UX_DIAG() << QStringLiteral("语言索引参数异常！");
        return;
    }
    // Choosing the current language again only logs, so modules added since the last switch stay
    // unloaded until a different language is chosen.
    if (index == m_currentIndex) {
        printLanguageChange(index, index);
        return;
    }
    // The old translators go first, so no text of the previous language survives for strings the
    // new files lack.
    if (!m_translators.isEmpty())
        removeLanguage();
    addLanguage(index);
    // m_currentIndex still holds the old index here; on the first switch it is NoLanguage, which
    // is logged as the current language only.
    printLanguageChange(m_currentIndex, index);
    m_previousIndex = m_currentIndex;
    m_currentIndex = index;
}

void UxAppLanguage::getLanguageChange(QString &previous, QString &current) const
{
    // Before a second switch the previous index names no language; it then
    // reads as an empty name rather than a row beyond the table.
    previous = nativeName(m_previousIndex);
    current = nativeName(m_currentIndex);
}

int UxAppLanguage::localeLanguage() const
{
    // Index 0 falls through to the Chinese default, which is also its table row.
    if (m_currentIndex >= 1 && m_currentIndex < LanguageCount)
        return languages[m_currentIndex].locale;
    return QLocale::Chinese;
}

void UxAppLanguage::addLanguage(int index)
{
    for (const QString &module : qAsConst(m_modules)) {
        // Each loaded translator is owned through m_translators and freed in removeLanguage. A
        // missing or unloadable file frees it and skips only that module.
        auto *translator = new QTranslator;
        const QString path = translationFile(module, index);
        UX_DIAG() << path;
        if (!QFileInfo::exists(path)) {
            UX_DIAG() << QStringLiteral("qm文件不存在！");
            delete translator;
            continue;
        }
        if (!translator->load(path)) {
            UX_DIAG() << QStringLiteral("加载qm文件失败！");
            delete translator;
            continue;
        }
        QCoreApplication::installTranslator(translator);
        m_translators.append(translator);
    }
}

void UxAppLanguage::removeLanguage()
{
    for (QTranslator *translator : qAsConst(m_translators)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    m_translators.clear();
}

void UxAppLanguage::printLanguageChange(int oldIndex, int newIndex)
{
    // A negative index (the destructor sets -1) or NoLanguage means there was no earlier language
    // to show.
    if (oldIndex < 0 || oldIndex == NoLanguage)
        UX_DIAG() << QStringLiteral("当前语言：") << chineseName(newIndex);
    else
        UX_DIAG() << chineseName(oldIndex) << " ==> " << chineseName(newIndex);
}

QString UxAppLanguage::configFile()
{
    return UxAppPath::configFile(QStringLiteral("language.json"));
}

bool UxAppLanguage::readConfig(int &language)
{
    QJsonDocument document;
    if (!UxJsonFile::read(configFile(), &document))
        return false;
    // A missing "LanguageSetting" yields an empty map, so the lookup below falls back to 0.
    const QVariantMap setting = document.toVariant().toMap().value(QStringLiteral("LanguageSetting")).toMap();
    // A value that is not a number also converts to 0, which selects Chinese.
    language = setting.value(QStringLiteral("Language"), 0).toInt();
    return true;
}
