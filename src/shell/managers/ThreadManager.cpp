#include "shell/managers/ThreadManager.h"

#include "engine/core/Mailbox.h"
#include "engine/reflect/Reflect.h"
#include "shell/managers/JobThread.h"
#include "shell/util/ValueText.h"

namespace helvon {

ThreadManager::ThreadManager() = default;
ThreadManager::~ThreadManager() = default;

void ThreadManager::OnDestroy() {
    worker_.reset();
}

void ThreadManager::AddEvent(const ThreadEvent& event, Callback callback) {
    func = std::move(callback);
    // Only text crosses to the worker: a parameter may be a Lua value.
    JobThread::Job job{event.Key, {}};
    for (const Value& parameter : event.evParams) job.parameters.push_back(ToText(parameter));
    if (!worker_) StartWorker();
    worker_->Add(std::move(job));
}

void ThreadManager::StartWorker() {
    Mailbox& mailbox = World::Current().GetMailbox();
    worker_ = std::make_unique<JobThread>([&mailbox, self = Ref(*this)](const char* name, Value parameter) {
        mailbox.Post([self, notice = NotiData{name, std::move(parameter)}] {
            if (self) self->OnSyncEvent(notice);
        });
    });
}

void ThreadManager::OnSyncEvent(const NotiData& notice) const {
    // A copy, because the callback may queue the next job.
    if (const Callback callback = func) callback(notice);
    facade().SendMessageCommand(notice.evName, notice.evParam);
}

REFLECT(ThreadEvent) {
    type.constructor<>().field("Key", &ThreadEvent::Key, Lua).field("evParams", &ThreadEvent::evParams, Lua);
}

REFLECT(NotiData) {
    type.constructor<std::string, Value>()
        .field("evName", &NotiData::evName, Lua)
        .field("evParam", &NotiData::evParam, Lua);
}

REFLECT(ThreadManager, Manager) {
    type.exported("Helvon").method("AddEvent", &ThreadManager::AddEvent, Lua);
}

}  // namespace helvon
