#include "games/common/SaveFile.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "shell/util/Util.h"

namespace helvon {

std::string AccountFolderName(const std::string& account) {
    const bool hasSeparator = account.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos;
    if (!hasSeparator && account != "." && account != "..") return account;
    return ReplaceAll(UrlEncode(account), ".", "%2E");
}

bool KeepDamagedSave(const std::string& path, const std::string& cause) {
    std::string beside = path + ".damaged";
    for (int number = 2; FileExists(beside); ++number) beside = fmt::format("{}.damaged{}", path, number);
    try {
        RenameFile(path, beside);
        Log::Error("the save {} cannot be read ({}); it is kept as {}", path, cause, FileName(beside));
        return true;
    } catch (const Error& error) {
        Log::Error("the save {} cannot be read ({}) or moved ({}); nothing is saved over it", path, cause,
                   error.what());
        return false;
    }
}

std::string SaveFile::Folder(const std::string& account) const {
    const std::string games = Util::DataPath() + gameFolder_;
    return PathInside(games, AccountFolderName(account)).value_or(games);
}

void SaveFile::Read(const std::string& account, const std::function<void(const std::string&)>& parse) {
    const std::string path = Path(account);
    if (!FileExists(path)) return;
    try {
        parse(ReadFile(path));
    } catch (const Error& error) {
        if (!KeepDamagedSave(path, error.what())) protectedPath_ = path;
    }
}

void SaveFile::Write(const std::string& account, const std::string& text) const {
    if (account.empty() || Path(account) == protectedPath_) return;
    try {
        ReplaceFile(Path(account), text);
    } catch (const Error& error) {
        Log::Error("the game could not be saved: {}", error.what());
    }
}

}  // namespace helvon
