#pragma once

#include "presentation/cutscene/XUMU_CommondLineBase.h"

namespace helvon {

// "UI,index,yes" shows dialogue line `index` with the bars, "UI,index,yes,centre" the centre text `index`
// instead; any other mode ("no", "Ano") hides the dialogue line. Without an overlay nothing shows.
class XUMU_Cmd_UI : public XUMU_CommondLineBase {
public:
    emXUMU_Cmd_InitResule Init(Ref<XUMU_AniEvent> eventObject, const Fields& values) override;
};

}  // namespace helvon
