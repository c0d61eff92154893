// libFuzzer target for ecg_load and the record facade's load. Built only with
// -DVELTRIN_FUZZ=ON and clang; tools/fuzz/run-fuzz builds and runs it.
#include "ecgloadfuzz.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The library's diagnostics go to standard output; millions of them
    // would only slow the run down.
    if (!std::freopen("/dev/null", "w", stdout))
        return 1;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/veltrin-fuzz-XXXXXX"));
    EcgLoadFuzz::runOne(data, size, dir.path());
    return 0;
}
