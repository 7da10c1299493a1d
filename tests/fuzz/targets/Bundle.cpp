#include "engine/assets/Bundle.h"
#include <map>

#include "engine/assets/BundleManifest.h"
#include "engine/assets/ZipReader.h"
#include "engine/core/Files.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Type.h"
#include "fuzz/FuzzTarget.h"
#include "support/Paths.h"
#include "tools/pack/ZipWriter.h"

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

constexpr std::string_view kSeparator = "\n@@\n";

// The index and then the entries that it names, each after a separator, into a whole archive.
std::string Archive(std::string_view parts) {
    const size_t end = parts.find(kSeparator);
    const std::string_view index = parts.substr(0, end);
    parts.remove_prefix(end == std::string_view::npos ? parts.size() : end + kSeparator.size());
    std::map<std::string, std::string> entries{{BundleIndex::kEntryName, std::string(index)}};
    try {
        for (const BundleIndex::Entry& entry : FromJson<BundleIndex>(index).entries) {
            const size_t next = parts.find(kSeparator);
            entries[entry.File()] = parts.substr(0, next);
            parts.remove_prefix(next == std::string_view::npos ? parts.size() : next + kSeparator.size());
        }
    } catch (const Error&) {
    }
    return WriteZip(entries);
}

}  // namespace

// A downloaded bundle, the manifest of all bundles among them: it is opened, and each of its assets and templates is
// loaded. An input that begins with "z" is the archive itself. Since a fuzzer seldom gets the checksums of an archive
// right, any other is the text of the index and the entries, each after a separator, and the archive is made of them.
HELVON_FUZZ_TARGET(Bundle) {
    if (input.empty()) return;
    FuzzWorld();
    const TemporaryFolder folder;
    const std::string path = folder / "fuzzed.orrin3d";
    const std::string archive = input.front() == 'z' ? std::string(input.substr(1)) : Archive(input.substr(1));
    WriteFile(path, archive);
    std::shared_ptr<Bundle> bundle;
    try {
        bundle = Bundle::Open(path);
    } catch (const Error&) {
        return;
    }
    // Open has read the index already.
    const auto index = FromJson<BundleIndex>(ZipReader::OfBytes(archive)->Read(BundleIndex::kEntryName));
    for (const BundleIndex::Entry& entry : index.entries) {
        try {
            LoadEntry(*bundle, entry);
        } catch (const Error&) {
        }
    }
    bundle->Unload(true);
}

}  // namespace helvon
