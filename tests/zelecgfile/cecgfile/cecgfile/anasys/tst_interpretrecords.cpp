// The whole 12-lead analysis on real recordings: the statements and codes
// of PTB excerpts and LUDB records 1 to 30, printed beside the databases' own
// diagnoses, and the agreement on rhythm and bundle-branch block counted for
// LUDB (its rhythm and conduction columns, tests/data/ludb/ludb.csv). Each
// record is analysed as the live filter chain with its default settings
// passes it, as every acquisition is, and unfiltered.
//
// Rhythm as the statements give it: 1130 sinus bradycardia, 1120 sinus
// tachycardia, 1100 sinus rhythm; an irregular rhythm with varying RR (1102,
// 1108, 1210, 12101-12109) is read as atrial fibrillation. A bundle-branch
// block is any of statements 2420, 2440, 2450, 2320, 2330 or codes 721, 722,
// 73, 76. The figures are those of the method as built; the checks guard
// them against regressions.
#include <QtTest>

#include "ludbleads.h"

#include <QFile>

using namespace anatest;

namespace {

// Rows of a CSV text with quoted fields (which may hold line breaks).
QVector<QStringList> readCsv(const QString &path)
{
    // Parses the file with a one-pass state machine: inside quotes a doubled quote adds one
    // literal quote and commas and line breaks are kept, while outside quotes a comma ends a field
    // and a line break ends a row. For example, a,"b""c" gives the fields a and b"c. Fields are
    // trimmed. A file that cannot be opened aborts the whole test run rather than failing one
    // test.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    const QString text = QString::fromUtf8(f.readAll());
    QVector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row << field.trimmed();
            field.clear();
        } else if (c == '\n' || c == '\r') {
            // A CR LF pair counts as one line end, so Windows line endings add no empty rows.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            row << field.trimmed();
            field.clear();
            rows << row;
            row.clear();
        } else {
            field += c;
        }
    }
    // Keeps a last row that has no trailing line break. A text ending in a line break leaves field
    // and row empty here, so no extra row is added.
    if (!field.isEmpty() || !row.isEmpty())
        rows << (row << field.trimmed());
    return rows;
}

// The lists are read up to the first zero or n entries, whichever comes first, so {1100, 2420, 0,
// 5} prints "1100 2420".
QString joined(const int *v, int n)
{
    QStringList s;
    for (int i = 0; i < n && v[i]; ++i)
        s << QString::number(v[i]);
    return s.join(' ');
}

QString statementText(const ecg_dia_t &dia)
{
    return joined(dia.statements, ECG_DIA_LIST_SIZE);
}

// Stops at the first zero statement, the list's end, and compares each earlier entry against every
// wanted number.
bool hasStatement(const ecg_dia_t &dia, std::initializer_list<int> numbers)
{
    for (int i = 0; i < ECG_DIA_LIST_SIZE && dia.statements[i]; ++i)
        for (int n : numbers)
            if (dia.statements[i] == n)
                return true;
    return false;
}

bool hasCode(const ecg_dia_t &dia, std::initializer_list<int> codes)
{
    for (int i = 0; i < ECG_DIA_LIST_SIZE && dia.codes[i]; ++i)
        for (int n : codes)
            if (dia.codes[i] == n)
                return true;
    return false;
}

// The order of the checks decides the class: an irregular-rhythm statement gives AF even if 1100
// is also present, and bradycardia is preferred over tachycardia. The result "-" never equals any
// value of ludbRhythm, so a record with none of these statements always counts as disagreeing.
QString methodRhythm(const ecg_dia_t &dia)
{
    if (hasStatement(dia, { 1102, 1108, 1210, 12101, 12102, 12103, 12108, 12109 }))
        return "AF";
    if (hasStatement(dia, { 1130 }))
        return "brady";
    if (hasStatement(dia, { 1120 }))
        return "tachy";
    if (hasStatement(dia, { 1100 }))
        return "sinus";
    return "-";
}

// Checks are ordered so that "Sinus bradycardia" gives brady, not sinus. Only a text that starts
// with "Sinus" counts as sinus, and anything else, such as an unnamed rhythm, gives "other".
QString ludbRhythm(const QString &text)
{
    if (text.contains("fibrillation", Qt::CaseInsensitive))
        return "AF";
    if (text.contains("bradycardia", Qt::CaseInsensitive))
        return "brady";
    if (text.contains("tachycardia", Qt::CaseInsensitive))
        return "tachy";
    if (text.startsWith("Sinus", Qt::CaseInsensitive))
        return "sinus";
    return "other";
}

// True if either list names a block. The statement and code sets are checked independently.
bool methodBbb(const ecg_dia_t &dia)
{
    return hasStatement(dia, { 2420, 2440, 2450, 2320, 2330 }) || hasCode(dia, { 721, 722, 73, 76 });
}

