#ifndef BEATTEMPLATES_H
#define BEATTEMPLATES_H

#include "beatanalysis.h"

class DominantMonitor;

// Beat classes of the classifier.
enum BeatClass { NormalBeat = 1, PvcBeat = 5, UnknownBeat = 13, NoBeat = 100 };

// One morphology type: an averaged template and its features.
struct BeatType
{
    int beat[kBeatLength] = {};
    int count = 0;
    int width = 0;
    int centre = 0;
    int beatBegin = 0;
    int beatEnd = 0;
    int amplitude = 0;
    int beatClass = UnknownBeat;
    int sinceLastMatch = 0;
    double matchIndex[8] = {};
    int postClass[8] = {};
    int postRhythm[8] = {};
};

// Up to eight beat types (0..7; 8 stands for no type), compared over points
// 125..274 with shifts of -20..+20 points.
class BeatTemplates
{
public:
    static constexpr int kMaxTypes = 8;
    static constexpr int kNoType = 8;

    BeatTemplates();
    void reset();
    // The dominant monitor whose per-type counts follow merges, moves and
    // replacements; may be null (templates alone).
    void setMonitor(DominantMonitor *monitor) { m_monitor = monitor; }

    // Match indices, lower is more alike; *shift gets the best shift of b.
    // A window pair with no range at all (flat over the compared points)
    // divides by 1 instead of 0; a flat b is compared unscaled.
    static double compareBeats(const int *a, const int *b, int *shift);
    static double compareBeatsScaled(const int *a, const int *b, int *shift);

    // Best type, its scaled index (1000 with no types), the unscaled index
    // against the final best type (0 with no types) and the shift.
    void findBestMatch(const int *beat, int *type, double *scaled, double *unscaled, int *shift);
    int newBeatType(const int *beat);
    void updateBeatType(int type, const int *beat, double unscaled, int shift);
    int getDominantType() const;
    void copyBeatType(int src, int dst);
    void clearLastNewType();
    bool isLowVariation(int type) const;
    bool isHighVariation(int type) const;

    int typeCount() const { return m_count; }
    // Accessors answer for no type (8) as an empty type of class 13.
    int beatCount(int type) const { return valid(type) ? m_types[type].count : 0; }
    int width(int type) const { return valid(type) ? m_types[type].width : 0; }
    int centre(int type) const { return valid(type) ? m_types[type].centre : 0; }
    int beatClass(int type) const { return valid(type) ? m_types[type].beatClass : UnknownBeat; }
    int beatBegin(int type) const { return valid(type) ? m_types[type].beatBegin : 0; }
    int beatEnd(int type) const { return valid(type) ? m_types[type].beatEnd : 0; }
    void setBeatClass(int type, int cls)
    {
        if (valid(type))
            m_types[type].beatClass = cls;
    }
    BeatType &type(int t) { return m_types[t]; }
    const BeatType &type(int t) const { return m_types[t]; }
    static bool valid(int type) { return type >= 0 && type < kMaxTypes; }

private:
    void analyze(int t);

    BeatType m_types[kMaxTypes];
    int m_count = 0;
    DominantMonitor *m_monitor = nullptr;
};

#endif // BEATTEMPLATES_H
