#ifndef BEATCLASSIFIER_H
#define BEATCLASSIFIER_H

#include "beattemplates.h"

// Interval classes of the rhythm check.
enum RhythmInterval { QQ = 0, NN = 1, NV = 2, VN = 3, VV = 4 };

// Watches which type dominates the last 180 beats and how many of them look
// normal.
class DominantMonitor
{
public:
    static constexpr int kRing = 180;

    explicit DominantMonitor(BeatTemplates *templates);
    void reset();
    // Records one beat; returns the dominant type or -1.
    int monitor(int type, int rhythmClass, int width, int rr);
    // Every entry of src becomes dst: combine adds the counts, a move copies
    // them; dst 8 (no type) only clears them.
    void relabel(int src, int dst, bool combine);

    int irregularCount() const { return m_irregular; }
    int beatCount(int type) const { return m_beats[type]; }
    int normalCount(int type) const { return m_normals[type]; }

private:
    BeatTemplates *m_templates;
    int m_type[kRing];
    int m_normal[kRing];
    int m_rhythm[kRing];
    int m_beats[8];
    int m_normals[8];
    int m_irregular;
    int m_index;
};

// The beat classifier: morphology types, the dominant type, the RR pattern,
// a fixed rule list and a revision from the beats that follow.
class BeatClassifier
{
public:
    // The dominance index used while no type dominates: low enough that no
    // rule or post-class reads it as a different beat (the rule list returns
    // 13 first anyway).
    static constexpr double kNoDominantIndex = 0.0;

    BeatClassifier();
    void reset();

    // beat: 500 points, the isoelectric level is subtracted in place.
    // Returns 1, 5, 13 or 100 (not a beat: nothing else changes).
    int classifyBeat(int *beat, int rr, int noiseEstimate, int *match, int *fidAdjust);

    int rhythmCheck(int rr);
    int ruleClassify(int rhythmClass, int type, int beatWidth, int domWidth, int domType,
                     int hfNoise, int noiseEstimate, int baselineShift, double domIndex) const;
    void postClassify(const int *recentTypes, int domType, const int *recentRRs, double domIndex,
                      int rhythmClass);
    int postClassCheck(int type) const;
    int postRhythmCheck(int type) const;

    const int *recentRRs() const { return m_recentRR; }
    const int *recentTypes() const { return m_recentTypes; }
    int dominantType() const { return m_dominant; }
    bool bigeminy() const { return m_bigeminy; }
    bool regular() const { return m_monitor.irregularCount() <= 60; }
    BeatTemplates &templates() { return m_templates; }
    DominantMonitor &monitor() { return m_monitor; }
    const int *rhythmHistory() const { return m_rrHist; }
    const int *rhythmClasses() const { return m_rrClass; }

private:
    bool shortAfterNormal(const int *r, const int *c) const;

    BeatTemplates m_templates;
    DominantMonitor m_monitor;
    int m_recentTypes[8];
    int m_recentRR[8];
    int m_lastIso;
    bool m_lastCreated;
    int m_lastRhythm;
    int m_dominant;
    // Rhythm check.
    int m_rrHist[8];
    int m_rrClass[8];
    int m_rhythmBeats;
    bool m_bigeminy;
    // Post-classifier.
    int m_postStart;
    int m_postLastRhythm;
    double m_postLastIndex;
};

#endif // BEATCLASSIFIER_H
