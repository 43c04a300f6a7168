// A fuzz target with one planted fault, chosen by PLANTED_FAULT, for checking that
// .ci/fuzz-one fails on every kind of fault libFuzzer reports. Each fault fires on the
// first input.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

namespace {

std::string_view Fault() {
    const char* fault = std::getenv("PLANTED_FAULT");
    return fault ? fault : "";
}

unsigned char* volatile g_sink;
volatile int g_spin;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (Fault() == "no-start") std::exit(3);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view fault = Fault();
    if (fault == "crash") {
        g_sink = nullptr;
        *g_sink = size ? data[0] : 1;
    } else if (fault == "leak") {
        g_sink = static_cast<unsigned char*>(std::malloc(64));
        g_sink[0] = 1;
        g_sink = nullptr;
    } else if (fault == "timeout") {
        for (;;)
            g_spin = g_spin + 1;
    } else if (fault == "oom") {
        // Touched, so that the memory counts.
        auto* block = static_cast<unsigned char*>(std::malloc(std::size_t{1} << 30));
        std::memset(block, 1, std::size_t{1} << 30);
        g_sink = block;
    } else if (fault == "slow") {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    }
    return 0;
}
