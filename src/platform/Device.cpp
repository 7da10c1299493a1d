/*
 * Answers questions about the machine from the environment, the system's own calls and a file in
 * the home folder. Most answers are worked out afresh at each call; the id is the one that is
 * stored. The network questions share AnyInterface, which walks the interfaces and lets a visitor
 * decide when to stop. The table at the end makes a part of this available to Lua.
 */
#include "platform/Device.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Reflect.h"
#include "platform/Settings.h"

namespace helvon {
namespace {

constexpr size_t kMacBytes = 6;
constexpr int64_t kBytesPerMegabyte = int64_t{1} << 20;

// Shows each interface but the loopback one to `visit`, until that returns true.
template <class Visit>
bool AnyInterface(Visit visit) {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An entry may come without an address, so that is tested here and a visitor can read
        // ifa_addr freely. One interface can have several entries, one for each of its addresses.
        if (entry->ifa_addr && !(entry->ifa_flags & IFF_LOOPBACK) && visit(*entry)) return true;
    }
    return false;
}

// Needs a running link and an IP address, since an interface that is up with no address cannot
// reach a server.
bool IsConnected(const ifaddrs& entry) {
    const int family = entry.ifa_addr->sa_family;
    return (entry.ifa_flags & IFF_RUNNING) && (family == AF_INET || family == AF_INET6);
}

// A back end on this machine is within reach even with every cable pulled.
bool IsOnThisMachine(const std::string& address) {
    return Contains(address, "//127.") || address.ends_with("//localhost") || address.ends_with("//[::1]");
}

utsname SystemNames() {
    // Zeroed first, so the names are empty strings if uname fails.
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

std::string Device::Language() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as not set. The first filled one decides, even
        // if it names the C locale and the answer is therefore empty.
        if (value && *value) return LanguageOf(value);
    }
    return "";
}

// As in "zh_CN.UTF-8@pinyin".
std::string Device::LanguageOf(std::string_view locale) {
    // The example above is cut at the first "_" and gives "zh"; "C.UTF-8" is cut at the dot to "C"
    // and gives an empty string. A name without these marks is kept whole.
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    if (language == "C" || language == "POSIX") return "";
    return ToLower(language);
}

std::string Device::UniqueId() {
    const std::string file = Settings::Current().home + "/device-id";
    // Trimmed, so a line end in the file does not become part of the id. A missing or blank file
    // leads to a new id, which is saved before it is returned.
    std::string id = FileExists(file) ? std::string(Trim(ReadFile(file))) : "";
    if (id.empty()) {
        id = NewToken();
        ReplaceFile(file, id);
    }
    return id;
}

// Not from the engine's generator: a seeded run would give every device the same id.
std::string Device::NewToken() {
    std::random_device entropy;
    // Four draws of 32 bits, each padded to 8 digits, so the length is 32 even when a draw is
    // small.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

std::string Device::Model() {
    const utsname names = SystemNames();
    return fmt::format("{} {} desktop", names.sysname, names.machine);
}

std::string Device::OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

int Device::ProcessorCount() {
    // hardware_concurrency gives 0 when the number is unknown.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int Device::MemoryMegabytes() {
    // Divided before the cast, as the byte count would not fit an int: 4194304 pages of 4096 bytes
    // give 16384.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kBytesPerMegabyte);
}

int Device::GraphicsMemoryMegabytes() {
    constexpr const char* kReport = "/sys/class/drm/card0/device/mem_info_vram_total";
    // A missing file, a text that is no number and a zero all end in the estimate: half of 16384
    // megabytes is 8192.
    const int64_t own = FileExists(kReport) ? ParseInt64(ReadFile(kReport)).value_or(0) : 0;
    return own > 0 ? static_cast<int>(own / kBytesPerMegabyte) : MemoryMegabytes() / 2;
}

Reachability Device::GetReachability() {
    const Settings& settings = Settings::Current();
    // A fixed setting wins over what the machine reports. Auto looks for itself and answers Local
    // or None, not Mobile.
    switch (settings.network) {
        case NetworkSetting::None: return Reachability::None;
        case NetworkSetting::Mobile: return Reachability::Mobile;
        case NetworkSetting::Local: return Reachability::Local;
        case NetworkSetting::Auto: break;
    }
    const bool connected = IsOnThisMachine(settings.centerServerIP) || AnyInterface(IsConnected);
    return connected ? Reachability::Local : Reachability::None;
}

std::string Device::MacAddress() {
    std::string address;
    AnyInterface([&address](const ifaddrs& entry) {
        // Hardware addresses come in the AF_PACKET entries; the cast below is valid for that
        // family alone. Returning false moves on to the next entry.
        if (entry.ifa_addr->sa_family != AF_PACKET) return false;
        const auto* link = reinterpret_cast<const sockaddr_ll*>(entry.ifa_addr);
        if (link->sll_halen != kMacBytes) return false;
        address = fmt::format("{:02X}", fmt::join(std::span(link->sll_addr, kMacBytes), ":"));
        return true;
    });
    return address;
}

REFLECT(Reachability) {
    type.values({"None", "Mobile", "Local"}).exported();
}

// Language, LanguageOf, NewToken and MacAddress are not registered here.
REFLECT(Device) {
    type.property("uniqueId", &Device::UniqueId, Lua)
        .property("model", &Device::Model, Lua)
        .property("operatingSystem", &Device::OperatingSystem, Lua)
        .property("processorCount", &Device::ProcessorCount, Lua)
        .property("memoryMegabytes", &Device::MemoryMegabytes, Lua)
        .property("graphicsMemoryMegabytes", &Device::GraphicsMemoryMegabytes, Lua)
        .property("reachability", &Device::GetReachability, Lua);
}

}  // namespace helvon
