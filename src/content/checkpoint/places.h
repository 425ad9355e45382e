#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "content/forest/materials.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

/// The outbreak's places, built once for every level: the levels differ in who
/// stands where, not in the ground under them.
namespace ember::checkpoint {

struct OutbreakWorld {
  Ref<Object> root;                           // "ENV": sky, ground, woods, road and every place
  Ref<Object> bunker;                         // the cage at the end of the kill path, shown at the checkpoint levels
  Ref<Object> redZone;                        // the taped line the dead must not cross
  Ref<Object> desk;                           // the checkpoint's desk, where the tools lie
  std::vector<glm::vec3> killPath, savePath;  // from the examination spot
  forest::ForestMaterials materials;
  std::shared_ptr<Material> props;
};

OutbreakWorld BuildOutbreakWorld(World& world);

}  // namespace ember::checkpoint
