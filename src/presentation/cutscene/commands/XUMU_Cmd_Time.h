#pragma once

#include "presentation/cutscene/XUMU_CommondLineBase.h"

namespace helvon {

// "Time,start,target,rate": sets the time scale to start and raises it by rate for each second of scaled time
// until it reaches target. The player runs the shared object itself, so that "TimeClose" can end it.
class XUMU_Cmd_Time : public XUMU_CommondLineBase {
public:
    emXUMU_Cmd_InitResule Init(Ref<XUMU_AniEvent> eventObject, const Fields& values) override;
    void Excute(Ref<XUMU_AniEvent> eventObject) override;
    std::shared_ptr<XUMU_CommondLineBase> GetClone() override;

    float m_timeScale_1 = 0;
    float m_timeScale_2 = 0;
    float m_timeScaleStep = 0;
    float m_timeScaleSpeedCount = 0;
};

}  // namespace helvon
