#include "game/gameplay/save_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"

namespace {

using ember::Log;
using ember::PrefValue;

enum class Kind { Int, Float, Text };

struct Rule {
  const char* key;
  Kind kind;
  double low, high;  // the reachable values, for numbers
};

// Stored counts never come near these tops; coins may go into debt in the
// level modes, and the level after the last is -1.
constexpr std::array kRules = {
    Rule{"Woods", Kind::Int, 0, 100000},
    Rule{"Iron", Kind::Int, 0, 100000},
    Rule{"Flesh", Kind::Int, 0, 100000},
    Rule{"CraftingWood", Kind::Int, 0, 100000},
    Rule{"CraftingMetal", Kind::Int, 0, 100000},
    Rule{"Day", Kind::Int, 0, 100000},
    Rule{"Coins", Kind::Int, -1e6, 1e9},
    Rule{"CurrentLevel", Kind::Int, -1, 1e9},
    Rule{"Sound", Kind::Float, 0, 1},
    Rule{"Music", Kind::Float, 0, 1},
    Rule{"BagStacks", Kind::Text, 0, 0},
    Rule{"BagOrder", Kind::Text, 0, 0},
    Rule{"PlayerName", Kind::Text, 0, 0},
};

// No other whole number the game keeps is below zero or comes near a billion:
// one that does cannot have come from play, and adding to it could overflow.
constexpr double kLargestWhole = 1e9;

Kind KindOf(const PrefValue& value) {
  if (std::holds_alternative<int>(value)) return Kind::Int;
  if (std::holds_alternative<float>(value)) return Kind::Float;
  return Kind::Text;
}

const char* Name(Kind kind) { return kind == Kind::Int ? "a whole number" : kind == Kind::Float ? "a number" : "text"; }

}  // namespace

void CheckSave(ember::Prefs& store) {
  const auto values = store.Values();  // a copy: mending changes the map
  for (const auto& [key, value] : values) {
    const Rule* rule = nullptr;
    for (const Rule& r : kRules)
      if (key == r.key) rule = &r;
    if (rule && KindOf(value) != rule->kind) {
      Log::Warning("the save held {} as {} instead of {}; it is dropped and its default serves", key,
                   Name(KindOf(value)), Name(rule->kind));
      store.DeleteKey(key);
      continue;
    }
    const double low = rule ? rule->low : 0, high = rule ? rule->high : kLargestWhole;
    if (const int* i = std::get_if<int>(&value)) {
      const int mended = static_cast<int>(std::clamp<double>(*i, low, high));
      if (mended == *i) continue;
      Log::Warning("the save held {} = {}, which play cannot reach; using {}", key, *i, mended);
      store.SetInt(key, mended);
    } else if (const float* f = std::get_if<float>(&value); f && rule) {
      const float mended = std::isfinite(*f) ? static_cast<float>(std::clamp<double>(*f, low, high)) : 0.0f;
      if (mended == *f) continue;
      Log::Warning("the save held {} = {}, which play cannot reach; using {}", key, *f, mended);
      store.SetFloat(key, mended);
    }
  }
}
