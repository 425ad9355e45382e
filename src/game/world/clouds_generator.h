#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/texture.h"

/// Lays a field of clouds at 150 m from a height map (green: whether there is
/// a cloud, blue: how large), then lets the whole field drift along -z.
class CloudsGenerator : public ember::Component {
 public:
  float Density = 2;                 // metres, base spacing
  std::vector<std::string> Prefabs;  // cloud templates
  glm::vec3 StartPos{0, 0, 0};
  glm::vec3 EndPos{100, 0, 100};
  std::shared_ptr<ember::Texture> HeightMap;
  static constexpr float kDrift = 100;  // metres per second

  void Start() override;
  void Update() override;
  int Count() const { return count_; }

 private:
  int count_ = 0;
};
