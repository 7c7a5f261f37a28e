#pragma once

#include <array>

#include "events/packages_sale/packages_sale_controller.h"
#include "events/view_context.h"
#include "ui/theme/buttons.h"
#include "ui/zb_base_pop_up.h"

namespace events {

/// The running sale's offer, with a layout for each package, and the side button that opens it.
class PackagesSalePopup final : public ui::ZBBasePopUp {
 public:
  PackagesSalePopup(engine::Node& node, const ViewContext& context, PackagesSaleController& sale);

  void Show() override;
  void Hide() override;

  /// Brings the sale up to date, starting one that is due, and the side button with it.
  void Refresh();

 private:
  void Update(float frameSeconds) override;
  engine::Node& AddPackage(const ViewContext& context, int package);
  void CheckUIButton();

  PackagesSaleController& sale_;
  ui::SideButton& button_;
  std::array<engine::Node*, PackagesSaleController::kPackages> packages_;
  ui::Plate countdown_;
};

}  // namespace events
