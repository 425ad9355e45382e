#include <gtest/gtest.h>

#include <vector>

#include "content/forest/forest_world.h"
#include "engine/physics/collider.h"
#include "game/world/ai.h"
#include "support/test_world.h"

namespace ember::forest {
namespace {

class Wounds : public Ai {
 public:
  std::vector<int> hits;
  void SetDamage(int amount) override { hits.push_back(amount); }
};

// The crafted traps around the camp snap at an animal that steps on one and
// bite it once with the blade's damage; the player walks over them unharmed.
TEST(CampTraps, ATrapBitesTheAnimalThatStepsOnItOnce) {
  struct Case {
    const char* tag;
    AIType kind;
    std::vector<int> hits;
  };
  const Case cases[] = {
      {"Enemy", AIType::Rabbit, {50}},
      {"Enemy", AIType::Wolf, {60}},
      {"Player", AIType::Rabbit, {}},
  };
  for (const Case& c : cases) {
    test::TestWorld t;
    BuildForestScene(t.world());
    t.Frames(1);
    Object* env = t->Find("ENV (Clone)");
    ASSERT_NE(env, nullptr);
    Object* traps = env->FindChild("Camp/Traps");  // hidden until crafted
    ASSERT_NE(traps, nullptr);
    ASSERT_FALSE(traps->Children().empty());
    traps->SetActive(true);  // as the HUD restore does once they are crafted
    t.Frames(2);
    Object& animal = t->CreateObject("Animal");
    animal.tag = c.tag;
    animal.transform.SetPosition(traps->Children()[0]->transform.Position() + glm::vec3(0, 0.3f, 0));
    animal.AddComponent<BoxCollider>().size = glm::vec3(0.5f);
    auto& wounds = animal.AddComponent<Wounds>();
    wounds.aiType = c.kind;
    t.Advance(3);
    EXPECT_EQ(wounds.hits, c.hits) << c.tag << " " << static_cast<int>(c.kind);
  }
}

}  // namespace
}  // namespace ember::forest
