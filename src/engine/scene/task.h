#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace tallygrid {

// A pause in a task: it is over in the first later frame in which `IsOver` holds.
struct Wait {
    std::function<bool()> IsOver;

    static Wait NextFrame();
    static Wait Seconds(float seconds);
    // Whatever the time scale.
    static Wait RealSeconds(float seconds);
    static Wait Until(std::function<bool()> condition);
};

// Steps that wait across frames, written as a coroutine that awaits a `Wait` or another task and started with
// `Component::StartTask`. Take parameters by value, and do not write one as a capturing lambda: both the
// caller's values and the lambda are gone after the first wait. A lambda inside a `co_await` expression
// captures by reference, since GCC 12 destroys its copies twice.
class [[nodiscard]] Task {
public:
    struct promise_type {
        std::function<bool()> IsReady;
        std::exception_ptr Failure;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }

        std::suspend_always await_transform(const Wait& wait) {
            IsReady = wait.IsOver;
            return {};
        }
        auto await_transform(Task&& inner) {
            struct Awaiter {
                Task& Inner;
                promise_type& Outer;

                bool await_ready() { return !Inner.Advance(); }
                void await_suspend(std::coroutine_handle<>) {
                    Outer.IsReady = [&inner = Inner] { return !inner.Advance(); };
                }
                void await_resume() {}
            };
            return Awaiter{inner, *this};
        }
    };

    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task();

    // Runs on to the next wait, when the current one is over. False once the task has ended. Passes on what
    // the task throws.
    bool Advance();

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

}  // namespace tallygrid
