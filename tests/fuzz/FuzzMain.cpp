// libFuzzer's entry for a program that is built with one target.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const helvon::FuzzTarget& target = [] {
        if (helvon::FuzzTarget::All().size() != 1) {
            std::fputs("a fuzz program holds exactly one target\n", stderr);
            std::abort();
        }
        return helvon::FuzzTarget::All().front();
    }();
    target.run({reinterpret_cast<const char*>(data), size});
    return 0;
}
