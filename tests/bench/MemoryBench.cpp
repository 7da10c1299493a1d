#include <sys/resource.h>

#include "bench/Bench.h"
#include "engine/core/Error.h"
#include "support/AppTest.h"
#include "support/FirstScreens.h"
#include "support/Process.h"

namespace helvon {
namespace {

void PlayToFirstScreen(const std::string& game, const std::string& screen) {
    const TemporaryFolder home;
    WriteSettings(home / "settings.json", TestSettings(home.Path()));
    Process drive({BuildFolder() + "/helvon-drive", SourceFolder() + "/tests/play/first_screen.lua", "--settings",
                   home / "settings.json", "--serve", "--game", game},
                  {"SDL_VIDEODRIVER=offscreen", "FIRST_SCREEN=" + screen});
    if (drive.Wait() != 0) throw Error("{} did not reach {}: {}", game, screen, drive.Output());
}

}  // namespace

// The most memory that any built-in game takes, drawing with software GL, as the largest of the finished children.
BENCH(PeakMemory) {
    for (const auto& [game, screen] : kFirstScreens) PlayToFirstScreen(game, screen);
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    Report("peak_rss_mib", double(usage.ru_maxrss) / 1024, "MiB");
}

}  // namespace helvon
