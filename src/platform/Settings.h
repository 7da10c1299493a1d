#pragma once

// The settings file: one JSON object, read once at the start. A missing key keeps the default below; an unknown or
// ill-typed one is refused by name. The cipher keys have no default, so that no build carries one.

#include <string>
#include <vector>

namespace helvon {

enum class Platform { Android, Desktop };

// What the device reports of its network. Auto looks at the machine's interfaces and at the central server's address.
enum class NetworkSetting { Auto, None, Mobile, Local };

// How the desktop SDK meets a request. Ask leaves it to the player, and only a purchase can be asked about.
enum class SdkReply { Accept, Refuse, Ignore, Ask };

struct ScreenSettings {
    int width = 720;
    int height = 1280;
    int notchHeight = 0;
};

struct SdkSettings {
    std::string packageName = "org.helvon.sample";
    std::string account = "player";
    // Empty: the system's.
    std::string language;
    bool isAudit = false;
    SdkReply init = SdkReply::Accept;
    SdkReply login = SdkReply::Accept;
    SdkReply purchase = SdkReply::Ask;
    bool hasExitBox = false;
};

// One row of the package table.
struct Edition {
    std::string packageName;
    std::string sdkType;
    int channelId = 0;
};

struct Settings {
    // Throws an Error that names the file and the key.
    static Settings Load(const std::string& file);

    // The running world's. Whoever makes the world installs them first; Current throws until then.
    static void Install(Settings settings);
    static const Settings& Current();

    // Where downloads and save files live. It ends in a slash.
    std::string DataFolder() const { return home + "/helvon/"; }

    // Load expands a leading "~" in these two, makes them absolute and takes off a closing slash.
    std::string home = "~/.local/share/helvon";
    std::string packagedContent = "build/content/packaged";

    Platform platform = Platform::Android;
    NetworkSetting network = NetworkSetting::Auto;
    std::string appVersion = "1.0.0";
    int versionCode = 1;

    std::string centerServerIP = "http://127.0.0.1";
    std::string centerServerPort = "8055";
    std::string packageConfigPort = "8065";
    std::string timeService = "http://127.0.0.1:8055";

    std::string packageConfigKey;
    std::string archiveKey;
    std::string obfuscatorSeed;
    std::string crashReporterId = "0000000000";

    bool luaBundleMode = true;
    // What audit mode loads.
    std::string auditScene = "GameScene";
    std::vector<Edition> editions;
    // The package name of the edition whose product codes end in ".m".
    std::string suffixedEdition;

    ScreenSettings screen;
    SdkSettings sdk;
    // The desktop's program for full-screen movies, started without a shell. "{file}" stands for the movie and
    // "{background}" for "black" or "white".
    std::vector<std::string> moviePlayer{"mpv", "--fullscreen", "--really-quiet", "--background={background}",
                                         "{file}"};
};

// A folder as the user wrote it, made absolute and without a closing slash. A leading "~" is the user's home.
std::string ResolveFolder(const std::string& folder);

}  // namespace helvon