// The library fills dia from the frame buffer and its length. frames12 receives the leads as they
// are, filtered or not.
ecg_dia_t analyse(const QVector<QVector<qint16>> &leads)
{
    const QVector<qint16> f = frames12(leads);
    ecg_dia_t dia;
    zel_ecg_analysis_data(f.constData(), f.size(), &dia);
    return dia;
}

} // namespace

class TstInterpretRecords : public QObject
{
    Q_OBJECT

private slots:
    void ptb_data();
    void ptb();
    void ludb_data();
    void ludb();
};

// The Feed enum travels through the data column as an int and is cast back in the test.
void TstInterpretRecords::ptb_data()
{
    QTest::addColumn<int>("feed");
    QTest::newRow("default filter chain") << int(Feed::LiveChain);
    QTest::newRow("unfiltered") << int(Feed::Unfiltered);
}

void TstInterpretRecords::ptb()
{
    // Each PTB lead is copied sample by sample in microvolts into a qint16 vector before the
    // optional live-chain pass.
    QFETCH(int, feed);
    for (const char *name : { "s0010_re", "s0014lre", "s0015lre" }) {
        WfdbRecord rec;
        QVERIFY(rec.load(testDataPath(QStringLiteral("ptbdb/%1.hea").arg(QLatin1String(name)))));
        QVector<QVector<qint16>> leads;
        for (int j = 0; j < 12; ++j) {
            QVector<qint16> l(rec.sampleCount);
            for (int i = 0; i < rec.sampleCount; ++i)
                l[i] = qint16(rec.microvolts(j, i));
            leads << l;
        }
        if (Feed(feed) == Feed::LiveChain)
            leads = throughLiveChain(leads);
        const ecg_dia_t dia = analyse(leads);
        QString dx;
        QFile hea(testDataPath(QStringLiteral("ptbdb/%1.hea").arg(QLatin1String(name))));
        QVERIFY(hea.open(QIODevice::ReadOnly));
        // The database diagnosis is the text after the first colon of each admission or infarction
        // comment line in the header, joined with "; ".
        for (const QByteArray &line : hea.readAll().split('\n'))
            if (line.startsWith("# Reason for admission:") || line.startsWith("# Acute infarction"))
                dx += QString::fromLatin1(line.mid(line.indexOf(':') + 1)).trimmed() + "; ";
        qInfo("PTB %s, %s: hr %d, QRS %d | statements %s | codes %s | database: %s", name,
              QTest::currentDataTag(), dia.hr, dia.qrs,
              qPrintable(statementText(dia)), qPrintable(joined(dia.codes, ECG_DIA_LIST_SIZE)), qPrintable(dx));
        // The first statement must exist and must not be 103. The first code must also exist.
        QVERIFY(dia.statements[0] != 0 && dia.statements[0] != 103);
        QVERIFY(dia.codes[0] != 0);

        // The 6-lead entry on the limb leads: no chest-lead voltage statement.
        QVector<qint16> f6(ECG_ANA_SAMPLES * ECG_ANA_FRAME_VALUES_6, 0);
        // The 6-lead frames take the first six leads of the same, possibly filtered, signal over
        // ECG_ANA_SAMPLES samples, so each lead must hold at least that many. Any further value of
        // a frame stays zero.
        for (int i = 0; i < ECG_ANA_SAMPLES; ++i)
            for (int j = 0; j < 6; ++j)
                f6[i * ECG_ANA_FRAME_VALUES_6 + j] = leads[j][i];
        ecg_dia_t dia6;
        zel_ecg_analysis_data_6_lead(f6.constData(), f6.size(), &dia6);
        qInfo("PTB %s, %s, 6 leads: statements %s | codes %s", name, QTest::currentDataTag(),
              qPrintable(statementText(dia6)), qPrintable(joined(dia6.codes, ECG_DIA_LIST_SIZE)));
        // Both entries must report the same heart rate from the same limb leads.
        QCOMPARE(dia6.hr, dia.hr);
        QVERIFY(dia6.statements[0] != 0 && dia6.statements[0] != 103);
        QVERIFY(!hasStatement(dia6, { 8100, 8101, 8102 }));
        QVERIFY(!hasCode(dia6, { 91 }));   // the limb leads are not of low voltage
    }
}

// Floors a little below the agreement measured on each feed.
void TstInterpretRecords::ludb_data()
{
    QTest::addColumn<int>("feed");
    QTest::addColumn<int>("rhythmFloor");
    QTest::addColumn<int>("bbbFloor");

    // Each row carries the feed and the lowest agreement counts, out of 30 records, that still
    // pass.
    QTest::newRow("default filter chain") << int(Feed::LiveChain) << 23 << 21;   // measured 25, 23
    QTest::newRow("unfiltered") << int(Feed::Unfiltered) << 16 << 20;             // measured 18, 22
}

