#pragma once

#include "presentation/cutscene/XUMU_CommondLineBase.h"

namespace helvon {

// "Scene,name": opens that scene in place of the open ones.
class XUMU_Cmd_LoadScene : public XUMU_CommondLineBase {
public:
    emXUMU_Cmd_InitResule Init(Ref<XUMU_AniEvent> eventObject, const Fields& values) override;
};

}  // namespace helvon
