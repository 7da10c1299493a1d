#pragma once

#include "engine/core/Event.h"
#include "games/nibbet/panels/NibbetPanel.h"

namespace helvon::nibbet {

// A pop-up that sells: shown afresh at each opening and when a purchase is credited while it shows, so that what was
// just bought shows its claim rather than its price again.
class OfferPanel : public NibbetPanel {
protected:
    void OnEnable() override;
    void OnDisable() override { purchases_.Cancel(); }

private:
    Subscription purchases_;
};

}  // namespace helvon::nibbet
