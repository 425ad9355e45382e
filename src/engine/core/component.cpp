/*
 * Gives each component a handle for its lifetime and passes enabling, routines and delayed calls
 * on to the world. GetWorld goes through the owner, so those calls need an attached component;
 * Path copes without one.
 */
#include "engine/core/component.h"

#include "engine/core/world.h"

namespace ember {

Component::Component() { handle_ = HandleTable::Get().Acquire(this); }

Component::~Component() { HandleTable::Get().Release(handle_); }

std::string Component::Path() const { return owner_ ? owner_->Path() : std::string("<detached component>"); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Stored before the world is told, so the world sees the new value; setting the same value again
  // never reaches it.
  enabled_ = enabled;
  GetWorld().ComponentEnabledChanged(*this);
}

void Component::Update() { MarkIdle(kUpdateStep); }
void Component::FixedUpdate() { MarkIdle(kFixedStep); }
void Component::LateUpdate() { MarkIdle(kLateStep); }

void Component::OnTriggerStay(Collider&) { MarkIdle(kTriggerStayStep); }

void Component::MarkIdle(uint8_t step) {
  // Steps add up as bits: idle in Update and LateUpdate gives 2 | 4 = 6.
  idle_ |= step;
  GetWorld().ComponentIdle(*this);
}

RoutineId Component::StartRoutine(Routine routine) { return GetWorld().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { GetWorld().StopRoutine(id); }
void Component::StopAllRoutines() { GetWorld().StopRoutines(*this); }

void Component::Schedule(std::string key, std::function<void()> call, float delay, float rate) {
  GetWorld().ScheduleCall(*this, std::move(key), std::move(call), delay, rate);
}
void Component::Cancel(const std::string& key) { GetWorld().CancelCalls(*this, key); }
bool Component::Pending(const std::string& key) const { return GetWorld().CallPending(*this, key); }

}  // namespace ember
