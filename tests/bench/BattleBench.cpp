#include "bench/Bench.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "support/AppTest.h"
#include "support/Process.h"

namespace helvon {

// The sample's battle, drawn with software GL at 720 by 1280: fourteen animated fighters with their effects,
// missiles and floating numbers, as a player sees it.
BENCH(Battle) {
    const TemporaryFolder home;
    WriteSettings(home / "settings.json", TestSettings(home.Path()));
    Process drive({BuildFolder() + "/helvon-drive", SourceFolder() + "/tests/bench/battle_frame.lua", "--settings",
                   home / "settings.json", "--serve"},
                  {"SDL_VIDEODRIVER=offscreen", "FRAME_FILE=" + home / "frame.txt"});
    if (drive.Wait() != 0) throw Error("the battle did not run: {}", drive.Output());
    Report("battle_frame_ms", std::stod(ReadFile(home / "frame.txt")), "ms");
}

}  // namespace helvon
