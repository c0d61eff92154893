/*
 * Builds a style-sheet text by appending style resources, one per widget class, chosen by a bit
 * mask. Each bit number indexes widgetClasses, which gives the resource name under
 * :/uxcustom/qss/. defaultStyle clears the text, then addDefaultStyles appends the chosen files in
 * ascending bit order, each read by addWidgetDefaultStyle. The constructor registers the
 * resources, so they can be found when the library is linked statically.
 */
#include "uxqss.h"

#include "uxdiag.h"

#include <QFile>

// Keeps the style resources of this static library linked in.
static void initStyleResources()
{
    Q_INIT_RESOURCE(uxqss);
}

// The index is the bit number: bit 0 selects QPushButton.qss and bit 1 selects QToolButton.qss.
static const char *const widgetClasses[UxQss::ClassCount] = {
    "QPushButton",    "QToolButton",   "QRadioButton",  "QCheckBox",
    "QListView",      "QTreeView",     "QTableView",    "QListWidget",
    "QTreeWidget",    "QTableWidget",  "QGroupBox",     "QToolBox",
    "QTabWidget",     "QFrame",        "QWidget",       "QComboBox",
    "QLineEdit",      "QTextEdit",     "QSpinBox",      "QDoubleSpinBox",
    "QTimeEdit",      "QDateEdit",     "QDateTimeEdit", "QScrollBar",
    "QSlider",        "QLabel",        "QTextBrowser",  "QCalendarWidget",
    "QProgressBar",   "QMenu",
};

UxQss::UxQss()
{
    initStyleResources();
}

UxQss::~UxQss() = default;

QString UxQss::className(int bit)
{
    if (bit < 0 || bit >= ClassCount)
        return QString();
    return QString::fromLatin1(widgetClasses[bit]);
}

QString UxQss::resourcePath(int bit)
{
    // For example, bit 15 gives ":/uxcustom/qss/QComboBox.qss".
    return QStringLiteral(":/uxcustom/qss/%1.qss").arg(className(bit));
}

const QString &UxQss::defaultStyle(int mask)
{
    m_styleSheet = QLatin1String("");
    addDefaultStyles(mask);
    return m_styleSheet;
}

void UxQss::addDefaultStyles(int mask)
{
    // A mask of 0x5 appends QPushButton's file, then QRadioButton's.
    const quint32 bits = static_cast<quint32>(mask);
    for (int bit = 0; bit < ClassCount; ++bit) {
        if (bits & (1u << bit))
            addWidgetDefaultStyle(resourcePath(bit));
    }
}

void UxQss::addWidgetDefaultStyle(const QString &filePath)
{
    QFile file(filePath);
    // A missing or unopenable file is only logged and adds nothing.
    if (!file.exists()) {
        UX_DIAG() << QStringLiteral("%1 file is not exists.").arg(filePath);
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        UX_DIAG() << QStringLiteral("%1: %2").arg(filePath, file.errorString());
        return;
    }
    // Every style resource is ASCII, so decoding block by block gives the
    // same text as decoding the whole file.
    while (!file.atEnd()) {
        // Each block of up to 1024 bytes is cut at its first NUL byte before decoding.
        const QByteArray block = file.read(1024);
        if (block.isEmpty())
            break;
        const int nul = block.indexOf('\0');
        m_styleSheet.append(QString::fromUtf8(block.constData(), nul < 0 ? block.size() : nul));
    }
    // Separates this file's rules from those of the next file.
    m_styleSheet.append(QLatin1Char('\n'));
    file.close();
}
