/*
 * Reuses the most recently freed slot first, and changes its generation on release so older
 * handles stop resolving.
 */
#include "engine/core/handle.h"

namespace ember {

HandleTable& HandleTable::Get() {
  static HandleTable table;
  return table;
}

Handle HandleTable::Acquire(void* target) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  slots_[index].target = target;
  return {index, slots_[index].generation};
}

void HandleTable::Release(Handle handle) {
  // A stale or repeated release ends here, so no index enters free_ twice.
  if (Resolve(handle) == nullptr) return;
  Slot& slot = slots_[handle.index];
  slot.target = nullptr;
  // Zero means an unset handle, so a wrapped counter skips it.
  if (++slot.generation == 0) slot.generation = 1;
  free_.push_back(handle.index);
}

}  // namespace ember
