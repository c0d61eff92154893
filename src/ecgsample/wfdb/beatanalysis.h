#ifndef BEATANALYSIS_H
#define BEATANALYSIS_H

// Measurements that feed the beat classifier: the shape of one beat window
// (500 points at 500 per second, R point at 200), the low-frequency noise
// between the previous beat and this one in the raw 1000-per-second stream,
// and the high-frequency noise inside the window.

constexpr int kBeatLength = 500;
constexpr int kFiducialPoint = 200;

struct BeatShape
{
    int onset = 0;
    int offset = 0;
    int isoLevel = 0;
    int beatBegin = 0;
    int beatEnd = 0;
    int amplitude = 0;
};

// Searches that would step one point beyond the window read the nearest
// window point instead (guard points equal to the edge values), so no read
// ever leaves the 500 points.
BeatShape analyzeBeatShape(const int *beat);

// Noise in the beat window outside the QRS against the QRS height; 0 when the
// QRS is lower than 4.
int highFreqNoiseRatio(const int *beat);

// The raw-stream half of the noise estimates: keeps the last 1500 samples and
// measures the swing between the end of the previous beat and the beginning
// of this one.
class LowFreqNoise
{
public:
    LowFreqNoise();
    void reset();
    // Must see every raw sample exactly once. delay is 0 when no beat is being
    // classified on this sample (only the ring is kept current then).
    int check(int sample, int delay, int rr, int beatBegin, int beatEnd);
    int lastEstimate() const { return m_estimate; }

private:
    int m_ring[1500];
    int m_index;
    int m_estimate;
};

#endif // BEATANALYSIS_H
