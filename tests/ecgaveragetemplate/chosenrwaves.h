#ifndef CHOSENRWAVES_H
#define CHOSENRWAVES_H

#include "ecgaveragealgorithm.h"

// An R-wave source that answers with the positions a test chose, as the
// detector would hand them out; installed while it lives.
class ChosenRWaves : public EcgRWaveSource
{
public:
    ChosenRWaves() { EcgRWaveSource::setInstance(this); }
    ~ChosenRWaves() override { EcgRWaveSource::setInstance(nullptr); }

    bool detect(const qint16 *, int, QVector<int> &out, int &complexCount, int &rrAverage) override
    {
        ++calls;
        out = positions;
        complexCount = count >= 0 ? count : positions.size();
        rrAverage = rr;
        return succeed;
    }

    QVector<int> positions;
    int count = -1;         // complexes reported; -1: the number of positions
    int rr = 800;
    bool succeed = true;
    int calls = 0;
};

#endif // CHOSENRWAVES_H
