/*
 * Builds the addresses and paths of a file and changes its address after repeated failures. Bases
 * and names are joined as they are, so a base must bring its own final slash.
 */
#include "updater/download/ZuDownLoadFile.h"

#include <climits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Time.h"
#include "shell/config/AppConst.h"
#include "shell/util/Util.h"
#include "updater/DataFolder.h"

namespace helvon {

std::string GetResFileWebUrl(const std::string& fileName, bool isForceBackSources) {
    const auto& config = AppConst::Current().mPackageConfig;
    if (!config || config->CDNUpdateURL.empty()) throw Error("the package configuration names no CDN");
    return config->CDNUpdateURL.front() + fileName + (isForceBackSources ? "?v=" + GetRandomString() : "");
}

std::string GetRandomString() {
    return Time::Now().Format("%Y%m%d%H%M%S") + std::to_string(Random::Range(0, INT_MAX));
}

// The other members read data, not the moved-from parameter, so data must stay declared first.
ZuDownLoadFile::ZuDownLoadFile(ResourceData wanted)
    : data(std::move(wanted)),
      url(GetResFileWebUrl(data.FileName, false)),
      file(Util::DataPath() + data.FileName),
      partFile(DataFolder::PartFolder() + data.FileName) {}

void ZuDownLoadFile::OnError() {
    const auto& config = AppConst::Current().mPackageConfig;
    // With a CDNErrorCount of 3, two failures keep the address and the third moves on.
    if (!config || ++errorCount < config->CDNErrorCount) return;
    errorCount = 0;
    // With two bases the index goes 0, 1 and back to 0. From then on forceback stays set, so each
    // new address gets a query.
    if (++cdnIndex >= Count(config->CDNUpdateURL)) {
        Log::Error("文件{}切换CDN到达最后一个，切回第一个CDN地址重新下载", data.FileName);
        cdnIndex = 0;
        forceback = true;
    }
    const std::string& base = At(config->CDNUpdateURL, cdnIndex);
    const std::string query =
        forceback ? fmt::format("?v={}&r={}", AppConst::Current().ResVersion, GetRandomString()) : "";
    const std::string oldUrl = std::exchange(url, base + data.FileName + query);
    Log::Error("切换CDN：{}，文件：{}，老地址{}，新地址{}", base, data.FileName, oldUrl, url);
}

}  // namespace helvon
