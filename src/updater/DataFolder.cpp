#include "updater/DataFolder.h"

#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "engine/scene/Operation.h"
#include "shell/util/Util.h"
#include "updater/UpdatePoint.h"

namespace helvon {

std::string DataFolder::PartFolder() {
    return Util::DataPath() + kPartFolder + "/";
}

void DataFolder::ReadFiles() {
    manifest.emplace(Util::DataPath() + kManifestName, [](int point) { UpdatePoint::Send(point); });
}

void DataFolder::SetOutsideFiles() {
    if (!manifest) return;
    for (const std::string& name : extracted) manifest->SetOutside(name, true);
}

void DataFolder::FetchAgainIfChanged(const std::string& name) {
    if (!IsOutside(name)) return;
    const std::string path = Util::DataPath() + name;
    if (!FileExists(path) || Md5::OfFile(path) != manifest->GetLocalData(name)->MD5) manifest->Invalidate(name);
}

void DataFolder::SaveFiles() {
    if (manifest) manifest->Save();
}

Task DataFolder::InBackground(std::function<void()> work) {
    const auto operation = std::make_shared<Operation>();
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
