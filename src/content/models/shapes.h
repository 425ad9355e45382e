#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "engine/render/color.h"
#include "engine/render/mesh.h"

/// Closed low-poly solids. Each builder returns an indexed mesh whose faces
/// share corners (so a deformation keeps it closed); `Model::Finish` flattens.
/// Every face winds clockwise seen from outside.
namespace ember::models {

/// Centred on the origin; `bevel` (metres) cuts every edge and corner.
MeshData Box(const glm::vec3& size, const Color& color, float bevel = 0);
/// Base centred on the origin, rising along +y. A top radius of 0 is a cone.
MeshData Cylinder(float radiusBottom, float radiusTop, float height, int sides, const Color& color);
MeshData Cone(float radius, float height, int sides, const Color& color);
/// Centred on the origin; 0 subdivisions give 20 faces, 1 give 80.
MeshData Icosphere(float radius, int subdivisions, const Color& color);
/// An open ring (a washer, a band, a rim): bottom at y = 0, rising along +y.
MeshData Tube(float innerRadius, float outerRadius, float height, int sides, const Color& color);
/// Upright, bottom at y = 0, `height` end to end.
MeshData Capsule(float radius, float height, int sides, const Color& color);
/// A profile of (radius, y) points from bottom to top, revolved about +y.
/// Ends with a radius above 0 are capped.
MeshData Lathe(const std::vector<glm::vec2>& profile, int sides, const Color& color);
/// A convex outline in the xy plane, pushed `depth` along z (centred).
MeshData Extrude(const std::vector<glm::vec2>& outline, float depth, const Color& color);

/// Appends a triangle of existing corners, in the order whose face points along `outward`.
void AddFace(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c, const glm::vec3& outward);
uint32_t AddCorner(MeshData& mesh, const glm::vec3& position, const Color& color);

}  // namespace ember::models
