/*
 * Reads, writes, lists and removes files on POSIX descriptors and std::filesystem, turning most
 * failures into Error. Writers pass through OpenForWriting, which makes the folders on the way.
 * ReplaceFile builds on that and on RenameFile to swap content in one step.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace helvon {
namespace {

namespace fs = std::filesystem;

// The default cause is evaluated at each call, so it takes the errno of the system call that just
// failed. Calls to std::filesystem report through an error_code instead and pass it in.
[[noreturn]] void Fail(std::string_view action, const std::string& path,
                       std::error_code cause = {errno, std::generic_category()}) {
    throw Error("cannot {} {}: {}", action, path, cause.message());
}

// Owns one descriptor. It can't be copied, as two owners would close it twice. When the
// constructor throws, the destructor doesn't run, so close never gets a negative descriptor.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags)
        : path_(path), descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (descriptor_ < 0) Fail("open", path_);
    }
    ~OpenFile() { close(descriptor_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() {
        std::string bytes;
        // Only a hint, as the file may change size meanwhile; the loop reads until read returns 0.
        bytes.reserve(static_cast<size_t>(FileSize(path_).value_or(0)));
        char block[64 * 1024];
        while (const ssize_t count = read(descriptor_, block, sizeof block)) {
            // An interrupted read gives -1 with EINTR, passes both tests and is tried again.
            if (count < 0 && errno != EINTR) Fail("read", path_);
            if (count > 0) bytes.append(block, static_cast<size_t>(count));
        }
        return bytes;
    }

    void Write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) Fail("write", path_);
            // write may take only a part, so the rest goes round again.
            if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
        }
    }

    void Sync() {
        if (fsync(descriptor_) != 0) Fail("sync", path_);
    }

    void SyncFileSystem() {
        // Flushes the whole file system that holds the descriptor, where fsync flushes one file.
        if (syncfs(descriptor_) != 0) Fail("sync", path_);
    }

private:
    std::string path_;
    int descriptor_;
};

OpenFile OpenForWriting(const std::string& path, int mode) {
    MakeFolders(ParentFolder(path));
    return {path, O_WRONLY | O_CREAT | mode};
}

}  // namespace

bool FileExists(const std::string& path) {
    return FileSize(path).has_value();
}

bool FolderExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::optional<int64_t> FileSize(const std::string& path) {
    struct stat status{};
    // A folder or device has no size here, so FileExists is false for it.
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status.st_size;
}

std::vector<std::string> ListFiles(const std::string& folder) {
    std::vector<std::string> names;
    if (!FolderExists(folder)) return names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(folder).generic_string());
    }
    // Folders are walked in no set order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadFile(const std::string& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

void WriteFile(const std::string& path, std::string_view bytes) {
    // The old content is gone as soon as the file opens, so a failed write leaves only a part of
    // the new.
    OpenForWriting(path, O_TRUNC).Write(bytes);
}

void AppendToFile(const std::string& path, std::string_view bytes) {
    OpenForWriting(path, O_APPEND).Write(bytes);
}

void ReplaceFile(const std::string& path, std::string_view bytes) {
    // In the same folder, since rename can't cross file systems.
    const std::string beside = path + ".writing";
    try {
        OpenFile file = OpenForWriting(beside, O_TRUNC);
        file.Write(bytes);
        // Must come before the rename, or a crash could leave the final name on content that never
        // reached the disk.
        file.Sync();
        RenameFile(beside, path);
    } catch (const Error&) {
        // Up to here the old file is untouched, so only the new one is cleared away.
        unlink(beside.c_str());
        throw;
    }
    // Makes the rename itself last through a crash. It stands outside the try because the new
    // content is already in place, even if this throws.
    OpenFile(ParentFolder(path), O_RDONLY | O_DIRECTORY).Sync();
}

void RenameFile(const std::string& from, const std::string& to) {
    MakeFolders(ParentFolder(to));
    if (rename(from.c_str(), to.c_str()) != 0) Fail("replace", to);
}

void MakeFolders(const std::string& path) {
    std::error_code cause;
    fs::create_directories(path, cause);
    if (cause) Fail("make the folder", path, cause);
}

void SyncFileSystem(const std::string& folder) {
    OpenFile(folder, O_RDONLY | O_DIRECTORY).SyncFileSystem();
}

void RemoveFile(const std::string& path) {
    // A file that is already gone counts as removed.
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("remove", path);
}

void RemoveFolder(const std::string& path) {
    std::error_code cause;
    fs::remove_all(path, cause);
    if (cause) Fail("remove", path, cause);
}

std::optional<std::string> PathInside(std::string_view folder, std::string_view name) {
    // A backslash separates steps on other systems, and archives are made there too.
    const std::string steps = ReplaceAll(name, "\\", "/");
    // A zero byte would end the path early once it is passed as a C string.
    if (steps.empty() || steps.starts_with('/') || steps.find('\0') != std::string::npos) return std::nullopt;
    // The added slashes let one search find ".." at the start, at the end or alone, while "a..b"
    // passes.
    if (Contains("/" + steps + "/", "/../")) return std::nullopt;
    return fmt::format("{}{}{}", folder, folder.empty() || folder.ends_with('/') ? "" : "/", name);
}

std::string ParentFolder(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return ".";
    // Keeps at least one character, so the parent of "/a" is "/" and that of "a/b" is "a".
    return std::string(path.substr(0, std::max<size_t>(slash, 1)));
}

std::string FileName(std::string_view path) {
    // Without a slash npos + 1 is 0, which gives the whole path; "a/" gives an empty name.
    return std::string(path.substr(path.rfind('/') + 1));
}

}  // namespace helvon
