// Built once for each target; see scripts/fuzz.

#include "fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static talvero::FuzzTargets targets;
    targets.FUZZ_TARGET({reinterpret_cast<const char*>(data), size});
    return 0;
}
