#pragma once

#include "presentation/cutscene/XUMU_CommondLineBase.h"

namespace helvon {

// "Move,index,x|y|z,speed,rx|ry|rz": turns a cast member at once and moves it in a straight line to that
// local position, taking 1 / speed seconds of game time.
class XUMU_Cmd_Move : public XUMU_CommondLineBase {
public:
    emXUMU_Cmd_InitResule Init(Ref<XUMU_AniEvent> eventObject, const Fields& values) override;
    void Excute(Ref<XUMU_AniEvent> eventObject) override;
    std::shared_ptr<XUMU_CommondLineBase> GetClone() override;

    float m_Xishu = 0;
    float m_speed = 0;
    Vector3 m_endPos;
    Vector3 m_startPos;
    Ref<SceneObject> m_obj;
};

}  // namespace helvon
