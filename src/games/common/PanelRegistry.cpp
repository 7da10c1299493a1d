/*
 * Collects the screens and pop-ups by object name once, on creation, and later shows them by
 * looking that name up. A panel's enumeration value becomes its name through reflection, so
 * renaming an enumerator or a scene object alone breaks the match.
 */
#include "games/common/PanelRegistry.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"

namespace helvon {

void PanelRegistry::OnCreate() {
    // Children added or renamed after this are not noticed.
    screens_ = ChildrenOf("Panel");
    popUps_ = ChildrenOf("PopPanel");
}

SceneObject& PanelRegistry::MainCanvas() {
    const Ref<SceneObject> canvas = SceneObject::Find("MainCanvas");
    if (!canvas) throw Error("the scene has no MainCanvas");
    return *canvas;
}

void PanelRegistry::Prime(std::string_view path) {
    SceneObject& object = MainCanvas().Child(path);
    object.SetActive(true);
    object.SetActive(false);
}

std::string PanelRegistry::NameOf(const Type& enumeration, int value) {
    for (const Enumerator& enumerator : enumeration.enumerators) {
        if (enumerator.value == value) return enumerator.name;
    }
    // A value without an enumerator, such as 7, becomes "7", which normally matches no panel and
    // ends in Look's error log.
    return std::to_string(value);
}

PanelRegistry::Panels PanelRegistry::ChildrenOf(std::string_view path) {
    Panels panels;
    for (const Ref<Transform> child : MainCanvas().Child<Transform>(path).Children())
        panels.Add(child->Name(), child->GetObject());
    return panels;
}

Ref<SceneObject> PanelRegistry::Look(const Panels& panels, const std::string& name) {
    if (const Ref<SceneObject>* panel = panels.Find(name)) return *panel;
    Log::Error("不存在key ：{}", name);
    return nullptr;
}

void PanelRegistry::ShowScreen(const std::string& name) {
    // The lookup comes before any hiding, so an unknown name leaves the current screen showing.
    const Ref<SceneObject> wanted = Look(screens_, name);
    if (!wanted) return;
    // The wanted one too, so that showing it again refreshes it.
    for (const auto& [key, screen] : screens_) screen->SetActive(false);
    wanted->SetActive(true);
}

void PanelRegistry::ShowPopUp(const std::string& name) {
    Log::Warning("ShowPopPanel {}", name);
    if (const Ref<SceneObject> popUp = Look(popUps_, name)) popUp->SetActive(true);
}

REFLECT(PanelRegistry, Component) {}

}  // namespace helvon
