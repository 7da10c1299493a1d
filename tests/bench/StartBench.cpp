#include "bench/Bench.h"
#include "engine/core/Error.h"
#include "support/AppTest.h"
#include "support/Process.h"

namespace helvon {
namespace {

constexpr int kStarts = 7;

// Each is a first start, on an empty home folder and with the local back end.
double SecondsToFirstFrame() {
    const TemporaryFolder home;
    WriteSettings(home / "settings.json", TestSettings(home.Path()));
    const std::vector<std::string> command = {BuildFolder() + "/helvon", "play", "--serve", "--settings",
                                              home / "settings.json"};
    std::optional<Process> app;
    return SecondsOf([&] {
        app.emplace(command, std::vector<std::string>{"SDL_VIDEODRIVER=offscreen"});
        if (!app->AwaitOutput(App::kFirstFrameNotice)) throw Error("the app did not start: {}", app->Output());
    });
}

}  // namespace

BENCH(FirstFrame) {
    std::vector<double> seconds(kStarts);
    for (double& start : seconds) start = SecondsToFirstFrame();
    Report("first_frame_ms", Median(seconds) * 1e3, "ms");
}

}  // namespace helvon
