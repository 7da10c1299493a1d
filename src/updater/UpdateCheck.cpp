#include "updater/UpdateCheck.h"

#include "engine/assets/ZipReader.h"
#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "engine/core/Guard.h"
#include "platform/Preferences.h"
#include "resources/ResourceManager.h"
#include "shell/config/AppConst.h"
#include "shell/lua/LuaHelper.h"
#include "shell/util/Util.h"
#include "updater/DataFolder.h"
#include "updater/Extraction.h"
#include "updater/GameManager.h"
#include "updater/ScriptArchive.h"
#include "updater/UpdatePoint.h"
#include "updater/UpdateScreens.h"
#include "updater/manifest/ManifestFetch.h"

namespace helvon {
namespace {

// "Res.txt" alone does not show an unfinished update if the server goes back to the version that it names.
constexpr const char* kUnfinishedKey = "UpdateUnfinished";

ZuFilesInfo& LocalManifest() {
    return DataFolder::Current().manifest.value();
}

std::string ArchivePath() {
    return Util::DataPath() + AppConst::ZipLuaName;
}

std::string VersionPath() {
    return Util::DataPath() + AppConst::ResVersionFileName;
}

// Also where a folder stands in the way of the file.
void Replace(const std::string& path, std::string_view bytes) {
    DataFolder::ClearTheWay(Util::DataPath(), path);
    ReplaceFile(path, bytes);
}

// No download resumes, so whatever lies there is of no use: that of a killed run could stand where this run's part
// files must go, a file where a folder has to be.
void RemovePartFiles() {
    Guard([] { RemoveFolder(DataFolder::PartFolder()); });
}

// Whether every file of the archive lies in the data folder as the archive holds it. A missing archive has nothing
// to say; an unreadable one must be unpacked again, which finds out.
bool IsUnpacked(const std::string& archive, const std::string& folder) {
    if (!FileExists(archive)) return true;
    try {
        const std::shared_ptr<ZipReader> reader = ZipReader::OfFile(archive);
        for (const ZipReader::Entry& entry : reader->Entries()) {
            const std::optional<std::string> path = PathInside(folder, entry.name);
            // The unpacking writes no such entry.
            if (entry.name.empty() || entry.isLink || !path) continue;
            if (path->ends_with('/') ? !FolderExists(*path)
                                     : !FileExists(*path) || ReadFile(*path) != reader->Read(entry))
                return false;
        }
        return true;
    } catch (const Error& error) {
        Log::Warning("{}: {}", archive, error.what());
        return false;
    }
}

}  // namespace

TaskOf<bool> UpdateCheck::AreScriptsUnpacked() {
    auto isUnpacked = std::make_shared<bool>(false);
    co_await DataFolder::Current().InBackground([isUnpacked, archive = ArchivePath(), folder = Util::DataPath()] {
        *isUnpacked = IsUnpacked(archive, folder);
    });
    co_return *isUnpacked;
}

bool UpdateCheck::GetZipFlag() {
    return Preferences::GetInt(ZIP_LUA_KEY) == 1;
}

void UpdateCheck::SetZipFlag(bool isNeedZip) {
    Preferences::SetInt(ZIP_LUA_KEY, isNeedZip ? 1 : 0);
}

TaskOf<bool> UpdateCheck::Run() {
    UpdatePoint::Send(UpdatePoint::CheckBegun);
    DataFolder::Current().ReadFiles();
    // The opening may have written a damaged manifest whole again: until a comparison has brought everything, each
    // start in update mode makes one, also after starts that make none.
    if (LocalManifest().MayHaveLostRecords()) Preferences::SetInt(kUnfinishedKey, 1);
    DataFolder::Current().SetOutsideFiles();
    UpdateScreens::ShowTitle(UpdateScreens::Title::Checking);
    co_await FetchChangedFilesAgain();
    const bool isAudit = AppConst::Current().AuditMode;
    // No update will repair what is amiss, and a set half downloaded and half packaged must not load.
    if ((!AppConst::UpdateMode() || isAudit) && !IsDownloadedSetWhole()) co_await GoBackToThePackage();
    if (!FileExists(ArchivePath())) co_await CopyPackagedArchive();

    if (!AppConst::UpdateMode() || isAudit) {
        if (!AppConst::UpdateMode()) UpdatePoint::Send(UpdatePoint::UpdatesOff);
        if (isAudit) UpdatePoint::Send(UpdatePoint::AuditMode);
        co_return co_await UnpackIfFlagged(UpdatePoint::UnpackingWithoutUpdates, UpdatePoint::UnpackedWithoutUpdates);
    }

    UpdatePoint::Send(UpdatePoint::ComparingVersions);
    if (NeedsUpdate()) co_return co_await Update();
    UpdatePoint::Send(UpdatePoint::UpToDate);
    co_return co_await UnpackIfFlagged(UpdatePoint::UnpackingUpToDate, UpdatePoint::UnpackedUpToDate);
}

// A downloaded file changed in place keeps its size, and would be taken for the downloaded one at every start.
Task UpdateCheck::FetchChangedFilesAgain() {
    auto recorded = std::make_shared<std::vector<LocalResourceData>>();
    for (const auto& [name, record] : LocalManifest().Records()) {
        if (record.IsOutside && !record.MD5.empty()) recorded->push_back(record);
    }
    auto changed = std::make_shared<std::vector<std::string>>();
    co_await DataFolder::Current().InBackground([recorded, changed, folder = Util::DataPath()] {
        for (const LocalResourceData& record : *recorded) {
            const std::optional<std::string> path = PathInside(folder, record.FileName);
            if (path && FileSize(*path) == record.Length && Md5::OfFile(*path) != record.MD5)
                changed->push_back(record.FileName);
        }
    });
    for (const std::string& name : *changed) {
        Log::Warning("{} is not the file that was downloaded: it counts as missing", name);
        LocalManifest().Invalidate(name);
    }
}

// What has been downloaded is whole when no update was left unfinished, no record may have been lost and every
// downloaded file is there with its size.
bool UpdateCheck::IsDownloadedSetWhole() {
    return !Preferences::HasKey(kUnfinishedKey) && !LocalManifest().HandleBadFiles();
}

Task UpdateCheck::GoBackToThePackage() {
    Log::Warning("the downloaded content is not whole and no update can repair it: the packaged content is taken");
    co_await Extract();
    DataFolder::ClearTheWay(Util::DataPath(), ArchivePath());
    RemoveFile(ArchivePath());
    RemoveFolder(Util::DataPath() + "lua");
    Preferences::DeleteKey(kUnfinishedKey);
    DataFolder::Current().ReadFiles();
    DataFolder::Current().SetOutsideFiles();
}

// An archive that is recorded as the packaged one, and is not, is copied from the package again.
bool UpdateCheck::CopyPackagedArchiveAgain() {
    const LocalResourceData* record = LocalManifest().GetLocalData(AppConst::ZipLuaName);
    try {
        const std::string packaged = ReadFile(Util::AppContentPath() + AppConst::ZipLuaName);
        if (!record || record->MD5 != Util::md5(packaged)) return false;
        if (FileExists(ArchivePath()) && Md5::OfFile(ArchivePath()) == record->MD5) return false;
        Log::Warning("{} cannot be read: the packaged one is copied again", AppConst::ZipLuaName);
        Replace(ArchivePath(), packaged);
        return true;
    } catch (const Error& error) {
        Log::Error("拷贝{}错误{}", AppConst::ZipLuaName, error.what());
        return false;
    }
}

Task UpdateCheck::CopyPackagedArchive() {
    UpdatePoint::Send(UpdatePoint::CopyingArchive);
    SetZipFlag(true);
    LocalManifest().SetOutside(AppConst::ZipLuaName, true);
    try {
        const std::string bytes = ReadFile(Util::AppContentPath() + AppConst::ZipLuaName);
        // The record may be that of a newer archive, which has been lost.
        const LocalResourceData* record = LocalManifest().GetLocalData(AppConst::ZipLuaName);
        if (record && record->MD5 != Util::md5(bytes)) LocalManifest().Invalidate(AppConst::ZipLuaName);
        Replace(ArchivePath(), bytes);
    } catch (const Error& error) {
        // An update may still bring the archive.
        Log::Error("拷贝{}错误{}", AppConst::ZipLuaName, error.what());
        co_return;
    }
    co_await EndOfFrame();
    UpdatePoint::Send(UpdatePoint::ArchiveCopied);
}

bool UpdateCheck::NeedsUpdate() {
    const std::string localVersion = GameManager::ReadFileData(VersionPath());
    const bool hasBadFiles = LocalManifest().HandleBadFiles();
    return localVersion.empty() || localVersion != AppConst::Current().ResVersion || hasBadFiles ||
           Preferences::HasKey(kUnfinishedKey);
}

TaskOf<bool> UpdateCheck::Update() {
    UpdatePoint::Send(UpdatePoint::FetchingManifest);
    const ServerManifest server = co_await DownloadFilesText();
    UpdatePoint::Send(server.empty() ? UpdatePoint::NoManifest : UpdatePoint::ManifestReceived);
    lackedManifest_ = server.empty();
    if (lackedManifest_) co_return false;

    Preferences::SetInt(kUnfinishedKey, 1);
    RemovePartFiles();
    std::vector<ZuDownLoadFile> changed = Compare(server);
    UpdatePoint::Send(UpdatePoint::Compared);
    if (changed.empty()) {
        UpdatePoint::Send(UpdatePoint::NothingToDownload);
    } else {
        UpdatePoint::Send(UpdatePoint::DownloadsBegun);
        downloads_.Start(std::move(changed));
        co_await Until([this] { return downloads_.HasAllFiles(); });
        UpdatePoint::Send(UpdatePoint::DownloadsDone);
    }
    // Installed files leave the folders of their part files behind.
    RemovePartFiles();
    co_await Finish();
    downloads_.Dispose();

    if (!co_await UnpackIfFlagged(UpdatePoint::UnpackingUpdate, UpdatePoint::UnpackedUpdate)) co_return false;
    UpdatePoint::Send(UpdatePoint::UpdateDone);
    co_return true;
}

std::vector<ZuDownLoadFile> UpdateCheck::Compare(const ServerManifest& server) {
    std::vector<ZuDownLoadFile> changed;
    for (const auto& [name, data] : server) {
        const LocalResourceData* local = LocalManifest().GetLocalData(name);
        if (local && local->MD5 == data.MD5) continue;
        const ZuDownLoadFile& file = changed.emplace_back(data);
        if (name.ends_with(AppConst::ZipLuaName)) SetZipFlag(true);
        if (!local) continue;
        LocalManifest().Invalidate(name);
        if (FileExists(file.file)) RemoveFile(file.file);
    }
    // After a restart, the old bundles may still be loaded.
    if (const Ref<ResourceManager> resources = LuaHelper::GetResManager()) {
        for (const ZuDownLoadFile& file : changed) resources->Bundles().Forget(file.data.FileName);
    }
    UpdateScreens::ShowProgress(Count(server), Count(server));
    return changed;
}

Task UpdateCheck::Finish() {
    UpdatePoint::Send(UpdatePoint::Finishing);
    // Every file of the server's manifest now has its record.
    LocalManifest().Repair();
    DataFolder::Current().SaveFiles();
    co_await DataFolder::Current().Sync();
    try {
        Replace(VersionPath(), AppConst::Current().ResVersion);
        Preferences::DeleteKey(kUnfinishedKey);
    } catch (const Error& error) {
        // The content is whole; the next start will only compare it again.
        Log::Error("写入文件{}失败，异常：{}", VersionPath(), error.what());
    }
    UpdatePoint::Send(UpdatePoint::VersionWritten);
}

TaskOf<bool> UpdateCheck::UnpackIfFlagged(int pointBefore, int pointAfter) {
    if (!GetZipFlag()) {
        if (co_await AreScriptsUnpacked()) co_return true;
        Log::Warning("the scripts in the data folder are not those of {}: it is unpacked again", AppConst::ZipLuaName);
        SetZipFlag(true);
    }
    UpdatePoint::Send(pointBefore);
    Unpacking outcome = co_await UnzipWithPath(ArchivePath(), Util::DataPath());
    if (outcome == Unpacking::Unreadable && CopyPackagedArchiveAgain())
        outcome = co_await UnzipWithPath(ArchivePath(), Util::DataPath());
    if (outcome == Unpacking::Unreadable) RemoveFile(ArchivePath());
    if (outcome != Unpacking::Complete) co_return false;

    co_await DataFolder::Current().Sync();
    SetZipFlag(false);
    LocalManifest().SetOutside(AppConst::ZipLuaName, true);
    UpdatePoint::Send(pointAfter);
    co_return true;
}

}  // namespace helvon
