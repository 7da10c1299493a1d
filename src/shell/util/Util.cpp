#include "shell/util/Util.h"

#include <cmath>
#include <unordered_set>

#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Time.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "resources/ResourceManager.h"
#include "shell/lua/LuaHelper.h"
#include "shell/lua/LuaManager.h"
#include "shell/util/ServiceField.h"

namespace helvon {
namespace {

constexpr double kHundredths = 100;

// Kept for the Lua game; the client reads neither.
struct UtilFields : Service {
    std::vector<std::string> luaPaths;
    float gcTimeTick = Time::GameTime();
};

double NumberOf(const Value& value) {
    if (value.IsNil()) return 0;
    if (value.GetTag() == Value::Tag::Bool) return value.AsBool() ? 1 : 0;
    if (value.GetTag() != Value::Tag::String) return value.AsNumber();
    const std::optional<double> number = ParseDouble(value.AsString());
    if (!number) throw Error("\"{}\" is not a number", value.AsString());
    return *number;
}

void SetLayerBelow(const SceneNode& node, int layer) {
    node.GetObject().SetLayer(layer);
    for (const Ref<Transform> child : node.GetTransform().Children()) SetLayerBelow(*child, layer);
}

}  // namespace

std::string Util::DataPath() {
    return Settings::Current().DataFolder();
}

std::string Util::AppContentPath() {
    return Settings::Current().packagedContent + "/";
}

std::string Util::GetRelativePath(bool inExternalStorage) {
    return inExternalStorage ? DataPath() : AppContentPath();
}

std::optional<Value::List> Util::TryCallMethod(std::string_view module, std::string_view function,
                                               const Value::List& arguments) {
    const auto manager = AppFacade::Instance().GetManager<LuaManager>(ManagerName::Lua);
    return manager ? manager->TryCallFunction(fmt::format("{}.{}", module, function), arguments) : std::nullopt;
}

std::string Util::md5(std::string_view source) {
    return Md5::Of(source);
}

std::string Util::ZuMD5File(const std::string& file) {
    try {
        return Md5::OfFile(file);
    } catch (const Error& error) {
        throw Error("md5file() fail, error:{}", error.what());
    }
}

void Util::SaveStrInLocal(const std::string& key, const std::string& value) {
    Preferences::SetString(key, value);
}

std::string Util::LoadStrInLocal(const std::string& key, const std::string& defaultValue) {
    return Preferences::GetString(key, defaultValue);
}

int Util::Int(const Value& value) {
    return Unbox<int>(Long(value));
}

int64_t Util::Long(const Value& value) {
    if (value.GetTag() == Value::Tag::Integer) return value.AsInteger();
    if (value.GetTag() != Value::Tag::String) return Value(std::nearbyint(NumberOf(value))).AsInteger();
    const std::optional<int64_t> number = ParseInt64(value.AsString());
    if (!number) throw Error("\"{}\" is not a whole number", value.AsString());
    return *number;
}

float Util::Float(const Value& value) {
    const double single = static_cast<float>(NumberOf(value));
    return static_cast<float>(std::nearbyint(single * kHundredths) / kHundredths);
}

std::string Util::Uid(const std::string& uid) {
    return Split(uid, '_').back();
}

int64_t Util::GetTime() {
    return static_cast<int64_t>(std::floor(GetTimeEx()));
}

double Util::GetTimeEx() {
    return Time::ExactUnixMilliseconds();
}

Ref<SceneObject> Util::Child(Ref<SceneNode> node, std::string_view path) {
    return node ? node->FindChild(path) : nullptr;
}

Ref<SceneObject> Util::Peer(Ref<SceneNode> node, std::string_view path) {
    return node ? Child(node->GetTransform().Parent(), path) : nullptr;
}

Ref<Component> Util::Get(Ref<SceneNode> node, std::string_view path, const Type& type) {
    const Ref<SceneObject> child = Child(node, path);
    return child ? child->GetComponent(type) : nullptr;
}

Ref<Component> Util::Add(Ref<SceneNode> node, const Type& type) {
    if (!node) return nullptr;
    for (const Ref<Component> component : node->GetComponents<Component>()) {
        if (component->GetType().IsA(type)) Destroy(component);
    }
    return node->GetObject().AddComponent(type);
}

void Util::ClearChild(Ref<SceneNode> node) {
    if (!node) return;
    const Transform& parent = node->GetTransform();
    for (int i = parent.ChildCount() - 1; i >= 0; --i) Destroy(parent.GetChild(i).GetObject());
}

void Util::SetObjLayer(Ref<SceneNode> node, std::string_view layerName) {
    if (node) SetLayerBelow(*node, Layers::Require(layerName));
}

std::vector<std::string> Util::StringArrayTrim(const std::vector<std::string>& texts, std::vector<std::string> result) {
    std::unordered_set<std::string_view> seen;
    for (const std::string& text : texts) {
        if (seen.insert(text).second) result.push_back(text);
    }
    return result;
}

std::string Util::GetFileText(const std::string& path) {
    return std::string(WithoutByteOrderMark(ReadFile(path)));
}

bool Util::NetAvailable() {
    return Device::GetReachability() != Reachability::None;
}

bool Util::IsWifi() {
    return Device::GetReachability() == Reachability::Local;
}

std::string Util::XOREncryptionData(std::string data, std::string_view key) {
    const std::u16string units = ToUtf16(key);
    if (units.empty()) throw Error("the scramble key is empty");
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(data[i] ^ units[i % units.size()]);
    return data;
}

void Util::XOREncryption(const std::string& path, std::string_view key) {
    ReplaceFile(path, XOREncryptionData(ReadFile(path), key));
}

void Util::ClearMemory() {
    if (const Ref<ResourceManager> resources = LuaHelper::GetResManager()) resources->UnloadResource();
}

int Util::CheckRuntimeFile() {
    const Settings& settings = Settings::Current();
    return settings.platform == Platform::Desktop && !FolderExists(settings.packagedContent) ? -1 : 0;
}

REFLECT(Util) {
    ServiceField<&UtilFields::luaPaths>(type, "luaPaths");
    ServiceField<&UtilFields::gcTimeTick>(type, "gcTimeTick");
    type.exported("Helvon")
        .property("DataPath", &Util::DataPath, Lua)
        .property("NetAvailable", &Util::NetAvailable, Lua)
        .property("IsWifi", &Util::IsWifi, Lua)
        .method("AppContentPath", &Util::AppContentPath, Lua)
        .method("GetRelativePath", &Util::GetRelativePath, Lua)
        .method("CallMethod", &Util::TryCallMethod, Lua)
        .defaults(Value())
        .method("md5", &Util::md5, Lua)
        .method("ZuMD5File", &Util::ZuMD5File, Lua)
        .method("SaveStrInLocal", &Util::SaveStrInLocal, Lua)
        .method("LoadStrInLocal", &Util::LoadStrInLocal, Lua)
        .method(
            "Log", [](std::string_view text) { Log::Info(text); }, Lua)
        .method(
            "LogWarning", [](std::string_view text) { Log::Warning(text); }, Lua)
        .method(
            "LogError", [](std::string_view text) { Log::Error(text); }, Lua)
        .method("Int", &Util::Int, Lua)
        .method("Long", &Util::Long, Lua)
        .method("Float", &Util::Float, Lua)
        .method("Random", Overload<int, int>(&Random::Range), Lua)
        .method("Random", Overload<float, float>(&Random::Range), Lua)
        .method("Uid", &Util::Uid, Lua)
        .method("GetTime", &Util::GetTime, Lua)
        .method("GetTimeEx", &Util::GetTimeEx, Lua)
        .method("Child", &Util::Child, Lua)
        .method("Peer", &Util::Peer, Lua)
        .method("Get", &Util::Get, Lua)
        .method("Add", &Util::Add, Lua)
        .method("ClearChild", &Util::ClearChild, Lua)
        .method("SetObjLayer", &Util::SetObjLayer, Lua)
        .method("StringArrayTrim", &Util::StringArrayTrim, Lua)
        .defaults(Value())
        .method("GetFileText", &Util::GetFileText, Lua)
        .method("GetWinMacAddress", &Device::MacAddress, Lua)
        .method("XOREncryptionData", &Util::XOREncryptionData, Lua)
        .method("XOREncryption", &Util::XOREncryption, Lua)
        .method("ClearMemory", &Util::ClearMemory, Lua)
        .method("CheckEnvironment", &Util::CheckEnvironment, Lua)
        .method("CheckRuntimeFile", &Util::CheckRuntimeFile, Lua);
}

}  // namespace helvon
