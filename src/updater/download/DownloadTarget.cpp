/*
 * Streams one body to a file while keeping its length and MD5 in step with what was written. Write
 * may be called many times, then Finish once: a further Write would reopen the path and empty the
 * file.
 */
#include "updater/download/DownloadTarget.h"

#include <system_error>

#include "engine/core/Error.h"
#include "engine/core/Files.h"

namespace helvon {

void DownloadTarget::CheckLength(int64_t length) const {
    // With 1000 bytes expected, 16,778,216 still pass and one more throws.
    if (length - kAllowedExcess > expectedLength_)
        throw Error("the body is far longer than the {} bytes expected", expectedLength_);
}

void DownloadTarget::Write(std::string_view bytes) {
    CheckLength(size_ + std::ssize(bytes));
    if (!file_) {
        MakeFolders(ParentFolder(path_));
        file_.reset(std::fopen(path_.c_str(), "wbe"));
        if (!file_) ThrowWriteError();
        // The pieces are large already.
        std::setvbuf(file_.get(), nullptr, _IONBF, 0);
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) ThrowWriteError();
    digest_.Add(bytes);
    size_ += std::ssize(bytes);
}

std::string DownloadTarget::Finish() {
    // Makes the file even for an empty body.
    Write("");
    // Ownership is released first, so the pointer cannot close the file a second time.
    if (std::fclose(file_.release()) != 0) ThrowWriteError();
    return digest_.Finish();
}

void DownloadTarget::ThrowWriteError() const {
    const std::string cause = std::generic_category().message(errno);
    throw Error("cannot write {}: {}", path_, cause);
}

}  // namespace helvon
