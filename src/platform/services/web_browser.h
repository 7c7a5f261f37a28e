#pragma once

#include <functional>
#include <string>

#include "services/providers/review.h"

namespace platform {

/// Opens an address outside the game, and says whether it could.
using UrlOpener = std::function<bool(const std::string&)>;

/// In the desktop's own browser.
bool OpenInSystemBrowser(const std::string& url);

/// Lets only https addresses through: the desktop would hand anything else, such as a file's path,
/// to whichever program is registered for it.
class WebBrowser final : public services::Browser {
 public:
  /// Without an opener nothing opens.
  explicit WebBrowser(UrlOpener opener) : opener_(std::move(opener)) {}

  bool OpenUrl(std::string_view url) override;

 private:
  UrlOpener opener_;
};

}  // namespace platform
