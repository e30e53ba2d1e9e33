/*
 * Opens web pages from buttons, picks the address meant for this platform, and works out where the
 * privacy policy is, with the game's own page as the last resort.
 */
#include "online/links/links.h"

#include "engine/platform/configuration.h"
#include "engine/platform/link_opener.h"
#include "engine/scene/template.h"
#include "engine/widgets/controls/control.h"
#include "online/cloud/server.h"
#include "ui/log/logger.h"
#include "ui/windows/window_manager.h"

namespace kavit {
namespace {

constexpr std::string_view kThisPlatform = "Linux";
constexpr char kPrivacyPath[] = "/privacypolicy";

void OpenInBrowser(const std::string& url) {
  if (!Service<LinkOpener>().Open(url)) WarnPlayer("The page could not be opened");
}

}  // namespace

void PlatfromUrl::Describe(JsonFields& field) { field("platform", platform)("url", url); }

LinkSettings LinkSettings::Configured() { return Service<Configuration>().Section<LinkSettings>("links"); }

void LinkSettings::Describe(JsonFields& field) {
  field("publisherHost", publisherHost)("websiteUrl", websiteUrl);
  field("moddingGuideUrl", moddingGuideUrl)("storeUrls", storeUrls);
}

std::string PrivacyPolicyUrl() {
  const std::string publisher = LinkSettings::Configured().publisherHost;
  const std::string site = publisher.empty() ? Service<Server>().Host() : "https://" + publisher;
  return site.empty() ? site : site + kPrivacyPath;
}

void Link::Go() const { OpenInBrowser(url); }

void Link::GoPrivacy() const {
  // Without an address the browser is left alone and `privacyPage` opens inside the game, so that
  // template must be set.
  if (const std::string policy = PrivacyPolicyUrl(); !policy.empty()) return OpenInBrowser(policy);
  Instantiate(*privacyPage, {.parent = &Service<IWindowManager>().WindowRoot()});
}

const PlatfromUrl* UrlOpener::ForThisPlatform(const std::vector<PlatfromUrl>& urls) {
  // The first exact match wins, case included. The result points into `urls`, so it holds only
  // while that vector lives unchanged.
  const auto found = std::ranges::find(urls, kThisPlatform, &PlatfromUrl::platform);
  return found == urls.end() ? nullptr : &*found;
}

void UrlOpener::OpenUrl() const {
  if (const PlatfromUrl* entry = ForThisPlatform(urls)) OpenInBrowser(entry->url);
}

void FileOpenLinkBehaviour::Open() const { OpenInBrowser(url); }

void FileOpenLinkBehaviour::OnStart() {
  Owner().Require<Button>().onClick.Subscribe(*this, [this] { Open(); });
}

}  // namespace kavit
