/*
 * Builds the rabbit, the chicken and the wolf as lists of jointed pieces, and the meat as one
 * mesh. Each piece is put together in a Model around its own joint at the origin, finished into a
 * mesh, and listed with its joint path and the joint's offset in its parent. Parents come before
 * their children in each list. Mirrored parts loop over a side of -1 and 1, where -1 is the L
 * joint at negative x.
 */
#include "content/models/animals.h"

#include "content/models/model.h"
#include "content/models/shapes.h"
#include "content/palette.h"

namespace ember::models {
namespace {

const Color kRabbitFur = Rgb(0x8a7560);
const Color kRabbitBelly = Rgb(0xcdbb9c);
const Color kRabbitTail = Rgb(0xf2eee6);
const Color kEarInside = Rgb(0xd99a96);
const Color kEye = Rgb(0x141110);
const Color kFeather = Rgb(0xefeadf);
const Color kFeatherShade = Rgb(0xcfc6b4);
const Color kComb = Rgb(0xc8281e);
const Color kBeak = Rgb(0xe3a231);
const Color kWolfFur = Rgb(0x6d6b68);
const Color kWolfBack = Rgb(0x45423f);
const Color kWolfBelly = Rgb(0xb3aea5);
const Color kWolfEye = Rgb(0xe8b040);
const Color kNose = Rgb(0x1a1816);
const Color kMeat = Rgb(0xb8383c);
const Color kFat = Rgb(0xeed7c2);
const Color kBone = Rgb(0xede4d0);

/// Turns a piece built upward along +y to point along +z, then tips it by `pitch` degrees.
glm::vec3 Forward(float pitch = 0) { return {90 + pitch, 0, 0}; }
// Half a turn about x: a piece built upward then hangs below its joint, which is where a leg must
// swing from.
glm::vec3 Down() { return {180, 0, 0}; }

MeshData Eyes(float spread, float y, float z, float r, const Color& c) {
  Model m;
  for (float side : {-1.0f, 1.0f}) m.Add(Icosphere(r, 0, c), {side * spread, y, z});
  return m.Finish(0);
}

}  // namespace

std::vector<AnimalPiece> RabbitPieces() {
  std::vector<AnimalPiece> pieces;
  {  // A round back end that tapers to the shoulders: the outline reads as a rabbit at once.
    Model m;
    MeshData back = Icosphere(0.13f, 1, kRabbitFur);
    // Painted before Add, so the height is in the sphere's own space: -0.07 of a 0.13 radius, not
    // yet scaled or moved.
    PaintBelow(back, -0.07f, kRabbitBelly);
    m.Add(back, {0, 0, -0.04f}, {}, {1, 0.95f, 1.15f});
    MeshData chest = Icosphere(0.09f, 1, kRabbitFur);
    PaintBelow(chest, -0.04f, kRabbitBelly);
    m.Add(chest, {0, 0.02f, 0.1f});
    pieces.push_back({"Body", {0, 0.17f, 0}, m.Finish(0.05f, 101)});
  }
  {
    Model m;
    m.Add(Icosphere(0.075f, 1, kRabbitFur), {0, 0, 0.03f}, {}, {0.9f, 0.9f, 1.15f});
    m.Add(Icosphere(0.022f, 0, kEarInside), {0, -0.01f, 0.115f});
    m.Add(Eyes(0.05f, 0.02f, 0.07f, 0.016f, kEye));
    pieces.push_back({"Body/Head", {0, 0.08f, 0.14f}, m.Finish(0.05f, 102)});
  }
  // The pink lining sits 0.009 forward of the ear. By the radii the ear's front is at 0.028 * 0.45
  // = 0.0126 and the lining's at 0.009 + 0.017 * 0.3 = 0.0141, so it just shows in front and stays
  // hidden from behind.
  for (float side : {-1.0f, 1.0f}) {
    Model m;
    m.Add(Capsule(0.028f, 0.17f, 6, kRabbitFur), {0, 0, 0}, {0, 0, 0}, {1, 1, 0.45f});
    m.Add(Capsule(0.017f, 0.13f, 5, kEarInside), {0, 0.02f, 0.009f}, {0, 0, 0}, {1, 1, 0.3f});
    pieces.push_back({side < 0 ? "Body/Head/EarL" : "Body/Head/EarR", {side * 0.03f, 0.05f, 0.0f}, m.Finish(0.04f)});
  }
  // The joint lies at the very end of the back, -0.04 - 0.13 * 1.15 = -0.19. The lambda is called
  // on the spot to build the mesh inside the initializer.
  pieces.push_back({"Body/Tail", {0, 0.03f, -0.19f}, [] {
                      Model m;
                      m.Add(Icosphere(0.045f, 0, kRabbitTail));
                      return m.Finish(0.03f);
                    }()});
  // The heights are tied together: the body joint at 0.17 and the leg joint at -0.04 leave 0.13 to
  // the ground, which is the front leg's length. Change one and the feet leave y = 0.
  for (float side : {-1.0f, 1.0f}) {
    Model front;
    front.Add(Cylinder(0.018f, 0.016f, 0.13f, 5, kRabbitBelly), {0, 0, 0}, Down());
    front.Add(Box({0.03f, 0.02f, 0.05f}, kRabbitBelly, 0.005f), {0, -0.13f, 0.015f});
    pieces.push_back({side < 0 ? "Body/LegFL" : "Body/LegFR", {side * 0.045f, -0.04f, 0.11f}, front.Finish(0.04f)});
    Model hind;
    hind.Add(Icosphere(0.06f, 0, kRabbitFur), {0, -0.02f, 0}, {}, {0.7f, 1, 1.2f});
    hind.Add(Box({0.035f, 0.025f, 0.12f}, kRabbitBelly, 0.008f), {0, -0.11f, 0.03f});
    pieces.push_back({side < 0 ? "Body/LegBL" : "Body/LegBR", {side * 0.08f, -0.04f, -0.07f}, hind.Finish(0.04f)});
  }
  return pieces;
}

std::vector<AnimalPiece> ChickenPieces() {
  std::vector<AnimalPiece> pieces;
  {  // A plump body with a tail that fans up and back.
    Model m;
    MeshData body = Icosphere(0.13f, 1, kFeather);
    PaintBelow(body, -0.08f, kFeatherShade);
    m.Add(body, {0, 0, 0}, {}, {0.85f, 0.9f, 1.15f});
    // The middle feather (i = 0) is light and has no sideways tilt; its neighbours are shaded and
    // tilt 14 degrees either way. The -35 about x leans all three tips backward.
    for (int i = -1; i <= 1; ++i)
      m.Add(Cone(0.05f, 0.16f, 4, i == 0 ? kFeather : kFeatherShade), {i * 0.03f, 0.04f, -0.11f}, {-35, 0, i * 14.0f},
            {1, 1, 0.5f});
    pieces.push_back({"Body", {0, 0.25f, 0}, m.Finish(0.06f, 201)});
  }
  {
    Model m;
    // The neck's top end is buried in the head ball, so no gap opens between them.
    m.Add(Cylinder(0.04f, 0.03f, 0.09f, 6, kFeather), {0, -0.06f, -0.01f}, {15, 0, 0});
    m.Add(Icosphere(0.05f, 1, kFeather), {0, 0.02f, 0});
    // Starts at z = 0.04, inside the head's 0.05 radius, which hides the base of the cone.
    m.Add(Cone(0.02f, 0.05f, 4, kBeak), {0, 0.015f, 0.04f}, Forward());
    m.Add(Box({0.012f, 0.045f, 0.06f}, kComb, 0.004f), {0, 0.07f, 0.0f});
    m.Add(Icosphere(0.014f, 0, kComb), {0, -0.02f, 0.045f}, {}, {0.8f, 1.4f, 0.8f});
    m.Add(Eyes(0.04f, 0.03f, 0.025f, 0.01f, kEye));
    pieces.push_back({"Body/Head", {0, 0.1f, 0.11f}, m.Finish(0.05f, 202)});
  }
  for (float side : {-1.0f, 1.0f}) {
    Model wing;
    wing.Add(Icosphere(0.08f, 0, kFeatherShade), {0, -0.01f, -0.02f}, {}, {0.35f, 0.75f, 1.25f});
    // The joint is just inside the body's flank (0.13 * 0.85 = 0.11), so a raised wing stays
    // attached.
    pieces.push_back({side < 0 ? "Body/WingL" : "Body/WingR", {side * 0.1f, 0.01f, 0}, wing.Finish(0.05f)});
    Model leg;
    leg.Add(Cylinder(0.012f, 0.01f, 0.15f, 4, kBeak), {0, 0, 0}, Down());
    // The toes share one centre and differ only in yaw. They sit at -0.148, level with the lower
    // end of the 0.15 leg.
    for (float toe : {-30.0f, 0.0f, 30.0f})
      leg.Add(Box({0.008f, 0.006f, 0.05f}, kBeak), {0, -0.148f, 0.018f}, {0, toe, 0});
    pieces.push_back({side < 0 ? "Body/LegL" : "Body/LegR", {side * 0.045f, -0.09f, 0}, leg.Finish(0.02f)});
  }
  return pieces;
}

std::vector<AnimalPiece> WolfPieces() {
  std::vector<AnimalPiece> pieces;
  {  // A long body with a deep chest and a dark saddle.
    Model m;
    MeshData barrel = Icosphere(0.2f, 1, kWolfFur);
    PaintBelow(barrel, -0.1f, kWolfBelly);
    // Roughened after painting, so the belly line is chosen on the even sphere.
    Jitter(barrel, 0.015f, 8, 301);
    // Stretched to twice its length, the barrel runs from z = -0.45 to 0.35. It reaches into the
    // chest in front and past the tail joint at -0.42 behind.
    m.Add(barrel, {0, 0, -0.05f}, {}, {0.85f, 0.85f, 2.0f});
    MeshData chest = Icosphere(0.19f, 1, kWolfFur);
    PaintBelow(chest, -0.06f, kWolfBelly);
    m.Add(chest, {0, 0.02f, 0.28f}, {}, {0.95f, 1.05f, 1});
    m.Add(Icosphere(0.12f, 0, kWolfBack), {0, 0.11f, -0.05f}, {}, {0.9f, 0.4f, 2.3f});
    pieces.push_back({"Body", {0, 0.58f, 0}, m.Finish(0.06f, 302)});
  }
  {  // A wedge head with a long muzzle and upright ears.
    Model m;
    m.Add(Icosphere(0.12f, 1, kWolfFur), {0, 0, 0}, {}, {1, 0.9f, 1});
    m.Add(Box({0.11f, 0.08f, 0.2f}, kWolfFur, 0.02f), {0, -0.02f, 0.15f});
    m.Add(Box({0.04f, 0.035f, 0.03f}, kNose, 0.008f), {0, 0.01f, 0.255f});
    m.Add(Eyes(0.055f, 0.035f, 0.085f, 0.018f, kWolfEye));
    // The minus on the roll makes each ear lean outward: a negative turn about z tips +y toward
    // +x, the side where side = 1 stands.
    for (float side : {-1.0f, 1.0f})
      m.Add(Cone(0.045f, 0.11f, 4, kWolfBack), {side * 0.06f, 0.08f, -0.03f}, {-10, 0, -side * 14});
    pieces.push_back({"Body/Head", {0, 0.12f, 0.48f}, m.Finish(0.05f, 303)});
  }
  // The box is 0.18 long and centred at z = 0.09, so its back end lies on the hinge and a turn
  // about x opens the mouth. Closed, it overlaps the muzzle slightly.
  pieces.push_back({"Body/Head/Jaw", {0, -0.06f, 0.04f}, [] {
                      Model m;
                      m.Add(Box({0.09f, 0.035f, 0.18f}, kWolfBelly, 0.012f), {0, -0.01f, 0.09f});
                      return m.Finish(0.04f);
                    }()});
  pieces.push_back({"Body/Tail", {0, 0.06f, -0.42f}, [] {
                      Model m;
                      MeshData tail = Cylinder(0.07f, 0.02f, 0.45f, 6, kWolfFur);
                      // Measured along the tail from its root, because the paint goes on before
                      // the turn. The -140 degrees then point the tail back and down.
                      PaintBelow(tail, 0.08f, kWolfBack);
                      m.Add(tail, {0, 0, 0}, {-140, 0, 0}, {1, 1, 0.8f});
                      return m.Finish(0.05f);
                    }()});
  struct Leg {
    const char* joint;
    glm::vec3 pivot;
  };
  // Pivots are relative to the body joint at 0.58. A front leg starts at 0.58 - 0.08 = 0.5, and
  // its paw is centred 0.5 below that, on the ground.
  const Leg legs[] = {{"Body/LegFL", {-0.1f, -0.08f, 0.3f}},
                      {"Body/LegFR", {0.1f, -0.08f, 0.3f}},
                      {"Body/LegBL", {-0.1f, -0.06f, -0.36f}},
                      {"Body/LegBR", {0.1f, -0.06f, -0.36f}}};
  for (const Leg& l : legs) {
    // The sign of z decides the leg's shape, so a hind pivot must stay behind the body's origin.
    const bool hind = l.pivot.z < 0;
    Model m;
    m.Add(Cylinder(hind ? 0.065f : 0.05f, 0.035f, 0.28f, 6, kWolfFur), {0, 0, 0}, Down());
    // Starts 0.02 inside the upper leg, which is 0.28 long, to hide the joint. On a hind leg it
    // begins 0.03 further back and slants forward by about 0.04 (0.24 * sin 10), giving the bend
    // of a hock above the paw.
    m.Add(Cylinder(0.035f, 0.028f, 0.24f, 5, kWolfFur), {0, -0.26f, hind ? -0.03f : 0},
          {180 + (hind ? -10.0f : 0), 0, 0});
    m.Add(Box({0.06f, 0.04f, 0.09f}, kWolfBelly, 0.01f), {0, -0.5f, 0.02f});
    pieces.push_back({l.joint, l.pivot, m.Finish(0.05f)});
  }
  return pieces;
}

MeshData RawMeatModel() {
  Model m;
  MeshData flesh = Icosphere(0.11f, 1, kMeat);
  Jitter(flesh, 0.015f, 9, 401);
  m.Add(flesh, {0, 0.06f, 0}, {}, {1.2f, 0.7f, 0.9f});
  m.Add(Icosphere(0.06f, 0, kFat), {0.07f, 0.07f, 0.02f}, {}, {1, 0.6f, 1});
  // The turn about z lays the bone along -x, from -0.08 inside the flesh to -0.24, where the knob
  // caps it.
  m.Add(Cylinder(0.02f, 0.018f, 0.16f, 5, kBone), {-0.08f, 0.06f, 0}, {0, 0, 90});
  m.Add(Icosphere(0.03f, 0, kBone), {-0.24f, 0.06f, 0});
  return m.Finish(0.05f, 402);
}

}  // namespace ember::models
