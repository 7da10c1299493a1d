#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace helvon {

// Takes its object's text, font size and sideways offset from the Lua module "TranslateTool". Of several with the
// same id, only the first follows a change of the language.
class ZuLanguageSetting : public Component {
public:
    static void ChangeLanguage(int language);
    static void ChangeAlltext();
    static std::string GetText(int id);

    // Each call adds the offset again.
    void SetText();

    int TextId = 0;

protected:
    void OnStart() override;

private:
    // Nothing when Lua gives no result, and 0 for one that is not a number. Both are logged.
    std::optional<int> AskNumber(const char* function, const char* whenMissing, const char* whenNotANumber) const;
};

}  // namespace helvon
