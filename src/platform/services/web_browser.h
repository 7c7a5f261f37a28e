#pragma once

#include <functional>
#include <string>

#include "services/providers/review.h"

namespace platform {

class SystemLayer;

/// Opens an address outside the game, and says whether it could.
using UrlOpener = std::function<bool(const std::string&)>;

/// In the desktop's own browser.
bool OpenInSystemBrowser(const std::string& url);

/// What the pages of this application are.
struct WebPages {
  /// The folder of the packaged files.
  std::string assetFolder;
  /// Its id in a phone's store.
  std::string packageId;
};

/// Lets only https addresses and the game's own packaged pages through: the desktop would hand
/// anything else, such as a file's path, to whichever program is registered for it. A desktop has
/// no store page; a sheet says which one a phone would open.
class WebBrowser final : public services::Browser {
 public:
  /// Without an opener nothing opens.
  WebBrowser(SystemLayer& layer, UrlOpener opener, WebPages pages)
      : layer_(layer), opener_(std::move(opener)), pages_(std::move(pages)) {}

  bool OpenUrl(std::string_view url) override;
  /// As a file address. Only a plain path within the packaged files to a file that is there.
  bool OpenPackagedPage(std::string_view page) override;
  bool OpenStorePage() override;

 private:
  SystemLayer& layer_;
  UrlOpener opener_;
  WebPages pages_;
};

}  // namespace platform
