#pragma once

#include "presentation/cutscene/XUMU_CommondLineBase.h"

namespace helvon {

// "Light,yes|no": a bright or a dark ambient light.
class XUMU_Cmd_Light : public XUMU_CommondLineBase {
public:
    emXUMU_Cmd_InitResule Init(Ref<XUMU_AniEvent> eventObject, const Fields& values) override;
};

}  // namespace helvon
