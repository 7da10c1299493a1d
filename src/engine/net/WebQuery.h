#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"

namespace helvon {

using WebHeaders = OrderedMap<std::string, std::string>;

// What to ask for, at an http, https or file address. Certificates are checked and redirects are followed.
struct WebQuery {
    std::string url;
    std::optional<std::string> body;  // With one, the request is a POST.
    WebHeaders headers;
    // Seconds that connecting, or any later silence of the server, may last; 0 for no limit.
    double timeout = 0;
    // Such a request starts only when the one of its kind before it has ended, so a server hears them in order.
    bool inOrder = false;
    // Takes the body of a good answer piece by piece, on the transfer's thread, in place of WebReply::body. What it
    // throws fails the request.
    std::function<void(std::string_view piece)> sink;
};

struct WebReply {
    std::string error;  // Empty on success. A status from 400 up is an error, and may still have a body.
    int status = 0;
    WebHeaders headers;  // Their names are in lower case.
    std::string body;

    // The body without a byte order mark.
    std::string Text() const;
};

// Percent-encodes what may not stand in an address, such as spaces and letters beyond ASCII, and leaves the rest.
std::string EscapeUrl(std::string_view url);
// The address at which a request finds that local file.
std::string FileUrl(const std::string& path);

}  // namespace helvon
