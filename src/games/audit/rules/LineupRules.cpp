/*
 * Sends pets into the lineup, takes them out and raises their levels for gold. A pet is named by
 * its position in petList, and its own isGoFight and fightPos are the whole state of the lineup:
 * occupied slots and size are counted from them at each call.
 */
#include "games/audit/rules/LineupRules.h"

#include <algorithm>

#include "games/common/Amounts.h"

namespace helvon::DrovicGame {
namespace {

constexpr int kFullLineupTip = 10235;

}  // namespace

AuditPet* LineupRules::PetAt(int petIndex) const {
    auto& pets = store_.GetPlayer().petList;
    return petIndex >= 0 && petIndex < static_cast<int>(pets.size()) ? &pets[petIndex] : nullptr;
}

// A lineup pet whose slot is out of range marks nothing here, though LineupSize still counts it.
std::array<bool, LineupRules::LineUpMaxCapacity> LineupRules::Occupied() const {
    std::array<bool, LineUpMaxCapacity> flags{};
    for (const AuditPet& pet : store_.GetPlayer().petList) {
        if (pet.isGoFight && pet.fightPos >= 0 && pet.fightPos < LineUpMaxCapacity) flags[pet.fightPos] = true;
    }
    return flags;
}

int LineupRules::LineupSize() const {
    const auto& pets = store_.GetPlayer().petList;
    return static_cast<int>(std::count_if(pets.begin(), pets.end(), [](const AuditPet& pet) { return pet.isGoFight; }));
}

bool LineupRules::IsAllGoFight() const {
    return LineupSize() == static_cast<int>(store_.GetPlayer().petList.size());
}

// Returns the first slot still free afterwards, not the one just filled: with 0 and 2 taken,
// sending a pet to 1 gives 3, or -1 if there is no such slot. The given slot is stored unchecked,
// so the caller must pick a free one. An unknown pet or one already in the lineup changes nothing
// but still gets the answer.
int LineupRules::GoFight(int petIndex, int slot) const {
    AuditPet* pet = PetAt(petIndex);
    if (LineupSize() >= LineUpMaxCapacity) {
        AuditFeedback::Tell(store_.feedback.tip, kFullLineupTip);
        return -1;
    }
    if (pet && !pet->isGoFight) {
        pet->isGoFight = true;
        pet->fightPos = slot;
    }
    const auto flags = Occupied();
    const auto free = std::find(flags.begin(), flags.end(), false);
    return free == flags.end() ? -1 : static_cast<int>(free - flags.begin());
}

void LineupRules::NotFight(int petIndex) const {
    if (AuditPet* pet = PetAt(petIndex)) {
        pet->isGoFight = false;
        pet->fightPos = -1;
    }
}

int64_t LineupRules::LevelUpPrice(int petIndex) const {
    const AuditPet* pet = PetAt(petIndex);
    const GamePetConf* kind = pet ? store_.Tables().GetPetConf(pet->cardid) : nullptr;
    return kind ? kind->GetCostByLevel(pet->level) : 0;
}

bool LineupRules::AddLevel(int petIndex) const {
    AuditPet* pet = PetAt(petIndex);
    // LevelUpPrice gives 0 for an unknown kind, so without this test such a pet would rise for
    // nothing.
    if (!pet || !store_.Tables().GetPetConf(pet->cardid)) return false;
    const RecordSaver::WholeChange change(store_.Saver());
    if (!store_.Resources().SubResource(store_.GetPlayer(), ResourceTypeEnum::Currency,
                                        static_cast<int>(ResourceIDEnum::Gold), LevelUpPrice(petIndex))) {
        return false;
    }
    pet->level = BoundedSum(pet->level, 1);
    return true;
}

}  // namespace helvon::DrovicGame
