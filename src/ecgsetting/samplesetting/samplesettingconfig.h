#ifndef SAMPLESETTINGCONFIG_H
#define SAMPLESETTINGCONFIG_H

#include "samplesettinginfo.h"

#include <QString>

// The persistence rules of the acquisition settings: the only way the rest of
// the system reads and writes section "CorvaneSettingSample" of corvane.json.
// The acquisition settings page saves through writeConfig.
class SampleSettingConfig
{
public:
    static const int DefaultNetPort = 9998;  // the port of Orvo devices

    // Fills info from the section. A missing section gives the defaults, false
    // and the error text "心电工作站采集配置未设置！"; a section that is not JSON
    // gives the defaults and false with error untouched (the cause goes to the
    // diagnostic line). A present section is read as stored (a missing key
    // reads as empty text or 0), then range-checked; true.
    static bool readConfig(SampleSettingInfo &info, QString &error);
    // Writes info as the section; error is emptied. The result of the save.
    static bool writeConfig(const SampleSettingInfo &info, QString &error);
    // The defaults; creates the default save directory when missing (a
    // failure to create it is not reported).
    static void defaultConfig(SampleSettingInfo &info);
    // Device type outside 0-5 becomes 0, connection type outside 0-2 becomes
    // 0, and a TCP device always uses port 9998.
    static void checkConfig(SampleSettingInfo &info);

private:
    SampleSettingConfig() = delete;
};

#endif // SAMPLESETTINGCONFIG_H
