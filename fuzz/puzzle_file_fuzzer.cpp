// libFuzzer entry: any bytes must give a sound board or a refusal, never a crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ReaderProperty.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string broken =
        tavo::fuzz::checkReader(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!broken.empty()) {
        std::fprintf(stderr, "puzzle file reader: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
