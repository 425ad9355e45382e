/*
 * Checks text layout, the UTF-8 helpers and the icon font. Most cases hand LayoutText a string, a
 * TextStyle and a box, then inspect the lines, glyphs, extent and fit flag it returns; the
 * best-fit case goes through a Text component in a scene instead. Expected widths come from the
 * fonts' own advances rather than fixed pixel numbers, so the wrap and clock checks follow
 * whatever metrics the loaded font has.
 */
#include <sstream>

#include "engine/ui/font.h"
#include "engine/ui/icon.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"
#include "support/ui_scene.h"

namespace ember {
namespace {

// Splits on whitespace and treats a run of it as one separator, so texts compare by their words
// alone, whichever spaces became line breaks.
std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

const std::string kObjective = "Gather wood before nightfall and keep the campfire burning until the sun comes back up";

TEST(TextLayout, WrapsAtSpacesWithinTheWidth) {
  TextStyle style;
  style.size = 40;
  const glm::vec2 box{420, 1000};
  const TextLayout layout = LayoutText(kObjective, style, box);
  // With more than two lines the next-word loop below has at least two pairs to compare; a single
  // line would pass it unchecked.
  ASSERT_GT(layout.lines.size(), 2u);
  std::string joined;
  for (const LaidLine& line : layout.lines) {
    EXPECT_LE(line.width, box.x) << line.text;
    EXPECT_FALSE(line.text.starts_with(' ') || line.text.ends_with(' ')) << line.text;
    // The added space stands for the one dropped at the break. A word cut in two would come back
    // as two words and fail the comparison below.
    joined += line.text + " ";
  }
  EXPECT_EQ(Words(joined), Words(kObjective)) << "no word lost or split";
  // Each line is as full as it can be: the next word would not have fitted.
  const Font& font = Fonts::Get(style.font);
  // The last line has no follower, and writing i + 1 on the left avoids the unsigned wrap that
  // size() - 1 gives on an empty list.
  for (size_t i = 0; i + 1 < layout.lines.size(); ++i) {
    const std::string next = Words(layout.lines[i + 1].text).front();
    // What the next word would have added: one space, then the advance of each code point. The
    // check allows a pixel of slack: in the 420 box, a line of 400 and an extra of 19.5 make
    // 419.5, which passes because it is over 419.
    float extra = font.Advance(' ', style.size);
    for (uint32_t cp : DecodeUtf8(next)) extra += font.Advance(cp, style.size);
    EXPECT_GT(layout.lines[i].width + extra, box.x - 1) << layout.lines[i].text;
  }
  // The pen is where a glyph starts, so this bounds left edges only; the line widths above bound
  // the right side.
  for (const LaidGlyph& g : layout.glyphs) EXPECT_LE(g.pen.x, box.x);
}

TEST(TextLayout, ALongWordBreaksBetweenLettersAndNewlinesBreakLines) {
  TextStyle style;
  style.size = 40;
  // With no space to wrap at, only breaks inside the word can keep the lines within 200.
  const TextLayout word = LayoutText("Supercalifragilisticexpialidocious", style, {200, 1000});
  EXPECT_GT(word.lines.size(), 1u);
  for (const LaidLine& line : word.lines) EXPECT_LE(line.width, 200.0f);
  // Three newlines give four lines: the doubled one leaves an empty line instead of being merged.
  // The box is wide, so nothing else breaks the text.
  const TextLayout lines = LayoutText("one\ntwo\n\nfour", style, {1000, 1000});
  ASSERT_EQ(lines.lines.size(), 4u);
  EXPECT_EQ(lines.lines[1].text, "two");
  EXPECT_EQ(lines.lines[2].text, "");
  style.wrap = false;
  EXPECT_EQ(LayoutText(kObjective, style, {200, 1000}).lines.size(), 1u);
}

TEST(TextLayout, BestFitShrinksUntilTheTextFitsItsBox) {
  test::TestWorld t;
  test::UiScene ui(t);
  UiRect& box = ui.AddImage("Objective", {0.5f, 0.5f}, {0, 0}, {500, 120});
  Text& text = box.Owner().AddComponent<Text>();
  text.text = kObjective;
  text.fontSize = 60;
  // Without best fit the size stays at 60 and the overflow is only reported, which proves that the
  // shrinking below has work to do.
  EXPECT_FALSE(text.Layout().fits);
  text.bestFit = true;
  text.minSize = 10;
  const TextLayout fitted = text.Layout();
  EXPECT_TRUE(fitted.fits);
  EXPECT_LT(fitted.size, 60);
  EXPECT_LE(fitted.extent.y, 120);
  // The largest size that fits: one pixel more would not.
  TextStyle bigger;
  bigger.font = text.font;
  // This holds only if best fit searches in steps no coarser than one; a coarser search could stop
  // early at a size that still leaves room.
  bigger.size = fitted.size + 1;
  EXPECT_FALSE(LayoutText(kObjective, bigger, {500, 120}).fits);
  text.text = "Go";
  EXPECT_EQ(text.Layout().size, 60) << "short text keeps its size";
}

TEST(TextLayout, ColourTagsColourTheirLettersAndAreNotDrawn) {
  TextStyle style;
  style.color = Rgb(0xffffff);
  // The closing tag goes back to the style's colour. The last tag holds no hex digits, so it is
  // kept as plain text.
  const TextLayout layout = LayoutText("a <color=#ff8000>bc</color> d <color=#zz>", style, {2000, 200});
  ASSERT_EQ(layout.lines.size(), 1u);
  EXPECT_EQ(layout.lines[0].text, "a bc d <color=#zz>") << "a broken tag stays text";
  ASSERT_GE(layout.glyphs.size(), 4u);
  // Spaces make no glyph, so indices 0 to 3 are a, b, c and d: white, two orange, white again.
  EXPECT_EQ(layout.glyphs[0].color, Rgb(0xffffff));
  EXPECT_EQ(layout.glyphs[1].color, Rgb(0xff8000));
  EXPECT_EQ(layout.glyphs[2].color, Rgb(0xff8000));
  EXPECT_EQ(layout.glyphs[3].color, Rgb(0xffffff));
  EXPECT_EQ(StripRichText("<color=#00ff00>Go</color>!"), "Go!");
}

TEST(TextLayout, TabularDigitsKeepAClockEvenlySpaced) {
  TextStyle style;
  style.font = FontStyle::Bold;
  style.size = 58;
  const Font& font = Fonts::Get(style.font);
  // If 1 and 0 were equally wide, the clock would keep its width without tabular digits and the
  // checks below would prove nothing.
  ASSERT_NE(font.Advance('1', style.size), font.Advance('0', style.size)) << "the figures are proportional";
  EXPECT_NE(LayoutText("11:11", style, {1000, 200}).extent.x, LayoutText("00:00", style, {1000, 200}).extent.x);
  style.tabularDigits = true;
  // Negative means not measured yet: the first clock sets both values and the later ones are held
  // to them.
  float width = -1, pitch = -1;
  for (const char* clock : {"00:00", "11:11", "01:44", "19:07"}) {
    SCOPED_TRACE(clock);
    const TextLayout layout = LayoutText(clock, style, {1000, 200});
    if (width < 0) width = layout.extent.x;
    EXPECT_EQ(layout.extent.x, width) << "the clock keeps its width as it counts";
    // Each figure sits centred in a cell of the same width, so neighbouring
    // figures are one cell apart on either side of the colon.
    ASSERT_EQ(layout.glyphs.size(), 5u);
    // Pen positions differ between a narrow 1 and a wide 0 in equal cells, but their centres do
    // not, so pitch is measured between centres.
    auto centre = [&](size_t i) {
      const LaidGlyph& g = layout.glyphs[i];
      return g.pen.x + g.font->Advance(g.codepoint, style.size) * 0.5f;
    };
    if (pitch < 0) pitch = centre(1) - centre(0);
    EXPECT_NEAR(centre(1) - centre(0), pitch, 1.0f);
    EXPECT_NEAR(centre(4) - centre(3), pitch, 1.0f);
  }
}

TEST(TextLayout, Utf8RoundTripsAndCountsCodePoints) {
  // Sequences of one, two, three and four bytes, 14 bytes for 8 code points. C3 A9, for example,
  // decodes as 3 * 64 + 0x29 = 0xE9.
  const std::string text = "Caf\xC3\xA9 \xE2\x86\x91 \xF0\x9F\x94\xA5";
  const std::vector<uint32_t> cps = DecodeUtf8(text);
  EXPECT_EQ(cps, (std::vector<uint32_t>{'C', 'a', 'f', 0xE9, ' ', 0x2191, ' ', 0x1F525}));
  std::string back;
  for (uint32_t cp : cps) AppendUtf8(back, cp);
  EXPECT_EQ(back, text);
  EXPECT_EQ(CountCodepoints(text), 8u);
  // Four code points are five bytes here; a cut after four bytes would split the last letter.
  EXPECT_EQ(TruncateCodepoints(text, 4), "Caf\xC3\xA9");
  // A lead byte with nothing after it becomes one replacement character rather than being dropped.
  EXPECT_EQ(DecodeUtf8("\xC3"), std::vector<uint32_t>{0xFFFD});
}

TEST(Icons, EachIconIsTheNamedGlyphOfTheIconFont) {
  // Pairs each icon with the glyph name its code point must reach. Some names differ from the
  // icon's own: Axe is drawn with the gavel, Backpack with the briefcase.
  const std::pair<Icon, const char*> kNames[] = {
      {Icon::Play, "play"},
      {Icon::Pause, "pause"},
      {Icon::Home, "home"},
      {Icon::Settings, "settings"},
      {Icon::Close, "close"},
      {Icon::Check, "check"},
      {Icon::Volume, "volume-high"},
      {Icon::VolumeOff, "volume-off"},
      {Icon::Music, "music-note"},
      {Icon::Hand, "hand-pointing-right"},
      {Icon::Axe, "gavel"},
      {Icon::Fire, "fire"},
      {Icon::Backpack, "briefcase"},
      {Icon::Heart, "heart"},
      {Icon::Food, "food-apple"},
      {Icon::Craft, "wrench"},
      {Icon::Moon, "weather-night"},
      {Icon::Sun, "white-balance-sunny"},
      {Icon::Star, "star"},
      {Icon::Lock, "lock"},
      {Icon::Coins, "coin"},
      {Icon::Refresh, "refresh"},
      {Icon::ArrowUp, "arrow-up"},
      {Icon::ArrowDown, "arrow-down"},
      {Icon::ArrowLeft, "arrow-left"},
      {Icon::ArrowRight, "arrow-right"},
      {Icon::Ghost, "ghost"},
      {Icon::Tree, "pine-tree"},
      {Icon::Video, "video"},
      {Icon::Exit, "exit-to-app"},
  };
  const Font& icons = Fonts::Get(FontStyle::Icons);
  for (const auto& [icon, name] : kNames) EXPECT_EQ(icons.GlyphName(Codepoint(icon)), name);
  EXPECT_TRUE(Fonts::Get(FontStyle::Bold).HasGlyph('Q'));
  // Compares addresses: asking for Bold with an icon's code point must return the icon font object
  // itself.
  EXPECT_EQ(&Fonts::For(FontStyle::Bold, Codepoint(Icon::Fire)), &icons) << "icons mix into labels";
}

}  // namespace
}  // namespace ember
