#ifndef ECGLOADFUZZ_H
#define ECGLOADFUZZ_H

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// The body shared by the libFuzzer target and the corpus replay test: reads
// one candidate record file through ecg_load and through the facade, and
// exercises every reader of a loaded record.
namespace EcgLoadFuzz {

// Writes the MD5 text of bytes 128.. into the head of a record image (when it
// is at least 128 bytes long), so that a mutated image passes the checksum
// and its catalogue and blocks are what the loader judges.
void fixChecksum(QByteArray &image);

// Runs one input: fixes its checksum, writes it to a file in dir and loads
// it. A loaded record is dumped, asked for its suggested gain, written back
// and loaded again, and must come back with the same entries; the facade
// loads it, fills its records, updates and saves it. Aborts on a broken
// invariant (the fuzzer reports that as a crash). Returns 1 when ecg_load
// accepted the file, 0 when it refused it.
int runOne(const std::uint8_t *data, std::size_t size, const QString &dir);

} // namespace EcgLoadFuzz

#endif // ECGLOADFUZZ_H
