/*
 * Draws the seven-day sign-in and claims the open day. Opening the panel and a successful claim
 * both end in the same Refresh, which asks the SignIn rules whether a claim is open, reads the
 * player's signProgress and sets the day cells from those two values. The claim itself is left to
 * SignIn, made afresh over the store for each call, so the panel keeps no sign-in state of its
 * own.
 */
#include "games/audit/panels/shop/AuditLog1stPopPanel.h"

#include "engine/reflect/Reflect.h"
#include "games/audit/rules/SignIn.h"
#include "games/audit/scene/SingleGamePanelManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::DrovicGame {
namespace {

constexpr int kDayName = 16617;
constexpr int kDiamondsName = 10013;
constexpr int kCardName = 10015;

}  // namespace

namespace {

// Days count from 1 and the lists from 0, so day 7 is entry 6. A day outside the list gives null,
// which SetShownIf passes over.
Ref<SceneObject> DayOf(const std::vector<Ref<SceneObject>>& days, int day) {
    return day >= 1 && day <= static_cast<int>(days.size()) ? days[day - 1] : nullptr;
}

void SetShownIf(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void AuditLog1stPopPanel::OnCreate() {
    SingleGamePanelManager::AddClick(CloseButton, [this] { Hide(); });
    SingleGamePanelManager::AddClick(btnQianDao, [this] {
        // A refused claim leaves the panel as it is drawn.
        if (SignIn(Store()).Sign()) Refresh();
    });
}

void AuditLog1stPopPanel::Show() {
    SingleGamePanelManager::Instance()->ShowPop(PanelEnum::AuditLog1stPopPanel);
    Refresh();
}

void AuditLog1stPopPanel::Refresh() {
    const bool canSign = SignIn(Store()).Refresh();
    SetShownIf(btnQianDao, canSign);
    SetShownIf(textQDLQName, canSign);
    SetShownIf(textTiShi, !canSign);
    // Read after the rules' Refresh, so that the progress drawn is the one that call leaves
    // behind.
    const int progress = Player().signProgress;
    SetShownIf(imageEw, progress >= SignIn::kDays);
    // With progress 3 and a claim open, days 1 to 3 are covered and day 4 is marked as next. With
    // progress 7 no day is marked, since day 8 lies outside the loop.
    for (int day = 1; day <= SignIn::kDays; ++day) {
        const std::string cell = "Box/Days/Day" + std::to_string(day);
        SetText(cell + "/Name", Translate(kDayName, day));
        SetShownIf(DayOf(btnDangBan, day), day <= progress);
        ShowDay(day);
        SetShown(cell + "/Next", canSign && day == progress + 1);
    }
}

// Each day's rewards: its diamonds, and on the seventh day also a pet card.
void AuditLog1stPopPanel::ShowDay(int day) const {
    struct Entry {
        int name;
        ResourceTypeEnum type;
        int id;
        int count;
    };
    // The diamonds grow in step with the day: day 3 gives three times kDiamondsPerDay.
    std::vector<Entry> entries{{kDiamondsName, ResourceTypeEnum::Currency, static_cast<int>(ResourceIDEnum::Diamond),
                                day * SignIn::kDiamondsPerDay}};
    if (day == SignIn::kDays) entries.push_back({kCardName, ResourceTypeEnum::Card, SignIn::kCard, 1});
    const std::vector<Ref<SceneObject>> shown = RowsOf(DayOf(daoJuPos, day), static_cast<int>(entries.size()));
    for (size_t i = 0; i < shown.size(); ++i) {
        SetTextOf(shown[i]->FindChild("WuPinName"), Translate(entries[i].name));
        const Ref<SceneObject> icon = shown[i]->FindChild("DaoJuPrefab");
        SetDaoJuImage(icon, entries[i].type, entries[i].id);
        SetDaoJuText(icon, entries[i].count);
    }
}

REFLECT(AuditLog1stPopPanel, BasePanel) {
    type.field("CloseButton", &AuditLog1stPopPanel::CloseButton, Content)
        .field("btnQianDao", &AuditLog1stPopPanel::btnQianDao, Content)
        .field("textQDLQName", &AuditLog1stPopPanel::textQDLQName, Content)
        .field("textTiShi", &AuditLog1stPopPanel::textTiShi, Content)
        .field("imageEw", &AuditLog1stPopPanel::imageEw, Content)
        .field("btnDangBan", &AuditLog1stPopPanel::btnDangBan, Content)
        .field("daoJuPosFather", &AuditLog1stPopPanel::daoJuPosFather, Content)
        .field("daoJuPos", &AuditLog1stPopPanel::daoJuPos, Content)
        .field("daoJuObj", &AuditLog1stPopPanel::daoJuObj, Content);
}

}  // namespace helvon::DrovicGame
