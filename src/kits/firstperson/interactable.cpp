#include "kits/firstperson/interactable.h"

#include "engine/render/mesh_renderer.h"

namespace ember::kits {

void Interactable::SetHighlighted(bool on) {
  if (highlighted_ == on) return;
  highlighted_ = on;
  for (MeshRenderer* r : Owner().GetComponentsInChildren<MeshRenderer>(true)) r->outline = on;
}

}  // namespace ember::kits
