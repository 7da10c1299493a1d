#include "platform/Settings.h"

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/reflect/ContentReader.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/World.h"

namespace helvon {
namespace {

constexpr size_t kPackageConfigKeyLength = 16;
constexpr int kLargestScreen = 8192;

struct InstalledSettings : Service {
    Settings settings;
};

void Require(bool holds, std::string_view key, std::string_view expected) {
    if (!holds) throw Error("{}: expected {}", key, expected);
}

bool IsPort(const std::string& text) {
    const int port = ParseInt(text).value_or(-1);
    return port >= 0 && port <= UINT16_MAX;
}

// A server address: "http://" or "https://", a host, and perhaps a port and a path.
bool IsUrl(const std::string& text) {
    static const std::regex kUrl(R"(https?://[A-Za-z0-9.\-]+(:[0-9]{1,5})?(/[^\s]*)?)");
    return std::regex_match(text, kUrl);
}

// The client puts a port of its own after it.
bool IsHostAddress(const std::string& text) {
    static const std::regex kHost(R"(https?://[A-Za-z0-9.\-]+)");
    return std::regex_match(text, kHost);
}

// JSON lets a key come twice, the last one winning, and null stand for any kind of value: a setting has one value,
// of its own kind.
void CheckEntries(const Value& object, const std::string& prefix) {
    std::set<std::string> seen;
    for (const Value::Entry& entry : object.AsMap()) {
        const std::string& name = entry.key.AsString();
        if (!seen.insert(name).second) throw Error("{}{}: given twice", prefix, name);
        if (entry.value.IsNil()) throw Error("{}{}: expected a value, not null", prefix, name);
        if (entry.value.GetTag() == Value::Tag::Map) CheckEntries(entry.value, prefix + name + ": ");
        if (entry.value.GetTag() != Value::Tag::List) continue;
        for (const Value& element : entry.value.AsList()) {
            if (element.IsNil()) throw Error("{}{}: expected values, not null", prefix, name);
            if (element.GetTag() == Value::Tag::Map) CheckEntries(element, prefix + name + ": ");
        }
    }
}

void Check(const Settings& settings) {
    const auto fitsScreen = [](int pixels) { return pixels > 0 && pixels <= kLargestScreen; };
    const std::string pixels = fmt::format("1 to {} pixels", kLargestScreen);
    const ScreenSettings& screen = settings.screen;

    Require(!settings.home.empty(), "home", "a folder");
    Require(!settings.packagedContent.empty(), "packagedContent", "a folder");
    Require(IsHostAddress(settings.centerServerIP), "centerServerIP",
            "an address without port or path, such as http://127.0.0.1");
    Require(settings.timeService.empty() || IsUrl(settings.timeService), "timeService",
            "an address such as http://127.0.0.1:8055");
    Require(IsPort(settings.centerServerPort), "centerServerPort", "a port number");
    Require(IsPort(settings.packageConfigPort), "packageConfigPort", "a port number");
    Require(settings.packageConfigKey.empty() || settings.packageConfigKey.size() == kPackageConfigKeyLength,
            "packageConfigKey", "16 characters");
    Require(fitsScreen(screen.width), "screen: width", pixels);
    Require(fitsScreen(screen.height), "screen: height", pixels);
    Require(screen.notchHeight >= 0 && screen.notchHeight < screen.height, "screen: notchHeight",
            "0 or more, and less than the height");
    const std::string& language = settings.sdk.language;
    Require(language.empty() || language == "en" || language == "cn", "sdk: language",
            fmt::format("\"en\" or \"cn\", or nothing for the system's language, not \"{}\"", language));
    Require(settings.sdk.init != SdkReply::Ask, "sdk: init", "accept, refuse or ignore");
    Require(settings.sdk.login != SdkReply::Ask, "sdk: login", "accept, refuse or ignore");
}

}  // namespace

std::string ResolveFolder(const std::string& folder) {
    std::string path = folder;
    if (path == "~" || path.starts_with("~/")) {
        const char* userHome = std::getenv("HOME");
        if (!userHome || !*userHome) throw Error("cannot find \"{}\", because HOME is not set", folder);
        path.replace(0, 1, userHome);
    }
    path = std::filesystem::absolute(path).lexically_normal().string();
    if (path.size() > 1 && path.ends_with('/')) path.pop_back();
    return path;
}

Settings Settings::Load(const std::string& file) {
    const std::string text = ReadFile(file);
    try {
        const Value document = ParseJson(text);
        if (document.GetTag() != Value::Tag::Map) document.ThrowExpected("a JSON object");
        CheckEntries(document, "");
        Settings settings;
        ContentReader().SetFields(TypeOf<Settings>(), &settings, document);
        Check(settings);
        settings.home = ResolveFolder(settings.home);
        settings.packagedContent = ResolveFolder(settings.packagedContent);
        return settings;
    } catch (const Error& error) {
        throw Error("{}: {}", file, error.what());
    }
}

void Settings::Install(Settings settings) {
    World::Current().Get<InstalledSettings>().settings = std::move(settings);
}

const Settings& Settings::Current() {
    const auto* installed = World::Current().Find<InstalledSettings>();
    if (!installed) throw Error("no settings have been installed in this world");
    return installed->settings;
}

REFLECT(Platform) {
    type.values({"android", "desktop"});
}

REFLECT(NetworkSetting) {
    type.values({"auto", "none", "mobile", "local"});
}

REFLECT(SdkReply) {
    type.values({"accept", "refuse", "ignore", "ask"});
}

REFLECT(ScreenSettings) {
    type.field("width", &ScreenSettings::width, Content)
        .field("height", &ScreenSettings::height, Content)
        .field("notchHeight", &ScreenSettings::notchHeight, Content);
}

REFLECT(SdkSettings) {
    type.field("packageName", &SdkSettings::packageName, Content)
        .field("account", &SdkSettings::account, Content)
        .field("language", &SdkSettings::language, Content)
        .field("isAudit", &SdkSettings::isAudit, Content)
        .field("init", &SdkSettings::init, Content)
        .field("login", &SdkSettings::login, Content)
        .field("purchase", &SdkSettings::purchase, Content)
        .field("hasExitBox", &SdkSettings::hasExitBox, Content);
}

REFLECT(Edition) {
    type.field("packageName", &Edition::packageName, Content)
        .field("sdkType", &Edition::sdkType, Content)
        .field("channelId", &Edition::channelId, Content);
}

REFLECT(Settings) {
    type.field("home", &Settings::home, Content)
        .field("packagedContent", &Settings::packagedContent, Content)
        .field("platform", &Settings::platform, Content)
        .field("network", &Settings::network, Content)
        .field("appVersion", &Settings::appVersion, Content)
        .field("versionCode", &Settings::versionCode, Content)
        .field("centerServerIP", &Settings::centerServerIP, Content)
        .field("centerServerPort", &Settings::centerServerPort, Content)
        .field("packageConfigPort", &Settings::packageConfigPort, Content)
        .field("timeService", &Settings::timeService, Content)
        .field("packageConfigKey", &Settings::packageConfigKey, Content)
        .field("archiveKey", &Settings::archiveKey, Content)
        .field("obfuscatorSeed", &Settings::obfuscatorSeed, Content)
        .field("crashReporterId", &Settings::crashReporterId, Content)
        .field("luaBundleMode", &Settings::luaBundleMode, Content)
        .field("auditScene", &Settings::auditScene, Content)
        .field("editions", &Settings::editions, Content)
        .field("suffixedEdition", &Settings::suffixedEdition, Content)
        .field("screen", &Settings::screen, Content)
        .field("sdk", &Settings::sdk, Content)
        .field("moviePlayer", &Settings::moviePlayer, Content);
}

}  // namespace helvon
