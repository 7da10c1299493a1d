#pragma once

#include "presentation/cutscene/XUMU_CommondLineBase.h"

namespace helvon {

// "Music,yes,name" plays that background music, "Music,no" stops it.
class XUMU_Cmd_Music : public XUMU_CommondLineBase {
public:
    emXUMU_Cmd_InitResule Init(Ref<XUMU_AniEvent> eventObject, const Fields& values) override;
};

}  // namespace helvon
