#include <optional>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/OrderedMap.h"
#include "engine/reflect/Reflect.h"
#include "fuzz/FuzzTarget.h"
#include "games/common/SaveFile.h"

namespace helvon {

struct FuzzedSaveItem {
    std::string name;
    int count = 0;
};

// A record of the shapes that the games keep.
struct FuzzedSave {
    int64_t gold = 0;
    double rate = 0;
    bool seen = false;
    std::string name;
    std::vector<int> marks;
    std::vector<FuzzedSaveItem> items;
    OrderedMap<std::string, int> counts;
    std::optional<FuzzedSaveItem> held;
};

REFLECT(FuzzedSaveItem) {
    type.field("name", &FuzzedSaveItem::name).field("count", &FuzzedSaveItem::count);
}

REFLECT(FuzzedSave) {
    type.field("gold", &FuzzedSave::gold)
        .field("rate", &FuzzedSave::rate)
        .field("seen", &FuzzedSave::seen)
        .field("name", &FuzzedSave::name)
        .field("marks", &FuzzedSave::marks)
        .field("items", &FuzzedSave::items)
        .field("counts", &FuzzedSave::counts)
        .field("held", &FuzzedSave::held);
}

// A save file as a kill, a full disk or a hand may have left it. What could be read is saved and read again as it was.
HELVON_FUZZ_TARGET(SaveFile) {
    FuzzWorld();
    SaveFile file("Fuzzed");
    RemoveFolder(file.Folder("player"));
    WriteFile(file.Path("player"), input);
    const std::optional<FuzzedSave> loaded = file.Load("player", FuzzedSave());
    if (!loaded) return;
    file.Save("player", *loaded);
    const std::optional<FuzzedSave> again = file.Load("player", FuzzedSave());
    if (!again || ToJson(*again) != ToJson(*loaded)) FuzzFault("a save does not read back as it was written");
}

}  // namespace helvon
