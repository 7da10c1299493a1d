#pragma once

// The shell's record points, as the central server knows them.

namespace helvon {

struct BootPoint {
    static constexpr const char* kTranslationsLoaded = "1";
    static constexpr const char* kOnline = "2";
    static constexpr const char* kSdkReady = "3";
    static constexpr const char* kSignedIn = "4";
    static constexpr const char* kAuditMode = "5";
    static constexpr const char* kLanguageAsked = "6";
    static constexpr const char* kLanguagePicked = "7-";  // Followed by the language's id plus one.
    static constexpr const char* kLanguageConfirmed = "8";
    static constexpr const char* kStartUp = "9";
};

struct ConfigPoint {
    static constexpr const char* kRequested = "1001";
    static constexpr const char* kUnreadable = "1003";
    static constexpr const char* kAccepted = "1004";
};

}  // namespace helvon
