// libFuzzer target for the live beat detector, classifier and EcgHR: the
// input's bytes are 16-bit samples. Built only with -DVELTRIN_FUZZ=ON and
// clang; "tools/fuzz/run-fuzz beat" builds and runs it.
#include "beatdetectfuzz.h"

#include <QtGlobal>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // A full beat queue is reported on the debug stream; millions of such
    // lines would only slow the run down.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    BeatDetectFuzz::runOne(data, size);
    return 0;
}
