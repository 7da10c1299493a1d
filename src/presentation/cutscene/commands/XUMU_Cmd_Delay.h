#pragma once

#include "presentation/cutscene/XUMU_CommondLineBase.h"

namespace helvon {

// "Delay,seconds": freezes all animations and releases them once that much game time has passed.
class XUMU_Cmd_Delay : public XUMU_CommondLineBase {
public:
    emXUMU_Cmd_InitResule Init(Ref<XUMU_AniEvent> eventObject, const Fields& values) override;
    void Excute(Ref<XUMU_AniEvent> eventObject) override;
    std::shared_ptr<XUMU_CommondLineBase> GetClone() override;

    float m_count = 0;
    float m_spaceTime = 0;
};

}  // namespace helvon
