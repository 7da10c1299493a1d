#include "engine/assets/Bundle.h"
#include "engine/assets/Assets.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/ZipReader.h"
#include "engine/core/Files.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Type.h"
#include "fuzz/FuzzTarget.h"
#include "support/Paths.h"

namespace helvon {
namespace {

void LoadEntry(Bundle& bundle, const BundleIndex::Entry& entry) {
    if (entry.type == BundleIndex::kScene) return;
    if (entry.type == BundleIndex::kTemplate) {
        bundle.LoadTemplate(entry.name);
        return;
    }
    const Type* type = Registry::Find(entry.type);
    if (!type) return;
    const Value asset = bundle.Load(entry.name, *type);
    if (type != &TypeOf<BundleManifest>() || asset.IsNil()) return;
    const auto manifest = Unbox<std::shared_ptr<BundleManifest>>(asset);
    for (const std::string& name : manifest->GetAllAssetBundles()) manifest->GetAllDependencies(name);
}

}  // namespace

// A downloaded bundle, the manifest of all bundles among them: it is opened, and each of its assets and templates is
// loaded.
HELVON_FUZZ_TARGET(Bundle) {
    FuzzWorld();
    const TemporaryFolder folder;
    const std::string path = folder / "fuzzed.orrin3d";
    WriteFile(path, input);
    std::shared_ptr<Bundle> bundle;
    try {
        bundle = Bundle::Open(path);
    } catch (const Error&) {
        return;
    }
    // Open has read the index already.
    const auto index = FromJson<BundleIndex>(ZipReader::OfBytes(std::string(input))->Read(BundleIndex::kEntryName));
    for (const BundleIndex::Entry& entry : index.entries) {
        try {
            LoadEntry(*bundle, entry);
        } catch (const Error&) {
        }
    }
    bundle->Unload(true);
}

}  // namespace helvon
