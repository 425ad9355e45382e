#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace ember {

class Camera;
class Light;
class MeshRenderer;
class Window;
class StaticBatches;

/// What the last Render() drew, for tests and the bench.
struct RenderStats {
  int cameras = 0;
  int draws = 0;  // mesh draws in camera passes (a static batch counts once)
  long triangles = 0;
  int culled = 0;  // renderers and batches dropped by frustum or distance
  int shadowDraws = 0;
  int depthDraws = 0;  // of the depth pass before a many-lit view's shading
  long shadowTriangles = 0;
  int lights = 0;  // point and spot lights used by the last camera
  int staticBatches = 0;
  bool shadowMap = false;  // the sun's shadow was drawn this frame
};

/// Draws every enabled camera, in ascending depth, with the renderers, lights
/// and settings of the world. Without a window it draws nothing, but still
/// keeps the lists that Camera::Main and the screen size rely on.
///
/// Use: open a Window, `world.Get<Renderer>().SetWindow(&window)`, then each
/// loop `world.Frame(dt); window.Swap();`. Pictures for tests and autoplay:
/// SaveScreenshot() after the frame and before the swap, or a camera with a
/// RenderTexture target and ReadBack().
///
/// Static renderers are merged into chunks of ground per material (see
/// StaticBatches); the rest are drawn one by one. Each pass culls by the view's
/// frustum and by a draw distance: the fog's end (or the far clip), shortened
/// at quality 0.
///
/// Frame order: systems draw in ascending Order(). The renderer is kOrder; the
/// interface uses a higher order and draws over the picture. When Render()
/// returns, GL is left so: framebuffer 0 bound, viewport = the whole drawable,
/// scissor, depth test, stencil test and face culling off, depth writes on,
/// blending on with (SRC_ALPHA, ONE_MINUS_SRC_ALPHA) and FUNC_ADD, front faces
/// counter-clockwise (GL's default), colour writes on, program 0, vertex array 0,
/// texture unit 0 active with no texture bound. The application swaps the
/// window after the whole frame.
class Renderer : public System {
 public:
  static constexpr int kOrder = 1000;

  explicit Renderer(World& world);
  ~Renderer() override;
  int Order() const override { return kOrder; }
  void Render() override;
  void Shutdown() override;

  /// Draws into this window's context from now on; null goes back to headless.
  /// The window must outlive the renderer or be detached first.
  void SetWindow(Window* window);
  Window* GetWindow() const { return window_; }
  /// Pixels of the screen: the window's drawable, else the size set here (headless runs).
  glm::ivec2 ScreenSize() const;
  void SetScreenSize(glm::ivec2 size) { headlessSize_ = size; }

  /// Writes the default framebuffer (as drawn so far this frame, before the
  /// swap) to a PNG file. False, with an error logged, when it cannot.
  bool SaveScreenshot(const std::string& path);
  const RenderStats& Stats() const { return stats_; }
  /// Blocks until the GPU has finished what was asked of it (for timing).
  void WaitForGpu();

  // Components register themselves as they are enabled and disabled.
  void Add(MeshRenderer& renderer);
  void Remove(MeshRenderer& renderer);
  void Add(Camera& camera);
  void Remove(Camera& camera);
  void Add(Light& light);
  void Remove(Light& light);
  /// Enabled cameras, in the order they were enabled.
  const std::vector<Camera*>& Cameras() const { return cameras_; }
  /// The one active camera tagged "MainCamera", found without a walk over the
  /// scene; null when there is none or more than one.
  Camera* SoleMainCamera() const;
  /// Merges static renderers again, for one moved by hand after the build.
  void RebuildStatic(MeshRenderer& renderer);

  /// The renderer's GL objects and one camera pass's working set; internal.
  struct Gpu;
  struct View;

 private:
  bool EnsureGpu();
  void DropGpu();
  void DrawCamera(Camera& camera);
  void Gather(View& view);
  void DrawShadowMap(View& view);
  void DrawSky(View& view);
  void DrawDepth(View& view, int list);
  void DrawList(View& view, int list);
  void DrawOutlines(View& view);
  void RestoreState();

  Window* window_ = nullptr;
  glm::ivec2 headlessSize_{1280, 720};
  std::unique_ptr<Gpu> gpu_;
  std::unique_ptr<StaticBatches> batches_;
  std::vector<MeshRenderer*> dynamic_;  // drawn one by one
  std::vector<Camera*> cameras_;
  std::vector<Light*> lights_;
  RenderStats stats_;
  bool gpuFailed_ = false;
};

}  // namespace ember
