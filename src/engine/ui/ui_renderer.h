#pragma once
#include <memory>

#include "engine/core/world.h"
#include "engine/ui/ui_mesh.h"

namespace ember {

/// Draws every canvas after the 3D view, in one pass of batched quads with its
/// own GLES 3 shader; it sets all the GL state it uses. Does nothing while no
/// GL context is current (headless runs), though layout and events still run.
class UiRenderer : public System {
 public:
  explicit UiRenderer(World& world);
  ~UiRenderer() override;
  static constexpr int kOrder = 2000;  // after the world's renderer (1000)
  int Order() const override { return kOrder; }
  void Render() override;
  void Shutdown() override;

  /// Builds this frame's geometry without drawing (tests, counts).
  const UiMesh& BuildMesh();
  /// Quads drawn by the last Render.
  size_t DrawnQuads() const { return drawnQuads_; }

 private:
  struct Gpu;
  std::unique_ptr<Gpu> gpu_;
  UiMesh mesh_;
  size_t drawnQuads_ = 0;
  bool failed_ = false;  // the shader did not build on this device
};

}  // namespace ember
