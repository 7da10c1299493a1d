#pragma once

#include <string>

namespace helvon {

// What the updater reports to the central server.
struct UpdatePoint {
    // The last two points of the series "2".
    enum class Boot { Extracted = 10, HandOver = 11 };

    // The series "5".
    enum : int {
        CheckBegun = 1005,
        NoManifestPath = 1006,
        BackupNotRestored = 1007,
        NewLocalManifest = 1008,
        CopyingArchive = 1009,
        ArchiveCopied = 1010,
        UpdatesOff = 1011,
        AuditMode = 1012,
        UnpackingWithoutUpdates = 1013,
        UnpackedWithoutUpdates = 1014,
        ComparingVersions = 1015,
        UpToDate = 1016,
        UnpackingUpToDate = 1017,
        UnpackedUpToDate = 1018,
        FetchingManifest = 1019,
        ManifestRejected = 1021,
        AllManifestsRejected = 1022,
        NoManifest = 1023,
        ManifestReceived = 1024,
        Compared = 1025,
        DownloadsBegun = 1026,
        DownloadFailed = 1027,
        WrongChecksum = 1028,
        Downloaded = 1029,
        DownloadsDone = 1030,
        NothingToDownload = 1031,
        Finishing = 1032,
        VersionWritten = 1033,
        UnpackingUpdate = 1034,
        UnpackedUpdate = 1035,
        UpdateDone = 1036,
    };

    static void Send(int point, const std::string& reason = "");
    static void Send(Boot point);
    static void ReportWrongChecksum(const std::string& url, int cdnIndex);
};

}  // namespace helvon
