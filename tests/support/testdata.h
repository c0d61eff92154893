#ifndef TESTDATA_H
#define TESTDATA_H

#include <QString>

// A file below tests/data of the source tree (real-recording excerpts and fixtures).
inline QString testDataPath(const QString &relative)
{
    return QStringLiteral(VELTRIN_TEST_DATA_DIR "/") + relative;
}

#endif // TESTDATA_H
