#pragma once

#include "services/store/purchase_host.h"

namespace screens {
struct Context;
class HomeController;
class SceneGameplayController;
}  // namespace screens

namespace app {

/// What each product gives, and how the screen in use shows it: the wallet and the features are
/// paid in `Grant`, which the purchase service commits with the transaction; `Show` presents the
/// purchase, puts away the offers that it made pointless, brings both screens' buttons and shops up
/// to date and revives a lost level where the product does.
class PurchaseGrants final : public services::PurchaseHost {
 public:
  /// Registers itself with the purchase service, and takes itself back when it ends. `gameplay`
  /// may be null, as when the game runs without its gameplay screen.
  PurchaseGrants(screens::Context& context, screens::HomeController& home,
                 screens::SceneGameplayController* gameplay);
  ~PurchaseGrants() override;
  PurchaseGrants(const PurchaseGrants&) = delete;
  PurchaseGrants& operator=(const PurchaseGrants&) = delete;

  void Grant(const services::Product& product) override;
  void Show(const services::Product& product) override;

 private:
  bool IsInLevel() const;
  void ShowInLevel(const services::Product& product);
  void ShowAtHome(const services::Product& product);

  screens::Context& context_;
  screens::HomeController& home_;
  screens::SceneGameplayController* gameplay_;
};

}  // namespace app
