#include "games/audit/panels/HuoDeWuPinTiShiPanel.h"

#include "engine/reflect/Reflect.h"
#include "games/audit/time/AuditTimerManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::DrovicGame {
namespace {

constexpr float kTipSeconds = 1.2F;

}  // namespace

std::string HuoDeWuPinTiShiPanel::Describe(const RewardData& item) {
    const AuditTables& tables = Store().Tables();
    switch (item.resType) {
        case ResourceTypeEnum::Currency: return Translate(16502 + item.resID, item.Num);
        case ResourceTypeEnum::Card: {
            const GamePetConf* pet = tables.GetPetConf(item.resID);
            return Translate(16505, item.Num, pet ? pet->ShownName() : "?");
        }
        case ResourceTypeEnum::Equip: {
            const SingleGameEquipConf* equip = tables.GetEquip(item.resID);
            return Translate(16505, item.Num, equip ? Translate(equip->nameID) : "?");
        }
    }
    return "";
}

void HuoDeWuPinTiShiPanel::ShowItems(const std::vector<RewardData>& items) {
    static int running = 0;
    std::string lines;
    for (const RewardData& item : items) lines += (lines.empty() ? "" : "\n") + Describe(item);
    Show();
    GetObject().GetTransform().SetAsLastSibling();
    SetText("Box/Text", lines);
    if (const Ref<AuditTimerManager> timers = AuditTimerManager::Instance()) {
        const int shown = ++running;
        timers->AddTimerEvent("HuoDeWuPinTiShiPanel" + std::to_string(shown), kTipSeconds,
                              [self = Ref(this), shown](int) {
                                  if (self && shown == running) self->Hide();
                              });
    }
}

REFLECT(HuoDeWuPinTiShiPanel, BasePanel) {}

}  // namespace helvon::DrovicGame
