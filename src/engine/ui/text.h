#pragma once
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace ember {

/// A label. Sizes are canvas units; with bestFit the size shrinks (down to
/// minSize) until the text fits its box.
class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 36;
  FontStyle font = FontStyle::Medium;
  TextAlign align = TextAlign::Center;
  TextVAlign valign = TextVAlign::Middle;
  bool wrap = true;
  bool bestFit = false;
  float minSize = 14;
  bool richText = true;
  float lineSpacing = 1;
  /// Figures in equal cells, for clocks and counters that change as they show.
  bool tabularDigits = false;
  /// A soft dark copy behind the letters, for text over the world at night.
  bool shadow = false;
  Color shadowColor = Rgb(0x000000, 0.6f);

  Text() { raycastTarget = false; }
  void SetText(std::string value) { text = std::move(value); }
  const std::string& GetText() const { return text; }

  /// The layout in this text's current box, in pixels.
  TextLayout Layout() const;
  void Build(UiMesh& mesh, const ScreenRect& rect, float pixelScale) override;

 private:
  TextLayout LayoutIn(const ScreenRect& rect, float pixelScale) const;
  // The last layout, reused while nothing it depends on changes.
  mutable TextLayout cached_;
  mutable std::string cachedKey_;
};

}  // namespace ember
