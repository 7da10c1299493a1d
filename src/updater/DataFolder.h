#pragma once

// The folder that holds downloaded content, as far as the running app knows it: the open local manifest, and a thread
// for the slow work on its files.

#include <atomic>
#include <optional>
#include <vector>

#include "engine/assets/AssetWorker.h"
#include "engine/core/Task.h"
#include "engine/scene/World.h"
#include "updater/manifest/ZuFilesInfo.h"

namespace helvon {

class DataFolder : public Service {
public:
    static constexpr const char* kManifestName = "files.txt";
    // A file lies in this folder, under its own name, until its checksum has matched. No manifest name may begin
    // with it.
    static constexpr const char* kPartFolder = ".download";

    static DataFolder& Current() { return World::Current().Get<DataFolder>(); }
    static std::string PartFolder();
    // Makes way below `folder` for a file at `path`, or a folder where it ends in "/": a folder that stands at its
    // place, or a file where one of its folders belongs, is removed.
    static void ClearTheWay(const std::string& folder, const std::string& path);

    // Opens the local manifest, in place of one that is open.
    void ReadFiles();
    // Marks what the extraction has copied here as outside.
    void SetOutsideFiles();
    void SaveFiles();
    // Whether that content file is read from here, and not from the package.
    bool IsOutside(const std::string& name) const { return manifest && manifest->IsOutside(name); }
    // For a file of this folder that could not be read: when its bytes are not those recorded, the next start's
    // comparison fetches it again.
    void FetchAgainIfChanged(const std::string& name);

    // Runs `work` on another thread and waits for it. What it throws is thrown on to the awaiting task.
    Task InBackground(std::function<void()> work);
    // Waits until all that has been written here is on the disk.
    Task Sync();

    void OnPhase(Phase phase) override;
    bool IsBusy() const override { return worker_.IsBusy() || downloadsUnderWay > 0; }

    std::optional<ZuFilesInfo> manifest;  // Empty until the update check opens it.
    std::vector<std::string> extracted;   // What this run has copied here from the package.
    std::atomic<int> downloadsUnderWay = 0;

private:
    AssetWorker worker_;
};

}  // namespace helvon
