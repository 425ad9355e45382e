#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>
#include <memory>

#include "content/forest/forest_world.h"
#include "content/forest/sky.h"
#include "content/player/hand_items.h"
#include "content/player/player_rig.h"
#include "content/sound/catalogue.h"
#include "engine/animation/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "game/gameplay/attacks_functions.h"
#include "game/gameplay/player_data.h"
#include "support/picture_window.h"
#include "support/test_world.h"

namespace ember::player {
namespace {

/// The player at the camp with one item in hand, drawn into a hidden window. Skips without GL.
class HandPictures : public test::PictureFixture {
 protected:
  void SetUp() override {
    PictureFixture::SetUp();
    if (IsSkipped()) return;
    RegisterSounds(t->resources);
    forest::BuildForestScene(t.world());
    const forest::Landmarks& l = forest::DefaultPlan().landmarks;
    rig = BuildPlayerRig(t.world(), l.campCenter + glm::vec3(2.5f, 0, -3.5f), 20);
    t.Frames(3);
  }
  /// Shows one item and lets its raise play out.
  void Hold(Object& item) {
    for (const Ref<Object>& o : rig.hands->AllItemsInHands) o->SetActive(false);
    item.SetActive(true);
    t.Advance(1.2f, 0.05f);
  }

  PlayerRig rig;
};

// Pictures of everything the player holds; run by hand with
// --gtest_also_run_disabled_tests --gtest_filter=*HandPictures*, into EMBER_PICTURES or here.
TEST_F(HandPictures, DISABLED_SavesEachItemInHand) {
  const std::filesystem::path folder = test::PicturesFolder();
  forest::SetSkyTime(t.world(), forest::SkyTime::Afternoon);
  for (const Ref<Object>& item : rig.hands->AllItemsInHands) {
    Hold(*item);
    const std::string path = (folder / ("hand_" + item->Name() + ".png")).string();
    ASSERT_TRUE(t->Get<Renderer>().SaveScreenshot(path));
    std::printf("%s\n", path.c_str());
  }
  // The torch at night, lighting what is ahead.
  forest::SetSkyTime(t.world(), forest::SkyTime::Night);
  Hold(*rig.hands->HandWithFlashLight);
  ASSERT_TRUE(t->Get<Renderer>().SaveScreenshot((folder / "hand_torch_night.png").string()));
  forest::SetSkyTime(t.world(), forest::SkyTime::Afternoon);
  // A shot's flash at the muzzle and its streak into the woods.
  for (int gun : {1, 3}) {
    Object& held = *rig.hands->Guns[gun];
    Hold(held);
    AttacksFunctions& attacks = *held.GetComponent<AttacksFunctions>();
    attacks.Muzzle->Restart();
    Object& trail = t->Instantiate(kShotTrail);
    const glm::vec3 from = attacks.firePoint->transform.Position();
    const glm::vec3 ahead = rig.camera->GetTransform().Forward();
    for (int i = 0; i <= 3; ++i) {
      trail.transform.SetPosition(from + ahead * (4.0f * i));
      t.Frames(1, 0.01f);
    }
    const std::string path = (folder / fmt::format("hand_Gun{}_shot.png", gun)).string();
    ASSERT_TRUE(t->Get<Renderer>().SaveScreenshot(path));
    t->Destroy(trail);
  }
}

}  // namespace
}  // namespace ember::player
