/*
 * Keeps the one current world and drives its frame. Step advances the clock and then runs scene
 * changes, messages, component callbacks, service phases and tasks in a fixed order, ending with
 * the deferred destruction that DestroyLater and FreeLater have queued. Services live twice:
 * services_ owns them in order of creation, and bySlot_ finds them by a number given to their
 * type. The constructor publishes the world before it makes the first services, and the destructor
 * withdraws it last.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Error.h"
#include "engine/core/Guard.h"
#include "engine/core/Mailbox.h"
#include "engine/core/Scheduler.h"
#include "engine/reflect/Type.h"
#include "engine/scene/ComponentPhases.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Scenes.h"

namespace helvon {
namespace {

World* current = nullptr;
std::atomic<bool> quitRequested = false;

}  // namespace

World& World::Current() {
    if (!current) throw Error("there is no world");
    return *current;
}

bool World::Exists() {
    return current != nullptr;
}

// Types are registered and `current` is set before the first Get, so a service can already reach
// the world while it is being built.
World::World(Clock::Mode mode)
    : clock_(mode), mailbox_(std::make_unique<Mailbox>()), scheduler_(std::make_unique<Scheduler>(clock_)) {
    if (current) throw Error("there is a world already");
    Registry::Complete();
    current = this;
    Get<Scenes>();
    Get<ComponentPhases>();
    Get<DelayedCalls>();
}

// The order matters: components hear of the quit while everything still exists, scene objects go
// before the services they may use, and services go in reverse order of creation. A service made
// by another's destructor is appended and so is caught by the same loop.
World::~World() {
    Get<ComponentPhases>().NotifyQuit();
    Get<Scenes>().DestroyEverything();
    scheduler_->StopAll();
    FreeDestroyed();
    while (!services_.empty()) {
        const std::unique_ptr<Service> last = std::move(services_.back());
        services_.pop_back();
        *std::find(bySlot_.begin(), bySlot_.end(), last.get()) = nullptr;
    }
    mailbox_.reset();
    current = nullptr;
    quitRequested = false;
}

void World::Step(double realSeconds) {
    if (std::exchange(stepping_, true)) throw Error("a frame cannot begin inside another");
    ComponentPhases& components = Get<ComponentPhases>();
    clock_.BeginFrame(realSeconds);

    Get<Scenes>().ApplyChanges();
    mailbox_->Deliver();
    Run(Phase::Messages);
    components.StartWaiting();
    RunFixedSteps();
    Run(Phase::Input);
    components.Run(ComponentPhases::Update);
    Get<DelayedCalls>().RunDue();
    scheduler_->ResumeDue(Scheduler::Moment::Update);
    for (const Phase phase : {Phase::Clips, Phase::Agents, Phase::Particles, Phase::Tweens}) Run(phase);
    // So that a panel which a tap has just opened is never drawn before its OnStart has filled it.
    components.StartWaiting();
    components.Run(ComponentPhases::LateUpdate);
    Run(Phase::Layout);
    Run(Phase::Draw);
    components.Run(ComponentPhases::Gui);
    Run(Phase::Present);
    scheduler_->ResumeDue(Scheduler::Moment::EndOfFrame);
    DestroyDoomed();
    FreeDestroyed();
    stepping_ = false;
}

void World::RunFixedSteps() {
    while (clock_.NextFixedStep()) {
        Get<ComponentPhases>().Run(ComponentPhases::FixedUpdate);
        Run(Phase::FixedStep);
        scheduler_->ResumeDue(Scheduler::Moment::FixedStep);
    }
}

// Services run in order of creation. As the size is read again on each turn, a service added
// during a phase still gets that phase.
void World::Run(Phase phase) {
    // By index, because a service may call for another.
    for (size_t i = 0; i < services_.size(); ++i) Guard([&] { services_[i]->OnPhase(phase); });
}

void World::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) != paused) Get<ComponentPhases>().NotifyPause(paused);
}

void World::RequestQuit() {
    quitRequested = true;
}

bool World::QuitRequested() {
    return quitRequested;
}

bool World::IsBusy() const {
    return std::any_of(services_.begin(), services_.end(), [](const auto& service) { return service->IsBusy(); });
}

// The count is shared by all worlds, so a type keeps its slot when one world ends and another
// begins.
size_t World::NewSlot() {
    static size_t count = 0;
    return count++;
}

Service& World::AddService(size_t slot, std::unique_ptr<Service> service) {
    // Slots follow the first use of a type, so the table can have gaps: slot 4 in a table of 2
    // grows it to 5 and leaves slots 2 and 3 null.
    if (slot >= bySlot_.size()) bySlot_.resize(slot + 1);
    if (bySlot_[slot]) throw Error("the world has such a service already");
    bySlot_[slot] = service.get();
    return *services_.emplace_back(std::move(service));
}

void World::DestroyLater(Ref<SceneNode> node, double delay) {
    // Due times are in game time: a delay of 1.5 at 12 gives 13.5. Without a delay the due time is
    // 0.
    doomed_.push_back({node, delay > 0 ? clock_.GameTime() + delay : 0});
}

void World::FreeLater(std::unique_ptr<Entity> entity) {
    destroyed_.push_back(std::move(entity));
}

void World::DestroyDoomed() {
    // By index, because OnDestroy may doom more.
    for (size_t i = 0; i < doomed_.size(); ++i) {
        if (!Clock::Reached(clock_.GameTime(), doomed_[i].due)) continue;
        // The node is moved out of the entry first, because OnDestroy may append to doomed_ and
        // move its entries in memory. The emptied entry is what the erase below looks for.
        Guard([node = std::exchange(doomed_[i].node, nullptr)] { DestroyImmediate(node); });
    }
    std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.node; });
}

// The list is swapped out before it is cleared, so what a destructor passes to FreeLater lands in
// a fresh list and is freed in the next round.
void World::FreeDestroyed() {
    // A destructor may let go of an asset that destroys its template.
    while (!destroyed_.empty()) std::exchange(destroyed_, {}).clear();
}

}  // namespace helvon
