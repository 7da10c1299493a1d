#pragma once

#include "games/nibbet/panels/NibbetPanel.h"

namespace helvon::nibbet {

struct FundInfo;

// A fund reward, claimable once the best score reaches it.
class FundItem : public NibbetPanel {
public:
    void Init(const FundInfo& info, Ref<Transform> parent);

    Ref<Text> _diamondsText, _scoreText;
    Ref<Button> _claimBtn;
    Ref<SceneObject> _claimGrayGo, _claimedGo;

private:
    void Wire() override;
    void ShowClaimState();
    void Claim();

    const FundInfo* _fundInfo = nullptr;
};

}  // namespace helvon::nibbet
