#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/reflect/Object.h"
#include "engine/reflect/Ref.h"

namespace helvon {

class SceneObject;
class XUMU_AniEvent;

enum class emXUMU_Cmd_InitResule : int32_t { NoAdd = 0, Add = 1, Error = 2 };

// One command of the cut-scene language. The player keeps one shared instance for each name and hands it every line
// of that name, split at commas, with the name as field 0. A command that lasts several frames answers Add, and the
// player then runs what GetClone gives until IsEnd. A line that lacks a field, holds a number that does not parse or
// names what does not exist is answered with Error before anything has changed.
class XUMU_CommondLineBase : public Object {
public:
    using Fields = std::vector<std::string>;

    virtual emXUMU_Cmd_InitResule Init(Ref<XUMU_AniEvent> eventObject, const Fields& values);
    virtual void Excute(Ref<XUMU_AniEvent> eventObject);
    virtual bool IsEnd();
    virtual std::shared_ptr<XUMU_CommondLineBase> GetClone();
    void SetEnd(bool e) { m_isEnd = e; }

    // Decimal numbers; blanks around them are allowed, anything else is not, nor an infinite number.
    static std::optional<int> Integer(const std::string& field);
    static std::optional<float> Number(const std::string& field);
    // Three numbers joined by "|".
    static std::optional<Vector3> Vector(const std::string& field);
    static bool IsYes(const std::string& field) { return field == "yes"; }
    // The cast member that the field names, or empty when the index does not parse, lies outside the cast or names an
    // empty slot.
    static Ref<SceneObject> Member(XUMU_AniEvent& player, const std::string& field);
    // Every clip state of the player's own animation and of each cast member's.
    static void SetAllSpeeds(XUMU_AniEvent& player, float speed);

    bool m_isEnd = false;
};

}  // namespace helvon
