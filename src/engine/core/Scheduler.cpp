/*
 * Keeps the started tasks in order and, at each moment of the frame, resumes those whose wait is
 * over. Adopt takes over a coroutine, and each Resume runs it until it suspends, which notes the
 * next wait in the chain, or ends. During a walk, finished tasks are only marked as stopped; they
 * leave the list after it.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Clock.h"
#include "engine/core/Guard.h"

namespace helvon {
namespace {

// The condition is the task's own code: it may throw, and it may stop the task.
bool AskCondition(TaskChain& chain) {
    bool holds = false;
    // While this is set, Stop only marks the chain, so a condition that stops its own task does
    // not destroy the function that is being run.
    chain.running = true;
    const bool asked = Guard([&] { holds = chain.wait.condition(); }, chain.where);
    chain.running = false;
    // With `running` off again, this Stop does destroy the coroutine. A condition that throws ends
    // its task too.
    if (!asked || chain.stopped) chain.Stop();
    return holds && !chain.stopped;
}

}  // namespace

std::shared_ptr<TaskChain> Scheduler::Adopt(Task task, std::function<std::string()> where) {
    auto chain = std::make_shared<TaskChain>();
    chain->clock = &clock_;
    chain->where = std::move(where);
    task.coroutine_.promise().chain = chain.get();
    // The Task is left empty so that its destructor does not destroy the coroutine that the chain
    // now owns.
    chain->root = chain->leaf = std::exchange(task.coroutine_, {});
    chains_.push_back(chain);
    return chain;
}

void Scheduler::Resume(TaskChain& chain) {
    chain.running = true;
    chain.leaf.resume();
    chain.running = false;

    const bool finished = chain.root.done();
    // Copied out before Stop destroys the promise that holds it. The error of an awaited task gets
    // here by being rethrown in the task that awaits it.
    if (const auto error = Task::Coroutine::from_address(chain.root.address()).promise().error) {
        Guard([&] { std::rethrow_exception(error); }, chain.where);
    }
    if (finished || chain.stopped) chain.Stop();
}

void Scheduler::ResumeDue(Moment moment) {
    // A task that is started during the walk has already had its turn.
    const size_t count = chains_.size();
    for (size_t i = 0; i < count; ++i) {
        // Refers to the chain and not to its slot in the vector, which may move when the resumed
        // task starts another.
        TaskChain& chain = *chains_[i];
        if (!chain.stopped && IsDue(chain, moment)) Resume(chain);
    }
    std::erase_if(chains_, [](const auto& chain) { return chain->stopped; });
}

void Scheduler::StopAll() {
    for (size_t i = 0; i < chains_.size(); ++i) chains_[i]->Stop();
}

bool Scheduler::IsDue(TaskChain& chain, Moment moment) const {
    // A wait that begins in frame 10 ends in frame 11 at the earliest, even one of zero seconds.
    const bool laterUpdate = moment == Moment::Update && clock_.Frame() > chain.waitFrame;
    switch (chain.wait.kind) {
        case Wait::Kind::Frame: return laterUpdate;
        case Wait::Kind::GameTime: return laterUpdate && Clock::Reached(clock_.GameTime(), chain.due);
        case Wait::Kind::RealTime: return laterUpdate && Clock::Reached(clock_.RealTime(), chain.due);
        case Wait::Kind::Condition: return moment == Moment::Update && AskCondition(chain);
        case Wait::Kind::FixedStep: return moment == Moment::FixedStep;
        case Wait::Kind::EndOfFrame: return moment == Moment::EndOfFrame;
    }
    return false;
}

}  // namespace helvon
