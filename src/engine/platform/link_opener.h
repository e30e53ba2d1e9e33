#pragma once

#include <string>

namespace kavit {

/// Shows web pages in the player's browser. A service.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;

  /// Addresses may come from a server, so anything but a well-formed http or https one is refused. Logs a warning and
  /// returns false if nothing was opened.
  bool Open(const std::string& url);

 protected:
  virtual bool Launch(const std::string& url) = 0;
};

class DesktopLinkOpener final : public LinkOpener {
 private:
  bool Launch(const std::string& url) override;
};

}  // namespace kavit
