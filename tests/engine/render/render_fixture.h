#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/window.h"
#include "support/picture_window.h"
#include "support/test_world.h"

namespace ember::test {

/// A hidden window, a world drawing into it, and small scene pieces. Drawing
/// tests skip when no GL context can be made.
class RenderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    window = test::OpenHiddenWindow(windowSize, why);
    if (!window) GTEST_SKIP() << why;
    renderer().SetWindow(window.get());
    settings().ambientColor = Rgb(0x303030);
    settings().fog = false;
  }

  Renderer& renderer() { return t->Get<Renderer>(); }
  RenderSettings& settings() { return t->Get<RenderSettings>(); }

  MeshRenderer& AddMesh(const std::string& name, MeshData data, const glm::vec3& position,
                        std::shared_ptr<Material> material = nullptr) {
    Object& o = t->CreateObject(name);
    o.transform.SetPosition(position);
    auto& r = o.AddComponent<MeshRenderer>();
    r.mesh = std::make_shared<Mesh>(std::move(data), name);
    r.material = material ? material : std::make_shared<Material>();
    return r;
  }
  MeshRenderer& AddBox(const std::string& name, const glm::vec3& position, const Color& color,
                       const glm::vec3& size = glm::vec3(1)) {
    return AddMesh(name, shapes::Box(size, color), position);
  }
  /// A sun whose light arrives from `towardsSun`.
  Light& AddSun(const glm::vec3& towardsSun, float intensity = 1, bool shadows = true) {
    Object& o = t->CreateObject("Sun");
    o.transform.LookAt(-towardsSun);
    auto& light = o.AddComponent<Light>();
    light.type = Light::Type::Directional;
    light.intensity = intensity;
    light.shadows = shadows;
    settings().sun = light;
    return light;
  }
  Camera& AddCamera(const glm::vec3& position, const glm::vec3& lookAt, int size = 96) {
    Object& o = t->CreateObject("Camera");
    o.transform.SetPosition(position);
    o.transform.LookAt(lookAt);
    auto& camera = o.AddComponent<Camera>();
    camera.clear = Camera::Clear::Color;
    camera.clearColor = Rgb(0x000000);
    camera.target = std::make_shared<RenderTexture>(size, size);
    return camera;
  }
  /// Draws one frame and reads the camera's picture back.
  std::shared_ptr<Texture> Draw(Camera& camera) {
    t.Frames(1);
    return camera.target->ReadBack();
  }
  /// The colour where a world point lands in the camera's picture.
  static Color At(const Texture& picture, const Camera& camera, const glm::vec3& point) {
    const glm::vec3 s = camera.WorldToScreenPoint(point);
    return picture.GetPixel(static_cast<int>(s.x), picture.Height() - 1 - static_cast<int>(s.y));
  }
  static float Luma(const Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

  glm::ivec2 windowSize{96, 96};
  std::unique_ptr<Window> window;  // declared first, so the world goes before its context
  TestWorld t;
};

}  // namespace ember::test
