#include "core/platform/files.h"

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

/// Stands in for libFuzzer: feeds the fuzzer the files named on the command line.
int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::optional<QByteArray> bytes = vexo::ReadFile(QString::fromLocal8Bit(argv[i]));
        if (!bytes) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes->constData()), bytes->size());
    }
    return 0;
}
