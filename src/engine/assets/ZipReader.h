#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct zip;

namespace helvon {

// Reads the entries of a zip archive by name. Any thread may use it. A failure throws an Error with the cause.
class ZipReader {
public:
    struct Entry {
        std::string name;
        bool isLink = false;
        size_t index = 0;
    };

    // Keeps the file open and reads only what is asked for.
    static std::shared_ptr<ZipReader> OfFile(const std::string& path);
    static std::shared_ptr<ZipReader> OfBytes(std::string bytes);

    std::string Read(const std::string& name) const;
    // In the archive's order. The names are as they are stored, so they may lead anywhere.
    std::vector<Entry> Entries() const;
    std::string Read(const Entry& entry) const;

private:
    struct Closer {
        void operator()(zip* archive) const;
    };

    std::string bytes_;
    std::unique_ptr<zip, Closer> archive_;
    mutable std::mutex mutex_;
};

}  // namespace helvon
