/*
 * Gives panels their common tools: finding parts, writing texts and pictures, wiring buttons and
 * filling lists. Calls that take only a path search below the panel's own object and go through
 * Part, which logs a miss; those that end in Of work on an object handed in, and some of them skip
 * a miss without a log. Store and Player both reach the game through Session, so they need the
 * manager to be alive. Lists share one pool per parent object, which keeps the copies from one
 * filling to the next.
 */
#include "games/audit/panels/BasePanel.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "games/audit/scene/AuditGameManager.h"
#include "games/audit/scene/SingleGamePanelManager.h"
#include "uitoolkit/lists/ZuSpawnPool.h"

namespace helvon::DrovicGame {

// A reference can't be empty, so without a manager this throws; the callers never get something to
// test.
AuditSession& BasePanel::Session() {
    const Ref<AuditGameManager> manager = AuditGameManager::Instance();
    if (!manager) throw Error("the audit game has no manager");
    return manager->Session();
}

Ref<SceneObject> BasePanel::Part(std::string_view path) const {
    Ref<SceneObject> part = FindChild(path);
    if (!part) Log::Error("{}:FindChild is nil path = {}", Name(), path);
    return part;
}

void BasePanel::SetShown(std::string_view path, bool shown) const {
    if (const Ref<SceneObject> part = Part(path)) part->SetActive(shown);
}

// A missing part is logged by Part and then reaches AddClick as null.
void BasePanel::Click(std::string_view path, std::function<void()> call) const {
    SingleGamePanelManager::AddClick(Part(path), std::move(call));
}

void BasePanel::SetTextOf(Ref<SceneObject> object, const std::string& text) {
    if (!object) return;
    Ref<Text> label = object->GetComponent<Text>();
    // The object's own Text wins; the child is tried only when there is none, so a bare label and
    // a button with a caption inside both work.
    if (!label) {
        if (const Ref<SceneObject> child = object->FindChild("Text")) label = child->GetComponent<Text>();
    }
    if (!label) {
        Log::Error("{}对象并没有Text组件", object->Name());
        return;
    }
    label->SetText(text);
}

void BasePanel::SetShownOf(Ref<SceneObject> object, std::string_view path, bool shown) {
    if (const Ref<SceneObject> part = object ? object->FindChild(path) : nullptr) part->SetActive(shown);
}

void BasePanel::SetImageOf(Ref<SceneObject> object, std::string_view path, TextureTag tag, const std::string& name) {
    const Ref<SceneObject> part = object ? object->FindChild(path) : nullptr;
    const Ref<Image> image = part ? part->GetComponent<Image>() : nullptr;
    const Ref<SingleGameSpriteManager> sprites = SingleGameSpriteManager::Instance();
    // An empty name, or a sprite that can't be loaded below, leaves the image with the picture it
    // had.
    if (!image || !sprites || name.empty()) return;
    if (auto sprite = sprites->LoadSprite(tag, name)) image->SetSprite(std::move(sprite));
}

void BasePanel::SetImage(Ref<SceneObject> go, TextureTag tag, const std::string& sTextureName) {
    if (!go || sTextureName.empty()) return;
    const Ref<Image> image = go->GetComponent<Image>();
    if (!image) {
        Log::Error("{}对象并没有Image组件", go->Name());
        return;
    }
    const Ref<SingleGameSpriteManager> sprites = SingleGameSpriteManager::Instance();
    if (auto sprite = sprites ? sprites->LoadSprite(tag, sTextureName) : nullptr) {
        image->SetSprite(std::move(sprite));
    } else {
        Log::Error("{} Sprite不存在", sTextureName);
    }
}

void BasePanel::ClickOf(Ref<SceneObject> object, std::string_view path, std::function<void()> call) {
    SingleGamePanelManager::AddClick(object ? object->FindChild(path) : nullptr, std::move(call));
}

std::vector<Ref<SceneObject>> BasePanel::Rows(std::string_view templatePath, int count) const {
    // Part is asked first only so that a miss is logged with the panel's name; the search is then
    // repeated from the panel's own object.
    return Part(templatePath) ? RowsOf(Ref<SceneObject>(&GetObject()), templatePath, count)
                              : std::vector<Ref<SceneObject>>();
}

std::vector<Ref<SceneObject>> BasePanel::RowsOf(Ref<SceneObject> object, std::string_view templatePath, int count) {
    const Ref<SceneObject> original = object ? object->FindChild(templatePath) : nullptr;
    if (!original) {
        Log::Error("FindChild is nil: {}", templatePath);
        return {};
    }
    return RowsOf(original, count);
}

std::vector<Ref<SceneObject>> BasePanel::RowsOf(Ref<SceneObject> original, int count) {
    std::vector<Ref<SceneObject>> rows;
    if (!original) return rows;
    original->SetActive(false);
    // The template must have a parent: both the pool and the rows are placed there.
    Transform& parent = *original->GetTransform().Parent();
    // The pool is made on the first call and found again on later ones. It stays bound to the
    // template it was made with, so two templates under one parent would both get copies of the
    // first.
    Ref<ZuSpawnPool> pool = parent.GetObject().GetComponent<ZuSpawnPool>();
    if (!pool) {
        pool = parent.GetObject().AddComponent<ZuSpawnPool>();
        pool->Init(original->GetTransform(), parent);
    }
    for (const Ref<Transform>& child : parent.Children()) {
        // The old rows lose their names before new ones are handed out, so a lookup of "Row1"
        // can't hit a returned copy. The template is among these children too: its own name must
        // not begin with "Row", or the next search by its path fails.
        if (child->Name().starts_with("Row")) child->GetObject().SetName("Spare");  // Given back below.
    }
    pool->DestroyAll();
    // A count of zero or less skips the loop, which just clears the list.
    for (int i = 0; i < count; ++i) {
        const Ref<Transform> row = pool->Instantiate();
        // If the pool yields nothing, the result is shorter than count, so callers should go by
        // its size.
        if (!row) break;
        row->GetObject().SetName("Row" + std::to_string(i + 1));
        row->GetObject().SetActive(true);
        rows.push_back(Ref<SceneObject>(&row->GetObject()));
    }
    return rows;
}

// The meaning of id depends on type: for a currency it is an index into kMoney, so 1 gives
// "ZuanShi" and 3 is out of range; for a card or equipment it is a key of the tables. An unknown
// id leaves the "Face" picture as it was.
void BasePanel::SetDaoJuImage(Ref<SceneObject> icon, ResourceTypeEnum type, int id) {
    const AuditTables& tables = Store().Tables();
    switch (type) {
        case ResourceTypeEnum::Currency: {
            static constexpr const char* kMoney[] = {"JinBi", "ZuanShi", "JingYan"};
            if (id >= 0 && id < static_cast<int>(std::size(kMoney))) {
                SetImageOf(icon, "Face", TextureTag::Currency, kMoney[id]);
            }
            return;
        }
        case ResourceTypeEnum::Card:
            if (const GamePetConf* pet = tables.GetPetConf(id))
                SetImageOf(icon, "Face", TextureTag::Head, pet->iconName);
            return;
        case ResourceTypeEnum::Equip:
            if (const SingleGameEquipConf* equip = tables.GetEquip(id)) {
                SetImageOf(icon, "Face", TextureTag::ZhuangBei, equip->iconName);
            }
            return;
    }
}

void BasePanel::SetDaoJuText(Ref<SceneObject> icon, int count) {
    SetTextOf(icon ? icon->FindChild("Count") : nullptr, "x" + std::to_string(count));
}

void BasePanel::ShowHub(bool shown) {
    const Ref<SingleGamePanelManager> panels = SingleGamePanelManager::Instance();
    const Ref<SceneObject> hub = panels ? panels->Find(PanelEnum::AuditMainSecPanel) : nullptr;
    const Ref<BasePanel> panel = hub ? hub->GetComponent<BasePanel>() : nullptr;
    if (!panel) return;
    if (shown) {
        // Show is virtual, so a hub that overrides it runs its own code on the way back; Hide only
        // switches the object off.
        panel->Show();
    } else {
        panel->Hide();
    }
}

REFLECT(BasePanel, Component) {}

}  // namespace helvon::DrovicGame
