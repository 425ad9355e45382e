/*
 * Holds the seven levels as one table, built whole on the first lookup and kept until the program
 * ends. A caller passes an index and gets a read-only reference into that table, so a lookup
 * copies no row. Rows are filled by position, in the order LevelRow declares its fields, and many
 * places are written as offsets from the shared place constants, so those move along when the
 * checkpoint, the hospital or the depot is moved.
 */
#include "content/checkpoint/levels.h"

#include <algorithm>

#include "content/checkpoint/outbreak_plan.h"

namespace ember::checkpoint {
namespace {

using namespace place;
using H = Health;

const char* const kSergeant = "SERGEANT";
const char* const kDoctor = "DOCTOR";
const char* const kRadio = "RADIO";

// The vector gets its full size first and each index is then assigned once. An eighth row needs
// kLevelCount raised first, or the write lands past the end; a raised count without a row leaves
// an entry with a null title. The empty braces hold the place of unused lists: drop one and the
// values after it shift to the wrong fields.
std::vector<LevelRow> MakeLevels() {
  const glm::vec2 post = kPost;
  std::vector<LevelRow> rows(kLevelCount);
  // The nearest of the dead stands at x 12, 42 m east of the player at x -30, and the others
  // follow at 6 m steps. Their offsets from kRoadZ stay within the 3.6 m half width, so they all
  // start on the tarmac.
  rows[0] = {"Outbreak",
             "The town has fallen. Hold the checkpoint and stop every one of the dead.",
             200,
             post + glm::vec2(0, -2.5f),
             90,
             post,
             180,
             {{kSergeant, "They are coming down the road from town. Hold the line!"},
              {kSergeant, "Aim for the ones in front. Do not let them reach the tape."},
              {kSergeant, "Keep shooting. The whole checkpoint is counting on you."}},
             {},
             {{12, kRoadZ - 1.5f, -90},
              {18, kRoadZ + 1.2f, -90},
              {24, kRoadZ - 0.5f, -90},
              {30, kRoadZ + 2.0f, -90},
              {36, kRoadZ - 2.2f, -90}},
             {},
             false,
             false,
             0,
             {}};
  // Queue and talks must agree: the healthy one comes first because the fourth line says to let
  // this one through. Arrows are told apart by index, so kExamSpot is listed twice, at 0 and at 3,
  // around the two desk spots.
  rows[1] = {"First Shift",
             "Learn the checkpoint: call, measure, scan and decide who goes through.",
             150,
             post,
             180,
             post,
             180,
             {{kSergeant, "Welcome to the checkpoint. Press the call button to bring the first one in."},
              {kSergeant, "Take the thermometer from the desk, then press Measure to check the temperature."},
              {kSergeant, "Now take the cloth scanner and sweep it over the clothes."},
              {kSergeant, "Clean. Press decide and let this one through."},
              {kSergeant, "Good work. From now on you decide who is taken away."},
              {kSergeant, "That is everyone for today. Well done, soldier."},
              {kSergeant, "Blood on the clothes means infection. Do not let that one through."}},
             {H::Healthy, H::Infected, H::HalfInfected},
             {},
             {},
             false,
             false,
             0,
             {kExamSpot, kDesk + glm::vec2(-0.4f, 0), kDesk + glm::vec2(0.4f, 0), kExamSpot}};
  rows[2] = {"The Queue",
             "Examine everyone in the queue. Let the healthy through, take the infected away.",
             200,
             post,
             180,
             post,
             180,
             {{kSergeant, "The queue is long today. Call them in one by one."},
              {kSergeant, "Watch for fever and stains on the clothes."},
              {kSergeant, "If you must, the rifle is on the rack."},
              {kSergeant, "Careful with the ones that look half gone."},
              {kSergeant, "Keep it moving."},
              {kSergeant, "The queue is clear. Good shift."}},
             {H::Healthy, H::Infected, H::Healthy, H::HalfInfected, H::Infected, H::Healthy},
             {},
             {},
             false,
             true,
             0,
             {}};
  // The player starts 4.5 m west of the first arrow. The last arrow works out as (75.5, -27.5), in
  // the depot's yard but off its centre.
  rows[3] = {"Supply Run",
             "Take the car through the town to the depot before time runs out.",
             250,
             glm::vec2(-21.5f, -32.2f),
             80,
             kDepot + glm::vec2(0, 3),
             0,
             {{kRadio, "The depot is cut off. Take the car and get through the town."},
              {kRadio, "Leave the car in the yard and get inside the shed."}},
             {},
             {{36, kRoadZ + 3.5f, 180}, {44, kRoadZ - 4.0f, 0}, {53, kRoadZ + 4.2f, 200}, {60, kRoadZ - 3.5f, 10}},
             {},
             true,
             false,
             2,
             {glm::vec2(-17, kRoadZ + 1.8f), kDepot, kDepot + glm::vec2(-2.5f, 6.5f)}};
  // No drive here, so `after` repeats `start`. The nearest of the dead is 16 m east.
  rows[4] = {"Clean Sweep",
             "Clear the town of the dead before time runs out. Do not let them touch you.",
             300,
             glm::vec2(14, kRoadZ),
             90,
             glm::vec2(14, kRoadZ),
             90,
             {{kRadio, "The town must be cleared. Take the rifle from the rack."},
              {kRadio, "Every one of them. Do not let them get close."}},
             {},
             {{30, kRoadZ + 5.0f, -90},
              {38, kRoadZ - 5.5f, -60},
              {45, kRoadZ + 1.5f, -90},
              {52, kRoadZ - 2.5f, -100},
              {58, kRoadZ + 5.0f, -120},
              {62, kRoadZ - 1.0f, -90}},
             {},
             false,
             true,
             3,
             {glm::vec2(17, kRoadZ + 2.5f)}};
  rows[5] = {"Field Hospital",
             "Bandage every wounded soldier in the field hospital.",
             200,
             kHospitalGate + glm::vec2(0, 2),
             0,
             kHospitalGate,
             0,
             {{kDoctor, "We are overrun with wounded. Take bandages from the cabinet and help them."},
              {kDoctor, "That is all of them. Thank you."}},
             {},
             {},
             {H::HalfInfected, H::Healthy, H::HalfInfected, H::Healthy, H::Healthy},
             false,
             false,
             0,
             {kHospital + glm::vec2(-4.4f, 5.4f)}};
  // Joins the hospital and the drive, so both `wounded` and `car` are set. The arrows follow the
  // order of the tasks: hospital, car, depot, then the spot beside it.
  rows[6] = {
      "Evacuation",
      "Treat the wounded, then drive to the depot before the dead close the road.",
      400,
      kHospitalGate + glm::vec2(0, 2),
      0,
      kDepot + glm::vec2(0, 3),
      0,
      {{kDoctor, "Patch them up quickly. We are moving out."},
       {kDoctor, "Done. Now get to the car on the road, and drive to the depot!"}},
      {},
      {{30, kRoadZ + 2.0f, -90}, {42, kRoadZ - 3.0f, -90}, {55, kRoadZ + 3.5f, -90}},
      {H::Healthy, H::HalfInfected, H::Healthy},
      true,
      false,
      3,
      {kHospital + glm::vec2(-4.4f, 5.4f), glm::vec2(9, kRoadZ + 1.8f), kDepot, kDepot + glm::vec2(-2.5f, 6.5f)}};
  return rows;
}

}  // namespace

const LevelRow& Level(int index) {
  static const std::vector<LevelRow> rows = MakeLevels();
  // An index out of range gives the nearest end rather than failing: -1 returns row 0 and 9
  // returns row 6.
  return rows[static_cast<size_t>(std::clamp(index, 0, kLevelCount - 1))];
}

}  // namespace ember::checkpoint
