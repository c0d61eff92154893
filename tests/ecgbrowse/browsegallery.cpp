// Renders the wave view of the review page on a real record, with the top
// panel ("3x4+1") and with the right-hand panel ("12x1"), and both panels on
// their own, in Chinese and in English, to look at them; then the same view
// as a signed report whose long diagnosis is scrolled to its end
// (signed_long_{top,right}_<language>.png); and, in Chinese, records whose
// analysis measured less, the values it did not measure left empty
// (unmeasured_{flat,no_p_wave,6_leads}.png).
// Usage: browsegallery <output directory> (run with QT_QPA_PLATFORM=offscreen;
// it works in a temporary program directory of its own).

#include "diagnoseinfo.h"
#include "ecgsession.h"
#include "gallery.h"
#include "recordbuilder.h"
#include "stdbrowseinforight.h"
#include "stdbrowseinfotop.h"
#include "stdecgbrowse.h"
#include "uxapplanguage.h"
#include "uxecgfile.h"

#include <QtWidgets>

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    galleryProgramDir(dir);
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    galleryLook(app);

    // A signature as a doctor would scan it: dark ink on white paper.
    QImage sign(360, 120, QImage::Format_RGB32);
    sign.fill(Qt::white);
    {
        QPainter p(&sign);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(20, 30, 90), 5));
        QPainterPath path(QPointF(20, 80));
        path.cubicTo(60, 10, 90, 110, 140, 50);
        path.cubicTo(170, 20, 200, 100, 250, 60);
        path.cubicTo(280, 40, 310, 70, 340, 45);
        p.drawPath(path);
    }
    const QString signPath = dir.filePath(QStringLiteral("sign.png"));
    sign.save(signPath);
    EcgSession::instance()->setLoginUser(QStringLiteral("wangli"));
    EcgSession::instance()->setUserInfo(
        QStringLiteral(R"({"UserInfo": [{"user": "wangli", "name": "王丽", "sign": "%1"}]})").arg(signPath));

    TestRecordOptions options;
    options.name = "张秀兰";
    options.department = "心内科";
    options.layout = "3x4+1";
    const QString record = dir.filePath(QStringLiteral("gallery.zelecg"));
    if (!RecordBuilder::build(record, options)
        || UxEcgFile::instance()->open(QFile::encodeName(record).constData()) != 1)
        return 1;
    UxEcgFile::instance()->readAll();

    // One view for both languages: the English pictures show what a
    // language switch at run time retranslates.
    UxAppLanguage::instance()->addModule(QStringLiteral("ecgbrowse"));
    UxAppLanguage::instance()->addModule(QStringLiteral("ecgpreviewexport"));
    UxAppLanguage::instance()->setLanguage(0);
    auto *view = new StdEcgBrowse;
    view->exec(QString(), 0);
    view->signDiagnoseInfo();
    view->resize(1366, 720);
    view->show();
    StdBrowseInfoTop top;
    StdBrowseInfoRight right;
    diagnoseInfo_t info;
    DiagnoseInfo::getDiagnoseInfoJson(info, view->getDiagnoseInfo());
    top.updateDiagnoseInfo(info);
    right.updateDiagnoseInfo(info);
    top.resize(1100, 172);
    right.resize(260, 640);
    top.show();
    right.show();

    for (int language : galleryLanguages()) {
        UxAppLanguage::instance()->setLanguage(language);
        const QString suffix = galleryLanguageTag(language);
        view->updateLayout(1);
        gallerySettle(view, 300);
        view->grab().save(QStringLiteral("%1/wave_top_%2.png").arg(out, suffix));
        view->updateLayout(StdEcgBrowse::Layout12x1Index);
        gallerySettle(view, 300);
        view->grab().save(QStringLiteral("%1/wave_right_%2.png").arg(out, suffix));
        gallerySettle(&top, 100);
        top.grab().save(QStringLiteral("%1/info_top_%2.png").arg(out, suffix));
        gallerySettle(&right, 100);
        right.grab().save(QStringLiteral("%1/info_right_%2.png").arg(out, suffix));
    }

    // A signed report with a diagnosis longer than its box: scrolled to the
    // end, the last line and the signing line stand above the box's edge.
    QJsonDocument document = QJsonDocument::fromJson(view->getDiagnoseInfo().toUtf8());
    QJsonObject root = document.object();
    QJsonObject diagnosis = root.value(QStringLiteral("DiagnosisInfo")).toObject();
    diagnosis.insert(QStringLiteral("DiagnosticResult"),
                     QStringLiteral("窦性心律\n心电轴左偏\nI度房室传导阻滞\n完全性右束支传导阻滞\n"
                                    "左前分支传导阻滞\n偶发室性早搏\n下壁导联ST段压低 0.05 mV\n"
                                    "V4-V6 导联T波低平\nQT间期延长\n建议结合临床及动态心电图检查\n"
                                    "与 2026-11-02 心电图比较：ST段改变较前明显"));
    root.insert(QStringLiteral("DiagnosisInfo"), diagnosis);
    view->updateDiagnoseInfo(QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact)));
    view->signDiagnoseInfo();
    view->setReadOnly();
    for (int language : galleryLanguages()) {
        UxAppLanguage::instance()->setLanguage(language);
        const QString suffix = galleryLanguageTag(language);
        for (int layout : {1, int(StdEcgBrowse::Layout12x1Index)}) {
            view->updateLayout(layout);
            gallerySettle(view, 300);
            for (QTextEdit *box : view->findChildren<QTextEdit *>(QStringLiteral("ptedit_diagnosis")))
                if (box->isVisible())
                    box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
            gallerySettle(view, 100);
            view->grab().save(QStringLiteral("%1/signed_long_%2_%3.png")
                                  .arg(out, layout == 1 ? QStringLiteral("top") : QStringLiteral("right"), suffix));
        }
    }
    view->close();
    gallerySettle(&right, 50);

    // A flat record, one without a P wave (its 0 degree QRS axis measured)
    // and a 6-lead record (no V1, no V5).
    UxAppLanguage::instance()->setLanguage(0);
    struct Unmeasured
    {
        const char *name;
        int leads;
        bool flat;
        bool pWave;
    };
    for (const Unmeasured &u : {Unmeasured{"flat", 12, true, true}, Unmeasured{"no_p_wave", 12, false, false},
                                Unmeasured{"6_leads", 6, false, true}}) {
        TestRecordOptions measured;
        measured.leads = u.leads;
        measured.layout = u.leads == 6 ? "6x1" : "3x4+1";
        if (u.flat) {
            measured.hr = measured.pr = measured.qrs = measured.qt = measured.qtc = 0;
            measured.pAxis = measured.qrsAxis = measured.tAxis = 0;
            measured.rv5 = measured.sv1 = 0.f;
            measured.results = "";
        }
        if (!u.pWave) {
            measured.pr = measured.pAxis = 0;
            measured.qrsAxis = 0;
        }
        const QString path = dir.filePath(QStringLiteral("%1.zelecg").arg(QLatin1String(u.name)));
        if (!RecordBuilder::build(path, measured) || UxEcgFile::instance()->open(QFile::encodeName(path).constData()) != 1)
            return 1;
        UxEcgFile::instance()->readAll();
        auto *page = new StdEcgBrowse;
        page->exec(QString(), 0);
        page->resize(1366, 720);
        page->show();
        gallerySettle(page, 300);
        page->grab().save(QStringLiteral("%1/unmeasured_%2.png").arg(out, QLatin1String(u.name)));
        page->close();
        delete page;
    }
    return 0;
}
