#include "shell/managers/JobThread.h"

#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Guard.h"
#include "shell/facade/Names.h"

namespace helvon {
namespace {

// A download gets its name only when it is whole, so one that fails spoils no older file.
std::string PartialFile(const std::string& target) {
    return target + ".part";
}

}  // namespace

JobThread::JobThread(OnNotice onNotice)
    : onNotice_(std::move(onNotice)), thread_([this](const std::stop_token& stop) { Run(stop); }) {}

void JobThread::Add(Job job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    session_.Wake();
}

void JobThread::Run(const std::stop_token& stop) {
    const std::stop_callback wake(stop, [this] { session_.Wake(); });
    while (!stop.stop_requested()) {
        for (const Job& job : TakeJobs()) {
            try {
                Begin(job, stop);
            } catch (const std::exception& error) {
                Log::Error(error.what());
            }
        }
        Guard([this] { session_.Advance(); });
    }
}

std::vector<JobThread::Job> JobThread::TakeJobs() {
    const std::lock_guard lock(mutex_);
    return std::exchange(jobs_, {});
}

void JobThread::Begin(const Job& job, const std::stop_token& stop) {
    if (job.kind == NotiConst::UPDATE_EXTRACT) {
        Log::Warning("Thread evParams: >>{}", job.parameters.size());
        onNotice_(NotiConst::UPDATE_DOWNLOAD, {});
    } else if (job.kind == NotiConst::UPDATE_DOWNLOAD) {
        Download(At(job.parameters, 0), At(job.parameters, 1), stop);
    }
}

void JobThread::Download(const std::string& url, const std::string& target, const std::stop_token& stop) {
    WriteFile(PartialFile(target), "");
    const auto store = [this, target](std::string_view piece) {
        AppendToFile(PartialFile(target), piece);
        onNotice_(NotiConst::UPDATE_PROGRESS, static_cast<int64_t>(piece.size()));
    };
    session_.Add({.url = url, .sink = store}, stop,
                 [this, target](const WebReply& reply) { Guard([&] { Finish(reply, target); }); });
}

void JobThread::Finish(const WebReply& reply, const std::string& target) {
    if (reply.error.empty()) {
        RenameFile(PartialFile(target), target);
        onNotice_(NotiConst::UPDATE_DOWNLOAD, target);
    } else {
        Log::Warning("the download of {} failed: {}", target, reply.error);
        RemoveFile(PartialFile(target));
    }
}

}  // namespace helvon
