/*
 * Opens a zip archive with libzip, from a file or from bytes in memory, and unpacks single entries
 * into strings. Reading by name looks up the index and hands over to reading by index. One mutex
 * guards the archive handle, because libzip keeps the position and the last error in it.
 */
#include "engine/assets/ZipReader.h"

#include <sys/stat.h>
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

// Takes over the source. An opened archive owns it; after a failure it is still ours and must be
// freed. A null source has already left its cause in `error`, and freeing null does nothing.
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
    // libzip neither copies nor frees this buffer, so it must outlive the archive. The string is
    // therefore moved to its final place first, and `bytes_` is declared before `archive_` so that
    // it is destroyed after it.
    const std::string& kept = reader->bytes_ = std::move(bytes);
    ZipError error;
    reader->archive_.reset(OpenSource(zip_source_buffer_create(kept.data(), kept.size(), 0, &error), error));
    return reader;
}

std::vector<ZipReader::Entry> ZipReader::Entries() const {
    const std::lock_guard lock(mutex_);
    std::vector<Entry> entries(static_cast<size_t>(zip_get_num_entries(archive_.get(), 0)));
    for (size_t index = 0; index < entries.size(); ++index) {
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        zip_file_get_external_attributes(archive_.get(), index, 0, &system, &attributes);
        const char* name = zip_get_name(archive_.get(), index, 0);
        // The upper 16 bits hold the file mode only if the entry was made on Unix. If the
        // attributes cannot be read, both values stay 0 and the entry is no link.
        entries[index] = {name ? name : "", system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16), index};
    }
    return entries;
}

std::string ZipReader::Read(const std::string& name) const {
    std::unique_lock lock(mutex_);
    const zip_int64_t index = zip_name_locate(archive_.get(), name.c_str(), 0);
    if (index < 0) throw Error("{}: {}", name, zip_strerror(archive_.get()));
    // The other Read takes the same mutex, which is not recursive, so holding on to it here would
    // deadlock.
    lock.unlock();
    return Read(Entry{.name = name, .index = static_cast<size_t>(index)});
}

std::string ZipReader::Read(const Entry& entry) const {
    const std::string& name = entry.name;
    const std::lock_guard lock(mutex_);
    // Declared after the lock, so the entry is closed while the mutex is still held.
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive_.get(), entry.index, 0),
                                                                 zip_fclose);
    if (!file) throw Error("{}: {}", name, zip_strerror(archive_.get()));

    // Reading to the very end is what makes the library compare the checksum; the announced size is not trusted.
    std::string bytes;
    std::array<char, 65536> block;
    // Zero ends the loop. A negative count enters it and throws.
    while (const zip_int64_t count = zip_fread(file.get(), block.data(), block.size())) {
        if (count < 0) throw Error("{}: {}", name, zip_file_strerror(file.get()));
        if (bytes.size() > kLargestEntry) throw Error("{} is too large", name);
        bytes.append(block.data(), static_cast<size_t>(count));
    }
    return bytes;
}

}  // namespace helvon
