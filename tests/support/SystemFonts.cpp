/*
 * Loads three fonts from the system's files and makes a regular and a bold one the defaults, with
 * a third as the regular one's fallback.
 */
#include "support/SystemFonts.h"

#include "engine/core/Files.h"
#include "engine/render/Font.h"

namespace helvon {

void UseSystemFonts() {
    const auto load = [](const std::string& file) {
        return std::make_shared<Font>(ReadFile("/usr/share/fonts/truetype/" + file), file);
    };
    const std::shared_ptr<Font> regular = load("quicksand/Quicksand-Medium.ttf");
    regular->fallbacks = {load("wqy/wqy-microhei.ttc")};
    Font::SetDefault(regular, load("quicksand/Quicksand-Bold.ttf"));
}

}  // namespace helvon
