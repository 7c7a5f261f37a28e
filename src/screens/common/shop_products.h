#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "ui/context.h"

namespace services {
class PurchaseController;
}

namespace screens {

/// A list that scrolls over `area`: the removal of ads, then the six heaps of coins two by two.
/// Gives the node of the removal of ads, which its owner hides once that is owned. `position` tells
/// the backend where they were bought.
engine::Node& AddShopProducts(engine::Node& area, ui::Context& context,
                              services::PurchaseController& purchases, std::string_view position);

}  // namespace screens
