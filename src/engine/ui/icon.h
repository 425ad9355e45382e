#pragma once
#include <cstdint>
#include <string_view>

namespace ember {

/// Glyphs of the icon font, by the code points its own character map gives
/// them (the glyph names are in the comments; a test checks each one).
enum class Icon : uint32_t {
  None = 0,
  Play = 0xF40A,          // play
  Pause = 0xF3E4,         // pause
  Home = 0xF2DC,          // home
  Settings = 0xF493,      // settings
  Close = 0xF156,         // close
  Check = 0xF12C,         // check
  Volume = 0xF57E,        // volume-high
  VolumeOff = 0xF581,     // volume-off
  Music = 0xF387,         // music-note
  MusicOff = 0xF38A,      // music-note-off
  Vibrate = 0xF566,       // vibrate
  Hand = 0xF2C7,          // hand-pointing-right
  Axe = 0xF29B,           // gavel
  Fire = 0xF238,          // fire
  Backpack = 0xF0D6,      // briefcase
  Bag = 0xF49A,           // shopping
  Heart = 0xF2D1,         // heart
  HeartBroken = 0xF2D4,   // heart-broken
  Food = 0xF25B,          // food-apple
  Meal = 0xF4A6,          // silverware-variant
  Craft = 0xF5B7,         // wrench
  Moon = 0xF594,          // weather-night
  Sun = 0xF5A8,           // white-balance-sunny
  Star = 0xF4CE,          // star
  StarOutline = 0xF4D2,   // star-outline
  Lock = 0xF33E,          // lock
  LockOpen = 0xF33F,      // lock-open
  Coins = 0xF178,         // coin
  Refresh = 0xF450,       // refresh
  Replay = 0xF459,        // replay
  ArrowUp = 0xF05D,       // arrow-up
  ArrowDown = 0xF045,     // arrow-down
  ArrowLeft = 0xF04D,     // arrow-left
  ArrowRight = 0xF054,    // arrow-right
  ChevronLeft = 0xF141,   // chevron-left
  ChevronRight = 0xF142,  // chevron-right
  Menu = 0xF35C,          // menu
  Info = 0xF2FD,          // information-outline
  Help = 0xF2D6,          // help
  Exit = 0xF206,          // exit-to-app
  Cart = 0xF110,          // cart
  Trophy = 0xF538,        // trophy
  Gift = 0xF2A1,          // gift
  Video = 0xF567,         // video
  Plus = 0xF415,          // plus
  Minus = 0xF374,         // minus
  Account = 0xF004,       // account
  Fish = 0xF23A,          // fish
  Leaf = 0xF32A,          // leaf
  Paw = 0xF3E9,           // paw
  Ghost = 0xF2A0,         // ghost
  Shield = 0xF498,        // shield
  Timer = 0xF51B,         // timer
  Target = 0xF4FE,        // target
  Crosshairs = 0xF1A3,    // crosshairs
  Flashlight = 0xF244,    // flashlight
  Run = 0xF46E,           // run
  Walk = 0xF583,          // walk
  Sleep = 0xF4B2,         // sleep
  Tent = 0xF508,          // tent
  Eye = 0xF208,           // eye
  Water = 0xF58C,         // water
  Sword = 0xF4E5,         // sword
  Keyboard = 0xF30C,      // keyboard
  Car = 0xF10B,           // car
  Alert = 0xF026,         // alert
  Share = 0xF496,         // share
  Tree = 0xF405,          // pine-tree
  CheckboxOff = 0xF131,   // checkbox-blank-outline
  CheckboxOn = 0xF132,    // checkbox-marked
  Camera = 0xF100,        // camera
};

inline uint32_t Codepoint(Icon icon) { return static_cast<uint32_t>(icon); }

}  // namespace ember
