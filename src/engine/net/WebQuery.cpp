#include "engine/net/WebQuery.h"

#include <filesystem>

#include "engine/core/Strings.h"

namespace helvon {

std::string WebReply::Text() const {
    return std::string(WithoutByteOrderMark(body));
}

std::string FileUrl(const std::string& path) {
    return "file://" + ReplaceAll(UrlEncode(std::filesystem::absolute(path).string()), "%2F", "/");
}

}  // namespace helvon
