/*
 * Checks two examination records and, when both load with the same examination type and lead count
 * and that type is the standard resting ECG, builds a StdCompare page inside the window. exec
 * drives ecgFileCheck, which stops at the first failed check with a warning box. getEcgInfo opens
 * each record into a facade of its own and reads its header. ecgStdCompare then moves both facades
 * into the page, so the loaded records pass on without being opened again. Any failure returns
 * false and leaves the window without a page.
 */
#include "ecgcompare.h"
#include "ui_ecgcompare.h"

#include "stdcompare.h"
#include "uxdiag.h"
#include "uxecgfile.h"
#include "uxhintwindow.h"
#include "uxmessagebox.h"

#include <QFileInfo>

namespace {

// The examination type of a standard resting ECG, the only one compared.
const int standardEcgType = 0;

} // namespace

EcgCompare::EcgCompare(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::EcgCompare)
{
    ui->setupUi(this);
    // Closing the window destroys it, and with it the StdCompare page, which addWidget has made a
    // child of this window.
    setAttribute(Qt::WA_DeleteOnClose);
}

EcgCompare::~EcgCompare()
{
    delete ui;
    UX_DIAG() << QStringLiteral("~EcgCompare");
}

QWidget *EcgCompare::comparePage() const
{
    // Null until ecgStdCompare has added a page; findChild matches any object name but looks only
    // at the direct children of ui->widget.
    return ui->widget->findChild<StdCompare *>(QString(), Qt::FindDirectChildrenOnly);
}

bool EcgCompare::exec(const QString &firstPath, const QString &secondPath)
{
    // type starts at -1 and is read only after ecgFileCheck has returned true.
    int type = -1;
    std::unique_ptr<UxEcgFile> first;
    std::unique_ptr<UxEcgFile> second;
    if (!ecgFileCheck(firstPath, secondPath, type, first, second))
        return false;
    // Both records share one type by now, so the first record's type decides for both; two records
    // of another type are refused here even though they match each other.
    if (type != standardEcgType) {
        warningMessage(windowTitle(), tr("只支持常规心电图对比！"));
        return false;
    }
    // Ownership of both facades moves into the page; first and second are empty afterwards.
    ecgStdCompare(std::move(first), std::move(second));
    return true;
}

QString EcgCompare::fileMessage(const QString &text, const QString &path)
{
    // E.g. a text T and the path /data/a&b.ecg give "T -- a&amp;b.ecg": only the file name is
    // shown, not the directory.
    return text + QStringLiteral(" -- ") + QFileInfo(path).fileName().toHtmlEscaped();
}

// The same path may stand twice: a record compared with itself opens on both
// sides, each side in a facade of its own.
bool EcgCompare::ecgFileCheck(const QString &firstPath, const QString &secondPath, int &type,
                              std::unique_ptr<UxEcgFile> &first, std::unique_ptr<UxEcgFile> &second)
{
    const QString title = windowTitle();
    // Both files must exist before either is opened, so a missing second file is reported without
    // loading the first.
    if (!QFileInfo(firstPath).isFile()) {
        warningMessage(title, fileMessage(tr("心电文件不存在！"), firstPath));
        return false;
    }
    if (!QFileInfo(secondPath).isFile()) {
        warningMessage(title, fileMessage(tr("心电文件不存在！"), secondPath));
        return false;
    }
    // -1 and 0 are the not-yet-read values; getEcgInfo overwrites them only when it succeeds.
    int firstType = -1, firstLeads = 0, secondType = -1, secondLeads = 0;
    if (!getEcgInfo(firstPath, first, firstType, firstLeads)) {
        warningMessage(title, fileMessage(tr("心电文件格式异常！"), firstPath));
        return false;
    }
    if (!getEcgInfo(secondPath, second, secondType, secondLeads)) {
        warningMessage(title, fileMessage(tr("心电文件格式异常！"), secondPath));
        return false;
    }
    // Type is compared before lead count, so records that differ in both get only the type
    // warning.
    if (firstType != secondType) {
        warningMessage(title, tr("心电报告类型不一致！"));
        return false;
    }
    if (firstLeads != secondLeads) {
        warningMessage(title, tr("心电报告导联数不一致！"));
        return false;
    }
    type = firstType;
    return true;
}

// The load verifies the checksum and the container's bounds; the facade reads
// each tag only at its own size, so a damaged type or lead-count tag reads as
// absent.
bool EcgCompare::getEcgInfo(const QString &path, std::unique_ptr<UxEcgFile> &file, int &type, int &leadCount)
{
    // Each call makes a fresh facade, so the same path given twice yields two independent facades.
    auto opened = std::make_unique<UxEcgFile>();
    if (!opened->open(path.toLocal8Bit().constData())) {
        UX_DIAG() << QStringLiteral("心电文件格式异常！");
        return false;
    }
    // readAll comes before fileInfo, the state StdCompare::exec expects of the records it
    // receives.
    opened->readAll();
    const uxecgst::fileInfo_t &info = opened->fileInfo();
    // A negative type or a lead count of zero or less rejects the record; the facade is discarded
    // here and file stays as it was.
    if (info.fileType < 0 || info.leadCount <= 0) {
        UX_DIAG() << QStringLiteral("心电文件格式异常！");
        return false;
    }
    type = info.fileType;
    leadCount = info.leadCount;
    // file is set only on success, so on any false return the caller's pointer is unchanged.
    file = std::move(opened);
    return true;
}

void EcgCompare::ecgStdCompare(std::unique_ptr<UxEcgFile> first, std::unique_ptr<UxEcgFile> second)
{
    // Created without a parent and filled before it is placed; addWidget then reparents it into
    // this window.
    auto *page = new StdCompare;
    page->exec(std::move(first), std::move(second));
    ui->verticalLayout_2->addWidget(page);
}

void EcgCompare::warningMessage(const QString &title, const QString &text)
{
    // Shown through the shared hint window with a Warning icon and only an Ok button; the text is
    // rendered as HTML, which is why fileMessage escapes the file name.
    UxHintWindow::instance()->messageBox(QString(), title, text, UxMessageBox::Warning, UxMessageBox::Ok);
}

void EcgCompare::ecgVcgCompare(const QString &firstPath, const QString &secondPath)
{
    UX_DIAG() << QStringLiteral("ecgVcgCompare ") << firstPath << ' ' << secondPath;
}

void EcgCompare::ecgTvcgCompare(const QString &firstPath, const QString &secondPath)
{
    UX_DIAG() << QStringLiteral("ecgTvcgCompare ") << firstPath << ' ' << secondPath;
}

void EcgCompare::ecgVlpCompare(const QString &firstPath, const QString &secondPath)
{
    UX_DIAG() << QStringLiteral("ecgVlpCompare ") << firstPath << ' ' << secondPath;
}

void EcgCompare::ecgFcgCompare(const QString &firstPath, const QString &secondPath)
{
    UX_DIAG() << QStringLiteral("ecgFcgCompare ") << firstPath << ' ' << secondPath;
}

void EcgCompare::ecgQtdCompare(const QString &firstPath, const QString &secondPath)
{
    UX_DIAG() << QStringLiteral("ecgQtdCompare ") << firstPath << ' ' << secondPath;
}

void EcgCompare::ecgHrvCompare(const QString &firstPath, const QString &secondPath)
{
    UX_DIAG() << QStringLiteral("ecgHrvCompare ") << firstPath << ' ' << secondPath;
}

void EcgCompare::ecgRhyCompare(const QString &firstPath, const QString &secondPath)
{
    UX_DIAG() << QStringLiteral("ecgRhyCompare ") << firstPath << ' ' << secondPath;
}
