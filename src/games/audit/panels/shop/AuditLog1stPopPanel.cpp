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

void AuditLog1stPopPanel::OnCreate() {
    Click("Box/Close", [this] { Hide(); });
    Click("Box/Sign", [this] {
        if (SignIn(Store()).Sign()) Refresh();
    });
}

void AuditLog1stPopPanel::Show() {
    SingleGamePanelManager::Instance()->ShowPop(PanelEnum::AuditLog1stPopPanel);
    Refresh();
}

void AuditLog1stPopPanel::Refresh() {
    const bool canSign = SignIn(Store()).Refresh();
    SetShown("Box/Sign", canSign);
    SetShown("Box/Signed", !canSign);
    const int progress = Player().signProgress;
    for (int day = 1; day <= SignIn::kDays; ++day) {
        const std::string cell = "Box/Days/Day" + std::to_string(day);
        SetText(cell + "/Name", Translate(kDayName, day));
        SetShown(cell + "/Done", day <= progress);
        ShowDay(cell, day);
        SetShown(cell + "/Next", canSign && day == progress + 1);
    }
}

// Each day's rewards: its diamonds, and on the seventh day also a pet card.
void AuditLog1stPopPanel::ShowDay(const std::string& cell, int day) const {
    struct Entry {
        int name;
        ResourceTypeEnum type;
        int id;
        int count;
    };
    std::vector<Entry> entries{{kDiamondsName, ResourceTypeEnum::Currency, static_cast<int>(ResourceIDEnum::Diamond),
                                day * SignIn::kDiamondsPerDay}};
    if (day == SignIn::kDays) entries.push_back({kCardName, ResourceTypeEnum::Card, SignIn::kCard, 1});
    const std::vector<Ref<SceneObject>> shown = Rows(cell + "/GridContent/WuPinArea", static_cast<int>(entries.size()));
    for (size_t i = 0; i < shown.size(); ++i) {
        SetTextOf(shown[i]->FindChild("WuPinName"), Translate(entries[i].name));
        const Ref<SceneObject> icon = shown[i]->FindChild("DaoJuPrefab");
        SetDaoJuImage(icon, entries[i].type, entries[i].id);
        SetDaoJuText(icon, entries[i].count);
    }
}

REFLECT(AuditLog1stPopPanel, BasePanel) {}

}  // namespace helvon::DrovicGame
