#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace helvon::nibbet {

// Takes the SDK answers while its scene runs and passes them on to the game's manager unchanged.
class AduitGameMgr : public Component {
public:
    static Ref<AduitGameMgr> Instance() { return s_instance; }

    void ReceiveMsgFromSDK(const std::string& strMsg) const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Ref<AduitGameMgr> s_instance;
};

}  // namespace helvon::nibbet