void TstInterpretRecords::ludb()
{
    QFETCH(int, feed);
    QFETCH(int, rhythmFloor);
    QFETCH(int, bbbFloor);
    // Row 0 is the header, and the two columns are found by their names. A missing name gives -1,
    // and column 0 is taken as the record number, so both must be above 0. At least 31 rows are
    // needed: the header plus records 1 to 30.
    const QVector<QStringList> csv = readCsv(testDataPath(QStringLiteral("ludb/ludb.csv")));
    QVERIFY(csv.size() >= 31);
    const int rhythmCol = int(csv[0].indexOf("Rhythms"));
    const int conductionCol = int(csv[0].indexOf("Conduction abnormalities"));
    QVERIFY(rhythmCol > 0 && conductionCol > 0);

    int rhythmAgree = 0, bbbAgree = 0, records = 0, bbbTrue = 0, bbbFound = 0;
    int sinusRecords = 0, sinusStated = 0, completeRbbbNarrow = 0;
    QMap<QString, QPair<int, int>> byRhythm;   // database rhythm: agreeing, records
    for (int row = 1; row < csv.size(); ++row) {
        const QStringList &c = csv[row];
        const int r = c[0].toInt();
        const ecg_dia_t dia = analyse(ludbLeads(r, Feed(feed)));
        const QString rhythm = c[rhythmCol].simplified(), conduction = c[conductionCol].simplified();
        const bool dbBbb = conduction.contains("bundle branch block", Qt::CaseInsensitive);
        const QString dbRhythm = ludbRhythm(rhythm);
        const bool rhythmOk = methodRhythm(dia) == dbRhythm;
        rhythmAgree += rhythmOk;
        // operator[] inserts a zero pair for a rhythm class seen for the first time, so both
        // counters start at 0.
        byRhythm[dbRhythm].first += rhythmOk;
        byRhythm[dbRhythm].second += 1;
        if (rhythm.startsWith("Sinus", Qt::CaseInsensitive)) {
            ++sinusRecords;
            sinusStated += hasStatement(dia, { 1100, 1120, 1130 });
        }
        // Counts statement 2450 on a QRS narrower than 120 ms. This count is printed but not
        // checked.
        completeRbbbNarrow += hasStatement(dia, { 2450 }) && dia.qrs < 120;
        // Agreement counts both blocks found and absences confirmed. For example, with 5 database
        // blocks of which 4 are found, plus 1 false block, 4 + 24 = 28 of 30 agree. bbbFound
        // counts only the 4.
        bbbAgree += methodBbb(dia) == dbBbb;
        bbbTrue += dbBbb;
        bbbFound += dbBbb && methodBbb(dia);
        ++records;
        qInfo("LUDB %2d: hr %3d QRS %3d | statements %s | codes %s | database: %s / %s | rhythm %s%s, BBB %s",
              r, dia.hr, dia.qrs, qPrintable(statementText(dia)),
              qPrintable(joined(dia.codes, ECG_DIA_LIST_SIZE)), qPrintable(rhythm),
              qPrintable(conduction.isEmpty() ? QStringLiteral("-") : conduction),
              qPrintable(methodRhythm(dia)), rhythmOk ? "" : " (differs)", methodBbb(dia) ? "yes" : "no");
        // Every LUDB record must yield at least one statement, on both feeds.
        QVERIFY(dia.statements[0] != 0);
    }
    QStringList classes;
    // QMap iterates its keys in sorted order, so the per-class figures always print in the same
    // sequence.
    for (auto it = byRhythm.cbegin(); it != byRhythm.cend(); ++it)
        classes << QStringLiteral("%1 %2/%3").arg(it.key()).arg(it->first).arg(it->second);
    qInfo("LUDB 1-30, %s: rhythm agrees in %d of %d records (%s); a sinus statement in %d of %d sinus "
          "records; bundle-branch block agrees in %d of %d (%d of the %d blocks found); "
          "2450 with QRS below 120 ms in %d",
          QTest::currentDataTag(), rhythmAgree, records, qPrintable(classes.join(", ")), sinusStated,
          sinusRecords, bbbAgree, records, bbbFound, bbbTrue, completeRbbbNarrow);
    // Exactly 30 data rows must follow the header. A longer or shorter CSV fails here even if the
    // floors are met.
    QCOMPARE(records, 30);
    QVERIFY2(rhythmAgree >= rhythmFloor, qPrintable(QString::number(rhythmAgree)));
    QVERIFY2(bbbAgree >= bbbFloor, qPrintable(QString::number(bbbAgree)));
}

// Returns a new heap object that the caller owns and runs as a Qt test.
QObject *newTestInterpretRecords() { return new TstInterpretRecords; }

#include "tst_interpretrecords.moc"
