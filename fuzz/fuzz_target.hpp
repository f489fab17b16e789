#pragma once
// What every fuzz target shares: the entry point both the fuzzing engine and the replay program
// call, and a quiet log, since an error line per input would cost more than the input itself.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/log.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

inline std::string_view bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Called at the start of every input: no echo, and the error list (which only grows) emptied.
inline void quiet() {
    static const bool once = [] {
        eng::log::set_echo(false);
        eng::log::close_file();
        return true;
    }();
    (void)once;
    eng::log::reset_errors();
}

// A broken promise of the code under test: reported, then the process ends as a crash would, so
// that the fuzzer keeps the input.
[[noreturn]] inline void fault(const char* what) {
    std::fprintf(stderr, "fuzz fault: %s\n", what);
    std::abort();
}

}  // namespace fuzz
