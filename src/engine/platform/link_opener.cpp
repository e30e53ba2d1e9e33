/*
 * Passes a link to the desktop only if it is an http or https address without blanks or control
 * characters, and logs why when nothing was opened.
 */
#include "engine/platform/link_opener.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "engine/log.h"

namespace kavit {
namespace {

bool IsWebAddress(const std::string& url) {
  const auto hasScheme = [&](std::string_view scheme) {
    return url.size() > scheme.size() && SDL_strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
  };
  // As signed values, bytes above 0x7f could be negative and be refused as control characters.
  return (hasScheme("http://") || hasScheme("https://")) &&
         std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

}  // namespace

bool LinkOpener::Open(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Warning("The link was not opened: it is not a web address");
    return false;
  }
  if (Launch(url)) return true;
  Log::Warning("The link was not opened: no browser could be started");
  return false;
}

bool DesktopLinkOpener::Launch(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace kavit
