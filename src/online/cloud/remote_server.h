#pragma once

#include "engine/platform/json_record.h"
#include "online/cloud/server.h"

namespace kavit {

/// The section "server" of the configuration file.
struct ServerSettings {
  std::string host;         ///< With its scheme: "https://example.org".
  int timeoutSeconds = 15;  ///< For connecting, and for a transfer that has all but stopped.
  std::string reviewUrl;    ///< Where the review dialog leads.

  static ServerSettings Configured();
  void Describe(JsonFields& field) { field("host", host)("timeoutSeconds", timeoutSeconds)("reviewUrl", reviewUrl); }
};

/// A web server, reached with libcurl.
class RemoteServer final : public Server {
 public:
  explicit RemoteServer(ServerSettings settings);
  ~RemoteServer() override;

  std::string Host() const override { return settings.host; }
  std::string Prepare() override;

 private:
  class Transfer;

  std::unique_ptr<Exchange> Begin(const Request& request) override;
  void Work() override;

  ServerSettings settings;
  void* multi = nullptr;  ///< libcurl's handle on all transfers.
};

}  // namespace kavit
