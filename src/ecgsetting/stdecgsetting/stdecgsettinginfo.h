#ifndef STDECGSETTINGINFO_H
#define STDECGSETTINGINFO_H

// The lead system and rhythm strips of one lead count.
struct LeadSettingInfo
{
    int leadSystem = 0;             // lead-system value of the record format (12 leads: 0-5, 7)
    int singleRhythm = 0;           // index of the single rhythm lead in the lead labels
    int threeRhythm[3] = { 0, 1, 2 };  // indexes of the three rhythm leads
};

// The resting-ECG settings of section "CorvaneSettingStdecg".
struct StdEcgSettingInfo
{
    // Positions of the lead counts in leadSetting.
    enum LeadEntry { Leads6 = 0, Leads12 = 1, Leads15 = 2, Leads18 = 3, LeadEntryCount = 4 };

    int sampleTime = 10;       // acquisition length in seconds, 10-300
    int rhythmAnalysis = 1;    // rhythm analysis length in minutes, 1-5
    int paceSwitch = 0;        // pacemaker detection, 0 off, 1 on
    int diagnosisSwitch = 1;   // automatic diagnosis, 0 off, 1 on
    int minnesotaSwitch = 1;   // Minnesota coding, 0 off, 1 on
    LeadSettingInfo leadSetting[LeadEntryCount];  // 6, 12, 15, 18 leads

    // The lead count of an entry: 6, 12, 15 or 18.
    static int leadCountOf(int entry)
    {
        static const int counts[LeadEntryCount] = { 6, 12, 15, 18 };
        return counts[entry];
    }
};

#endif // STDECGSETTINGINFO_H
