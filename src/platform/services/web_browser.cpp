#include "platform/services/web_browser.h"

#include <algorithm>

#include <SDL_misc.h>

namespace platform {

bool OpenInSystemBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

bool WebBrowser::OpenUrl(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  const auto isVisible = [](char letter) { return letter > ' ' && letter <= '~'; };
  return opener_ && url.starts_with(kScheme) && url.size() > kScheme.size() &&
         std::all_of(url.begin(), url.end(), isVisible) && opener_(std::string(url));
}

}  // namespace platform
