#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace ember {

/// What a suspended routine is waiting for.
struct RoutineWait {
  enum class Kind { None, GameSeconds, RealSeconds, Condition, Routine };
  Kind kind = Kind::None;
  double until = 0;         // game or real seconds, by kind
  int64_t afterFrame = -1;  // never resumes in the frame it suspended
  std::function<bool()> condition;
  uint64_t routine = 0;  // id of the routine waited for
};

/// A timed sequence owned by a component; written as a C++20 coroutine.
/// Take arguments by value: the routine outlives the caller's frame.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  /// Hands the coroutine frame to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

/// Names a running routine; awaiting it waits until it has ended.
struct RoutineId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(RoutineId, RoutineId) = default;

  bool await_ready() const noexcept { return value == 0; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {RoutineWait::Kind::Routine, 0, -1, {}, value};
  }
  void await_resume() const noexcept {}
};

namespace detail {
/// Set by the scheduler before each resume so awaiters know the clocks.
struct RoutineClock {
  static inline double gameTime = 0;
  static inline double realTime = 0;
  static inline int64_t frame = 0;
};
}  // namespace detail

/// Waits this many seconds of game time; 0 waits for the next frame.
struct Seconds {
  double seconds;
  explicit Seconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {
        RoutineWait::Kind::GameSeconds, detail::RoutineClock::gameTime + seconds, detail::RoutineClock::frame, {}, 0};
  }
  void await_resume() const noexcept {}
};

/// Waits this many seconds of real time, ignoring the time scale.
struct RealSeconds {
  double seconds;
  explicit RealSeconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {
        RoutineWait::Kind::RealSeconds, detail::RoutineClock::realTime + seconds, detail::RoutineClock::frame, {}, 0};
  }
  void await_resume() const noexcept {}
};

/// Waits for the next frame.
struct NextFrame : Seconds {
  NextFrame() : Seconds(0) {}
};

/// Waits until the condition holds, checked once a frame.
struct WaitUntil {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h) {
    h.promise().wait = {RoutineWait::Kind::Condition, 0, detail::RoutineClock::frame, std::move(condition), 0};
  }
  void await_resume() const noexcept {}
};

}  // namespace ember
