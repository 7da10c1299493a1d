/*
 * Joins two sources for each work: its row in the tables gives costs, rewards and the highest
 * level, its entry in the record holds the level reached. Level 0 means not opened, which
 * separates Open from LevelUp; both end in PayAndRaise. Nothing here measures time, so the caller
 * has to run the cycle and call PayCycle at its end.
 */
#include "games/audit/rules/WorkRules.h"

#include "games/common/Amounts.h"

namespace helvon::DrovicGame {

AuditWork* WorkRules::Entry(int work) const {
    auto& works = store_.GetPlayer().workList;
    // Outside the list there is no entry: Level then reads 0, and PayAndRaise refuses before
    // taking gold.
    return work >= 0 && work < static_cast<int>(works.size()) ? &works[work] : nullptr;
}

int WorkRules::Level(int work) const {
    const AuditWork* entry = Entry(work);
    return entry ? entry->level : 0;
}

bool WorkRules::CanOpen(int work) const {
    const GameWorkConf* row = store_.Tables().GetWorkConf(work);
    return row && Level(work) <= 0 && store_.GetPlayer().gold >= row->openCost;
}

bool WorkRules::IsMax(int work) const {
    const GameWorkConf* row = store_.Tables().GetWorkConf(work);
    return row && Level(work) >= row->maxLevel;
}

bool WorkRules::PayAndRaise(int work, int64_t price) const {
    AuditWork* entry = Entry(work);
    if (!entry) return false;
    const RecordSaver::WholeChange change(store_.Saver());
    if (!store_.Resources().SubResource(store_.GetPlayer(), ResourceTypeEnum::Currency,
                                        static_cast<int>(ResourceIDEnum::Gold), price)) {
        return false;
    }
    entry->level = BoundedSum(entry->level, 1);
    return true;
}

bool WorkRules::Open(int work) const {
    const GameWorkConf* row = store_.Tables().GetWorkConf(work);
    return row && Level(work) <= 0 && PayAndRaise(work, row->openCost);
}

bool WorkRules::LevelUp(int work) const {
    const GameWorkConf* row = store_.Tables().GetWorkConf(work);
    // The price belongs to the level being left: going from 3 to 4 costs what the row asks for
    // level 3.
    return row && Level(work) > 0 && !IsMax(work) && PayAndRaise(work, row->GetCostGoldByLevel(Level(work)));
}

int WorkRules::CycleSeconds(int work) const {
    const GameWorkConf* row = store_.Tables().GetWorkConf(work);
    // The cast drops a fraction, so 2.7 would give 2; a work without a row gives 0.
    return row ? static_cast<int>(row->addTime) : 0;
}

void WorkRules::PayCycle(int work) const {
    const GameWorkConf* row = store_.Tables().GetWorkConf(work);
    if (!row) return;
    store_.Resources().AddResource(store_.GetPlayer(), ResourceTypeEnum::Currency,
                                   static_cast<int>(ResourceIDEnum::Gold), row->GetRewardGoldByLevel(Level(work)));
}

}  // namespace helvon::DrovicGame
