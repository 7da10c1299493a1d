#pragma once

#include <string>
#include <string_view>

namespace helvon {

enum class Reachability { None, Mobile, Local };

// What the app can learn of the machine that stands in for the phone.
struct Device {
    // Drawn at the first use and kept in the home folder, so it says nothing about the machine.
    static std::string UniqueId();
    // 32 hexadecimal digits that nobody can guess.
    static std::string NewToken();
    static std::string Model();
    static std::string OperatingSystem();
    // The player's language as the locale names it ("zh", "en"), from LC_ALL, LC_MESSAGES or LANG, the first that is
    // set; empty for the C locale or none.
    static std::string Language();
    static std::string LanguageOf(std::string_view locale);
    static int ProcessorCount();
    static int MemoryMegabytes();
    // An adapter that reports none of its own is taken to share half of the main memory.
    static int GraphicsMemoryMegabytes();

    static Reachability GetReachability();
    // Of the first network interface that has one, as six pairs of hexadecimal digits; empty when none has.
    static std::string MacAddress();
};

}  // namespace helvon
