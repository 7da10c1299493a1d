#pragma once

// For the targets of the games' record keepers (see RecordKeeperOf).

#include <string>
#include <string_view>

#include "engine/core/Files.h"
#include "engine/reflect/Json.h"
#include "engine/scene/SceneObject.h"
#include "fuzz/FuzzTarget.h"

namespace helvon {

// The input as the record file of an account, loaded by the game's record keeper and handed to `play` with the
// record, as the game would read it. What was then in the record is saved and must load again as it was.
template <class Keeper, class Play>
void FuzzRecordFile(std::string_view input, const Play& play) {
    static const Ref<Keeper> keeper = [] {
        FuzzWorld();
        const Ref<SceneObject> object = SceneObject::Create("Records");
        object->KeepAlive();
        return object->AddComponent<Keeper>();
    }();
    const std::string account = "fuzz";
    RemoveFolder(Keeper::GetPlayerDataSaveDir(account));
    MakeFolders(Keeper::GetPlayerDataSaveDir(account));
    WriteFile(Keeper::GetPlayerDataSavePath(account), input);
    play(*keeper, keeper->LoadPlayer(account));

    const std::string loaded = ToJson(keeper->currentPlayer);
    keeper->SavePlayer();
    if (ToJson(keeper->LoadPlayer(account)) != loaded) FuzzFault("a record does not read back as it was written");
}

}  // namespace helvon
