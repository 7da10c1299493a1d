#include "updater/manifest/ZuFilesInfo.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "updater/UpdatePoint.h"

namespace helvon {
namespace {

constexpr std::string_view kHeader = "Headers\nVersion:1\nLineMaxSize:150\n\r\n";
constexpr std::string_view kHeaderBegin = "Headers";
constexpr std::string_view kHeaderEnd = "\r\n";
constexpr char kRecordEnd = '&';

size_t SlotSizeIn(std::string_view header) {
    for (const std::string& line : Split(header, '\n')) {
        const std::vector<std::string> parts = Split(line, ':');
        const int size = parts.size() >= 2 && parts[0] == "LineMaxSize" ? ParseInt(parts[1]).value_or(0) : 0;
        if (size > 0) return size;
    }
    return ZuFilesInfo::LINE_MAX_SIZE;
}

// Empty when the record does not fit into a slot.
std::string SlotText(const LocalResourceData& record) {
    std::string text = record.Parse2String() + kRecordEnd;
    if (text.size() <= ZuFilesInfo::LINE_MAX_SIZE) return text;
    Log::Error("写入ResourceData失败：超出每行最大范围 {}", ZuFilesInfo::LINE_MAX_SIZE);
    return "";
}

// A name is written from the server's manifest, which holds no control characters; a shifted slot may.
bool IsWholeName(std::string_view name) {
    return std::ranges::none_of(name, [](char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7f'; });
}

std::string LastFailure() {
    return std::generic_category().message(errno);
}

}  // namespace

ZuFilesInfo::ZuFilesInfo(std::string filePath, const std::function<void(int)>& sendPoint) : path_(std::move(filePath)) {
    if (path_.empty()) {
        sendPoint(UpdatePoint::NoManifestPath);
        Log::Error("filePath 为空");
        return;
    }
    if (!RestoreBackup()) {
        sendPoint(UpdatePoint::BackupNotRestored);
        return;
    }
    if (!FileExists(path_)) {
        sendPoint(UpdatePoint::NewLocalManifest);
        Log::Error("files.txt为空，创建一个 filePath：{}", path_);
        WriteFile(path_, "");
        mayHaveLostRecords_ = true;
    }
    Open();
    Load(ReadFile(path_));
}

bool ZuFilesInfo::RestoreBackup() {
    try {
        if (FileExists(path_ + BACKUP_FILES_EX)) RenameFile(path_ + BACKUP_FILES_EX, path_);
        return true;
    } catch (const Error& error) {
        Log::Error("构造Files对象出错，异常：{}", error.what());
        return false;
    }
}

void ZuFilesInfo::Open() {
    file_.reset(std::fopen(path_.c_str(), "r+be"));
    if (!file_) throw Error("cannot open {}: {}", path_, LastFailure());
}

void ZuFilesInfo::Load(std::string_view bytes) {
    // Every manifest, of either form, lists at least the script archive.
    if (bytes.empty()) mayHaveLostRecords_ = true;
    const size_t headerSize = bytes.find(kHeaderEnd);
    if (!bytes.starts_with(kHeaderBegin) || headerSize == std::string_view::npos) {
        // A header that has lost its end would be read as a server manifest of one bad line.
        if (bytes.starts_with(kHeaderBegin.substr(0, std::min(bytes.size(), kHeaderBegin.size())))) {
            mayHaveLostRecords_ = true;
        }
        return ConvertOldForm(bytes);
    }

    headEnd_ = headerSize + kHeaderEnd.size();
    const size_t slotSize = SlotSizeIn(bytes.substr(0, headerSize));
    LoadBody(bytes.substr(headEnd_), slotSize);
    if (slotSize != LINE_MAX_SIZE) ReWriteAll();
}

void ZuFilesInfo::LoadBody(std::string_view body, size_t slotSize) {
    // Each write ends the file with the end of a record, so one that ends otherwise has been cut.
    if (!body.empty() && body.back() != kRecordEnd) mayHaveLostRecords_ = true;
    for (size_t index = 0; index * slotSize < body.size(); ++index) {
        const std::string_view slot = body.substr(index * slotSize, slotSize);
        const size_t end = slot.find(kRecordEnd);
        if (end == std::string_view::npos) {
            Log::Error("ZuFilesInfo.Read error,文件可能损坏：{}", slot.substr(0, slot.find('\0')));
            mayHaveLostRecords_ = true;
        } else if (auto record = LocalResourceData::GetFromString(slot.substr(0, end))) {
            // A record that is not where it says, or whose name is not whole, comes from a shifted or torn file.
            if (record->LineIndex != static_cast<int>(index) || !IsWholeName(record->FileName)) {
                mayHaveLostRecords_ = true;
            }
            // A damaged index must not send the record's next write into another's slot.
            record->LineIndex = static_cast<int>(index);
            Add(*record);
        } else {
            mayHaveLostRecords_ = true;
        }
    }
}

void ZuFilesInfo::ConvertOldForm(std::string_view text) {
    const ServerManifest server = ResourceData::GetResourceDataByFile(text);
    const auto lines =
        std::ranges::count_if(Split(text, '\n'), [](const std::string& line) { return !Trim(line).empty(); });
    if (lines != Count(server)) mayHaveLostRecords_ = true;
    for (const auto& [name, data] : server) Add({data, FileExists(PathOf(name)), nextSlot_});
    ReWriteAll();
}

void ZuFilesInfo::Add(const LocalResourceData& record) {
    nextSlot_ = std::max(nextSlot_, record.LineIndex + 1);
    if (!records_.Add(record.FileName, record)) {
        Log::Error("ZuFilesInfo.Read error,文件名重复:{}", record.FileName);
        mayHaveLostRecords_ = true;
    }
}

void ZuFilesInfo::Repair() {
    if (!mayHaveLostRecords_) return;
    // What the comparison has not brought is no file of the server's: a record torn from a shifted slot.
    OrderedMap<std::string, LocalResourceData> kept;
    for (const auto& [name, record] : records_) {
        if (record.IsOutside && !FileExists(PathOf(name))) continue;
        LocalResourceData& copy = kept.Set(name, record);
        copy.LineIndex = Count(kept) - 1;
    }
    records_ = std::move(kept);
    nextSlot_ = Count(records_);
    ReWriteAll();
    mayHaveLostRecords_ = false;
}

void ZuFilesInfo::ReWriteAll() {
    headEnd_ = kHeader.size();
    std::string bytes(kHeader);
    for (const auto& [name, record] : records_) {
        const std::string text = SlotText(record);
        if (text.empty()) continue;
        bytes.resize(headEnd_ + record.LineIndex * LINE_MAX_SIZE);
        bytes += text;
    }
    // Should the rewrite fail, slots must not be written into the old layout.
    file_.reset();
    try {
        ReplaceFile(path_, bytes);
        Open();
    } catch (const Error& error) {
        Log::Error("重写所有files.txt信息出现异常：{}", error.what());
    }
}

void ZuFilesInfo::Write(const LocalResourceData& record) {
    if (!file_) return;
    const std::string text = SlotText(record);
    if (std::fseek(file_.get(), static_cast<long>(headEnd_ + record.LineIndex * LINE_MAX_SIZE), SEEK_SET) != 0 ||
        std::fwrite(text.data(), 1, text.size(), file_.get()) != text.size()) {
        Log::Error("写入Files:{}异常：{}", record.FileName, LastFailure());
    }
}

void ZuFilesInfo::Save() {
    if (file_ && std::fflush(file_.get()) != 0) Log::Error("写入Files:{}异常：{}", path_, LastFailure());
}

bool ZuFilesInfo::IsOutside(const std::string& name) const {
    const LocalResourceData* record = records_.Find(name);
    return record && record->IsOutside;
}

void ZuFilesInfo::SetOutside(const std::string& name, bool isOutside) {
    if (LocalResourceData* record = records_.Find(name)) record->IsOutside = isOutside;
}

void ZuFilesInfo::SetLocalData(const ResourceData& data) {
    const LocalResourceData* known = records_.Find(data.FileName);
    Write(records_.Set(data.FileName, {data, true, known ? known->LineIndex : nextSlot_++}));
}

void ZuFilesInfo::Invalidate(const std::string& name) {
    LocalResourceData* record = records_.Find(name);
    if (!record) return;
    record->MD5.clear();
    Write(*record);
    Save();
}

bool ZuFilesInfo::HandleBadFiles() {
    bool found = false;
    for (auto& [name, record] : records_) {
        if (record.IsOutside && FileSize(PathOf(name)) != record.Length) record.MD5.clear();
        found |= record.MD5.empty();
    }
    return found;
}

std::string ZuFilesInfo::PathOf(const std::string& name) const {
    return ParentFolder(path_) + "/" + name;
}

}  // namespace helvon
