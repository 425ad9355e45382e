/*
 * Builds the people of the levels: each builder fills a HumanLook from a seed, has the model made
 * from it, places the root and gives it a capsule and a kinematic body. The looks use no random
 * numbers here, so the same seed picks the same colours and sizes every time. Sickness is painted
 * into the look itself, through skin, eyes and stains, while the dead also get a trigger for their
 * reach and a health bar.
 */
#include "content/checkpoint/people.h"

#include "content/models/human.h"
#include "content/widgets/widgets.h"
#include "engine/animation/animator.h"
#include "engine/core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace ember::checkpoint {
namespace {

const Color kShirts[] = {Rgb(0x4f6d8c), Rgb(0x8c4f4f), Rgb(0x6d8c4f), Rgb(0xc29a52),
                         Rgb(0x5a5a6e), Rgb(0x9a6e8c), Rgb(0x3f7a78), Rgb(0xb5b0a2)};
const Color kTrousers[] = {Rgb(0x3a3f4a), Rgb(0x4a3a2e), Rgb(0x2e3a4a), Rgb(0x5a5248)};
const Color kSkins[] = {Rgb(0xd9a27e), Rgb(0xb57f5a), Rgb(0xe8bf9e), Rgb(0x8a5a3c)};
const Color kHair[] = {Rgb(0x3b2a1e), Rgb(0x1e1a18), Rgb(0x7a5a32), Rgb(0x9a9088)};

template <size_t N>
const Color& Pick(const Color (&table)[N], int i) {
  // The remainder keeps any index inside the table, so callers can pass a seed times a factor
  // without checking it. The cast comes first, so a negative index also lands in range.
  return table[static_cast<size_t>(i) % N];
}

/// Grey-green, as if drained: how the sickness shows on the skin.
Color Sickly(const Color& skin, float amount) { return glm::mix(skin, Rgb(0x8a9a78), amount); }

// The capsule's centre is lifted by half the height because the root sits at the feet: a height of
// 1.8 puts it at 0.9. With gravity off, nothing here pulls the body down, so the root stays at the
// height it was given.
void AddBody(Object& root, float radius, float height, bool kinematic) {
  auto& capsule = root.AddComponent<CapsuleCollider>();
  capsule.radius = radius;
  capsule.height = height;
  capsule.center = {0, height / 2, 0};
  auto& body = root.AddComponent<Rigidbody>();
  body.isKinematic = kinematic;
  body.useGravity = false;
}

}  // namespace

// `safe` shares the caller's material, so a change to it shows on both. The others are copies,
// which lets them be tinted without touching the base.
PeopleMaterials MakePeopleMaterials(const std::shared_ptr<Material>& base) {
  PeopleMaterials m;
  m.safe = base;
  m.infected = std::make_shared<Material>(*base);
  m.infected->name = "Infected";
  m.infected->color = Rgb(0xb8c8a8);
  for (const Color& tint : {Rgb(0xffffff), Rgb(0xd8e0ff), Rgb(0xffe0d0), Rgb(0xe0ffd8)}) {
    auto cloth = std::make_shared<Material>(*base);
    cloth->name = "Cloth";
    cloth->color = tint;
    m.clothes.push_back(cloth);
  }
  return m;
}

