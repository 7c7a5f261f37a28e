/*
 * Fits an area to a parent of any shape through a SizeWatcher, and looks up the colors of a
 * difficulty.
 */
#include "board/layout.h"

#include <algorithm>

namespace board {
namespace {

using engine::Color;
using engine::Vec2;
using ui::Tone;

constexpr Vec2 kSmallestArea{1080, 1920};

constexpr std::array<DataSpriteDifficultLevel, 3> listDataSpriteDifficultLevel{{
    {Tone::Blue, Tone::Gold, Color::Hex(0x2cb2c6), Color::Hex(0x72dad4), 0},
    {Tone::Violet, Tone::Green, Color::Hex(0x6a55c8), Color::Hex(0xb09af0), 1},
    {Tone::Red, Tone::Violet, Color::Hex(0x8c2a4e), Color::Hex(0xe8786e), 2},
}};

}  // namespace

SizeWatcher::SizeWatcher(engine::Node& node, std::function<void(Vec2)> changed)
    : Component(node), changed_(std::move(changed)) {
  // Reports the size before the constructor returns, if there is one yet.
  LateUpdate();
}

void SizeWatcher::LateUpdate() {
  const Vec2 size = GetNode().LocalRect().Size();
  // An empty size is neither stored nor reported, which also keeps the scale in AddLayoutArea
  // above zero.
  if (size.x > 0 && size.y > 0 && std::exchange(size_, size) != size) changed_(size);
}

engine::Node& AddLayoutArea(engine::Node& parent) {
  engine::Node& area = parent.AddChild().Size(kSmallestArea);
  parent.Add<SizeWatcher>([&area](Vec2 size) {
    // The tighter side sets the scale and the other gets extra units: a parent of 540 by 1200
    // gives 0.5 and an area of 1080 by 2400.
    const float scale = std::min(size.x / kSmallestArea.x, size.y / kSmallestArea.y);
    area.Scale(scale).Size(size / scale);
  });
  return area;
}

const DataSpriteDifficultLevel& LookOf(int difficult) {
  return listDataSpriteDifficultLevel[GradeOf(difficult)];
}

}  // namespace board
