/*
 * Gives cut-scene commands their default behaviour and shared helpers for parsing fields, finding
 * cast members and changing animation speeds. The parsers answer bad input with an empty optional
 * instead of an exception, so a command can reject its line from Init. A command that overrides
 * nothing has no effect and is not queued.
 */
#include "presentation/cutscene/XUMU_CommondLineBase.h"

#include <charconv>
#include <cmath>

#include "engine/core/Strings.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/world/animation/Animation.h"
#include "presentation/cutscene/XUMU_AniEvent.h"

namespace helvon {
namespace {

// Trims spaces and tabs only; a blank field becomes an empty view, which Parse refuses.
std::string_view Unpadded(std::string_view field) {
    const size_t first = field.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return field.substr(first, field.find_last_not_of(" \t") - first + 1);
}

template <class T>
std::optional<T> Parse(const std::string& field) {
    const std::string_view text = Unpadded(field);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be consumed: " 12 " gives 12, but "12a", "+3" and, for an integer,
    // "1.5" are refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars accepts "inf" and "nan", which would spread through any later arithmetic.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

void SetSpeeds(Animation& animation, float speed) {
    for (const std::shared_ptr<AnimationState>& state : animation.States()) state->speed = speed;
}

}  // namespace

emXUMU_Cmd_InitResule XUMU_CommondLineBase::Init(Ref<XUMU_AniEvent>, const Fields&) {
    return emXUMU_Cmd_InitResule::NoAdd;
}

void XUMU_CommondLineBase::Excute(Ref<XUMU_AniEvent>) {}

bool XUMU_CommondLineBase::IsEnd() {
    return m_isEnd;
}

std::shared_ptr<XUMU_CommondLineBase> XUMU_CommondLineBase::GetClone() {
    // Commond queues nothing for a null clone, so a command that lasts several frames must
    // override this.
    return nullptr;
}

std::optional<int> XUMU_CommondLineBase::Integer(const std::string& field) {
    return Parse<int>(field);
}

std::optional<float> XUMU_CommondLineBase::Number(const std::string& field) {
    return Parse<float>(field);
}

std::optional<Vector3> XUMU_CommondLineBase::Vector(const std::string& field) {
    const std::vector<std::string> parts = Split(field, '|');
    // Exactly three parts are needed: "1|2|3" is a vector, "1|2" is not.
    if (parts.size() != 3) return std::nullopt;
    const std::optional<float> x = Number(parts[0]);
    const std::optional<float> y = Number(parts[1]);
    const std::optional<float> z = Number(parts[2]);
    if (!x || !y || !z) return std::nullopt;
    return Vector3{*x, *y, *z};
}

Ref<SceneObject> XUMU_CommondLineBase::Member(XUMU_AniEvent& player, const std::string& field) {
    const std::optional<int> index = Integer(field);
    // The sign is tested before the cast, which would turn -1 into a huge index. The result can
    // also be empty for a valid index whose slot is not filled yet.
    if (!index || *index < 0 || static_cast<size_t>(*index) >= player.AllObject.size()) return nullptr;
    return player.AllObject[*index];
}

void XUMU_CommondLineBase::SetAllSpeeds(XUMU_AniEvent& player, float speed) {
    // The player's own clip is included, so the timeline changes pace with the cast. The camera's
    // clip is not, unless its object is in the cast.
    if (const Ref<Animation> own = player.SelfAnimation()) SetSpeeds(*own, speed);
    for (const Ref<SceneObject>& member : player.AllObject) {
        if (!member) continue;
        if (const Ref<Animation> animation = member->GetComponent<Animation>()) SetSpeeds(*animation, speed);
    }
}

REFLECT(emXUMU_Cmd_InitResule) {
    type.exported().values({"NoAdd", "Add", "Error"});
}

REFLECT(XUMU_CommondLineBase, Object) {
    using Self = XUMU_CommondLineBase;
    type.field("m_isEnd", &Self::m_isEnd, Lua)
        .method("Init", &Self::Init, Lua)
        .method("Excute", &Self::Excute, Lua)
        .method("IsEnd", &Self::IsEnd, Lua)
        .method("GetClone", &Self::GetClone, Lua)
        .method("SetEnd", &Self::SetEnd, Lua);
}

}  // namespace helvon
