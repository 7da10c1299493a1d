/*
 * Ties a font to its face, its fall-backs and the default font, which is kept as a service of the
 * current world.
 */
#include "engine/render/Font.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/text/FontFace.h"
#include "engine/scene/World.h"

namespace helvon {
namespace {

struct DefaultFont : Service {
    std::shared_ptr<Font> font;
};

}  // namespace

Font::Font(std::string bytes, std::string name) : face_(std::make_unique<FontFace>(std::move(bytes), name)) {
    this->name = std::move(name);
}

Font::~Font() = default;

void Font::SetDefault(std::shared_ptr<Font> regular, std::shared_ptr<Font> bold) {
    // A font that was its own bold would own itself and never be freed.
    if (regular && bold && bold != regular) regular->bold = std::move(bold);
    World::Current().Get<DefaultFont>().font = std::move(regular);
}

const std::shared_ptr<Font>& Font::Default() {
    return World::Current().Get<DefaultFont>().font;
}

const Font* Font::FindFontWith(char32_t character) const {
    if (face_->Has(character)) return this;
    for (const std::shared_ptr<Font>& fallback : fallbacks) {
        // Asks the fall-back's face directly, so its own fall-backs are not followed and fonts
        // that name each other cannot cause endless recursion.
        if (fallback && fallback->face_->Has(character)) return fallback.get();
    }
    return nullptr;
}

REFLECT(Font, Asset) {
    type.exported().field("fallbacks", &Font::fallbacks, Content).field("bold", &Font::bold, Content);
}

}  // namespace helvon
