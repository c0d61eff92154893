#ifndef ECGFILEQUERY_H
#define ECGFILEQUERY_H

#include "ecgmgrquerycondition.h"

#include <QMap>
#include <QStringList>
#include <QWidget>

namespace Ui {
class EcgFileQuery;
}

// The report page's extended filter dialog ("更多筛选"): ward, gender, age
// range, lead count, examination category, patient source, application
// department, diagnosing doctor and diagnosis text. It owns the format of the
// saved filter: readConfig() and writeConfig() are the only readers and
// writers of the section, for the dialog and for the report page.
//
// The dialog edits a copy; the section changes only when the user saves, and
// then it emits sigUpdateQueryInfo() so the page takes the new filter over for
// its next query. Saved or not, it then emits sigClose() and closes (and
// deletes) itself. The pick lists are read from the session at construction.
class EcgFileQuery : public QWidget
{
    Q_OBJECT

public:
    explicit EcgFileQuery(QWidget *parent = nullptr);
    ~EcgFileQuery() override;

    // Fills *condition from the section. Members missing from the section take
    // their defaults ("no choice"), out-of-range values are mended (see
    // checkConfig()). Returns false, with *condition set to the defaults,
    // when the section is missing or is not JSON.
    static bool readConfig(EcgMgrQueryCondition &condition);
    // Stores the record as the section; false when the file cannot be written.
    static bool writeConfig(const EcgMgrQueryCondition &condition);
    // The range check of a read record: every code outside its range becomes a
    // valid one; a lower age bound above the upper one becomes the upper one.
    static void checkConfig(EcgMgrQueryCondition &condition);

    // The items of a pick-list box ("请选择" first, then the list) and, in
    // *index, the item that shows saved: 0 for an empty text. A saved text that
    // is no longer in the list is appended and chosen, so that a save keeps it.
    static QStringList pickListItems(const QStringList &list, const QString &saved, int *index);

    // The record the form was filled from (and a save stores).
    const EcgMgrQueryCondition &condition() const { return m_condition; }

signals:
    void sigClose();
    void sigUpdateQueryInfo();

private slots:
    void resetConfig();
    void saveConfig();

private:
    static void defaultConfig(EcgMgrQueryCondition &condition);
    void uiInit();
    void uiToConfig(EcgMgrQueryCondition &condition) const;
    void configToUi(const EcgMgrQueryCondition &condition);
    void clearAgeRange(const EcgMgrQueryCondition &condition);
    void loadPatientSources();
    void loadApplicationDepts();
    void loadDoctors();

    Ui::EcgFileQuery *ui;
    EcgMgrQueryCondition m_condition;
    QStringList m_patientSources;
    QStringList m_applicationDepts;
    QMap<QString, QString> m_userNames;   // login name -> display name
    QStringList m_doctors;                // "login display", in login-name order
};

#endif // ECGFILEQUERY_H
