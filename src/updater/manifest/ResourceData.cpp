/*
 * Turns manifest lines into records and back. Both line forms go through FromFields, which throws
 * on a bad name or length; each GetFromString catches that, logs it and returns nothing, so a bad
 * line costs only itself. The Parse2String methods write the fields in the order in which the
 * parsers read them.
 */
#include "updater/manifest/ResourceData.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "updater/DataFolder.h"
#include "updater/manifest/ZuFilesInfo.h"

namespace helvon {
namespace {

// Both counts are minimums: further fields on a line are ignored.
constexpr size_t kServerFields = 3;
constexpr size_t kLocalFields = 5;

// Refuses a field that did not parse as well as a negative one; zero passes.
template <class Number>
Number Required(std::optional<Number> number, std::string_view field) {
    if (!number || *number < 0) throw Error("\"{}\" is not a count", Trim(field));
    return *number;
}

// A name that gives one file of its own: no step of it is empty or ".", which would make it a folder or another
// name's file, none lies where the downloads keep their part files, and it is not the local manifest or the backup
// that the next opening would restore over it.
bool NamesOneFile(const std::string& name) {
    const std::vector<std::string> steps = Split(name, '/');
    if (steps.front() == DataFolder::kPartFolder) return false;
    const std::string manifest = DataFolder::kManifestName;
    // The whole name is compared, so a file called like the manifest in a subfolder is allowed.
    if (name == manifest || name == manifest + ZuFilesInfo::BACKUP_FILES_EX) return false;
    return std::ranges::none_of(steps, [](const std::string& step) { return step.empty() || step == "."; });
}

ResourceData FromFields(const std::vector<std::string>& fields) {
    // Trimmed before the checks, so that the name checked is the name stored.
    const std::string name(Trim(fields[0]));
    if (!PathInside("", name) || !NamesOneFile(name)) throw Error("\"{}\" is not a name inside the data folder", name);
    return {name, std::string(Trim(fields[1])), Required(ParseInt64(fields[2]), fields[2])};
}

}  // namespace

std::optional<ResourceData> ResourceData::GetFromString(std::string_view line) {
    const std::vector<std::string> fields = Split(line, '|');
    try {
        if (fields.size() >= kServerFields) return FromFields(fields);
        Log::Error("ResourceData.GetFromString 失败：{}", line);
    } catch (const Error& error) {
        Log::Error("ResourceData.GetFromString 异常：{}", error.what());
    }
    return std::nullopt;
}

ServerManifest ResourceData::GetResourceDataByFile(std::string_view text) {
    ServerManifest records;
    // A byte order mark left in place would become part of the first record's name.
    for (const std::string& line : Split(WithoutByteOrderMark(text), '\n')) {
        if (Trim(line).empty()) continue;
        if (const auto record = GetFromString(line)) records.Add(record->FileName, *record);
    }
    return records;
}

std::string ResourceData::Parse2String() const {
    return fmt::format("{}|{}|{}", FileName, MD5, Length);
}

std::optional<LocalResourceData> LocalResourceData::GetFromString(std::string_view text) {
    const std::vector<std::string> fields = Split(text, '|');
    try {
        if (fields.size() >= kLocalFields) {
            // Only 1 means outside: 0 and 2 both give false, while -1 throws and loses the record.
            return LocalResourceData{FromFields(fields), Required(ParseInt(fields[3]), fields[3]) == 1,
                                     Required(ParseInt(fields[4]), fields[4])};
        }
        Log::Error("LocalResourceData.GetFromString 失败:{}", text);
    } catch (const Error& error) {
        Log::Error("LocalResourceData.GetFromString 异常：{}", error.what());
    }
    return std::nullopt;
}

// The base writes the first three fields. A record "a.lua" with a cleared checksum, length 12,
// outside, in slot 3 gives "a.lua||12|1|3".
std::string LocalResourceData::Parse2String() const {
    return fmt::format("{}|{}|{}", ResourceData::Parse2String(), IsOutside ? 1 : 0, LineIndex);
}

}  // namespace helvon
