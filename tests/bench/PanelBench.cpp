/*
 * Measures how long a panel takes to open from a bundle and to be destroyed again. The bench
 * writes a manifest and one generated panel bundle into a temporary home, starts the facade and
 * its managers over them, and defines the panel's Lua side. The timed function asks for the panel,
 * steps frames until the Lua callback has stored it, and then removes it. The manifest has to be
 * loaded before the bundle is asked for, and the global `last` carries the result from Lua back to
 * C++.
 */
#include "bench/Bench.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/reflect/Json.h"
#include "engine/scene/World.h"
#include "platform/Settings.h"
#include "resources/ResourceManager.h"
#include "resources/panels/PanelManager.h"
#include "shell/facade/AppFacade.h"
#include "shell/lua/LuaManager.h"
#include "support/Paths.h"
#include "support/Stepping.h"
#include "tools/pack/BundleWriter.h"

namespace helvon {
namespace {

constexpr int kRows = 50;  // Of four objects each: a card, its label, its button and the button's label.

std::string PanelJson() {
    std::string rows;
    for (int i = 0; i < kRows; ++i) {
        // Doubled braces are literal ones for fmt. The leading comma is left out for the first
        // row, so that the list stays valid JSON.
        rows += fmt::format(R"({}{{"name": "Row{}", "components": [{{"type": "Image"}}], "children": [
            {{"name": "Label", "components": [{{"type": "Text", "fields": {{"text": "Row {}"}}}}]}},
            {{"name": "Go", "components": [{{"type": "Image"}}, {{"type": "Button"}}], "children": [
                {{"name": "Text", "components": [{{"type": "Text", "fields": {{"text": "Go"}}}}]}}]}}]}})",
                            i == 0 ? "" : ",", i, i);
    }
    return fmt::format(R"({{"name": "BenchPanel", "children": [{}]}})", rows);
}

}  // namespace

BENCH(Panel) {
    // The folder is declared before the world and so is removed after it, when nothing in the
    // world can still be reading from it.
    TemporaryFolder home;
    World world(Clock::Mode::Stepped);
    Settings::Install({.home = home.Path(), .packagedContent = home / "packaged"});
    BundleWriter manifest("StreamingAssets");
    // The manifest names the bundle with an empty list of dependencies, so no second bundle enters
    // the measurement.
    manifest.AddDescribed({BundleManifest::kAssetName, "BundleManifest"},
                          ParseJson(R"({"dependencies": {"ui/benchpanel.orrin3d": []}})"));
    WriteFile(home / "packaged/StreamingAssets", manifest.Finish());
    BundleWriter bundle("ui/benchpanel.orrin3d");
    bundle.AddDescribed({"BenchPanel", BundleIndex::kTemplate}, ParseJson(PanelJson()));
    WriteFile(home / "packaged/ui/benchpanel.orrin3d", bundle.Finish());

    const Ref<SceneObject> root = SceneObject::Create("GuiCamera");
    root->SetTag("GuiCamera");
    SceneObject::Create("Panel", &root->GetTransform());
    SceneObject::Create("GameManager");
    AppFacade::Instance().Init();
    AppFacade& facade = AppFacade::Instance();
    const Ref<ResourceManager> resources = facade.GetManager<ResourceManager>(ManagerName::Resource);
    const Ref<PanelManager> panels = facade.GetManager<PanelManager>(ManagerName::Panel);
    LuaState& lua = facade.GetManager<LuaManager>(ManagerName::Lua)->State();
    bool isReady = false;
    resources->Initialize("StreamingAssets", [&] { isReady = true; });
    if (!StepFramesUntil([&] { return isReady; }, 10)) throw Error("the bundle manifest never came");
    // The bundle stays loaded while one load holds it.
    resources->LoadMoreAssetBundle({"ui/benchpanel"}, {});
    StepFrames(10);
    // The table has the panel's name, and its Awake hooks a click to the button of one row, as a
    // real panel's script would. `opened` stores the panel it receives in `last`.
    lua.DoString(R"lua(
        BenchPanel = { Awake = function(panel) panel:GetComponent("LuaBehaviour"):AddClick(
            panel.transform:Find("Row1/Go").gameObject, function() end, true) end }
        function opened(panel) last = panel end
    )lua");
    const LuaFunction opened = lua.Globals().Get<LuaFunction>("opened");

    const auto open = [&] {
        // Without this the wait below would find the panel of the run before and end at once.
        lua.DoString("last = nil");
        panels->CreatePanel("Bench", 0, 1, opened);
        if (!StepFramesUntil([&] { return !lua.Globals().Get<Value>("last").IsNil(); }, 10))
            throw Error("the panel never opened");
        // The panel is destroyed at once, so the next run starts without it. This lies inside the
        // timed function, so the figure includes it.
        lua.DoString("SceneObject.DestroyImmediate(last)");
    };
    // With the warm-up the panel opens 42 times, and the middle one of the 41 timed runs is
    // reported.
    Report("panel_open_ms", MedianSeconds(41, open) * 1e3, "ms");
}

}  // namespace helvon
