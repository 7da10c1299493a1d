/*
 * Turns a plan into two output folders, proves them and puts them in place. Pack runs the
 * content's Lua for the plan, WriteOutput bakes and writes everything below a staging folder, and
 * CheckContent loads the result from there. The old folders are moved only after that, so an error
 * up to the check leaves them alone. The cdn half takes every listed file, the packaged half those
 * not marked cdnOnly, and each Half builds the list that its version is derived from.
 */
#include "tools/pack/Pack.h"

#include "engine/assets/Assets.h"
#include "engine/assets/BundleManifest.h"
#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "tools/pack/AssetKinds.h"
#include "tools/pack/ContentCheck.h"
#include "tools/pack/ScriptArchive.h"

namespace helvon {
namespace {

constexpr const char* kPackaged = "/packaged";
constexpr const char* kCdn = "/cdn";

// One of the two output folders, with the list of its files that the updater compares.
class Half {
public:
    explicit Half(std::string folder) : folder_(std::move(folder)) {}

    // Refuses a name that is already on disk, so two files of the plan cannot overwrite each other
    // unnoticed. A line of the list is name, MD5 and size in bytes, in the order of the calls.
    void Add(const PlainFile& file) {
        const std::optional<std::string> path = PathInside(folder_, file.name);
        if (!path || FileExists(*path)) throw Error("the name {} is taken, or leads out of the output", file.name);
        WriteFile(*path, file.bytes);
        list_ += fmt::format("{}|{}|{}\n", file.name, Md5::Of(file.bytes), file.bytes.size());
    }

    // The version follows the list, so the halves differ in it exactly when there is something to download.
    void Finish() const {
        WriteFile(folder_ + "/files.txt", list_);
        WriteFile(folder_ + "/Res.txt", VersionOfFileList(list_));
    }

private:
    std::string folder_;
    std::string list_;
};

std::string WriteManifest(const Value::Map& dependencies) {
    BundleWriter bundle(BundleManifest::kBundleName);
    bundle.AddDescribed({BundleManifest::kAssetName, TypeOf<BundleManifest>().name},
                        Value::Map{{"dependencies", dependencies}});
    return bundle.Finish();
}

void WriteOutput(const Plan& plan, const Bakery& bakery, const std::string& folder) {
    std::vector<PlainFile> files = plan.files;
    Value::Map dependencies;
    for (const BundlePlan& bundle : plan.bundles) {
        BundleWriter writer(bundle.name);
        BakeAssets(bundle, bakery, writer);
        // The built-in bundle goes straight into the packaged half: it is in neither file list,
        // not in the cdn half, and has no manifest entry of its own.
        if (bundle.name == Assets::kBuiltIn) {
            WriteFile(folder + kPackaged + "/" + bundle.name, writer.Finish());
        } else {
            dependencies.push_back({bundle.name, Box(writer.Dependencies())});
            files.push_back({bundle.name, writer.Finish(), bundle.cdnOnly});
        }
    }
    files.push_back({BundleManifest::kBundleName, WriteManifest(dependencies)});
    files.push_back({"lua.zip", WriteScriptArchive(plan.scripts)});

    Half packaged(folder + kPackaged);
    Half cdn(folder + kCdn);
    for (const PlainFile& file : files) {
        cdn.Add(file);
        if (!file.cdnOnly) packaged.Add(file);
    }
    packaged.Finish();
    cdn.Finish();
}

}  // namespace

std::string VersionOfFileList(const std::string& list) {
    constexpr size_t kVersionDigits = 12;
    return Md5::Of(list).substr(0, kVersionDigits);
}

void Pack(const PackOptions& options) {
    const Plan plan = Plan::Of(options.source);
    const std::string staging = options.out + "/.staging";
    // Files left by an interrupted run would make Half::Add refuse their names.
    RemoveFolder(staging);
    try {
        WriteOutput(plan, Bakery(options.source, options.cache), staging);
        CheckContent(plan, staging + kPackaged, staging + kCdn);
    } catch (const std::exception&) {
        RemoveFolder(staging);
        throw;
    }
    for (const char* half : {kPackaged, kCdn}) {
        // The old half moves into staging first, which frees its name for the new one; removing
        // staging at the end deletes it.
        if (FolderExists(options.out + half)) RenameFile(options.out + half, staging + half + ".old");
        RenameFile(staging + half, options.out + half);
    }
    RemoveFolder(staging);
}

}  // namespace helvon
