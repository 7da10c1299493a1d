#include "updater/DataFolder.h"

#include "engine/core/Files.h"
#include "engine/scene/Operation.h"
#include "shell/util/Util.h"

namespace helvon {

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
