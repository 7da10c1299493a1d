#pragma once

// Small services for all of the client and for the Lua game.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Value.h"
#include "engine/scene/SceneObject.h"

namespace helvon {

struct Util {
    // These three end in a slash.
    static std::string DataPath();
    static std::string AppContentPath();
    static std::string GetRelativePath(bool inExternalStorage);

    // Calls the Lua function module.function. Gives nothing when there is no such function, or no Lua state.
    static std::optional<Value::List> TryCallMethod(std::string_view module, std::string_view function,
                                                    const Value::List& arguments = {});
    static Value::List CallMethod(std::string_view module, std::string_view function,
                                  const Value::List& arguments = {}) {
        return TryCallMethod(module, function, arguments).value_or(Value::List());
    }

    static std::string md5(std::string_view source);
    static std::string ZuMD5File(const std::string& file);

    static void SaveStrInLocal(const std::string& key, const std::string& value);
    static std::string LoadStrInLocal(const std::string& key, const std::string& defaultValue);

    // A text is parsed and a fraction goes to the nearest, halves to even. What does not fit throws.
    static int Int(const Value& value);
    static int64_t Long(const Value& value);
    // To two decimal places.
    static float Float(const Value& value);
    static std::string Uid(const std::string& uid);
    static int64_t GetTime();
    static double GetTimeEx();

    // Each takes an object or any of its components, and does not mind an empty handle.
    static Ref<SceneObject> Child(Ref<SceneNode> node, std::string_view path);
    static Ref<SceneObject> Peer(Ref<SceneNode> node, std::string_view path);
    static Ref<Component> Get(Ref<SceneNode> node, std::string_view path, const Type& type);
    // Destroys the components of that class which the object has already.
    static Ref<Component> Add(Ref<SceneNode> node, const Type& type);
    static void ClearChild(Ref<SceneNode> node);
    static void SetObjLayer(Ref<SceneNode> node, std::string_view layerName);

    // Gives `result` with each of the texts appended at its first occurrence.
    static std::vector<std::string> StringArrayTrim(const std::vector<std::string>& texts,
                                                    std::vector<std::string> result = {});

    static std::string GetFileText(const std::string& path);
    static bool NetAvailable();
    static bool IsWifi();

    // Applied twice, these restore the bytes. An empty key throws.
    static std::string XOREncryptionData(std::string data, std::string_view key);
    static void XOREncryption(const std::string& path, std::string_view key);

    // Starts a release pass, if there is a resource manager.
    static void ClearMemory();

    static bool CheckEnvironment() { return true; }
    // 0 when all is well, -1 on a desktop without packaged content.
    static int CheckRuntimeFile();
};

}  // namespace helvon
