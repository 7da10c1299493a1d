#include "engine/assets/ZipReader.h"

#include <zip.h>

#include <array>

#include "engine/core/Error.h"

namespace helvon {
namespace {

constexpr size_t kLargestEntry = size_t{512} << 20;

struct ZipError : zip_error_t {
    ZipError() { zip_error_init(this); }
    ~ZipError() { zip_error_fini(this); }
};

zip* OpenSource(zip_source_t* source, ZipError& error) {
    zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (archive) return archive;
    zip_source_free(source);
    throw Error(zip_error_strerror(&error));
}

}  // namespace

void ZipReader::Closer::operator()(zip* archive) const {
    zip_discard(archive);
}

std::shared_ptr<ZipReader> ZipReader::OfFile(const std::string& path) {
    auto reader = std::make_shared<ZipReader>();
    ZipError error;
    reader->archive_.reset(OpenSource(zip_source_file_create(path.c_str(), 0, 0, &error), error));
    return reader;
}

std::shared_ptr<ZipReader> ZipReader::OfBytes(std::string bytes) {
    auto reader = std::make_shared<ZipReader>();
    const std::string& kept = reader->bytes_ = std::move(bytes);
    ZipError error;
    reader->archive_.reset(OpenSource(zip_source_buffer_create(kept.data(), kept.size(), 0, &error), error));
    return reader;
}

std::string ZipReader::Read(const std::string& name) const {
    const std::lock_guard lock(mutex_);
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(archive_.get(), name.c_str(), 0),
                                                                 zip_fclose);
    if (!file) throw Error("{}: {}", name, zip_strerror(archive_.get()));

    // Reading to the very end is what makes the library compare the checksum; the announced size is not trusted.
    std::string bytes;
    std::array<char, 65536> block;
    while (const zip_int64_t count = zip_fread(file.get(), block.data(), block.size())) {
        if (count < 0) throw Error("{}: {}", name, zip_file_strerror(file.get()));
        if (bytes.size() > kLargestEntry) throw Error("{} is too large", name);
        bytes.append(block.data(), static_cast<size_t>(count));
    }
    return bytes;
}

}  // namespace helvon
