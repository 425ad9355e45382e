/*
 * Creates the materials of the forest and sets their shading kind, shadow, fog and glow values.
 * Nothing is cached, so each call makes a fresh set; sharing depends on the caller keeping one
 * ForestMaterials and passing its pointers on.
 */
#include "content/forest/materials.h"

#include "content/palette.h"

namespace ember::forest {
namespace {

std::shared_ptr<Material> Make(const char* name, Material::Kind kind) {
  auto m = std::make_shared<Material>();
  m->name = name;
  m->kind = kind;
  return m;
}

}  // namespace

ForestMaterials MakeForestMaterials() {
  ForestMaterials m;
  m.ground = Make("Ground", Material::Kind::Lit);
  m.ground->castShadows = false;
  m.solid = Make("Solid", Material::Kind::Lit);
  m.undergrowth = Make("Undergrowth", Material::Kind::Foliage);
  m.undergrowth->castShadows = false;
  m.undergrowth->SetFloat("sway", 0.05f);
  m.water = Make("Water", Material::Kind::Water);
  m.water->blend = Material::Blend::Transparent;
  // The alpha of 0.82 lets a little of what lies under the water show through, which needs the
  // transparent blend set above.
  m.water->color = glm::vec4(glm::vec3(palette::kWater), 0.82f);
  m.water->castShadows = false;
  m.sky = Make("Sky", Material::Kind::Sky);
  m.sky->castShadows = false;
  m.sky->receiveFog = false;
  // 1 is full day, 0 night; the day cycle drives it.
  m.sky->SetFloat("day", 1);
  m.sky->SetFloat("cloudCover", 0.35f);
  m.sky->SetFloat("sunSize", 3.0f);
  m.embers = Make("Embers", Material::Kind::Unlit);
  m.embers->emission = palette::Shade(palette::kEmber, 0.8f);
  m.embers->castShadows = false;
  // Keeps the default castShadows, as solid does; the other five turn it off.
  m.lanternGlass = Make("LanternGlass", Material::Kind::Unlit);
  m.lanternGlass->emission = palette::Shade(palette::kLanternGlass, 0.6f);
  return m;
}

}  // namespace ember::forest
