/*
 * Places a row of texts from the first one outwards. AddTexts gathers the texts in a component on
 * the first object and aligns them at once; enabling or starting that component aligns them again.
 */
#include "uitoolkit/text/TextAlign.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"

namespace helvon {

void TextAlign::AddTexts(const std::vector<Ref<SceneObject>>& objects, float spacing, bool isBack) {
    if (objects.empty()) return;
    // The list may hold empty entries, but not as its first.
    const Ref<TextAlign> row = objects.front()->GetOrAddComponent<TextAlign>();
    row->mSpacing = spacing;
    row->mIsBack = isBack;
    row->mTexts.clear();
    for (const Ref<SceneObject> object : objects) {
        const Ref<Text> text = object ? object->GetComponent<Text>() : nullptr;
        if (!text) continue;
        row->mTexts.push_back(text);
        // A TextAlign left on a later object would move its own row again when enabled.
        if (object != objects.front()) Destroy(object->GetComponent<TextAlign>());
    }
    row->Align();
}

void TextAlign::Align() const {
    // The first text stays where it is. If it is at x 10 and 40 wide, a spacing of 5 puts the
    // second at 55, or at -35 when going back. Each step starts from a text already placed, so the
    // order matters.
    for (size_t i = 1; i < mTexts.size(); ++i) {
        const Text& before = *mTexts[i - 1];
        const float step = before.PreferredWidth() + mSpacing;
        mTexts[i]->GetTransform().SetLocalPosition(before.GetTransform().LocalPosition() +
                                                   Vector3{mIsBack ? -step : step});
    }
}

REFLECT(TextAlign, Component) {
    type.field("mTexts", &TextAlign::mTexts, Content | Lua)
        .field("mSpacing", &TextAlign::mSpacing, Content | Lua)
        .field("mIsBack", &TextAlign::mIsBack, Content | Lua)
        .extension(
            "AddTexts",
            [](TextAlign&, const std::vector<Ref<SceneObject>>& objects, float spacing, bool isBack) {
                TextAlign::AddTexts(objects, spacing, isBack);
            },
            Lua)
        .method("Align", &TextAlign::Align, Lua);
}

}  // namespace helvon
