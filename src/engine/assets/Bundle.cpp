/*
 * Opens a bundle, a zip archive with an index, and makes its entries into assets, templates and
 * scenes on demand. ReadIndex comes first and creates one slot for each entry. Load does all the
 * work at once on the calling thread; Prepare has the worker decode an entry and what it uses,
 * leaving a maker in each slot for a later Load to pick up. References between entries go through
 * Resolver, which loads the target in turn, also from other open bundles.
 */
#include "engine/assets/Bundle.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/assets/ZipReader.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneObject.h"

namespace helvon {

// One entry on its way through the other thread, which touches neither the bundle nor the slot.
struct Bundle::Reading {
    // Keeps the bundle alive while the job waits, though not open: Unload can still empty its
    // slots.
    std::shared_ptr<Bundle> bundle;
    // Valid only as long as the bundle is open, so that is tested before each use.
    Slot* slot;
    // A share of its own, so that reading still works after Unload has let go of the bundle's
    // archive.
    std::shared_ptr<ZipReader> archive;
    std::string file;
    std::string type;
    std::string name;
    std::string extension;
    AssetMaker decoded;

    void Decode() {
        try {
            decoded = DecodeAsset({type, name, archive->Read(file), true, extension});
        } catch (const std::exception& error) {
            // The error is kept as a maker that throws it. It then appears on the main thread,
            // when the entry is really needed, and does not stop the other readings of the job.
            decoded = [cause = std::string(error.what())](const auto&) -> Value { throw Error(cause); };
        }
    }
};

Value Bundle::Slot::Loaded() const {
    // Nil until something is loaded. Scenes fill neither field, so they stay nil and are made anew
    // each time.
    return asset ? Value::OfShared(asset) : Box(templateObject);
}

std::shared_ptr<Bundle> Bundle::Open(const std::string& path) {
    auto bundle = std::make_shared<Bundle>();
    bundle->ReadIndex(path, [&] { return ZipReader::OfBytes(ReadFile(path)); });
    // Reached only if the index could be read, so a bundle that fails to open never gets into the
    // list.
    Assets::Current().Add(bundle);
    return bundle;
}

std::shared_ptr<BundleRequest> Bundle::OpenAsync(std::string path) {
    auto request = std::make_shared<BundleRequest>();
    auto bundle = std::make_shared<Bundle>();
    Registry::Complete();
    Assets::Current().worker_.Run(
        [bundle, path = std::move(path)] {
            bundle->ReadIndex(path, [&] { return ZipReader::OfBytes(ReadFile(path)); });
        },
        [bundle, request](const std::string& failure) {
            // This runs on the main thread, where the list of bundles is used. The bundle is set
            // before the request finishes, so whoever waited finds it there; after a failure it
            // stays null.
            if (failure.empty()) Assets::Current().Add(request->bundle = bundle);
            request->Finish(failure);
        });
    return request;
}

void Bundle::ReadIndex(const std::string& path, const std::function<std::shared_ptr<ZipReader>()>& open) {
    path_ = path;
    BundleIndex index;
    try {
        // Opening happens inside the try, so a missing file, a broken archive and a wrong format
        // are all reported with the bundle's path.
        archive_ = open();
        index = FromJson<BundleIndex>(archive_->Read(BundleIndex::kEntryName));
        if (index.format != BundleIndex::kFormat)
            throw Error("its format is {}, not {}", index.format, BundleIndex::kFormat);
    } catch (const std::exception& error) {
        throw Error("cannot open the bundle {}: {}", path, error.what());
    }
    name_ = index.name;
    for (BundleIndex::Entry& entry : index.entries) slots_.push_back({std::move(entry)});
    // A second loop, because byName_ keeps pointers to the slots: they are taken only when slots_
    // has stopped growing.
    for (Slot& slot : slots_) {
        // Names are found in any case, with or without the extension: "ui/Icon" with ".png"
        // answers to "ui/icon" and "ui/icon.png".
        byName_.emplace(ToLower(slot.entry.name), &slot);
        byName_.emplace(ToLower(slot.entry.name + slot.entry.extension), &slot);
    }
}

std::shared_ptr<Bundle> Bundle::Shared() {
    // Requires that a shared_ptr owns the bundle, which is why bundles are created with
    // make_shared.
    return std::static_pointer_cast<Bundle>(shared_from_this());
}

Bundle::Slot* Bundle::Find(const std::string& name, const std::function<bool(const std::string&)>& fits) const {
    const auto [first, last] = byName_.equal_range(ToLower(name));
    const auto found = std::find_if(first, last, [&](const auto& named) { return fits(named.second->entry.type); });
    return found == last ? nullptr : found->second;
}

Bundle::Slot* Bundle::Find(const std::string& name, const Type& type) const {
    // A wanted base class accepts its derived classes, so Object fits everything but scenes. A
    // type name that the registry does not know fits nothing.
    return Find(name, [&](const std::string& held) {
        const Type* heldType = held == BundleIndex::kScene ? nullptr : Registry::Find(held);
        return heldType && heldType->IsA(type);
    });
}

Bundle::Slot* Bundle::FindExactly(const std::string& name, const std::string& type) const {
    return Find(name, [&](const std::string& held) { return held == type; });
}

bool Bundle::Contains(const std::string& name) const {
    return Find(name, [](const std::string& type) { return type != BundleIndex::kScene; }) != nullptr;
}

bool Bundle::ContainsScene(const std::string& name) const {
    return FindExactly(name, BundleIndex::kScene) != nullptr;
}

Bundle* Bundle::HomeOf(const AssetAddress& address) {
    // An address without a bundle means this one. The result is null if the bundle that it names
    // is not open.
    return address.bundle.empty() ? this : Assets::Current().FindBundle(address.bundle).get();
}

Value Bundle::Load(const std::string& name, const Type& type) {
    if (!IsOpen()) throw Error("the bundle {} has been unloaded", path_);
    Slot* slot = Find(name, type);
    // A missing entry gives an empty value; only an entry that exists and cannot be made throws.
    return slot ? Load(*slot) : Value();
}

Ref<SceneObject> Bundle::LoadTemplate(const std::string& name) {
    return Unbox<Ref<SceneObject>>(Load(name, TypeOf<SceneObject>()));
}

Value Bundle::Load(Slot& slot) {
    // Loading twice gives the same object, which is how users come to share an asset.
    if (!slot.Loaded().IsNil()) return slot.Loaded();
    const Value made = Make(slot);
    if (slot.entry.type == BundleIndex::kTemplate) {
        slot.templateObject = Unbox<Ref<SceneNode>>(made);
    } else {
        slot.asset = Unbox<std::shared_ptr<Asset>>(made);
        // Only the last part of the path: "mat/NumberMaterial1" becomes "NumberMaterial1".
        slot.asset->name = FileName(slot.entry.name);
    }
    return made;
}

Value Bundle::Make(Slot& slot) {
    // Stops circular references. If A uses B and B uses A, making B asks for A, which is not
    // loaded yet, and this second Make of A throws instead of recursing forever.
    if (slot.isLoading) throw Error("{} refers to itself", slot.entry.name);
    slot.isLoading = true;
    try {
        // A maker runs only once, so it is taken out of the slot. Without one, the entry is read
        // and decoded here and now.
        AssetMaker make = std::exchange(slot.decoded, nullptr);
        if (!make)
            make = DecodeAsset(
                {slot.entry.type, slot.entry.name, archive_->Read(slot.entry.File()), false, slot.entry.extension});
        Value made = make(Resolver());
        // Fields in the index are set on top of what the entry's own file gave, and they may refer
        // to other assets as well.
        if (!slot.entry.fields.IsNil()) {
            const Type& type = Registry::Get(slot.entry.type);
            ContentReader(Resolver()).SetFields(type, made.AsInstance(type), slot.entry.fields);
        }
        slot.isLoading = false;
        return made;
    } catch (const std::exception& error) {
        // Cleared on failure too, or a later attempt would be mistaken for a circular reference.
        slot.isLoading = false;
        throw BundleError(path_, slot.entry.File(), error);
    }
}

ContentReader::Resolver Bundle::Resolver() {
    // The function holds a plain pointer to the bundle, so it must not outlive the bundle. It
    // loads each target at once, and that may lead back here for the target's own references.
    return [this](const Value& reference, const Type&) {
        const AssetAddress address = AssetAddress::Of(reference);
        Bundle* home = HomeOf(address);
        if (!home) throw Error("{} is in the bundle {}, which is not open", address.name, address.bundle);
        Slot* slot = home->FindExactly(address.name, address.type);
        if (!slot) throw Error("{} has no {} {}", home->name_, address.type, address.name);
        return home->Load(*slot);
    };
}

void Bundle::BuildScene(Scene& scene) {
    Slot* slot = FindExactly(scene.Name(), BundleIndex::kScene);
    if (!slot) throw Error("{} has no scene {}", path_, scene.Name());
    // Outside the try, because Make already adds the path and the entry to its errors.
    const Value descriptions = Make(*slot);
    try {
        BuildObjects(descriptions, scene, Resolver());
    } catch (const std::exception& error) {
        throw BundleError(path_, slot->entry.File(), error);
    }
}

std::shared_ptr<AssetRequest> Bundle::LoadAsync(const std::string& name, const Type& type) {
    auto request = std::make_shared<AssetRequest>();
    // If nothing fits the name, the slot is null: the job is then empty and the request finishes
    // with an empty asset, without failure. If the bundle is unloaded in the meantime, Load throws
    // and the request fails. The type is held by reference, so it has to outlive the request.
    Prepare(Find(name, type), [self = Shared(), request, name, &type] {
        try {
            request->asset = self->Load(name, type);
            request->Finish();
        } catch (const std::exception& error) {
            Log::Error(error.what());
            request->Finish(error.what());
        }
    });
    return request;
}

// Lists the entries on the calling thread, decodes them on the worker and hands the makers to the
// slots at delivery. The two functions share the list. `then` runs even if the list is empty or an
// entry could not be decoded.
void Bundle::Prepare(Slot* slot, std::function<void()> then) {
    auto readings = std::make_shared<std::vector<Reading>>();
    if (slot) ListReadings(*slot, *readings);
    Assets::Current().worker_.Run(
        [readings] {
            for (Reading& reading : *readings) reading.Decode();
        },
        [readings, then = std::move(then)](const std::string&) {
            for (Reading& reading : *readings) {
                // Things may have changed while the job ran. The bundle comes first, since the
                // slot is gone once it has been unloaded; a slot that was loaded in another way
                // needs no maker any more.
                if (!reading.bundle->IsOpen() || !reading.slot->Loaded().IsNil()) continue;
                reading.slot->decoded = std::move(reading.decoded);
            }
            then();
        });
}

void Bundle::ListReadings(Slot& slot, std::vector<Reading>& readings) {
    const auto isListed = [&](const Reading& reading) { return reading.slot == &slot; };
    // Being listed already ends the recursion when entries use each other, and it keeps a texture
    // that two sprites share from being decoded twice.
    if (!slot.Loaded().IsNil() || std::any_of(readings.begin(), readings.end(), isListed)) return;
    readings.push_back(
        {Shared(), &slot, archive_, slot.entry.File(), slot.entry.type, slot.entry.name, slot.entry.extension});
    for (const AssetAddress& address : slot.entry.uses) {
        Bundle* home = HomeOf(address);
        // A used entry that cannot be found is passed over here; the resolver reports it when the
        // asset is made.
        if (Slot* used = home ? home->FindExactly(address.name, address.type) : nullptr)
            home->ListReadings(*used, readings);
    }
}

void Bundle::Unload(bool withLoadedObjects) {
    if (!IsOpen()) return;
    // The list may hold the last share of this bundle, and erasing that would destroy it in the
    // middle of the function.
    const std::shared_ptr<Bundle> self = Shared();
    Assets& assets = Assets::Current();
    std::erase(assets.bundles_, self);
    archive_.reset();
    // Cleared along with the slots, since it points into them.
    byName_.clear();
    for (const Slot& slot : std::exchange(slots_, {})) {
        if (withLoadedObjects) DestroyImmediate(slot.templateObject);
        // Templates that still exist outlive the bundle and wait for a sweep. Assets need no such
        // list: they live as long as someone shares them.
        if (slot.templateObject) assets.strayTemplates_.push_back(slot.templateObject);
    }
}

int Bundle::DropUnused() {
    int dropped = 0;
    for (Slot& slot : slots_) {
        // 1 means that only the slot holds the asset, and 0 that nothing is loaded. A texture that
        // a loaded sprite uses has at least 2 and stays. Templates are not touched.
        if (slot.asset.use_count() != 1) continue;
        slot.asset.reset();
        ++dropped;
    }
    // Tells the caller whether another pass could find more.
    return dropped;
}

REFLECT(BundleRequest, Operation) {
    type.field("assetBundle", &BundleRequest::bundle, Lua);
}

REFLECT(AssetRequest, Operation) {
    type.field("asset", &AssetRequest::asset, Lua);
}

REFLECT(Bundle, Object) {
    type.property("name", &Bundle::Name, Lua)
        .method("Contains", &Bundle::Contains, Lua)
        .extension(
            "LoadAsset",
            [](Bundle& self, const std::string& name, const Type* wanted) {
                return self.Load(name, wanted ? *wanted : TypeOf<Object>());
            },
            Lua)
        .defaults(Value())
        .method("Unload", &Bundle::Unload, Lua);
}

}  // namespace helvon
