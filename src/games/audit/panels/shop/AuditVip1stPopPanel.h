#pragma once

// The diamond offers, bought through the SDK; a waiting mark stands until the answer, ten seconds at most.

#include "games/audit/panels/BasePanel.h"
#include "games/audit/rules/RechargeList.h"

namespace helvon::DrovicGame {

class AuditVip1stPopPanel : public BasePanel {
public:
    // The diamond view, as the diamonds' plus button opens it.
    void Show() override { Show(ShowVIPPanelType::Diamond); }
    void Show(ShowVIPPanelType type);
    void OnChongZhiResult(bool isSuccess, const std::string& errorMsg);

    Ref<SceneObject> closeBtn;
    Ref<SceneObject> czPreFather, czPrefabs;  // The rows' container and their hidden template.

private:
    void OnCreate() override;
    void Buy(int orderNo);

    CallHandle hideWaiting_;
    ShowVIPPanelType mShowType = ShowVIPPanelType::Diamond;
};

}  // namespace helvon::DrovicGame
