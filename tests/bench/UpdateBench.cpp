/*
 * Times how long the app takes to bring a fresh home folder up to a large content set that a local
 * nginx serves, and sets that beside plain curl and md5sum on the same files. LargeContent makes
 * the files, BackEnd names the nginx address to the app, and both ways of fetching run as child
 * processes through RunToEnd, which throws on a failed exit so that a broken run never counts as a
 * fast one. The nginx server and the back end must be up before the first run.
 */
#include <cmath>
#include <numeric>
#include <random>

#include "bench/Bench.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "platform/Device.h"
#include "support/AppTest.h"
#include "support/ContentSet.h"
#include "support/Nginx.h"
#include "tools/serve/BackEnd.h"

namespace helvon {
namespace {

constexpr int kFiles = 2000;
constexpr double kTotalBytes = 256 << 20;
constexpr int kRuns = 3;

ContentSet LargeContent() {
    // The fixed seed gives each benchmark run the same sizes and bytes, so figures can be
    // compared.
    std::mt19937_64 random(1);
    std::vector<double> weights(kFiles);
    for (double& weight : weights) weight = std::lognormal_distribution(0.0, 1.5)(random);
    // Brings the uneven weights to a total of 256 MiB, give or take rounding. The mean is about
    // 131 KiB a file, but with this spread most files are smaller and a few far larger.
    const double scale = kTotalBytes / std::accumulate(weights.begin(), weights.end(), 0.0);

    ContentSet set{"2"};
    for (int i = 0; i < kFiles; ++i)
        set.files[fmt::format("data/{}", i)] =
            std::string(std::lround(weights[i] * scale), static_cast<char>(random()));
    return set;
}

void RunToEnd(const std::vector<std::string>& command) {
    Process process(command);
    if (process.Wait() != 0) throw Error("{} failed: {}", command.front(), process.Output());
}

// Each run gets an empty folder and a disk with nothing left to write.
double SecondsInFreshFolder(const std::function<void(const std::string& folder)>& work) {
    const TemporaryFolder folder;
    SyncFileSystem(folder.Path());
    // The folder outlives the measurement, so its own destruction is not timed.
    return SecondsOf([&] { work(folder.Path()); });
}

}  // namespace

// The app's figures run from the start of its process to the start of the Lua game, which quits at once.
BENCH(Update) {
    // Declared first and so destroyed last: the servers below are gone before the folder that they
    // read.
    const TemporaryFolder content;
    ContentSet set = LargeContent();
    set.checksFiles = false;
    set.onStart = "LuaHelper.GetGameManager():Quit()";
    set.Publish(content / "cdn");
    ContentSet{"1"}.Package(content / "packaged");

    const Nginx nginx(content / "cdn");
    Settings settings = TestSettings("");
    BackEnd backEnd({content / "cdn", settings.packageConfigKey});
    backEnd.Configure(fmt::format(R"({{"CDNUpdateURL": ["{}"]}})", nginx.Url()));
    settings.packagedContent = content / "packaged";
    settings.packageConfigPort = std::to_string(backEnd.ConfigPort());

    const auto update = [&](const std::string& home, bool paced) {
        settings.home = home;
        ChooseLanguageIn(home);
        WriteSettings(home + "/settings.json", settings);
        std::vector<std::string> command{BuildFolder() + "/helvon", "play", "--headless", "--settings",
                                         home + "/settings.json"};
        if (!paced) command.emplace_back("--unpaced");
        RunToEnd(command);
    };
    // As many at once as the updater has.
    const auto curl = [&](const std::string& folder) {
        // The arguments after the script become $0, $1 and $2: the folder, the number of transfers
        // at once and an address whose range curl itself expands, data/0 to data/1999. The closing
        // sync counts the writing to disk in the time.
        RunToEnd(
            {"sh", "-c",
             R"(cd "$0" && curl -sSf --noproxy '*' --parallel --parallel-max "$1" -O "$2" && md5sum * && sync -f .)",
             folder, std::to_string(Device::ProcessorCount()), fmt::format("{}data/[0-{}]", nginx.Url(), kFiles - 1)});
    };

    std::vector<double> ours;
    std::vector<double> bare;
    for (int run = 0; run < kRuns; ++run) {
        // Taking turns spreads a slow drift of the machine over both medians.
        bare.push_back(SecondsInFreshFolder(curl));
        ours.push_back(SecondsInFreshFolder([&](const std::string& home) { update(home, false); }));
    }
    Report("update_s", Median(ours), "s");
    Report("curl_md5_s", Median(bare), "s");
    Report("update_paced_s", SecondsInFreshFolder([&](const std::string& home) { update(home, true); }), "s");
}

}  // namespace helvon
