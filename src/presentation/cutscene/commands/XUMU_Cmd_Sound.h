#pragma once

#include "presentation/cutscene/XUMU_CommondLineBase.h"

namespace helvon {

// "Sound,name" plays an effect sound. The lines of the plot's voices play only while the player has them on.
class XUMU_Cmd_Sound : public XUMU_CommondLineBase {
public:
    emXUMU_Cmd_InitResule Init(Ref<XUMU_AniEvent> eventObject, const Fields& values) override;
};

}  // namespace helvon
