/*
 * Keeps the list of open bundles and answers lookups of scenes, resources and bundles from it.
 * Work that was started in the background comes back in OnPhase, which in the Messages phase
 * finishes scene loads, delivers what the worker has decoded and carries out the sweeps that
 * UnloadUnused asked for. Bundles add themselves here when they open and leave when they unload.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/TemplateSweep.h"
#include "engine/assets/ZipReader.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Font.h"
#include "engine/scene/SceneObject.h"

namespace helvon {

Assets::Assets() {
    // Scenes asks this source for the content of a scene by name; the newest bundle that has the
    // scene builds it.
    Scenes::Current().SetSource([](Scene& scene) {
        Bundle* bundle = Current().BundleWithScene(scene.Name());
        if (!bundle) throw Error("no open bundle has a scene {}", scene.Name());
        bundle->BuildScene(scene);
    });
}

void Assets::OpenBuiltIn(const std::string& packagedFolder) {
    const std::string path = packagedFolder + (packagedFolder.ends_with('/') ? "" : "/") + kBuiltIn;
    auto bundle = std::make_shared<Bundle>();
    bundle->ReadIndex(path, [&] { return ZipReader::OfFile(path); });
    // Added before the font is loaded, so that references which name this bundle can be resolved.
    Add(bundle);
    if (const auto font = bundle->Load<Font>(kDefaultFont)) Font::SetDefault(font);
}

Value Assets::Resource(const std::string& name, const Type& type) {
    const std::shared_ptr<Bundle> builtIn = Current().FindBundle(kBuiltIn);
    return builtIn ? builtIn->Load(name, type) : Value();
}

Ref<SceneObject> Assets::ResourceTemplate(const std::string& name) {
    return Unbox<Ref<SceneObject>>(Resource(name, TypeOf<SceneObject>()));
}

void Assets::Add(std::shared_ptr<Bundle> bundle) {
    // An older one of the same name stays usable for whoever holds it, and closes when they let go.
    std::erase_if(bundles_, [&](const auto& older) {
        // A count of 1 means that this list is the only owner.
        if (older->Name() != bundle->Name() || older.use_count() > 1) return false;
        for (const Bundle::Slot& slot : older->slots_) {
            // The bundle goes, but components may still refer to its templates. They are kept here
            // until a sweep finds them unreferenced.
            if (slot.templateObject) strayTemplates_.push_back(slot.templateObject);
        }
        return true;
    });
    // The front is searched first, so a newer bundle hides the scenes of older ones.
    bundles_.insert(bundles_.begin(), std::move(bundle));
}

std::shared_ptr<Bundle> Assets::FindBundle(const std::string& name) const {
    for (const auto& bundle : bundles_) {
        if (bundle->Name() == name) return bundle;
    }
    return nullptr;
}

Bundle* Assets::BundleWithScene(const std::string& name) const {
    for (const auto& bundle : bundles_) {
        if (bundle->ContainsScene(name)) return bundle.get();
    }
    return nullptr;
}

std::shared_ptr<Operation> Assets::LoadScene(const std::string& name, LoadMode mode) {
    Bundle* bundle = BundleWithScene(name);
    if (!bundle) return Scenes::Current().Load(name, mode);
    // There are two operations: `whole` goes to the caller at once, while the actual change of
    // scene starts only when the decoding is delivered. OnPhase finishes `whole` once that change
    // is done.
    auto whole = std::make_shared<Operation>();
    bundle->Prepare(bundle->FindExactly(name, BundleIndex::kScene),
                    [this, name, mode, whole] { sceneLoads_.push_back({Scenes::Current().Load(name, mode), whole}); });
    return whole;
}

void Assets::PrepareScene(const std::string& name, const std::function<void()>& meanwhile) {
    // Queued before `meanwhile` runs, so that the two overlap. Without a bundle for the scene,
    // only `meanwhile` and older jobs are waited for.
    if (Bundle* bundle = BundleWithScene(name)) bundle->Prepare(bundle->FindExactly(name, BundleIndex::kScene), [] {});
    meanwhile();
    worker_.AwaitIdle();
    // Puts the decoded content into its slots. Without this, a scene built right afterwards would
    // decode everything again on this thread. It also runs the completions of other jobs in the
    // queue.
    worker_.Deliver();
}

std::shared_ptr<Operation> Assets::UnloadUnused() {
    // Only a request; the next Messages phase acts on it, and callers can wait for the operation.
    return sweeps_.emplace_back(std::make_shared<Operation>());
}

void Assets::DropUnusedAssets() {
    // Dropping a sprite may leave its texture unused in turn.
    for (int dropped = 1; dropped > 0;) {
        dropped = 0;
        for (const auto& bundle : bundles_) dropped += bundle->DropUnused();
    }
}

Assets::Counts Assets::LiveCounts() const {
    Counts counts;
    for (const auto& bundle : bundles_) {
        counts.bundles += bundle->Name() != kBuiltIn;
        for (const Bundle::Slot& slot : bundle->slots_) {
            counts.assets += slot.asset != nullptr;
            counts.templates += static_cast<bool>(slot.templateObject);
        }
    }
    // Templates of bundles that have gone still count until they are destroyed.
    for (const Ref<SceneNode> stray : strayTemplates_) counts.templates += static_cast<bool>(stray);
    return counts;
}

void Assets::OnPhase(Phase phase) {
    if (phase != Phase::Messages) return;
    // Looked at before the delivery below, so a change that starts in this phase is checked in the
    // next one at the earliest.
    std::erase_if(sceneLoads_, [](const SceneLoad& load) {
        if (load.change->IsDone()) load.whole->Finish(load.change->Failure());
        return load.change->IsDone();
    });
    worker_.Deliver();
    if (sweeps_.empty()) return;
    // Destroyed templates let go of their assets only at the end of the frame, so those wait for the next one.
    if (DestroyUnreferencedTemplates(strayTemplates_)) return;
    DropUnusedAssets();
    // The list is emptied before anyone is told, so a new request made in response joins the next
    // sweep and does not disturb this loop.
    for (const auto& sweep : std::exchange(sweeps_, {})) sweep->Finish();
}

REFLECT(Assets) {
    type.method(
            "Resource",
            [](const std::string& name, const Type* wanted) {
                // Without a type, an entry of any type but a scene will do.
                return Assets::Resource(name, wanted ? *wanted : TypeOf<Object>());
            },
            Lua)
        .defaults(Value())
        .method("UnloadUnused", [] { return Assets::Current().UnloadUnused(); }, Lua);
}

}  // namespace helvon
