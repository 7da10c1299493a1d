/*
 * Brings the data folder to the state of the installed package. ExtractIfDue asks IsDue and, if
 * needed, runs Extract, which removes files that differ from the packaged manifest, writes the
 * packaged version file and manifest, and only then records the extraction in the preferences.
 */
#include "updater/Extraction.h"

#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "shell/config/AppConst.h"
#include "shell/util/Util.h"
#include "updater/DataFolder.h"
#include "updater/UpdateCheck.h"
#include "updater/UpdateScreens.h"

namespace helvon {
namespace {

constexpr const char* kExtractKey = "ExtractRes";
constexpr const char* kVersionKey = "Version";

// A missing flag reads as 1 and so counts as due. A recorded version that differs from the app's,
// or a lost manifest, is enough by itself.
bool IsDue() {
    return Preferences::GetInt(kExtractKey, 1) == 1 || !FileExists(Util::DataPath() + DataFolder::kManifestName) ||
           Preferences::GetString(kVersionKey, "0") != Settings::Current().appVersion;
}

std::string ReadPackaged(const std::string& name) {
    try {
        return ReadFile(Util::AppContentPath() + name);
    } catch (const Error& error) {
        Log::Error("拷贝{}错误{}", name, error.what());
        return "";
    }
}

// The new manifest takes whatever lies in the data folder for the file that it lists.
void RemoveFilesThatDiffer(const std::string& folder, const ServerManifest& packaged) {
    // Only files that the packaged manifest lists are compared; others in the folder are left
    // alone.
    for (const auto& [name, data] : packaged) {
        if (FileExists(folder + name) && Md5::OfFile(folder + name) != data.MD5) RemoveFile(folder + name);
    }
}

// The name is recorded after the write, so that SetOutsideFiles later marks only what was really
// copied.
void Put(const std::string& name, std::string_view bytes) {
    DataFolder::ClearTheWay(Util::DataPath(), Util::DataPath() + name);
    ReplaceFile(Util::DataPath() + name, bytes);
    DataFolder::Current().extracted.push_back(name);
}

Task CopyResToSD() {
    const std::string folder = Util::DataPath();
    MakeFolders(folder);
    UpdateScreens::ShowTitle(UpdateScreens::Title::Extracting);
    Log::Info("开始解压资源");
    co_await EndOfFrame();

    const std::string version = ReadPackaged(AppConst::ResVersionFileName);
    const std::string manifest = ReadPackaged(DataFolder::kManifestName);
    // The open manifest describes the files as they were, so it is closed before they are removed
    // and replaced.
    DataFolder::Current().manifest.reset();
    // The lambda holds its own copies of both strings, since it runs on another thread.
    co_await DataFolder::Current().InBackground(
        [folder, manifest] { RemoveFilesThatDiffer(folder, ResourceData::GetResourceDataByFile(manifest)); });
    // A backup of the old manifest would be restored over the new one.
    RemoveFile(folder + DataFolder::kManifestName + ZuFilesInfo::BACKUP_FILES_EX);
    Put(AppConst::ResVersionFileName, version);
    Put(DataFolder::kManifestName, manifest);
    co_await EndOfFrame();
}

}  // namespace

Task ExtractIfDue() {
    if (IsDue()) co_await Extract();
}

Task Extract() {
    co_await CopyResToSD();
    // An archive before the first extraction means that the preferences were lost, and its flag with them.
    if (!Preferences::HasKey(kExtractKey) && FileExists(Util::DataPath() + AppConst::ZipLuaName))
        UpdateCheck::SetZipFlag(true);
    // This creates the key that the test above asks for, so it has to come after that test.
    Preferences::SetInt(kExtractKey, 0);
    Preferences::SetString(kVersionKey, Settings::Current().appVersion);
}

}  // namespace helvon
