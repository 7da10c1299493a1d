#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace helvon {

class Text;

// The desktop SDK's question whether a purchase shall succeed. It lies on a canvas of its own above every scene, and
// stays through scene changes until it is answered.
class PurchaseSheet : public Component {
public:
    // Throws when the built-in resources lack the template "PurchaseSheet".
    static void Open(const std::string& product, std::function<void(bool confirmed)> onAnswer);

private:
    REFLECTED(PurchaseSheet);

    void Close(bool confirmed);

    Ref<Text> product_;
    std::function<void(bool)> onAnswer_;
};

}  // namespace helvon
