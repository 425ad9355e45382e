#pragma once
#include <string_view>

#include "content/forest/plan.h"

namespace ember::forest {

/// How a kind is drawn and whether it blocks.
struct KindInfo {
  std::string_view model;
  std::string_view farModel;  // empty: not drawn from afar
  enum class Tier { Tree, Undergrowth } tier;
  enum class Solid { None, Trunk, Stone } solid;
  float radius;  // collider, metres at scale 1
  float height;
};

const KindInfo& Info(Kind kind);

}  // namespace ember::forest
