#pragma once
// Pieces of the renderer shared by its source files; nothing outside them.
#include <GLES3/gl3.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/gl_program.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"

namespace ember {

/// Swaying foliage leaves its bounds by up to this, metres.
inline constexpr float kSwayMargin = 1;

/// What each quality level spends.
struct QualityTier {
  int maxLights;         // point and spot lights per camera
  int shadowSize;        // texels a side; 0: no shadow
  float shadowDistance;  // metres from the camera that receive the sun's shadow
  int shadowTaps;        // 1 or 4 filtered lookups
  float drawDistance;    // fraction of the fog's end (or the far clip) drawn at all
};
inline constexpr std::array<QualityTier, RenderSettings::kQualityLevels> kQualityTiers{{
    {2, 0, 0, 1, 0.8f},
    {4, 1024, 35, 1, 1.0f},
    {8, 2048, 55, 4, 1.0f},
}};

enum Program {
  kLit,
  kUnlit,
  kWater,
  kFoliage,
  kCaster,
  kFoliageCaster,
  kOutline,
  kSky,
  // The lit kinds again, for what receives the sun's shadow, with 1 and with 4 lookups.
  kLitShadow1,
  kWaterShadow1,
  kFoliageShadow1,
  kLitShadow4,
  kWaterShadow4,
  kFoliageShadow4,
  kProgramCount
};

/// The compiled programs belong to the GL context rather than to one world's
/// renderer: a world that follows another on the same window compiles none
/// of them again. Compiling takes time, and a software rasteriser's compiler
/// keeps a little memory for every compile.
struct ProgramSet {
  uint64_t generation = 0;
  std::array<GlProgram, kProgramCount> programs;
  uint32_t failedPrograms = 0;  // a bit for each program that would not compile
};
/// The programs of the context of `generation`; a newer context starts a fresh
/// set, since the old one's programs went with it.
std::shared_ptr<ProgramSet> ContextPrograms(uint64_t generation);

struct Renderer::Gpu {
  explicit Gpu(std::shared_ptr<ProgramSet> set)
      : shared(std::move(set)), programs(shared->programs), failedPrograms(shared->failedPrograms) {}
  std::shared_ptr<ProgramSet> shared;
  std::array<GlProgram, kProgramCount>& programs;
  GLuint shadowTexture = 0, shadowFramebuffer = 0;
  int shadowSize = 0;
  GLuint emptyVao = 0;  // the sky's triangle has no attributes
  uint64_t generation = 0;
  /// On a software rasteriser, handing over work every so many triangles lets
  /// its threads fill pixels while the next draws are still being set up. On a
  /// tiling GPU (phones) a flush mid-frame would cost dearly, so 0 there.
  long flushEvery = 0;
  long sinceFlush = 0;
  uint32_t& failedPrograms;
};

/// One mesh to draw in a camera pass.
struct DrawItem {
  const Mesh::GpuState* gpu;
  glm::mat4 model;
  const Material* material;
  MeshRenderer* renderer;  // null for a static batch
  float distance;          // from the camera to the bounds' centre, metres
  int program;
  bool receiveShadows;
  long triangles;
  bool big;        // drawn after the rest of its list
  float nearest;   // from the camera to the nearest point of the bounds, metres
  uint8_t lights;  // which of the view's point and spot lights reach the bounds, a bit each
};

enum DrawListIndex { kOpaque, kTransparent, kOverlayOpaque, kOverlayTransparent, kListCount };

/// Everything one camera's pass works out before drawing.
struct Renderer::View {
  Camera* camera = nullptr;
  RenderSettings* settings = nullptr;
  const QualityTier* tier = nullptr;
  glm::ivec4 rect{0};  // GL pixels: lower-left x, y, width, height
  glm::mat4 view{1}, projection{1}, viewProj{1};
  glm::vec3 position{0}, forward{0, 0, 1};
  Frustum frustum;
  float drawDistance = 0;
  std::array<std::vector<DrawItem>, kListCount> lists;
  std::vector<DrawItem> outlined;
  // lights, packed for the shaders
  int lightCount = 0;
  std::array<glm::vec4, 8> lightPos{}, lightColor{}, lightDir{};
  std::array<glm::vec4, 8> lightReach{};  // a sphere round all each light reaches: centre, radius
  glm::vec3 sunDir{0, 1, 0}, sunColor{0}, moonDir{0, 1, 0}, moonColor{0};
  bool sunOn = false, moonOn = false;
  bool shadowOn = false;
  glm::mat4 shadowMatrix{1};
  float shadowTexel = 0, shadowStrength = 1;
  std::array<int, kProgramCount> programFrame{};   // which programs have this view's uniforms
  std::array<int, kProgramCount> programLights{};  // the light bits each program was last given, plus one
};

int ProgramFor(const Material& material);
/// Compiles one of the programs into `gpu`, leaving it in use; throws what GlProgram throws.
void BuildProgram(Renderer::Gpu& gpu, int index);
/// The program that also looks up the sun's shadow, with `taps` lookups;
/// `program` itself for a kind that is not lit.
int ShadowedProgram(int program, int taps);

}  // namespace ember
