#pragma once
#include "engine/core/component.h"

namespace ember {

/// Where sound is heard from: its object's position and facing. The last one
/// enabled hears; with none enabled, positional sources fall silent.
class AudioListener : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  /// The master volume, 0 to 1, over every source.
  static void SetVolume(World& world, float volume);
  static float Volume(World& world);
  /// Pauses every source that does not ignore listener pause (a paused game's menu keeps its clicks).
  static void SetPaused(World& world, bool paused);
  static bool IsPaused(World& world);
};

}  // namespace ember
