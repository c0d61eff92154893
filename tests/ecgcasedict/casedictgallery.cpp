// Renders the statement dictionary window and the statement editor on the
// delivered dictionary, under the application style sheet, in Chinese (with
// the retrieval-code column) and in English (without), to look at them.
// Usage: casedictgallery <output directory>
// (run under xvfb-run or with QT_QPA_PLATFORM=offscreen; it works in a
// temporary program directory of its own).

#include "customcase.h"
#include "ecgcasedb.h"
#include "ecgcasedict.h"
#include "gallery.h"
#include "uxapplanguage.h"
#include "uxmainwidget.h"

#include <QtWidgets>
#include <QSqlDatabase>
#include <QSqlQuery>

// A few statements of the users' own in the Chinese and English tables.
static void addOwnStatements(const QString &path)
{
    {
        // The connection has a name of its own and lives in an inner block, so that the handle and
        // every query are destroyed before removeDatabase runs below.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("gallery"));
        db.setDatabaseName(path);
        db.open();
        const QList<QStringList> rows{
            { "ch", "左心室肥厚伴劳损", "zxsfhbls" }, { "ch", "ST-T改变，请结合临床", "sttgb" },
            { "en", "Left ventricular hypertrophy with strain", "" },
            { "en", "ST-T changes, correlate clinically", "" } };
        for (const QStringList &r : rows) {
            QSqlQuery q(db);
            // The subselect picks the largest id among rows with pid 0 and number 0, that is the
            // last top-level category, so each statement lands there with number 10000; the table
            // name comes from the row's first field and is pasted into the text, while the
            // statement and code go in as bound values.
            q.prepare(QStringLiteral("insert into %1 (pid, number, explain, pinyin) select max(id), 10000, ?, ? "
                                     "from %1 where pid = 0 and number = 0").arg(r.at(0)));
            q.addBindValue(r.at(1));
            q.addBindValue(r.at(2));
            q.exec();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("gallery"));
}

int main(int argc, char **argv)
{
    // Everything made under this directory, the copied database included, is removed when main
    // returns.
    QTemporaryDir dir;
    galleryProgramDir(dir);
    QDir().mkpath(dir.filePath(QStringLiteral("data")));
    const QString db = dir.filePath(QStringLiteral("data/casedict.db"));
    QFile::copy(QStringLiteral(VELTRIN_BIN_DIR "/data/casedict.db"), db);
    // The copy is made writable by its owner whatever mode it came with, since addOwnStatements
    // writes into it.
    QFile(db).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The statements go into the copy before any window opens, so the dialog loads them with the
    // delivered ones.
    addOwnStatements(db);
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    galleryLook(app);

    UxAppLanguage::instance()->addModule(QStringLiteral("ecgcasedict"));
    UxAppLanguage::instance()->addModule(QStringLiteral("uxcustom"));
    // Each language gives three pictures, named with the language's tag: the tree, a search and
    // the editor.
    for (int language : galleryLanguages()) {
        UxAppLanguage::instance()->setLanguage(language);
        const QString suffix = galleryLanguageTag(language);
        const QString title = language == 0 ? QStringLiteral("病例字典") : QStringLiteral("Statement dictionary");
        EcgCaseDict *dict = EcgCaseDict::openDialog(
            language, language == 0 ? QStringLiteral("窦性心律\n左心室高电压") : QStringLiteral("Sinus rhythm"), nullptr,
            title, nullptr);
        QWidget *frame = dict->window();
        frame->resize(600, 600);
        gallerySettle(frame, 500);
        auto *tree = dict->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
        // The first two top-level categories are expanded so the first picture shows statements,
        // not only category names.
        tree->expandItem(tree->topLevelItem(0));
        tree->expandItem(tree->topLevelItem(1));
        gallerySettle(frame, 50);
        frame->grab().save(QStringLiteral("%1/casedict_%2.png").arg(out, suffix));

        auto *query = dict->findChild<QLineEdit *>(QStringLiteral("pledit_query"));
        query->setText(language == 0 ? QStringLiteral("xfcd") : QStringLiteral("sinus"));
        // setText does not emit textEdited, so it is emitted by hand to run the search as typing
        // would; the Chinese run searches by retrieval code, the English one by text.
        emit query->textEdited(query->text());
        gallerySettle(frame, 50);
        frame->grab().save(QStringLiteral("%1/casedict_search_%2.png").arg(out, suffix));

        dict->findChild<QPushButton *>(QStringLiteral("pbtn_custom"))->click();
        CustomCase *editor = nullptr;
        // The editor opens as a window of its own, so it is found among the visible top-level
        // widgets; the last match wins.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *e = top->findChild<CustomCase *>(); e && top->isVisible())
                editor = e;
        if (editor) {
            QWidget *editorFrame = editor->window();
            editorFrame->resize(600, 400);
            gallerySettle(editorFrame, 500);
            editorFrame->grab().save(QStringLiteral("%1/customcase_%2.png").arg(out, suffix));
            editor->close();
            editorFrame->close();
        }
        emit dict->sigClose();
        dict->close();
        // The short settle lets the closing windows finish before the next language opens its
        // dialog.
        gallerySettle(frame, 50);
    }
    return 0;
}
