#pragma once
#include <glm/glm.hpp>

#include "engine/render/color.h"
#include "engine/render/mesh.h"

namespace ember::models {

/// A placement of a part: moved, then turned by Euler degrees (z, x, y), scaled first.
glm::mat4 Pose(const glm::vec3& position, const glm::vec3& eulerDegrees = glm::vec3(0),
               const glm::vec3& scale = glm::vec3(1));

/// Builds a model from parts. Parts keep their shared corners until Finish,
/// which flattens every face and varies the face colours slightly, so that
/// flat shading reads as facets even on the shadow side.
class Model {
 public:
  /// Mirroring poses would turn the part inside out, so they throw.
  Model& Add(const MeshData& part, const glm::mat4& pose = glm::mat4(1));
  Model& Add(const MeshData& part, const glm::vec3& position, const glm::vec3& eulerDegrees = glm::vec3(0),
             const glm::vec3& scale = glm::vec3(1)) {
    return Add(part, Pose(position, eulerDegrees, scale));
  }
  MeshData Finish(float faceVariation = 0.05f, int seed = 0);

 private:
  MeshData mesh_;
};

/// Moves every shared corner by smooth noise of up to `amount` metres.
void Jitter(MeshData& mesh, float amount, float frequency, int seed);
/// Moves shared corners by `amount` x noise along their direction from the y axis.
void Bulge(MeshData& mesh, float amount, float frequency, int seed);
/// Paints corners below `y` (before Finish) with `color`.
void PaintBelow(MeshData& mesh, float y, const Color& color);
/// Blends corner colours from `bottom` to `top` over the mesh's height (before Finish).
void ShadeByHeight(MeshData& mesh, const Color& bottom, const Color& top);
/// Paints faces whose normal is within `minDot` of `direction` (after flattening).
void PaintFacing(MeshData& mesh, const glm::vec3& direction, float minDot, const Color& color);
/// Brightens or darkens each face by up to `variation` (after flattening).
void VaryFaces(MeshData& mesh, float variation, int seed);
/// The summed signed volume; positive when every face points outward.
float SignedVolume(const MeshData& mesh);

}  // namespace ember::models
