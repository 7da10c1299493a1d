#pragma once

// Files and folders. Paths and bytes are strings. Any thread may call these. A failure throws an Error that names
// the file and the cause.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace helvon {

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
// Nothing when no regular file lies there.
std::optional<int64_t> FileSize(const std::string& path);
// Every regular file below the folder, relative to it and sorted. A missing folder has none.
std::vector<std::string> ListFiles(const std::string& folder);

std::string ReadFile(const std::string& path);

// The writing functions make missing parent folders.
void WriteFile(const std::string& path, std::string_view bytes);
void AppendToFile(const std::string& path, std::string_view bytes);
// For whatever must outlive a crash: writes beside, syncs, renames. The file holds the old bytes or the new ones.
void ReplaceFile(const std::string& path, std::string_view bytes);
void RenameFile(const std::string& from, const std::string& to);
void MakeFolders(const std::string& path);
// Waits until all that was written to the folder's file system is on the disk: one wait in place of one for each file.
void SyncFileSystem(const std::string& folder);

// Neither minds that there is nothing to remove.
void RemoveFile(const std::string& path);
void RemoveFolder(const std::string& path);

// The only way to join a name that comes from outside to a folder. Gives nothing for a name that is empty or
// absolute, that holds a null byte, or that has ".." among its steps.
std::optional<std::string> PathInside(std::string_view folder, std::string_view name);

std::string ParentFolder(std::string_view path);
std::string FileName(std::string_view path);

}  // namespace helvon
