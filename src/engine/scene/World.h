#pragma once

// The world owns the clock, the tasks, the scenes and the engine's services, and runs the frame. There is one at a
// time, on the main thread. It neither sleeps nor knows of a window: whoever owns it calls Step.
//
// A frame:  (1) scene changes, then the mailbox and Phase::Messages   (2) OnStart   (3) the fixed steps that are due
// (4) Phase::Input   (5) OnUpdate   (6) delayed calls, then waiting tasks   (7) Phase::Clips to Phase::Tweens
// (8) OnStart of what is new since (2), then OnLateUpdate   (9) Phase::Layout, Phase::Draw, OnGUI, Phase::Present
// (10) tasks that wait for the end of the frame   (11) deferred destruction.

#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/reflect/Ref.h"

namespace helvon {

class Mailbox;
class SceneNode;
class Scheduler;

// Where services take part in the frame.
enum class Phase { Messages, FixedStep, Input, Clips, Agents, Particles, Tweens, Layout, Draw, Present };

// Something of which a world has one. It is made at the first World::Get, and goes after all scene objects, the
// last made first. Services take the place of singletons, so that nothing outlives its world.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    virtual void OnPhase(Phase) {}
    // Whether another thread is at work on something that a coming frame will receive. A stepped run waits for it.
    virtual bool IsBusy() const { return false; }
};

class World {
public:
    static World& Current();
    static bool Exists();

    explicit World(Clock::Mode mode);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Runs one frame, that many seconds after the one before.
    void Step(double realSeconds);

    // Tells the components, if it is a change. Frames go on for as long as Step is called.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }

    // Any thread and any signal handler may ask. The owner ends the world after the frame; its destructor runs
    // OnApplicationQuit and destroys everything. Whatever blocks the main thread watches this flag.
    static void RequestQuit();
    static bool QuitRequested();

    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

    Clock& GetClock() { return clock_; }
    Mailbox& GetMailbox() { return *mailbox_; }
    Scheduler& Tasks() { return *scheduler_; }
    bool IsBusy() const;

    template <std::derived_from<Service> T>
    T& Get() {
        T* service = Find<T>();
        return service ? *service : Add<T>();
    }
    // Null when the world has none yet.
    template <std::derived_from<Service> T>
    T* Find() const {
        return SlotOf<T>() < bySlot_.size() ? static_cast<T*>(bySlot_[SlotOf<T>()]) : nullptr;
    }
    // For a service that takes arguments; reach it with Find.
    template <std::derived_from<Service> T, class... Args>
    T& Add(Args&&... arguments) {
        return static_cast<T&>(AddService(SlotOf<T>(), std::make_unique<T>(std::forward<Args>(arguments)...)));
    }

    void DestroyLater(Ref<SceneNode> node, double delay);
    void FreeLater(std::unique_ptr<Entity> entity);

private:
    struct Doomed {
        Ref<SceneNode> node;
        double due;
    };

    static size_t NewSlot();
    template <class T>
    static size_t SlotOf() {
        static const size_t slot = NewSlot();
        return slot;
    }

    Service& AddService(size_t slot, std::unique_ptr<Service> service);
    void Run(Phase phase);
    void RunFixedSteps();
    void DestroyDoomed();
    void FreeDestroyed();

    Clock clock_;
    RandomSource random_;  // Its own, so that its draws follow its seed and no other world's.
    std::unique_ptr<Mailbox> mailbox_;
    std::unique_ptr<Scheduler> scheduler_;
    std::vector<std::unique_ptr<Service>> services_;
    std::vector<Service*> bySlot_;
    std::vector<Doomed> doomed_;
    std::vector<std::unique_ptr<Entity>> destroyed_;
    int targetFrameRate_ = 30;
    bool paused_ = false;
    bool stepping_ = false;
};

}  // namespace helvon
