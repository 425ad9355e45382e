#pragma once
#include "engine/render/color.h"

/// The one palette of the forest: every model and the ground take their
/// colours from here, so the whole place reads as one picture.
namespace ember::palette {

/// A colour darkened (below 1) or brightened, its alpha kept.
inline Color Shade(const Color& c, float f) { return {glm::vec3(c) * f, c.a}; }

// Foliage, dark to light.
inline const Color kPineDark = Rgb(0x1f3b2c);
inline const Color kPine = Rgb(0x2c5237);
inline const Color kPineLight = Rgb(0x3d6a40);
inline const Color kLeaf = Rgb(0x4f7a3a);
inline const Color kLeafLight = Rgb(0x6f9445);
inline const Color kLeafAutumn = Rgb(0xb0772e);
inline const Color kMoss = Rgb(0x5d7a3a);
inline const Color kFern = Rgb(0x4a7d3c);

// Ground.
inline const Color kGrass = Rgb(0x56753a);
inline const Color kGrassDry = Rgb(0x7d8546);
inline const Color kGrassDark = Rgb(0x3e5a30);
inline const Color kEarth = Rgb(0x7a5b3c);
inline const Color kPath = Rgb(0x8f7150);
inline const Color kSand = Rgb(0xc2ac7e);
inline const Color kSandWet = Rgb(0x9b8662);
inline const Color kMud = Rgb(0x5a4632);

// Wood.
inline const Color kBark = Rgb(0x5a3e2b);
inline const Color kBarkDark = Rgb(0x3f2b1f);
inline const Color kBirchBark = Rgb(0xd8d2c2);
inline const Color kBirchMark = Rgb(0x2e2a26);
inline const Color kWood = Rgb(0x9a6e45);
inline const Color kWoodLight = Rgb(0xbf9462);
inline const Color kWoodCut = Rgb(0xd9b27c);
inline const Color kDeadWood = Rgb(0x7d7064);

// Stone.
inline const Color kStone = Rgb(0x80827f);
inline const Color kStoneDark = Rgb(0x5c5f5e);
inline const Color kStoneLight = Rgb(0xa3a39b);
inline const Color kSoot = Rgb(0x2a2522);

// Fire and light.
inline const Color kEmber = Rgb(0xff7a1f);
inline const Color kEmberDeep = Rgb(0xd9431a);
inline const Color kFlame = Rgb(0xffc04a);
inline const Color kFireLight = Rgb(0xffa050);
inline const Color kLanternGlass = Rgb(0xffd98a);

// Cloth, metal, paper.
inline const Color kCanvas = Rgb(0x8a7a52);
inline const Color kCanvasDark = Rgb(0x6b5d3e);
inline const Color kCloth = Rgb(0x7a3b2e);
inline const Color kIron = Rgb(0x3d3f42);
inline const Color kPaper = Rgb(0xe6dcc0);
inline const Color kRope = Rgb(0xb49a6a);
inline const Color kMushroomCap = Rgb(0xb8402e);
inline const Color kMushroomStem = Rgb(0xe8dfcc);

// Sky and water.
inline const Color kSkyDay = Rgb(0x8fb4d6);
inline const Color kSkyHorizon = Rgb(0xe8c9a0);
inline const Color kNight = Rgb(0x1a2438);
inline const Color kNightDeep = Rgb(0x0b1120);
inline const Color kMoonLight = Rgb(0x9fb3d9);
inline const Color kSunLight = Rgb(0xffe2b0);
inline const Color kWater = Rgb(0x5b93ad);
inline const Color kWaterDeep = Rgb(0x2f5f78);
inline const Color kFog = Rgb(0xa9b4b8);

}  // namespace ember::palette
