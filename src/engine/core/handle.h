#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ember {

/// A slot in the process-wide handle table. The generation changes when the
/// slot's owner dies, so a stale handle never reaches a new owner.
struct Handle {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 means "never set"
  friend bool operator==(Handle, Handle) = default;
};

/// Hands out handles to objects and components and tells whether they still live.
class HandleTable {
 public:
  static HandleTable& Get();

  Handle Acquire(void* target);
  void Release(Handle handle);
  void* Resolve(Handle handle) const {
    if (handle.generation == 0 || handle.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[handle.index];
    return slot.generation == handle.generation ? slot.target : nullptr;
  }
  size_t LiveCount() const { return slots_.size() - free_.size(); }

 private:
  struct Slot {
    void* target = nullptr;
    uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

}  // namespace ember
