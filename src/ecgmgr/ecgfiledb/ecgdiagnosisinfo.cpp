/*
 * Clears a diagnosis record while keeping its display settings, and fills one from a select row of
 * texts read in column order.
 */
#include "ecgdiagnosisinfo.h"

void EcgDiagnosisInfo::init()
{
    // A default-built value resets every field not copied below, verify included; the ten copied
    // display settings survive the assignment back to this.
    EcgDiagnosisInfo fresh;
    fresh.lead = lead;
    fresh.speed = speed;
    fresh.limbGain = limbGain;
    fresh.chestGain = chestGain;
    fresh.autoGainFlag = autoGainFlag;
    fresh.layout = layout;
    fresh.templateSpeed = templateSpeed;
    fresh.templateGain = templateGain;
    fresh.templateIndex = templateIndex;
    fresh.templatePos = templatePos;
    *this = fresh;
}

bool EcgDiagnosisInfo::fromRow(const QStringList &values)
{
    // Checked before any assignment, so a short row leaves the record unchanged.
    if (values.size() < rowColumnCount)
        return false;
    int c = 0;
    // Each reader takes the next column and advances c, so the assignment order below must match
    // the column order; a non-numeric text reads as 0.
    auto integer = [&] { return values.at(c++).toInt(); };
    auto real = [&] { return values.at(c++).toDouble(); };
    auto text = [&] { return values.at(c++); };
    hr = integer();
    p = integer();
    rr = integer();
    pr = integer();
    qrs = integer();
    qt = integer();
    qtc = integer();
    pAxis = integer();
    qrsAxis = integer();
    tAxis = integer();
    rv5 = real();
    sv1 = real();
    minnesotaCode = text();
    diagnosticResult = text();
    diagnosticDoctor = text();
    diagnosticTime = text();
    loginUser = text();
    startMs = integer();
    lead = integer();
    speed = real();
    limbGain = real();
    chestGain = real();
    autoGainFlag = integer();
    layout = text();
    templateSpeed = real();
    templateGain = real();
    templateIndex = text();
    templatePos = text();
    return true;
}
