#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/render/mesh.h"

namespace ember {
class Camera;
class RenderTexture;
class Texture;
}  // namespace ember

namespace ember::hud {

/// Takes the pictures of items from their models: each model alone before a
/// camera of its own, far below the world, drawn once. The shots of one size
/// draw in turn into one target, each read back as soon as it is drawn; then
/// the cameras switch off and the pictures go to whoever asked for them.
class PictureBooth : public Component {
 public:
  struct Shot {
    Ref<Camera> camera;
    std::vector<std::function<void(std::shared_ptr<Texture>)>> deliver;
    bool taken = false;
  };
  std::vector<Shot> shots;
  /// The shared target of each picture size, kept while a shot of it waits.
  std::map<int, std::shared_ptr<RenderTexture>> targets;
  /// Reads back the shot its camera has just drawn and hands the picture on.
  void Take(size_t shot);
  void LateUpdate() override;
};

/// A model to photograph, turned by `euler` degrees, framed to fill the picture.
struct ItemModel {
  std::string name;
  MeshData mesh;
  glm::vec3 euler{0};
};

/// Sets up the booth (once per scene) and one shot per model; returns the shots' indices.
PictureBooth& Booth(World& world);
size_t AddPicture(PictureBooth& booth, ItemModel model, int size = 256);
/// Hands the shot's picture to `use` once it is drawn.
void OnPicture(PictureBooth& booth, size_t shot, std::function<void(std::shared_ptr<Texture>)> use);

}  // namespace ember::hud
