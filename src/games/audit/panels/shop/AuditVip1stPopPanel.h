#pragma once

// The diamond offers, bought through the SDK; a waiting mark stands until the answer, ten seconds at most.

#include "games/audit/panels/BasePanel.h"

namespace helvon::DrovicGame {

class AuditVip1stPopPanel : public BasePanel {
public:
    void Show() override;
    void OnChongZhiResult(bool isSuccess, const std::string& errorMsg);

private:
    void OnCreate() override;
    void Buy(int orderNo);

    CallHandle hideWaiting_;
};

}  // namespace helvon::DrovicGame
