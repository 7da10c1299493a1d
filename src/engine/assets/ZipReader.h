#pragma once

#include <memory>
#include <mutex>
#include <string>

struct zip;

namespace helvon {

// Reads the entries of a zip archive by name. Any thread may use it. A failure throws an Error with the cause.
class ZipReader {
public:
    // Keeps the file open and reads only what is asked for.
    static std::shared_ptr<ZipReader> OfFile(const std::string& path);
    static std::shared_ptr<ZipReader> OfBytes(std::string bytes);

    std::string Read(const std::string& name) const;

private:
    struct Closer {
        void operator()(zip* archive) const;
    };

    std::string bytes_;
    std::unique_ptr<zip, Closer> archive_;
    mutable std::mutex mutex_;
};

}  // namespace helvon
