#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace kavit {

class JsonFields;

struct PlatfromUrl {
  std::string platform;  ///< "Linux", "Android"...
  std::string url;

  void Describe(JsonFields& field);
};

/// The section "links" of the configuration. A button without an address is not shown.
struct LinkSettings {
  std::string publisherHost;  ///< Without a scheme: "example.org".
  std::string websiteUrl;
  std::string moddingGuideUrl;
  std::vector<PlatfromUrl> storeUrls;

  static LinkSettings Configured();
  void Describe(JsonFields& field);
};

/// The privacy policy of the publisher or else of the server. Empty if neither is set: then nothing leaves the machine,
/// and the game's own page holds.
std::string PrivacyPolicyUrl();

/// Opens a web page, or the privacy policy.
class Link final : public Component {
 public:
  std::string url;
  const Template* privacyPage = nullptr;  ///< The game's own.

  void Go() const;
  void GoPrivacy() const;
};

/// Opens the page that is meant for the platform that the game runs on.
class UrlOpener final : public Component {
 public:
  std::vector<PlatfromUrl> urls;

  /// Null if there is none.
  static const PlatfromUrl* ForThisPlatform(const std::vector<PlatfromUrl>& urls);
  void OpenUrl() const;
};

/// Makes the button that it is on open a web page.
class FileOpenLinkBehaviour final : public Component {
 public:
  std::string url;

  void Open() const;

 private:
  void OnStart() override;
};

}  // namespace kavit
