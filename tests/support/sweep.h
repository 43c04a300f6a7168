// The size of a sweep over many seeds. The optimised build runs every sweep in full: that is
// where a changed result shows. The sanitizer builds run each sweep 10 to 20 times slower and
// look for other faults, which the first few seeds already reach, so their test presets set
// TESSARIM_SLICE=1 and a sweep runs a slice that still takes each of its paths. (Sweeps split
// into chunks leave the later chunks to the optimised build by their CTest label, `sweep`.)
#pragma once

#include <cstdlib>
#include <string_view>

namespace tessarim::test {

inline bool SliceOnly() {
    const char* value = std::getenv("TESSARIM_SLICE");
    return value != nullptr && std::string_view(value) == "1";
}

// `all`, or `slice` under the sanitizers.
template <typename T>
T SweepSize(T all, T slice) {
    return SliceOnly() ? slice : all;
}

}  // namespace tessarim::test
