/*
 * Walks the CDN bases in their configured order, one download at a time, and lets ResourceData
 * parse each text. A rejected base is logged and reported as an update point before the next one
 * is tried.
 */
#include "updater/manifest/ManifestFetch.h"

#include "engine/core/Log.h"
#include "shell/boot/TextDownload.h"
#include "shell/config/AppConst.h"
#include "shell/lua/LuaHelper.h"
#include "shell/util/Util.h"
#include "updater/DataFolder.h"
#include "updater/GameManager.h"
#include "updater/UpdatePoint.h"
#include "updater/download/ZuDownLoadFile.h"

namespace helvon {

TaskOf<ServerManifest> DownloadFilesText() {
    if (!AppConst::Current().mPackageConfig) {
        Log::Error("DownloadFilesText appConstConfig 为空");
        co_return {};
    }
    // A copy, since the coroutine is suspended at each download and the shared configuration could
    // change meanwhile.
    const PackageConfig config = *AppConst::Current().mPackageConfig;
    for (const std::string& base : config.CDNUpdateURL) {
        const std::string url = fmt::format("{}{}?random={}", base, DataFolder::kManifestName, GetRandomString());
        const std::string text =
            co_await DownloadCoroutine(url, kManifestTries, [] { LuaHelper::GetGameManager()->Quit(); });

        // With no configured checksum any text passes here. A mismatch becomes an empty manifest,
        // so it takes the same path as a text without a good line.
        const bool matches = config.FilesMD5.empty() || config.FilesMD5 == Util::md5(text);
        ServerManifest manifest = matches ? ResourceData::GetResourceDataByFile(text) : ServerManifest();
        if (!manifest.empty()) {
            // Which base served it. An error here would make a crash report of every update.
            Log::Info("files.txt:{}", url);
            co_return manifest;
        }
        Log::Error("{}MD5不对", url);
        UpdatePoint::Send(UpdatePoint::ManifestRejected);
    }
    UpdatePoint::Send(UpdatePoint::AllManifestsRejected);
    co_await NextFrame();
    co_return {};
}

}  // namespace helvon