Object& BuildCivilian(World& world, Object* parent, const std::string& name, Health health, int seed,
                      const glm::vec3& at, float yaw, const PeopleMaterials& materials, const std::string& rest) {
  models::HumanLook look;
  look.rest = rest;
  look.seed = seed;
  // Seed 7 gives a height of 1.72, a build of 1.04, shirt 22 % 8 = 6, and both long hair and a
  // skirt. The shirt's factor of 3 shares no divisor with the table's 8 entries, so eight seeds in
  // a row wear eight different shirts.
  look.height = 1.62f + 0.05f * static_cast<float>(seed % 5);
  look.build = 0.95f + 0.03f * static_cast<float>(seed % 4);
  look.shirt = Pick(kShirts, seed * 3 + 1);
  look.trousers = Pick(kTrousers, seed);
  look.skin = Pick(kSkins, seed / 2);
  look.hair = Pick(kHair, seed * 5 + 2);
  look.longHair = seed % 3 == 1;
  look.skirt = seed % 5 == 2;
  // Runs after the skin is picked, since it blends that colour. Infected shows red eyes and 3 to 5
  // stains; HalfInfected is paler in its signs, with a bandage and one stain; Healthy keeps the
  // plain look.
  if (health == Health::Infected) {
    look.skin = Sickly(look.skin, 0.55f);
    look.eyes = Rgb(0x8a1a14);
    look.bloodStains = 3 + seed % 3;
  } else if (health == Health::HalfInfected) {
    look.skin = Sickly(look.skin, 0.25f);
    look.bandage = true;
    look.bloodStains = 1;
  }
  Object& root = models::BuildHuman(world, parent, name, look, materials.safe);
  root.transform.SetPosition(at);
  root.transform.SetEulerAngles({0, yaw, 0});
  AddBody(root, 0.3f, look.height, true);
  return root;
}

Object& BuildSoldier(World& world, Object* parent, const std::string& name, int seed, const glm::vec3& at, float yaw,
                     const std::shared_ptr<Material>& material) {
  models::HumanLook look;
  // The offset, 40 here and 80 for the dead, keeps small seeds from giving the model the same look
  // seed across the three kinds.
  look.seed = 40 + seed;
  look.height = 1.8f;
  look.build = 1.1f;
  look.shirt = Rgb(0x5b6340);
  look.trousers = Rgb(0x4a5034);
  look.shoes = Rgb(0x1e1c18);
  look.skin = Pick(kSkins, seed);
  look.helmet = look.vest = look.rifle = true;
  look.rest = "Guard";
  Object& root = models::BuildHuman(world, parent, name, look, material);
  root.transform.SetPosition(at);
  root.transform.SetEulerAngles({0, yaw, 0});
  AddBody(root, 0.32f, look.height, true);
  return root;
}

Zombie BuildZombie(World& world, Object* parent, const std::string& name, int seed, const glm::vec3& at, float yaw,
                   const std::shared_ptr<Material>& material, const std::string& rest) {
  models::HumanLook look;
  look.rest = rest;
  look.seed = 80 + seed;
  look.height = 1.7f + 0.04f * static_cast<float>(seed % 4);
  look.skin = Sickly(Pick(kSkins, seed), 0.8f);
  look.shirt = glm::mix(Pick(kShirts, seed * 7), Rgb(0x3a342c), 0.5f);
  look.trousers = glm::mix(Pick(kTrousers, seed + 1), Rgb(0x2a2520), 0.4f);
  look.hair = Rgb(0x2a2420);
  look.eyes = Rgb(0xd8e060);
  look.bloodStains = 5;
  look.torn = look.shamble = true;
  Object& root = models::BuildHuman(world, parent, name, look, material);
  root.tag = "Enemy";
  root.transform.SetPosition(at);
  root.transform.SetEulerAngles({0, yaw, 0});
  AddBody(root, 0.34f, look.height, true);
  Zombie z;
  z.root = root;
  // A child of its own, so the reach can have a layer and a trigger apart from the solid capsule,
  // yet it carries the same tag as the root. The sphere sits 0.3 forward, so it extends 1.2 ahead
  // and 0.6 behind.
  Object& reach = world.CreateObject("Reach", &root);
  reach.layer = Layers::IgnoreRaycast;
  reach.tag = "Enemy";
  auto& zone = reach.AddComponent<SphereCollider>();
  zone.isTrigger = true;
  zone.radius = 0.9f;
  zone.center = {0, 1.0f, 0.3f};
  z.reach = reach;
  // Hung from the body's own height, so the bar clears the head of the tallest too: 1.82 + 0.35 =
  // 2.17.
  BarWidget bar = AddWorldBar(root, Rgb(0xc8281f), look.height + 0.35f);
  z.healthFill = bar.fill;
  z.healthBar = bar.root;
  return z;
}

}  // namespace ember::checkpoint
