#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"

namespace helvon {

// An invisible surface of 10000 units square that hands its drags to "<mModuleName>.OnDrag".
class UIEventSystem : public Component, public DragHandler {
public:
    void SetModule(std::string moduleName) { mModuleName = std::move(moduleName); }
    void OnDrag(const PointerEvent& event) override;

    std::string mModuleName;

private:
    REFLECTED(UIEventSystem);

    void OnCreate() override;
};

}  // namespace helvon
