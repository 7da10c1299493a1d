#include "shell/text/ZuTranslatorBehaviour.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Text.h"
#include "shell/text/ZuTranslator.h"

namespace helvon {
namespace {

struct TranslatedLabels : Service {
    OrderedMap<uint64_t, Ref<ZuTranslatorBehaviour>> byKey;
};

auto& AllBehaviours() {
    return World::Current().Get<TranslatedLabels>().byKey;
}

}  // namespace

void ZuTranslatorBehaviour::OnCreate() {
    AllBehaviours().Add(Id().Key(), this);
    if (mID > 0) UpdateText();
}

void ZuTranslatorBehaviour::OnDestroy() {
    AllBehaviours().Erase(Id().Key());
}

void ZuTranslatorBehaviour::SetTextID(int id) {
    mID = id;
    const Ref<Text> label = GetComponent<Text>();
    if (label && id >= 0) label->SetText(Translate(id));
}

void ZuTranslatorBehaviour::UpdateAllText() {
    for (const auto& [key, behaviour] : AllBehaviours()) behaviour->UpdateText();
}

REFLECT(ZuTranslatorBehaviour, Component) {
    type.field("mID", &ZuTranslatorBehaviour::mID, Content | Lua)
        .method("SetTextID", &ZuTranslatorBehaviour::SetTextID, Lua)
        .method("UpdateText", &ZuTranslatorBehaviour::UpdateText, Lua)
        .method("UpdateAllText", &ZuTranslatorBehaviour::UpdateAllText, Lua);
}

}  // namespace helvon
