#pragma once

#include "presentation/cutscene/XUMU_CommondLineBase.h"

namespace helvon {

// "playAni,index,clip,wrap[,1]": gives a cast member's clip that wrap mode and fades to it over 0.3 s, or with
// a last field "1" plays it at once.
class XUMU_Cmd_PlayAni : public XUMU_CommondLineBase {
public:
    emXUMU_Cmd_InitResule Init(Ref<XUMU_AniEvent> eventObject, const Fields& values) override;
};

}  // namespace helvon
