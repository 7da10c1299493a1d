/*
 * Builds a zip archive in memory with libzip and returns its bytes. WriteZip adds the entries in
 * the map's sorted order with a fixed date, closes the archive, which is when the data is written,
 * and has ReadAll copy the result out. The entry bytes are borrowed, not copied, so the map must
 * stay unchanged until the close.
 */
#include "tools/pack/ZipWriter.h"

#include <zip.h>

#include <memory>

#include "engine/core/Error.h"

namespace helvon {
namespace {

// 1 January 1980, in the archive's own notation, which no time zone touches.
constexpr zip_uint16_t kFixedDate = 1 << 5 | 1;
constexpr zip_uint32_t kDeflateLevel = 6;
constexpr size_t kEmptyArchiveSize = 22;

// The rest is packed already, or is read at the start, where speed counts.
bool IsWorthDeflating(const std::string& name) {
    return name.ends_with(".json") || name.ends_with(".lua") || name.ends_with(".bytes");
}

bool AddEntry(zip_t* archive, const std::string& name, const std::string& bytes) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    // A successful add hands the source to the archive, so it is freed here only on failure;
    // freeing null does nothing.
    if (index < 0) zip_source_free(source);
    const zip_int32_t method = IsWorthDeflating(name) ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
    return index >= 0 && zip_set_file_compression(archive, index, method, kDeflateLevel) == 0 &&
           zip_file_set_dostime(archive, index, 0, kFixedDate, 0) == 0;
}

std::string ReadAll(zip_source_t* source) {
    zip_stat_t status;
    if (zip_source_stat(source, &status) != 0 || zip_source_open(source) != 0) throw Error("cannot read a new archive");
    std::string bytes(status.size, '\0');
    const zip_int64_t count = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    if (count != static_cast<zip_int64_t>(bytes.size())) throw Error("cannot read a new archive");
    return bytes;
}

}  // namespace

std::string WriteZip(const std::map<std::string, std::string>& entries) {
    // The library writes nothing at all for an archive without entries.
    if (entries.empty()) return std::string("PK\5\6").append(kEmptyArchiveSize - 4, '\0');

    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
    if (!archive) throw Error("cannot begin an archive");
    // The archive owns one reference once it is open and drops it on closing; this second one
    // keeps the buffer alive for ReadAll and the unique_ptr.
    zip_source_keep(memory.get());

    bool isSound = true;
    for (const auto& [name, bytes] : entries) isSound = isSound && AddEntry(archive, name, bytes);
    if (!isSound || zip_close(archive) != 0) {
        // A failed close leaves the archive open, and the message belongs to it, so the text is
        // copied before the discard.
        const std::string cause = zip_strerror(archive);
        zip_discard(archive);
        throw Error("cannot write an archive: {}", cause);
    }
    return ReadAll(memory.get());
}

}  // namespace helvon
