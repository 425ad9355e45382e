/*
 * Maps layer names to indices 0..31 and back through one table, in which an empty string marks a
 * slot without a name.
 */
#include "engine/core/layers.h"

namespace ember::Layers {
namespace {
constexpr std::array<std::string_view, 32> kNames = {
    "Default", "TransparentFX", "Ignore Raycast", "",         "Water", "UI", "", "",
    "Ground",  "Player",        "Interactable",   "Creature", "Hand"};
}

int FromName(std::string_view name) {
  // An empty name gives -1, though slot 3 would match it.
  for (size_t i = 0; i < kNames.size(); ++i)
    if (!name.empty() && kNames[i] == name) return static_cast<int>(i);
  return -1;
}

std::string_view Name(int layer) { return layer >= 0 && layer < 32 ? kNames[static_cast<size_t>(layer)] : ""; }

}  // namespace ember::Layers
