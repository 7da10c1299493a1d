#pragma once

// Step functions. A Task does nothing until it is started (Component::StartTask) or awaited by another task; then
// it runs at once, up to its first wait.
//
//     Task Door::Open() {
//         co_await Seconds(kPause);
//         co_await Swing();
//         co_await Until([this] { return playerPassed_; });
//     }
//
// Take parameters by value and do not make a capturing lambda a coroutine: what they refer to is gone after the
// first wait. An exception passes to the awaiting task; one that nobody catches is logged and ends the task. A task
// that is stopped while it runs goes on to its next co_await and ends there. Main thread only.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace helvon {

// What a task waits for. Made by the functions below it.
struct Wait {
    enum class Kind { Frame, GameTime, RealTime, Condition, FixedStep, EndOfFrame };

    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame() {
    return {Wait::Kind::Frame};
}
// However short the time, the task resumes no sooner than in the next frame.
inline Wait Seconds(double seconds) {
    return {Wait::Kind::GameTime, seconds};
}
inline Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealTime, seconds};
}
// Does not wait at all if the condition holds already; otherwise asks it once a frame.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}
inline Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

class Clock;

// One started task with the tasks that it awaits.
struct TaskChain {
    const Clock* clock = nullptr;
    std::function<std::string()> where;
    std::coroutine_handle<> root;  // Empty once the task has ended.
    std::coroutine_handle<> leaf;
    Wait wait;
    int64_t waitFrame = 0;
    double due = 0;
    bool running = false;
    bool stopped = false;

    void Suspend(std::coroutine_handle<> waiter, Wait what);
    void Stop();
};

// Names a started task. Dropping the handle does not stop the task; awaiting it waits for the task's end.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(const std::shared_ptr<TaskChain>& chain) : chain_(chain) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<TaskChain> chain_;
};

template <class Result>
class TaskOf;

namespace detail {

struct TaskPromiseBase {
    TaskChain* chain = nullptr;
    std::coroutine_handle<> awaiter;
    std::exception_ptr error;

    struct WaitAwaiter {
        TaskChain* chain;
        Wait wait;

        bool await_ready() const { return !chain->stopped && wait.condition && wait.condition() && !chain->stopped; }
        void await_suspend(std::coroutine_handle<> waiter) { chain->Suspend(waiter, std::move(wait)); }
        void await_resume() const {}
    };

    // Passes control to another task of the chain, unless the chain has been stopped.
    struct Transfer {
        TaskChain* chain;
        std::coroutine_handle<> next;

        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept {
            return next && !chain->stopped ? next : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    template <class Result>
    struct TaskAwaiter : Transfer {
        TaskOf<Result> task;

        Result await_resume() { return task.TakeResult(); }
    };

    std::suspend_always initial_suspend() const { return {}; }
    Transfer final_suspend() const noexcept { return {chain, awaiter}; }
    void unhandled_exception() { error = std::current_exception(); }

    WaitAwaiter await_transform(Wait wait) const { return {chain, std::move(wait)}; }
    WaitAwaiter await_transform(const TaskHandle& other) const {
        return {chain, Until([other] { return !other.IsRunning(); })};
    }
};

template <class Result>
struct TaskResult : TaskPromiseBase {
    std::optional<Result> result;

    void return_value(Result value) { result = std::move(value); }
    Result Take() { return std::move(*result); }
};

template <>
struct TaskResult<void> : TaskPromiseBase {
    void return_void() const {}
    void Take() const {}
};

}  // namespace detail

// A step function that gives a result to the task that awaits it.
template <class Result>
class [[nodiscard]] TaskOf {
public:
    struct promise_type : detail::TaskResult<Result> {
        using detail::TaskPromiseBase::await_transform;

        TaskOf get_return_object() { return TaskOf(Coroutine::from_promise(*this)); }

        template <class Inner>
        detail::TaskPromiseBase::TaskAwaiter<Inner> await_transform(TaskOf<Inner> inner) {
            inner.coroutine_.promise().chain = this->chain;
            inner.coroutine_.promise().awaiter = Coroutine::from_promise(*this);
            return {{this->chain, inner.coroutine_}, std::move(inner)};
        }
    };

    TaskOf(TaskOf&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    TaskOf& operator=(TaskOf&&) = delete;
    ~TaskOf() {
        if (coroutine_) coroutine_.destroy();
    }

private:
    template <class>
    friend class TaskOf;
    friend struct detail::TaskPromiseBase;
    friend class Scheduler;

    using Coroutine = std::coroutine_handle<promise_type>;

    explicit TaskOf(Coroutine coroutine) : coroutine_(coroutine) {}

    Result TakeResult() {
        if (coroutine_.promise().error) std::rethrow_exception(coroutine_.promise().error);
        return coroutine_.promise().Take();
    }

    Coroutine coroutine_;
};

using Task = TaskOf<void>;

}  // namespace helvon
