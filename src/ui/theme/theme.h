#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "ui/theme/palette.h"

// The parts that every screen is built from. Each `Add...` makes a child of `parent` centred on
// `at`, which counts from the parent's centre unless the result's node is anchored elsewhere.
namespace ui {

/// A picture's variant: ("theme/button", Tone::Gold) is "theme/button_gold".
std::string Toned(std::string_view picture, Tone tone);
/// The same by the board's colour id: ("fruit/body", 2) is "fruit/body_lemon".
std::string Fruited(std::string_view picture, int colorId);

/// Fat white letters with an outline and a lip: titles and buttons.
engine::TextStyle TitleStyle(float size, engine::Color outline = kInk);
engine::TextStyle TitleStyle(float size, Tone tone);
/// White with an outline: numbers and short labels on any ground.
engine::TextStyle NumberStyle(float size, engine::Color outline = kInk);
/// One plain line on a light ground.
engine::TextStyle LabelStyle(float size, engine::Color color = kInk);
/// Running text on cream, wrapped in its box.
engine::TextStyle BodyStyle(float size = 50, engine::Color color = kCocoa);

/// Stretched to `size`; at its natural size without one.
engine::Image& AddImage(engine::Node& parent, std::string_view picture, engine::Vec2 at = {},
                        engine::Vec2 size = {});
/// Fitted into a square of that side, as is any picture that it is given later.
engine::Image& AddIcon(engine::Node& parent, std::string_view picture, engine::Vec2 at, float side);
/// Shrinks to fit `box`, where that is not 0.
engine::Text& AddText(engine::Node& parent, std::string_view text, const engine::TextStyle& style,
                      engine::Vec2 at = {}, engine::Vec2 box = {});

/// A text on a ground of its own. Move or hide it by `node`.
struct Plate {
  engine::Node& node;
  engine::Image& ground;
  engine::Text& text;
};

/// A heading on a glossy slab.
Plate AddTitle(engine::Node& parent, std::string_view text, Tone tone, engine::Vec2 at,
               engine::Vec2 size = {700, 150});
/// A banner with tails, for section heads and tags.
Plate AddRibbon(engine::Node& parent, std::string_view text, Tone tone, engine::Vec2 at,
                engine::Vec2 size = {560, 100});
/// A cream capsule, for counters and countdowns.
Plate AddPill(engine::Node& parent, std::string_view text, Tone tone, engine::Vec2 at,
              engine::Vec2 size = {200, 60});
/// A round counter, for the corner of a button.
Plate AddBadge(engine::Node& parent, std::string_view text, Tone tone, engine::Vec2 at,
               float side = 68);
/// A tilted starburst, for sale tags.
Plate AddBurst(engine::Node& parent, std::string_view text, Tone tone, engine::Vec2 at,
               float side = 170);

/// The red mark that something waits to be claimed; it throbs while shown.
engine::Node& AddAttentionDot(engine::Node& parent, engine::Vec2 at, float side = 60);
/// Turning sun rays over a glow, to put behind a prize.
engine::Node& AddRays(engine::Node& parent, engine::Vec2 at, float side,
                      engine::Color color = ShadesOf(Tone::Gold).light);
/// Stars that twinkle over an area while shown.
engine::Node& AddSparkles(engine::Node& parent, engine::Vec2 at, engine::Vec2 area);

struct PanelLook {
  engine::Vec2 at;
  engine::Vec2 size{860, 920};
  /// Without one there is no title slab.
  std::string_view title;
  Tone tone = Tone::Blue;
  Tone titleTone = Tone::Gold;
  /// The height of the coloured strip below the paper, where the buttons stand.
  float footer = 230;
};

/// A popup's body: a coloured frame with a title across its top edge and a sheet of paper inside.
struct Panel {
  engine::Node& frame;
  /// For the content: 80 narrower than the frame, and 90 plus the footer lower.
  engine::Node& paper;
  /// For the buttons.
  engine::Node& footer;
  engine::Text& title;
};

Panel AddPanel(engine::Node& parent, const PanelLook& look);

}  // namespace ui
