#ifndef ECGCOMPARE_H
#define ECGCOMPARE_H

#include <QString>
#include <QWidget>

#include <memory>

class UxEcgFile;

namespace Ui {
class EcgCompare;
}

// The window in which two examination records are compared side by side.
// exec checks that both records exist, load, have the same examination type
// and lead count and are standard resting ECGs, telling the user in a warning
// box why not; then it builds the comparison page (StdCompare) inside itself.
//
// Each record is read once: the facade that the checks read is the one its
// side's view then shows, so what is checked is what is shown.
//
// GUI thread only. The widget deletes itself when closed.
class EcgCompare : public QWidget
{
    Q_OBJECT

public:
    explicit EcgCompare(QWidget *parent = nullptr);
    ~EcgCompare() override;

    // True when the comparison page was built; call once.
    bool exec(const QString &firstPath, const QString &secondPath);

    // The page once built, for the main window's tests and grabs.
    QWidget *comparePage() const;

    // Placeholders of the other examination types, which are not compared.
    void ecgVcgCompare(const QString &firstPath, const QString &secondPath);
    void ecgTvcgCompare(const QString &firstPath, const QString &secondPath);
    void ecgVlpCompare(const QString &firstPath, const QString &secondPath);
    void ecgFcgCompare(const QString &firstPath, const QString &secondPath);
    void ecgQtdCompare(const QString &firstPath, const QString &secondPath);
    void ecgHrvCompare(const QString &firstPath, const QString &secondPath);
    void ecgRhyCompare(const QString &firstPath, const QString &secondPath);

private:
    // The checks in their order; on success both records are open in the
    // two facades and type holds their examination type.
    bool ecgFileCheck(const QString &firstPath, const QString &secondPath, int &type,
                      std::unique_ptr<UxEcgFile> &first, std::unique_ptr<UxEcgFile> &second);
    // Opens one record into a new facade and reads its type and lead count.
    bool getEcgInfo(const QString &path, std::unique_ptr<UxEcgFile> &file, int &type, int &leadCount);
    void ecgStdCompare(std::unique_ptr<UxEcgFile> first, std::unique_ptr<UxEcgFile> second);
    void warningMessage(const QString &title, const QString &text);
    // The translated text followed by " -- " and the file's name (escaped:
    // the box renders HTML).
    static QString fileMessage(const QString &text, const QString &path);

    Ui::EcgCompare *ui;
};

#endif // ECGCOMPARE_H
