/*
 * Puts a light on its world's renderer list when enabled and takes it off when disabled.
 */
#include "engine/render/light.h"

#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace ember {

void Light::OnEnable() { GetWorld().Get<Renderer>().Add(*this); }

void Light::OnDisable() {
  if (auto* renderer = GetWorld().FindSystem<Renderer>()) renderer->Remove(*this);
}

}  // namespace ember
