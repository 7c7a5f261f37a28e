#pragma once

#include "screens/common/offer_buttons.h"
#include "ui/theme/theme.h"

// What several popups of play are built from.
namespace screens {

inline constexpr engine::Vec2 kFooterButton{360, 150};
/// Taller, for a price under its label.
inline constexpr engine::Vec2 kOfferButton{390, 164};

/// A node that keeps its shown children side by side and centred, so that one may be left out.
engine::Node& AddRow(engine::Node& parent, engine::Vec2 at = {}, float spacing = 36);

RewardedAdButton& AddFreeButton(engine::Node& parent, Context& context, std::string_view name,
                                std::string_view label);

/// Three of the cast, cheering from behind the title of a panel whose top edge is at `top`. Add
/// them before the panel.
void AddCheeringFruit(engine::Node& parent, float top);

/// A picture that floats in front of turning rays and sparkles.
engine::Image& AddShowpiece(engine::Node& parent, std::string_view picture, engine::Vec2 at,
                            float side);

}  // namespace screens
