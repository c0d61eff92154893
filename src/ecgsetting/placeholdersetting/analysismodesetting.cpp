/*
 * Builds a placeholder page in code: a vertical layout holds a tab widget with one empty tab. The
 * window title and the tab text are translated in the context named by the subclass's class name
 * and are translated again on each language change. Reading and setting the tab index go straight
 * to the tab widget.
 */
#include "analysismodesetting.h"

#include "uxdiag.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTabWidget>
#include <QVBoxLayout>

// The tab text, translated in the context of each concrete page.
[[maybe_unused]] const char *const TabTexts[][2] = {
    QT_TRANSLATE_NOOP3("VcgSetting", "常规", ""),  QT_TRANSLATE_NOOP3("TvcgSetting", "常规", ""),
    QT_TRANSLATE_NOOP3("VlpSetting", "常规", ""),  QT_TRANSLATE_NOOP3("FcgSetting", "常规", ""),
    QT_TRANSLATE_NOOP3("QtdSetting", "常规", ""),  QT_TRANSLATE_NOOP3("HrvSetting", "常规", ""),
};

AnalysisModeSetting::AnalysisModeSetting(const char *className, QWidget *parent)
    : QWidget(parent), m_className(className), m_tabWidget(new QTabWidget(this))
{
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(className));
    resize(700, 500);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_tabWidget->setObjectName(QStringLiteral("tabWidget"));
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("tab_1"));
    m_tabWidget->addTab(tab, QString());
    m_tabWidget->setCurrentIndex(0);
    layout->addWidget(m_tabWidget);
    // The tab was added with an empty text, so retranslate supplies it here for the first time.
    retranslate();
    setAttribute(Qt::WA_DeleteOnClose);
}

AnalysisModeSetting::~AnalysisModeSetting() = default;

int AnalysisModeSetting::getTabIndex() const
{
    return m_tabWidget->currentIndex();
}

void AnalysisModeSetting::setTabIndex(int index)
{
    // With a single tab, only index 0 is taken; any other index is ignored.
    if (index >= 0 && index < m_tabWidget->count())
        m_tabWidget->setCurrentIndex(index);
}

bool AnalysisModeSetting::updateConfig(const QString &text)
{
    // m_className is a C string that names the concrete page in the log line.
    UX_DIAG() << m_className << " " << text;
    return true;
}

void AnalysisModeSetting::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void AnalysisModeSetting::retranslate()
{
    // m_className must stay valid for the page's life, because each language change translates
    // with it again; the subclasses pass string literals.
    setWindowTitle(QCoreApplication::translate(m_className, "Form"));
    m_tabWidget->setTabText(0, QCoreApplication::translate(m_className, "常规"));
}
