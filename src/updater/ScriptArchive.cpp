#include "updater/ScriptArchive.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/ZipReader.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "shell/config/AppConst.h"
#include "shell/util/Util.h"
#include "updater/DataFolder.h"
#include "updater/UpdateScreens.h"

namespace helvon {
namespace {

constexpr size_t kProgressSteps = 100;
constexpr size_t kEntriesOfScrambledArchive = 1800;  // What its progress is measured against, whatever it holds.

// Shows every hundredth of the work for a frame.
Task Pace(size_t done, size_t total) {
    const size_t step = total / kProgressSteps;
    if (step == 0 || done % step != 0) co_return;
    co_await EndOfFrame();
    UpdateScreens::ShowProgress(static_cast<double>(total), static_cast<double>(done));
}

TaskOf<std::string> ReadScrambled(std::string path) {
    UpdateScreens::ShowTitle(UpdateScreens::Title::ReadingArchive);
    co_await EndOfFrame();
    std::string bytes = ReadFile(path);

    UpdateScreens::ShowTitle(UpdateScreens::Title::Unscrambling);
    const std::u16string key = ToUtf16(AppConst::YhKey());
    const size_t step = std::max<size_t>(1, bytes.size() / kProgressSteps);
    for (size_t done = 0; done < bytes.size();) {
        std::u16string turnedKey = key;
        if (!key.empty()) std::rotate(turnedKey.begin(), turnedKey.begin() + done % key.size(), turnedKey.end());
        const std::string piece = Util::XOREncryptionData(bytes.substr(done, step), ToUtf8(turnedKey));
        done += piece.copy(&bytes[done], piece.size());
        co_await Pace(done, bytes.size());
    }
    co_return bytes;
}

Unpacking UnzipFile(const ZipReader& reader, const ZipReader::Entry& entry, const std::string& dirPath) {
    if (entry.name.empty()) return Unpacking::Complete;
    const std::optional<std::string> path = PathInside(dirPath, entry.name);
    if (!path || entry.isLink) {
        Log::Error("UnzipFile Error :{} is a link or leads out of the folder", entry.name);
        return Unpacking::Complete;
    }
    Unpacking ifItFails = Unpacking::Unreadable;
    try {
        const std::string bytes = reader.Read(entry);
        ifItFails = Unpacking::NotWritten;
        DataFolder::ClearTheWay(dirPath, *path);
        if (path->ends_with('/')) {
            MakeFolders(*path);
        } else {
            RemoveFile(*path);
            WriteFile(*path, bytes);
        }
        return Unpacking::Complete;
    } catch (const Error& error) {
        Log::Error("UnzipFile Error :{}", error.what());
        return ifItFails;
    }
}

// Only an archive that ships with the app is scrambled; a data folder may be anywhere, and be named anything.
bool IsPackaged(const std::string& path) {
    const auto normal = [](const std::string& text) {
        return std::filesystem::absolute(text).lexically_normal().string();
    };
    return normal(path).starts_with(normal(Util::AppContentPath()));
}

}  // namespace

TaskOf<Unpacking> UnzipWithPath(std::string sourchPath, std::string dirPath) {
    if (!FileExists(sourchPath)) {
        Log::Error("解压文件失败，文件路径:{}", sourchPath);
        co_return Unpacking::Unreadable;
    }
    UpdateScreens::ShowProgress(1, 0);

    const bool isScrambled = IsPackaged(sourchPath);
    std::shared_ptr<ZipReader> reader;
    try {
        std::string bytes = isScrambled ? co_await ReadScrambled(sourchPath) : ReadFile(sourchPath);
        if (bytes.empty()) throw Error("the file is empty");
        reader = ZipReader::OfBytes(std::move(bytes));
    } catch (const Error& error) {
        Log::Error("UnzipWithPath Error : {}: {}", sourchPath, error.what());
        co_return Unpacking::Unreadable;
    }

    const std::vector<ZipReader::Entry> entries = reader->Entries();
    Unpacking outcome = Unpacking::Complete;
    size_t done = 0;
    for (const ZipReader::Entry& entry : entries) {
        UpdateScreens::ShowTitle(UpdateScreens::Title::Unpacking);
        outcome = std::max(outcome, UnzipFile(*reader, entry, dirPath));
        co_await Pace(++done, isScrambled ? kEntriesOfScrambledArchive : entries.size());
    }
    if (outcome == Unpacking::Complete) Log::Info("解压完成：{}", sourchPath);
    co_return outcome;
}

}  // namespace helvon
