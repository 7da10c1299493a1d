/*
 * Manages the files below the data path: it clears places for new ones, keeps the local manifest
 * in step and runs slow work on a worker thread. A task that awaits InBackground goes on only
 * after OnPhase has delivered the worker's result in the Messages phase.
 */
#include "updater/DataFolder.h"

#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Operation.h"
#include "shell/util/Util.h"
#include "updater/UpdatePoint.h"

namespace helvon {

std::string DataFolder::PartFolder() {
    return Util::DataPath() + kPartFolder + "/";
}

void DataFolder::ClearTheWay(const std::string& folder, const std::string& path) {
    if (!path.starts_with(folder)) return;
    // The search starts behind the folder, which is itself never removed. For "/data/" and
    // "/data/a/b/c.txt" it tests "/data/a" and "/data/a/b".
    for (size_t slash = path.find('/', folder.size() + 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        const std::string step = path.substr(0, slash);
        if (!FileExists(step)) continue;
        Log::Warning("{} is in the way of {}: it is removed", step, path);
        RemoveFile(step);
    }
    // A path that ends in "/" asks for a folder, so one that already stands there may stay.
    if (path.ends_with('/') || !FolderExists(path)) return;
    Log::Warning("{} is in the way of a file: it is removed", path);
    RemoveFolder(path);
}

void DataFolder::ReadFiles() {
    manifest.emplace(Util::DataPath() + kManifestName, [](int point) { UpdatePoint::Send(point); });
}

void DataFolder::SetOutsideFiles() {
    if (!manifest) return;
    for (const std::string& name : extracted) manifest->SetOutside(name, true);
}

void DataFolder::FetchAgainIfChanged(const std::string& name) {
    // This also proves that a manifest is open, which the lines below use unchecked.
    if (!IsOutside(name)) return;
    const std::string path = Util::DataPath() + name;
    if (!FileExists(path) || Md5::OfFile(path) != manifest->GetLocalData(name)->MD5) manifest->Invalidate(name);
}

void DataFolder::SaveFiles() {
    if (manifest) manifest->Save();
}

Task DataFolder::InBackground(std::function<void()> work) {
    const auto operation = std::make_shared<Operation>();
    // The callback and the waiting task share the operation, so it outlives whichever ends first.
    // An empty failure text means success.
    worker_.Run(std::move(work), [operation](const std::string& failure) { operation->Finish(failure); });
    co_await Done(operation);
    if (!operation->Failure().empty()) throw Error(operation->Failure());
}

Task DataFolder::Sync() {
    return InBackground([folder = Util::DataPath()] { SyncFileSystem(folder); });
}

void DataFolder::OnPhase(Phase phase) {
    if (phase == Phase::Messages) worker_.Deliver();
}

}  // namespace helvon
