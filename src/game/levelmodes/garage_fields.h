#pragma once
#include <memory>

#include "engine/core/ref.h"

namespace ember {
class AudioClip;
class Object;
}  // namespace ember

/// Fields of GameManager used by the garage levels only.
struct GarageFields {
  ember::Ref<ember::Object> ExitBtn;          // leaves the docked view of the photo upload
  std::shared_ptr<ember::AudioClip> Capture;  // the camera's shutter
};
