/*
 * Decides which addresses leave the game and passes them to the opener. Web addresses are checked
 * as text; packaged pages are resolved against the asset folder and turned into a file address.
 * The store page has no address here and becomes a sheet. The first two return false for whatever
 * they refuse.
 */
#include "platform/services/web_browser.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <SDL_misc.h>
#include <fmt/core.h>

#include "platform/services/system_layer.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Printable ASCII without the space, so control characters and bytes of other alphabets are
// refused.
bool IsVisible(char letter) { return letter > ' ' && letter <= '~'; }

// Every byte but the plain ones is escaped, so that the address is one word that names exactly
// this path.
std::string FileUrl(const fs::path& path) {
  std::string url = "file://";
  for (const char letter : path.string()) {
    // isalnum is undefined for negative values, which a plain char may hold for bytes above 127.
    const auto byte = static_cast<unsigned char>(letter);
    if (std::isalnum(byte) || std::string_view("/-._~").find(letter) != std::string_view::npos) {
      url += letter;
    } else {
      // A space becomes %20, and a two-byte letter becomes two escapes.
      url += fmt::format("%{:02X}", byte);
    }
  }
  return url;
}

}  // namespace

bool OpenInSystemBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

bool WebBrowser::OpenUrl(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  // The opener is tested first because calling an empty function throws. The scheme alone is
  // refused, and so is one in capitals.
  return opener_ && url.starts_with(kScheme) && url.size() > kScheme.size() &&
         std::all_of(url.begin(), url.end(), IsVisible) && opener_(std::string(url));
}

bool WebBrowser::OpenPackagedPage(std::string_view page) {
  const fs::path relative(page);
  // "legal/terms.html" passes, while "/terms.html" and "legal/../terms.html" do not.
  const bool isPlain =
      !page.empty() && relative.is_relative() && std::all_of(page.begin(), page.end(), IsVisible) &&
      std::none_of(relative.begin(), relative.end(),
                   [](const fs::path& part) { return part == ".." || part == "."; });
  if (!opener_ || pages_.assetFolder.empty() || !isPlain) return false;
  std::error_code error;
  const fs::path file = fs::absolute(fs::path(pages_.assetFolder) / relative, error);
  // The error overloads do not throw, so a missing file simply gives false.
  return !error && fs::is_regular_file(file, error) && opener_(FileUrl(file));
}

bool WebBrowser::OpenStorePage() {
  const Sheet sheet{
      .title = "Test Store Page",
      .picture = "icon/star",
      .heading = "Rate Quendrix",
      .body = fmt::format("Test: here a phone opens the\nstore's page of the game,\n{}.",
                          pages_.packageId),
      .accept = {"StorePageClose", "OK"}};
  // Nobody waits for the answer; the call returns true while the sheet is still open.
  layer_.Ask(sheet, nullptr);
  return true;
}

}  // namespace platform
