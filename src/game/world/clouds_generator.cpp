#include "game/world/clouds_generator.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"

void CloudsGenerator::Start() {
  ember::Random& random = GetWorld().random;
  const int width = HeightMap->Width(), height = HeightMap->Height();
  const float spanX = EndPos.x - StartPos.x, spanZ = EndPos.z - StartPos.z;
  count_ = 0;
  for (float z = StartPos.z; z < EndPos.z;) {
    z += random.Range(Density * 0.5f, Density * 1.5f);
    for (float x = StartPos.x; x < EndPos.x;) {
      x += random.Range(Density / 5, Density * 5);
      // The last row and column may land past the far edge (and a start off
      // the origin shifts every point), so reads are kept inside the map.
      const int column = std::clamp(static_cast<int>(x * width / spanX), 0, width - 1);
      const int row = std::clamp(static_cast<int>(z * height / spanZ), 0, height - 1);
      const ember::Color pixel = HeightMap->GetPixel(column, row);
      if (pixel.g < 0.75f) continue;
      const std::string& chosen = Prefabs[random.Range(0, int(Prefabs.size()))];
      ember::Object& cloud = GetWorld().Instantiate(chosen);
      cloud.transform.SetPositionAndRotation({x, 150, z}, glm::quat(1, 0, 0, 0));
      cloud.transform.SetLocalScale({200 * pixel.b, 10, 200 * pixel.b});
      cloud.SetParent(&Owner(), true);
      ++count_;
    }
  }
  ember::Log::Info("CloudsGenerator: {} clouds", count_);
}

void CloudsGenerator::Update() { GetTransform().Translate({0, 0, -kDrift * GetWorld().time.deltaTime}); }
