// libFuzzer target for the median-beat algorithm and the beat averaging:
// random leads and R-wave answers through the replaceable R-wave source.
// Built only with -DVELTRIN_FUZZ=ON and clang; "tools/fuzz/run-fuzz average"
// builds and runs it.
#include "averagefuzz.h"

#include <QtGlobal>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Every refused lead writes a diagnostic line; millions of them would
    // only slow the run down.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    AverageFuzz::runOne(data, size);
    return 0;
}
