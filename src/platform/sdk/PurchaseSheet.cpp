#include "platform/sdk/PurchaseSheet.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"

namespace helvon {
namespace {

constexpr const char* kTemplateName = "PurchaseSheet";

}  // namespace

void PurchaseSheet::Open(const std::string& product, std::function<void(bool)> onAnswer) {
    const Ref<SceneObject> original = Assets::ResourceTemplate(kTemplateName);
    if (!original) throw Error("the built-in resources have no \"{}\"", kTemplateName);
    const Ref<SceneObject> object = original->Instantiate();
    object->SetName(kTemplateName);
    object->KeepAlive();

    auto& sheet = object->RequireComponent<PurchaseSheet>();
    sheet.product_->SetText(product);
    sheet.onAnswer_ = std::move(onAnswer);
}

void PurchaseSheet::Close(bool confirmed) {
    if (const auto onAnswer = std::exchange(onAnswer_, nullptr)) onAnswer(confirmed);
    Destroy(GetObject());
}

REFLECT(PurchaseSheet, Component) {
    type.field("product", &PurchaseSheet::product_, Content).method("Close", &PurchaseSheet::Close, Content);
}

}  // namespace helvon
