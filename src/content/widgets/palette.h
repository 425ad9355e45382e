/*
 * Holds the colours the widget builders share, so an edit here recolours the controls that use
 * them; the second argument of Rgb is the opacity.
 */
#pragma once
#include "engine/render/color.h"

namespace ember::palette {

// Warm ember accents on dark, see-through panels: readable over a night forest.
inline const Color kPanel = Rgb(0x17120f, 0.90f);
inline const Color kPanelEdge = Rgb(0x5a3a26, 0.95f);
inline const Color kBackdrop = Rgb(0x07080c, 0.55f);
inline const Color kShadow = Rgb(0x000000, 0.55f);
inline const Color kAccent = Rgb(0xff7a1f);
inline const Color kAccentDeep = Rgb(0xc24d12);
inline const Color kAccentGlow = Rgb(0xffb35c);
inline const Color kSecondary = Rgb(0x2b211b, 0.96f);
// AddLabel's default colour in widgets.h repeats this value as a literal, so change both together.
inline const Color kText = Rgb(0xfff1e0);
inline const Color kTextOnAccent = Rgb(0x1e130c);
inline const Color kTextMuted = Rgb(0xbfae9c);
inline const Color kTrack = Rgb(0x000000, 0.45f);
inline const Color kKeyCap = Rgb(0x120b07, 0.62f);
inline const Color kHealth = Rgb(0xe5483b);
inline const Color kHunger = Rgb(0xf0a23b);
inline const Color kGood = Rgb(0x7fcf6a);
inline const Color kNight = Rgb(0x6f8fd8);
inline const Color kCoin = Rgb(0xffd257);

}  // namespace ember::palette
