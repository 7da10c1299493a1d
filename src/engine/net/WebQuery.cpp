/*
 * Strips a reply down to its text, and turns loose addresses and local paths into ones that a
 * request can use.
 */
#include "engine/net/WebQuery.h"

#include <filesystem>

#include "engine/core/Strings.h"

namespace helvon {

std::string WebReply::Text() const {
    return std::string(WithoutByteOrderMark(body));
}

std::string EscapeUrl(std::string_view url) {
    std::string escaped;
    for (const char& byte : url) {
        const std::string_view piece(&byte, 1);
        // The percent sign passes, so "a%20b" stays as it is and does not become "a%2520b".
        const bool isAllowed = byte > ' ' && byte <= '~' && !Contains("\"<>\\^`{|}", piece);
        escaped += isAllowed ? std::string(piece) : UrlEncode(piece);
    }
    return escaped;
}

std::string FileUrl(const std::string& path) {
    return "file://" + ReplaceAll(UrlEncode(std::filesystem::absolute(path).string()), "%2F", "/");
}

}  // namespace helvon
