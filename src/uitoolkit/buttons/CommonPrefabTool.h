#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace helvon {

// Stands in a panel for a shared template, which takes its place, name and looks when the panel is made.
class CommonPrefabTool : public Component {
public:
    bool needChange = false;
    std::string commonPrefabName;

private:
    REFLECTED(CommonPrefabTool);

    void OnCreate() override;
};

}  // namespace helvon
