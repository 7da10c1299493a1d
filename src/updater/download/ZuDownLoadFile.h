#pragma once

#include "updater/manifest/ResourceData.h"

namespace helvon {

// The address of a content file on the first CDN base. With the flag, it has a query that no cache has seen.
std::string GetResFileWebUrl(const std::string& fileName, bool isForceBackSources);
// The local time and a random number, for such queries.
std::string GetRandomString();

// One file to download, and where to try it next.
struct ZuDownLoadFile {
    explicit ZuDownLoadFile(ResourceData wanted);

    // After the configured number of failures, moves on to the next CDN base.
    void OnError();

    ResourceData data;
    std::string url;
    std::string file;      // Its place in the data folder.
    std::string partFile;  // Where it lies until its checksum has matched.
    int errorCount = 0;    // At the current base.
    int cdnIndex = 0;
    bool forceback = false;  // Every base has failed once, so their caches are bypassed.
};

}  // namespace helvon
