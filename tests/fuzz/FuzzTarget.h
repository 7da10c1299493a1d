#pragma once

// A fuzz target feeds one input from outside through the entry point that the app reads it with. Each is built on its
// own with libFuzzer's driver (the preset "fuzz"), and every test build replays the inputs kept in cases/<name>.
// Errors that the entry point documents are caught by the target; anything else that escapes, or a crash, is a fault.
//
//     HELVON_FUZZ_TARGET(ReplyHeader) {
//         ReplyHeader().Take(input);
//     }

#include <string>
#include <string_view>
#include <vector>

namespace helvon {

class World;

struct FuzzTarget {
    std::string name;
    void (*run)(std::string_view input);

    static const std::vector<FuzzTarget>& All();
    static int Add(FuzzTarget target);
};

// For the targets that need one: a world on the stepped clock that lasts as long as the process, with test settings
// whose home is a temporary folder. Made on the first call.
World& FuzzWorld();

// For the targets of the Lua modules: a state in FuzzWorld that lasts as long as the process. The set-up script runs
// once and gives a function; each input is passed to that function, with the context after it, and an error that it
// raises is a fault.
void RunFuzzedLua(std::string_view setUp, std::string_view input, std::string_view context = {});

// A fault that no sanitizer sees, such as a record lost on the way back: it is told, and the process aborts.
[[noreturn]] void FuzzFault(std::string_view what);

}  // namespace helvon

#define HELVON_FUZZ_TARGET(Name)                                                                     \
    static void Fuzz##Name(std::string_view input);                                                  \
    [[maybe_unused]] static const int kFuzz##Name = ::helvon::FuzzTarget::Add({#Name, &Fuzz##Name}); \
    static void Fuzz##Name(std::string_view input)
