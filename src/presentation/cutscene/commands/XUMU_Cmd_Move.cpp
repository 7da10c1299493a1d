/*
 * Init checks the line, turns the member and records both ends of the path; a clone then walks the
 * path frame by frame. Progress runs from 0 to 1 and the position is worked out afresh from the
 * two ends, so rounding does not add up along the way.
 */
#include "presentation/cutscene/commands/XUMU_Cmd_Move.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "presentation/cutscene/XUMU_AniEvent.h"

namespace helvon {

emXUMU_Cmd_InitResule XUMU_Cmd_Move::Init(Ref<XUMU_AniEvent> eventObject, const Fields& values) {
    m_isEnd = false;
    m_Xishu = 0;
    if (values.size() < 5) return emXUMU_Cmd_InitResule::Error;
    const Ref<SceneObject> member = Member(*eventObject, values[1]);
    if (!member) {
        Log::Error("XUMU_Cmd_Move 下标错误>>>>>>>>{}", values[1]);
        return emXUMU_Cmd_InitResule::Error;
    }
    const std::optional<Vector3> end = Vector(values[2]);
    const std::optional<float> speed = Number(values[3]);
    const std::optional<Vector3> turn = Vector(values[4]);
    // All three values are parsed before the member is turned, so a line with a bad number leaves
    // it as it stood.
    if (!end || !speed || !turn) return emXUMU_Cmd_InitResule::Error;
    m_obj = member;
    m_endPos = *end;
    m_speed = *speed;
    member->GetTransform().SetLocalEulerAngles(*turn);
    m_startPos = member->GetTransform().LocalPosition();
    return emXUMU_Cmd_InitResule::Add;
}

void XUMU_Cmd_Move::Excute(Ref<XUMU_AniEvent>) {
    m_Xishu += Time::DeltaTime() * m_speed;
    // The speed must be above 0 for this to be reached. At speed 0.5 and frames of 0.5 s, progress
    // grows by 0.25: the fourth call puts the member at the end, and the fifth passes 1, is cut
    // back to 1 and ends the move.
    if (m_Xishu > 1) {
        m_Xishu = 1;
        m_isEnd = true;
    }
    if (m_obj) m_obj->GetTransform().SetLocalPosition(m_startPos + (m_endPos - m_startPos) * m_Xishu);
}

// The clone starts with its own progress of 0, so several members can move at the same time.
std::shared_ptr<XUMU_CommondLineBase> XUMU_Cmd_Move::GetClone() {
    auto clone = std::make_shared<XUMU_Cmd_Move>();
    clone->m_speed = m_speed;
    clone->m_startPos = m_startPos;
    clone->m_endPos = m_endPos;
    clone->m_obj = m_obj;
    return clone;
}

REFLECT(XUMU_Cmd_Move, XUMU_CommondLineBase) {
    using Self = XUMU_Cmd_Move;
    type.constructor<>()
        .field("m_Xishu", &Self::m_Xishu, Lua)
        .field("m_speed", &Self::m_speed, Lua)
        .field("m_endPos", &Self::m_endPos, Lua)
        .field("m_startPos", &Self::m_startPos, Lua)
        .field("m_obj", &Self::m_obj, Lua);
}

}  // namespace helvon
