#pragma once

// Brings the data folder up to date and unpacks the scripts.
//
// The app may be killed at any point of this. So whatever is still to be done is put on record before it is begun, and
// taken off only when its result is on the disk: the unpack flag, the mark of an unfinished update, and a cleared
// checksum for each file that is about to change.

#include <vector>

#include "engine/core/Task.h"
#include "updater/download/DownloadScheduler.h"

namespace helvon {

class UpdateCheck {
public:
    // Whether the script archive in the data folder has yet to be unpacked.
    static constexpr const char* ZIP_LUA_KEY = "ZIP_LUA_KEY";
    static bool GetZipFlag();
    static void SetZipFlag(bool isNeedZip);

    explicit UpdateCheck(DownloadScheduler& downloads) : downloads_(downloads) {}

    // Says whether the content is fit for the Lua game to start on.
    TaskOf<bool> Run();
    // After a run that was not fit, whether that was for want of a manifest.
    bool LackedManifest() const { return lackedManifest_; }

private:
    static Task FetchChangedFilesAgain();
    static bool IsDownloadedSetWhole();
    // Makes the data folder as at a first start.
    static Task GoBackToThePackage();
    static Task CopyPackagedArchive();
    static bool CopyPackagedArchiveAgain();
    static bool NeedsUpdate();
    TaskOf<bool> Update();
    // Clears the way for the files that have changed, and gives them.
    static std::vector<ZuDownLoadFile> Compare(const ServerManifest& server);
    static Task Finish();
    // Unpacks the archive when it is flagged, or when the scripts in the data folder differ from what it holds.
    static TaskOf<bool> UnpackIfFlagged(int pointBefore, int pointAfter);
    static TaskOf<bool> AreScriptsUnpacked();

    DownloadScheduler& downloads_;
    bool lackedManifest_ = false;
};

}  // namespace helvon
