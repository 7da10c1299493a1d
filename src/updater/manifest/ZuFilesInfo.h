#pragma once

// The local manifest, "files.txt": a header, and then one slot of 150 bytes for each content file, so that a finished
// download rewrites only its own slot and a kill leaves the rest whole. A file without the header is a server
// manifest and is converted on opening. The names are relative to the manifest's own folder.
//
// Failures are logged, not thrown, except that of opening the file. Main thread only.

#include <cstdio>
#include <functional>
#include <memory>

#include "updater/manifest/ResourceData.h"

namespace helvon {

class ZuFilesInfo {
public:
    static constexpr size_t LINE_MAX_SIZE = 150;
    // An older client leaves this copy beside the manifest while it rewrites it.
    static constexpr const char* BACKUP_FILES_EX = ".bak";

    // `sendPoint` is told the record point of anything unusual that the opening meets.
    explicit ZuFilesInfo(std::string filePath, const std::function<void(int point)>& sendPoint = [](int) {});

    // Null when there is no such record.
    const LocalResourceData* GetLocalData(const std::string& name) const { return records_.Find(name); }
    const OrderedMap<std::string, LocalResourceData>& Records() const { return records_; }
    bool IsOutside(const std::string& name) const;
    // In memory only, and only if there is such a record.
    void SetOutside(const std::string& name, bool isOutside);
    // Records a file that has been downloaded and checked.
    void SetLocalData(const ResourceData& data);
    // Before a file is removed or replaced: from here on no later start takes it for the recorded one.
    void Invalidate(const std::string& name);
    // Clears the checksum of each file that should be in the folder and is missing or has another size. Says whether
    // any is to be fetched again. It reads no file.
    bool HandleBadFiles();
    // Whether the file was missing, empty or damaged when it was opened, so that records may have been lost: only a
    // comparison with the server's manifest then tells what the folder holds.
    bool MayHaveLostRecords() const { return mayHaveLostRecords_; }
    // After that comparison: writes the records anew, without what was damaged.
    void Repair();

    void Save();

private:
    bool RestoreBackup();
    void Open();
    void Load(std::string_view bytes);
    void LoadBody(std::string_view body, size_t slotSize);
    void ConvertOldForm(std::string_view text);
    void Add(const LocalResourceData& record);
    void ReWriteAll();
    void Write(const LocalResourceData& record);
    std::string PathOf(const std::string& name) const;

    std::string path_;
    std::unique_ptr<FILE, int (*)(FILE*)> file_{nullptr, &std::fclose};  // Null when nothing can be recorded.
    size_t headEnd_ = 0;
    int nextSlot_ = 0;
    bool mayHaveLostRecords_ = false;
    OrderedMap<std::string, LocalResourceData> records_;
};

}  // namespace helvon
