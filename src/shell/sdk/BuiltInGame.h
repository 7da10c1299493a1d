#pragma once

// Where the running built-in game plugs into the shell, which knows none of the games. Each slot holds one function,
// the latest, for as long as that function's owner lives; so the function may capture the owner's `this`.

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/SceneNode.h"
#include "engine/scene/World.h"

namespace helvon {

class Asset;

class BuiltInGame : public Service {
public:
    using AnswerHandler = std::function<void(const std::string& json)>;
    using ConfigSource = std::function<std::shared_ptr<Asset>(const std::string& name)>;

    static BuiltInGame& Current() { return World::Current().Get<BuiltInGame>(); }

    // In audit mode, the handler gets every SDK answer that the shell does not consume.
    void SetAnswerHandler(Ref<SceneNode> owner, AnswerHandler handler) { answers_ = {owner, std::move(handler)}; }
    // In audit mode, the source stands in for the configuration manager.
    void SetConfigSource(Ref<SceneNode> owner, ConfigSource source) { configs_ = {owner, std::move(source)}; }

    // With nobody plugged in, the answer is dropped and no asset is found.
    void ReceiveMsgFromSDK(const std::string& json) const {
        const AnswerHandler handler = answers_.function;  // The call may replace it.
        if (answers_.owner) handler(json);
    }
    std::shared_ptr<Asset> GetConfig(const std::string& name) const {
        return configs_.owner ? configs_.function(name) : nullptr;
    }

private:
    template <class Function>
    struct Slot {
        Ref<SceneNode> owner;
        Function function;
    };

    Slot<AnswerHandler> answers_;
    Slot<ConfigSource> configs_;
};

}  // namespace helvon
