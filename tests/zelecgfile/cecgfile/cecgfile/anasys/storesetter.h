// Filling the analysis working store from short texts, so that tables of
// test cases can state their measurements compactly:
//   "q_width V2,V3 45; st_mid V3 0.25; qrs 100; r_amp II 0.5 @0-9"
// Each assignment is a table name, the leads (names, or "limb" / "chest" /
// "all"), a value and optionally "@from-to" beats (beat 1 by default).
// Global values (hr, qrs, pr, qtc, rr_average, r_count, p_axis, qrs_axis)
// take no leads. Values are read as the store holds them: a float table gets
// the single-precision rounding of the decimal text.
#ifndef STORESETTER_H
#define STORESETTER_H

#include <QString>
#include <QStringList>
#include <QVector>

extern "C" {
#include "anasys_store.h"
}

namespace anatest {

inline QVector<int> leadList(const QString &text)
{
    static const QStringList names = { "I", "II", "III", "aVR", "aVL", "aVF",
                                       "V1", "V2", "V3", "V4", "V5", "V6" };
    QVector<int> out;
    for (const QString &n : text.split(',')) {
        if (n == "limb")
            out << 0 << 1 << 2 << 3 << 4 << 5;
        else if (n == "chest")
            out << 6 << 7 << 8 << 9 << 10 << 11;
        else if (n == "all")
            for (int i = 0; i < 12; ++i)
                out << i;
        else if (names.contains(n))
            out << int(names.indexOf(n));
        else
            qFatal("unknown lead %s", qPrintable(n));
    }
    return out;
}

// Apply the assignments of text to g_ana.
inline void setStore(const QString &text)
{
    for (QString a : text.split(';', Qt::SkipEmptyParts)) {
        a = a.trimmed();
        int from = 1, to = 1;
        const int at = a.indexOf('@');
        if (at >= 0) {
            const QStringList r = a.mid(at + 1).split('-');
            from = r[0].toInt();
            to = r.size() > 1 ? r[1].toInt() : from;
            a = a.left(at).trimmed();
        }
        const QStringList w = a.split(' ', Qt::SkipEmptyParts);
        const QString name = w[0];
        const double v = w.last().toDouble();
        if (w.size() == 2) {
            if (name == "hr") g_ana.hr = uint16_t(v);
            else if (name == "qrs") g_ana.qrs = uint16_t(v);
            else if (name == "pr") g_ana.pr = uint16_t(v);
            else if (name == "qtc") g_ana.qtc = uint16_t(v);
            else if (name == "rr_average") g_ana.rr_average = uint16_t(v);
            else if (name == "r_count") g_ana.r_count = int32_t(v);
            else if (name == "p_axis") g_ana.p_axis = int32_t(v);
            else if (name == "qrs_axis") g_ana.qrs_axis = int32_t(v);
            else if (name == "v1_flag_a") g_ana.v1_flag_a = uint8_t(v);
            else if (name == "v1_flag_b") g_ana.v1_flag_b = uint8_t(v);
            else qFatal("unknown global %s", qPrintable(name));
            continue;
        }
        for (int L : leadList(w[1])) {
            for (int k = from; k <= to; ++k) {
                float f = float(v);
                if (name == "q_width") g_ana.q_width[L][k] = uint16_t(v);
                else if (name == "r_width") g_ana.r_width[L][k] = uint16_t(v);
                else if (name == "qrs_width") g_ana.qrs_width[L][k] = uint16_t(v);
                else if (name == "pr_interval") g_ana.pr_interval[L][k] = int32_t(v);
                else if (name == "rr_interval") g_ana.rr_interval[L][k] = int32_t(v);
                else if (name == "q_amp") g_ana.q_amp[L][k] = f;
                else if (name == "r_amp") g_ana.r_amp[L][k] = f;
                else if (name == "s_amp") g_ana.s_amp[L][k] = f;
                else if (name == "qrs_amp") g_ana.qrs_amp[L][k] = f;
                else if (name == "p_amp") g_ana.p_amp[L][k] = f;
                else if (name == "t_amp") g_ana.t_amp[L][k] = f;
                else if (name == "st_j") g_ana.st_j[L][k] = f;
                else if (name == "st_mid") g_ana.st_mid[L][k] = f;
                else if (name == "st_end") g_ana.st_end[L][k] = f;
                else if (name == "t_height") g_ana.t_height[L][k] = f;
                else if (name == "rs_diff") g_ana.rs_diff[L][k] = f;
                else qFatal("unknown table %s", qPrintable(name));
            }
        }
    }
}

// The statement numbers the caller would receive: the non-zero slots.
inline QVector<int> statementNumbers()
{
    QVector<int> s;
    for (int i = 0; i < ANA_STMT_SLOTS; ++i)
        if (g_ana.stmt_list[i])
            s << g_ana.stmt_list[i];
    return s;
}

inline QVector<int> codeNumbers()
{
    QVector<int> s;
    for (int i = 0; i < ANA_CODE_SLOTS; ++i)
        if (g_ana.code_list[i])
            s << g_ana.code_list[i];
    return s;
}

} // namespace anatest

#endif // STORESETTER_H
