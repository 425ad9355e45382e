#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/models/model.h"
#include "content/player/hand_models.h"

namespace ember::player {
namespace {

// Every part faces outward (a part turned inside out shows its back faces in hand)
// and the models stay low-poly.
TEST(HandModels, AreClosedOutwardAndLowPoly) {
  std::vector<std::pair<std::string, std::function<MeshData()>>> all = {
      {"hand", [] { return HandModel(); }},
      {"fist", [] { return HandModel(false); }},
      {"logs", LogsModel},
      {"bag", BagModel},
      {"torch", TorchModel},
      {"lens", TorchLensModel},
      {"raw meat", [] { return MeatModel(false); }},
      {"cooked meat", [] { return MeatModel(true); }},
      {"rod", RodModel},
      {"hook", HookModel},
  };
  for (int i = 0; i < kAxeCount; ++i) all.push_back({"axe " + std::to_string(i), [i] { return AxeModel(i); }});
  for (int i = 0; i < kGunCount; ++i) all.push_back({"gun " + std::to_string(i), [i] { return GunModel(i); }});
  for (const auto& [name, build] : all) {
    SCOPED_TRACE(name);
    const MeshData mesh = build();
    EXPECT_GT(models::SignedVolume(mesh), 0);
    EXPECT_LT(mesh.indices.size() / 3, 1500u);
  }
}

}  // namespace
}  // namespace ember::player
