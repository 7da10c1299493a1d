#pragma once

#include "engine/scene/Component.h"

namespace helvon {

// A developer's count of how often each translation id is used, with a button that writes it to a file.
class LocalizationTool : public Component {
public:
    static void Use(int id);
    // To <home>/Editor/LocalizationTool. Gives the file's path.
    static std::string WriteReport();

private:
    void OnGUI() override;
};

}  // namespace helvon
