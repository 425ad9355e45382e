#pragma once

namespace ember {
class Prefs;
}

/// Mends what a save holds before the game reads it: a known value of the wrong
/// type is dropped (the game's default serves), and a whole number outside what
/// play can reach is brought to its nearest bound, each with one warning. Good
/// values are not touched.
void CheckSave(ember::Prefs& store);
