/*
 * Loads a packed panel template and hands it to the code writer, which drafts a Lua script or a
 * C++ component from it. The template comes from its own bundle in the cdn folder if the manifest
 * lists one, otherwise from the built-in bundle. Loading goes through Assets, a service of the
 * current World, so a World has to exist before LoadPanelTemplate is called.
 */
#include "app/GeneratePanelCode.h"

#include "engine/assets/Assets.h"
#include "engine/assets/BundleManifest.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"
#include "shell/config/AppConst.h"
#include "uitoolkit/tools/CreateUICodeAuto.h"

namespace helvon {
namespace {

// Bundle names are in lower case and template names are not: "ui/BagPanel" looks for the bundle
// "ui/bagpanel" plus ExtName, and in it for the template "BagPanel".
Ref<SceneObject> LoadTemplate(const std::string& cdnFolder, const std::string& name) {
    const auto manifest =
        Bundle::Open(cdnFolder + BundleManifest::kBundleName)->Load<BundleManifest>(BundleManifest::kAssetName);
    const std::string bundle = ToLower(name) + AppConst::ExtName;
    if (!manifest->dependencies.Contains(bundle)) return Assets::ResourceTemplate(name);
    // The dependencies open first, because a reference into a bundle that is not open makes the
    // load throw.
    for (const std::string& dependency : manifest->GetAllDependencies(bundle)) Bundle::Open(cdnFolder + dependency);
    return Bundle::Open(cdnFolder + bundle)->LoadTemplate(FileName(name));
}

}  // namespace

Ref<SceneObject> LoadPanelTemplate(const std::string& packedFolder, const std::string& templateName) {
    Assets::Current().OpenBuiltIn(packedFolder + "/packaged");
    const Ref<SceneObject> panel = LoadTemplate(packedFolder + "/cdn/", templateName);
    if (!panel) throw Error("there is no template {}", templateName);
    return panel;
}

void GeneratePanelCode(const std::string& packedFolder, const std::string& templateName, const std::string& file) {
    const World world(Clock::Mode::Stepped);
    const Ref<SceneObject> panel = LoadPanelTemplate(packedFolder, templateName);
    const auto kind = file.ends_with(".lua") ? enCreateCodeType::LuaScript : enCreateCodeType::ComponentClass;
    CreateUICodeAuto::CreateAutoClass(kind, file, *panel, panel->Name());
}

}  // namespace helvon
