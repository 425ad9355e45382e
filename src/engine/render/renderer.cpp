/*
 * Draws a world through its cameras, in ascending depth, and keeps the lists of meshes, cameras
 * and lights that the passes work from. Mesh renderers go either to the static batches or to a
 * list drawn one by one. Render() first makes sure that the GL objects match the living context,
 * then updates the batches, clears the screen, draws each camera and puts GL back in a known
 * state. Programs belong to the context rather than to one renderer, so a later world finds them
 * ready.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/png.h"
#include "engine/render/renderer_internal.h"
#include "engine/render/shader_source.h"
#include "engine/render/static_batches.h"
#include "engine/render/window.h"

namespace ember {
namespace {

constexpr const char* kCasterFragment = R"(
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

struct ProgramRecipe {
  const char* name;
  const char* defines;
  const char* vertex;
  const char* fragment;
};

std::array<ProgramRecipe, kProgramCount> Recipes() {
  using namespace shaders;
  // The rows must follow the order of the program indices, because BuildProgram() picks a recipe
  // by index. The shadowed ones stand last, as EnsureGpu() builds only those below kLitShadow1.
  return {{
      {"lit", "#define LIT\n", kSurfaceVertex, kSurfaceFragment},
      {"unlit", "#define UNLIT\n", kSurfaceVertex, kSurfaceFragment},
      {"water", "#define WATER\n", kSurfaceVertex, kSurfaceFragment},
      {"foliage", "#define FOLIAGE\n", kSurfaceVertex, kSurfaceFragment},
      {"shadow caster", "#define SHADOW_CASTER\n", kSurfaceVertex, kCasterFragment},
      {"foliage shadow caster", "#define SHADOW_CASTER\n#define FOLIAGE\n", kSurfaceVertex, kCasterFragment},
      {"outline", "#define UNLIT\n#define OUTLINE\n", kSurfaceVertex, kSurfaceFragment},
      {"sky", "", kSkyVertex, kSkyFragment},
      {"lit shadowed", "#define LIT\n#define SHADOW_TAPS 1\n", kSurfaceVertex, kSurfaceFragment},
      {"water shadowed", "#define WATER\n#define SHADOW_TAPS 1\n", kSurfaceVertex, kSurfaceFragment},
      {"foliage shadowed", "#define FOLIAGE\n#define SHADOW_TAPS 1\n", kSurfaceVertex, kSurfaceFragment},
      {"lit softly shadowed", "#define LIT\n#define SHADOW_TAPS 4\n", kSurfaceVertex, kSurfaceFragment},
      {"water softly shadowed", "#define WATER\n#define SHADOW_TAPS 4\n", kSurfaceVertex, kSurfaceFragment},
      {"foliage softly shadowed", "#define FOLIAGE\n#define SHADOW_TAPS 4\n", kSurfaceVertex, kSurfaceFragment},
  }};
}

}  // namespace

int ProgramFor(const Material& material) {
  switch (material.kind) {
    case Material::Kind::Lit:
      return kLit;
    case Material::Kind::Unlit:
      return kUnlit;
    case Material::Kind::Water:
      return kWater;
    case Material::Kind::Foliage:
      return kFoliage;
    case Material::Kind::Sky:
      return kSky;
  }
  // Reached only by a value outside the enum, since each kind returns above.
  return kLit;
}

void BuildProgram(Renderer::Gpu& gpu, int index) {
  static const std::array<ProgramRecipe, kProgramCount> recipes = Recipes();
  const ProgramRecipe& recipe = recipes[index];
  gpu.programs[index] = GlProgram(recipe.name, recipe.defines, recipe.vertex, recipe.fragment);
  // glUniform1i writes to the program in use, so it has to be bound first. The values stay with
  // the program, so setting them once is enough: the surface texture on unit 0, the shadow map on
  // unit 1.
  glUseProgram(gpu.programs[index].Id());
  glUniform1i(gpu.programs[index][U::Texture], 0);
  glUniform1i(gpu.programs[index][U::ShadowMap], 1);
}

int ShadowedProgram(int program, int taps) {
  // One tap picks the hard variant and more pick the four-tap one: kLit with 4 gives kLitShadow4.
  // Programs without a shadowed variant, such as kUnlit, come back unchanged.
  const bool soft = taps > 1;
  switch (program) {
    case kLit:
      return soft ? kLitShadow4 : kLitShadow1;
    case kWater:
      return soft ? kWaterShadow4 : kWaterShadow1;
    case kFoliage:
      return soft ? kFoliageShadow4 : kFoliageShadow1;
    default:
      return program;
  }
}

Renderer::Renderer(World& world) : System(world), batches_(std::make_unique<StaticBatches>()) {}

Renderer::~Renderer() { DropGpu(); }

// The destructor may follow this; DropGpu() then finds nothing left and returns.
void Renderer::Shutdown() { DropGpu(); }

void Renderer::SetWindow(Window* window) {
  if (window == window_) return;
  DropGpu();
  window_ = window;
  // Another window gets a fresh try after a failed start; setting the same one again returns above
  // and does not.
  gpuFailed_ = false;
}

glm::ivec2 Renderer::ScreenSize() const { return window_ ? window_->DrawableSize() : headlessSize_; }

void Renderer::Add(MeshRenderer& r) {
  if (StaticBatches::Batchable(r)) {
    batches_->Add(r);
  } else if (std::find(dynamic_.begin(), dynamic_.end(), &r) == dynamic_.end()) {
    dynamic_.push_back(&r);
  }
}

void Renderer::Remove(MeshRenderer& r) {
  // Both places are cleared, because the renderer's public fields may have changed since Add()
  // chose between them.
  batches_->Remove(r);
  std::erase(dynamic_, &r);
}

void Renderer::RebuildStatic(MeshRenderer& r) {
  // Taking it out first lets Add() choose its place anew from its present state; a disabled
  // renderer stays out.
  Remove(r);
  if (r.IsActiveAndEnabled()) Add(r);
}

void Renderer::Add(Camera& c) {
  if (std::find(cameras_.begin(), cameras_.end(), &c) == cameras_.end()) cameras_.push_back(&c);
}
void Renderer::Remove(Camera& c) { std::erase(cameras_, &c); }

Camera* Renderer::SoleMainCamera() const {
  Camera* chosen = nullptr;
  int mains = 0;
  for (Camera* camera : cameras_)
    if (camera->IsActiveAndEnabled() && camera->Owner().CompareTag("MainCamera") && ++mains == 1) chosen = camera;
  // A second match raises the count to 2, so an ambiguous scene gives null rather than the first
  // camera found.
  return mains == 1 ? chosen : nullptr;
}

void Renderer::Add(Light& l) {
  if (std::find(lights_.begin(), lights_.end(), &l) == lights_.end()) lights_.push_back(&l);
}
void Renderer::Remove(Light& l) { std::erase(lights_, &l); }

bool Renderer::EnsureGpu() {
  if (!window_ || gpuFailed_ || !Window::ContextAlive()) return false;
  // The same generation means the same context, so the GL names are still valid.
  if (gpu_ && gpu_->generation == Window::ContextGeneration()) return true;
  DropGpu();
  try {
    // Built in a local and moved to gpu_ only at the end, so an exception midway leaves no
    // half-made state behind. Programs that an earlier renderer built in this context already have
    // an id and are skipped.
    auto gpu = std::make_unique<Gpu>(ContextPrograms(Window::ContextGeneration()));
    // The shadowed programs wait for the first thing in the sun: the first
    // picture (a splash, a menu) needs none of them.
    for (int i = 0; i < kLitShadow1; ++i)
      if (!gpu->programs[i].Id()) BuildProgram(*gpu, i);
    glUseProgram(0);
    glGenVertexArrays(1, &gpu->emptyVao);
    const char* device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // These names belong to Mesa's software rasterisers. The string is tested first because
    // glGetString may return null.
    if (device && (std::strstr(device, "llvmpipe") || std::strstr(device, "softpipe"))) gpu->flushEvery = 6000;
    gpu->generation = Window::ContextGeneration();
    gpu_ = std::move(gpu);
    batches_->Invalidate();
  } catch (const std::exception& error) {
    Log::Error("The renderer cannot start: {}", error.what());
    // Remembered so that Render() does not try, fail and log again every frame.
    gpuFailed_ = true;
    return false;
  }
  return true;
}

// GL names are deleted only in the living context that made them; in a newer one the same number
// could name another object.
void Renderer::DropGpu() {
  if (!gpu_) return;
  // The programs and the shadow map stay with the context, for the next world.
  if (gpu_->generation == Window::ContextGeneration() && Window::ContextAlive())
    glDeleteVertexArrays(1, &gpu_->emptyVao);
  gpu_.reset();
}

std::shared_ptr<ProgramSet> ContextPrograms(uint64_t generation) {
  // Never destroyed: at exit the context may be gone before it.
  static auto* current = new std::shared_ptr<ProgramSet>();
  // Renderers in the same context share one set, so each program is compiled once. After a context
  // change the old programs must forget their ids before a new set takes their place.
  if (!*current || (*current)->generation != generation) {
    if (*current)
      for (GlProgram& p : (*current)->programs) p.Forget();  // their context took them with it
    *current = std::make_shared<ProgramSet>();
    (*current)->generation = generation;
  }
  return *current;
}

void Renderer::Render() {
  if (!EnsureGpu()) return;
  const int staticBatches = static_cast<int>(batches_->Count());
  stats_ = {};
  batches_->Update();
  stats_.staticBatches = staticBatches;
  // A screen no camera covers shows black, not last frame's leftovers.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // glClear obeys the scissor and the write masks, so any of them left on from earlier drawing
  // would leave parts of the screen uncleared.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glStencilMask(0xff);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  // Sorting a copy keeps cameras_ in the order of enabling, and lets onDrawn enable a camera
  // without disturbing this loop. Equal depths keep that order: depths 1, 0, 1 draw the second
  // camera, then the first, then the third.
  std::vector<Camera*> order = cameras_;
  std::stable_sort(order.begin(), order.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  for (Camera* camera : order) {
    DrawCamera(*camera);
    if (camera->onDrawn) camera->onDrawn();
  }
  stats_.cameras = static_cast<int>(order.size());
  RestoreState();
}

void Renderer::RestoreState() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  const glm::ivec2 size = ScreenSize();
  glViewport(0, 0, size.x, size.y);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glFrontFace(GL_CCW);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glUseProgram(0);
  glBindVertexArray(0);
  // Unit 1 is emptied before unit 0 so that unit 0 is the one left active.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void Renderer::WaitForGpu() {
  if (window_ && Window::ContextAlive()) glFinish();
}

bool Renderer::SaveScreenshot(const std::string& path) {
  if (!window_ || !Window::ContextAlive()) {
    Log::Error("No screenshot {}: there is no window to read", path);
    return false;
  }
  const glm::ivec2 size = ScreenSize();
  // A window of no size still gives a picture of one pixel.
  Texture picture(std::max(size.x, 1), std::max(size.y, 1), "screenshot");
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL hands over the bottom row first, which is how Texture keeps its pixels, so WritePng() does
  // the turning. At four bytes a pixel, 1280 by 720 fills 3,686,400 bytes.
  glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.MutablePixels().data());
  for (glm::u8vec4& p : picture.MutablePixels()) p.a = 255;  // a picture, not a mask
  if (!WritePng(picture, path)) {
    Log::Error("Could not write the screenshot {}", path);
    return false;
  }
  return true;
}

}  // namespace ember
