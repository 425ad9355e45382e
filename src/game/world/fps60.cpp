/*
 * Writes the device's target frame rate in Awake on mobile platforms.
 */
#include "game/world/fps60.h"

#include "engine/device/device.h"

void FPS60::Awake() {
  auto& device = GetWorld().Get<ember::Device>();
  if (IsMobile(device.Platform())) device.targetFrameRate = 300;
}
