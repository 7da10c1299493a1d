#pragma once

#include "games/nibbet/panels/NibbetPanel.h"

namespace helvon::nibbet {

// A page of the rules.
class GuildPanel : public NibbetPanel {
public:
    Ref<Button> _closeBtn, _confirmBtn;

private:
    void Wire() override {
        CloseWith(_closeBtn);
        CloseWith(_confirmBtn);
    }
};

}  // namespace helvon::nibbet
