#include "platform/SaveData.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/Settings.h"

namespace helvon {
namespace {

using Json = nlohmann::ordered_json;

std::string PathOf(const std::string& name) {
    const auto path = PathInside(Settings::Current().home + "/savedata", name);
    if (!path) throw std::invalid_argument(fmt::format("A save file may not be named \"{}\"", name));
    return *path;
}

Json ToJson(const SaveDataFile::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return {{"int", *number}};
    if (const std::string* text = std::get_if<std::string>(&value)) return {{"text", *text}};
    const Placement& place = std::get<Placement>(value);
    return {{"placement",
             {place.position.x, place.position.y, place.position.z, place.rotation.x, place.rotation.y,
              place.rotation.z, place.rotation.w, place.scale.x, place.scale.y, place.scale.z}}};
}

// Numbers are read only where they fit, whole ones as whole ones: what a hand or a damaged disk wrote is refused.
int IntOf(const Json& number) {
    const bool fits = number.is_number_unsigned()  ? number.get<uint64_t>() <= uint64_t{std::numeric_limits<int>::max()}
                      : number.is_number_integer() ? std::in_range<int>(number.get<int64_t>())
                                                   : false;
    if (!fits) throw std::invalid_argument(fmt::format("{} is not a whole number of 32 bits", number.dump()));
    return static_cast<int>(number.get<int64_t>());
}

float FloatOf(const Json& number) {
    const double value = number.is_number() ? number.get<double>() : std::numeric_limits<double>::infinity();
    if (!(std::abs(value) <= std::numeric_limits<float>::max()))
        throw std::invalid_argument(fmt::format("{} is not a finite number of 32 bits", number.dump()));
    return static_cast<float>(value);
}

SaveDataFile::Value FromJson(const Json& tagged) {
    if (tagged.contains("int")) return IntOf(tagged.at("int"));
    if (tagged.contains("text")) return tagged.at("text").get<std::string>();
    const Json& numbers = tagged.at("placement");
    if (!numbers.is_array() || numbers.size() != 10) throw std::invalid_argument("a placement has ten numbers");
    std::array<float, 10> v{};
    for (size_t i = 0; i < v.size(); ++i) v[i] = FloatOf(numbers[i]);
    return Placement{{v[0], v[1], v[2]}, {v[3], v[4], v[5], v[6]}, {v[7], v[8], v[9]}};
}

}  // namespace

bool SaveDataFile::Exists(const std::string& name) {
    return FileExists(PathOf(name));
}

SaveDataFile SaveDataFile::Blank(const std::string& name) {
    return SaveDataFile(PathOf(name));
}

SaveDataFile SaveDataFile::Open(const std::string& name) {
    SaveDataFile file(PathOf(name));
    if (!FileExists(file.path_)) return file;
    try {
        const Json all = Json::parse(ReadFile(file.path_));
        for (const auto& [key, tagged] : all.items()) file.values_.emplace_back(key, FromJson(tagged));
        file.existed_ = true;
    } catch (const std::exception& error) {
        file.values_.clear();
        // Numbered beside the earlier ones: a kept copy is never written over.
        std::string kept = file.path_ + ".damaged";
        for (int number = 2; FileExists(kept); ++number) kept = fmt::format("{}.damaged{}", file.path_, number);
        Log::Error("The save file {} cannot be read ({}); it is kept as {}", name, error.what(), FileName(kept));
        RenameFile(file.path_, kept);
    }
    return file;
}

const SaveDataFile::Value* SaveDataFile::Find(const std::string& key) const {
    for (const auto& [name, value] : values_)
        if (name == key) return &value;
    return nullptr;
}

int SaveDataFile::GetInt(const std::string& key, int fallback) const {
    const Value* value = Find(key);
    return value && std::holds_alternative<int>(*value) ? std::get<int>(*value) : fallback;
}

std::string SaveDataFile::GetString(const std::string& key, const std::string& fallback) const {
    const Value* value = Find(key);
    return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value) : fallback;
}

std::optional<Placement> SaveDataFile::GetPlacement(const std::string& key) const {
    const Value* value = Find(key);
    if (!value || !std::holds_alternative<Placement>(*value)) return std::nullopt;
    return std::get<Placement>(*value);
}

void SaveDataFile::Set(const std::string& key, Value value) {
    for (auto& [name, old] : values_)
        if (name == key) {
            old = std::move(value);
            return;
        }
    values_.emplace_back(key, std::move(value));
}

void SaveDataFile::Save() const {
    Json all = Json::object();
    for (const auto& [key, value] : values_) all[key] = ToJson(value);
    ReplaceFile(path_, all.dump());
}

}  // namespace helvon
