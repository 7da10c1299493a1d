#pragma once

// What every panel of the game uses: its parts by path, texts, buttons with the game's debounce, and rows pooled
// from a hidden template. Panels only show the record and forward taps to the rules.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "games/audit/scene/SingleGameSpriteManager.h"
#include "games/audit/session/AuditSession.h"

namespace helvon::DrovicGame {

class BasePanel : public Component {
public:
    virtual void Show() { GetObject().SetActive(true); }
    // What a panel writes each time it opens, and what its way back does; nothing in a plain panel.
    virtual void OnShow() {}
    virtual void OnReturnClick() {}
    void Hide() { GetObject().SetActive(false); }

protected:
    static AuditSession& Session();
    static PlayerStore& Store() { return Session().Store(); }
    static MyPlayer& Player() { return Session().Player(); }

    // Missing parts are logged and passed over.
    Ref<SceneObject> Part(std::string_view path) const;
    void SetText(std::string_view path, const std::string& text) const { SetTextOf(Part(path), text); }
    void SetShown(std::string_view path, bool shown) const;
    void Click(std::string_view path, std::function<void()> call) const;

    // The text of the object, or of its child "Text".
    static void SetTextOf(Ref<SceneObject> object, const std::string& text);
    static void SetShownOf(Ref<SceneObject> object, std::string_view path, bool shown);
    // A picture of the scene's sprite sets on the image at that path below the object.
    static void SetImageOf(Ref<SceneObject> object, std::string_view path, TextureTag tag, const std::string& name);
    // The same on the object itself, saying what it lacks.
    static void SetImage(Ref<SceneObject> go, TextureTag tag, const std::string& sTextureName);
    static void ClickOf(Ref<SceneObject> object, std::string_view path, std::function<void()> call);
    // Rows from a pool of the hidden template, under its parent, named Row1, Row2 ...; those shown before go back.
    std::vector<Ref<SceneObject>> Rows(std::string_view templatePath, int count) const;
    static std::vector<Ref<SceneObject>> RowsOf(Ref<SceneObject> object, std::string_view templatePath, int count);
    static std::vector<Ref<SceneObject>> RowsOf(Ref<SceneObject> original, int count);
    // An item icon: the picture of a reward by its type and id in its picture set, and "x" and its amount.
    static void SetDaoJuImage(Ref<SceneObject> icon, ResourceTypeEnum type, int id);
    static void SetDaoJuText(Ref<SceneObject> icon, int count);
    // The hub's buttons go while a fight fills the screen, so that only its models and overlay show.
    static void ShowHub(bool shown);
};

}  // namespace helvon::DrovicGame
