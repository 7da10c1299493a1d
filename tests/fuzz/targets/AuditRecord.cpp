#include "engine/core/Files.h"
#include "engine/reflect/Json.h"
#include "fuzz/FuzzTarget.h"
#include "games/audit/record/PlayerStore.h"
#include "support/AuditGameTest.h"

namespace helvon::DrovicGame {

// The audit game's record as a kill, a full disk or a hand may have left it, read as the game reads it at sign-in:
// the record, then the day's reset and the mails it may bring. What could be read is saved and read again as it was.
HELVON_FUZZ_TARGET(AuditRecord) {
    FuzzWorld();
    static const AuditTables tables = SmallTables();
    PlayerStore store(tables);
    const std::string account = "fuzz";
    RemoveFolder(store.GetPlayerDataSaveDir(account));
    MakeFolders(store.GetPlayerDataSaveDir(account));
    WriteFile(store.GetPlayerDataSavePath(account), input);
    store.LoadPlayer(account);
    store.CheckEveyDayData();
    store.CheckHasReward();

    const std::string loaded = ToJson(store.GetPlayer());
    store.SaveMyPlayer();
    PlayerStore again(tables);
    if (ToJson(again.LoadPlayer(account)) != loaded) FuzzFault("a record does not read back as it was written");
}

}  // namespace helvon::DrovicGame
