#pragma once

/// The level a mode's gameplay scene builds, from the stored "CurrentLevel".
/// A won last level leaves -1 until the next-level button turns it into 0;
/// a restart in between plays the last level again. Any other value outside
/// the list is brought into range.
int LevelToPlay(int stored, int levelCount);
