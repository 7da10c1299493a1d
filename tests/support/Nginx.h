#pragma once

#include <optional>
#include <string>

#include "support/Process.h"

namespace helvon {

// A real web server for one folder, on a free port of the loopback interface.
class Nginx {
public:
    // With `secure` it speaks HTTPS, under a certificate that nobody has signed.
    explicit Nginx(const std::string& root, bool secure = false);

    // It ends in a slash.
    const std::string& Url() const { return url_; }

private:
    bool TryStart(const std::string& root, bool secure);

    TemporaryFolder folder_;
    std::string url_;
    std::optional<Process> process_;
};

}  // namespace helvon
