#pragma once

#include "presentation/cutscene/XUMU_CommondLineBase.h"

namespace helvon {

// "Detail,show,title,type,camp,skill,grow" shows the character card with those text ids; any other mode
// closes it.
class XUMU_Cmd_Detail : public XUMU_CommondLineBase {
public:
    emXUMU_Cmd_InitResule Init(Ref<XUMU_AniEvent> eventObject, const Fields& values) override;
};

}  // namespace helvon
