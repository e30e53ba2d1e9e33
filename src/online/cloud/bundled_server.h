#pragma once

#include <optional>

#include "engine/platform/database.h"
#include "engine/platform/json.h"
#include "online/cloud/server.h"

namespace kavit {

/// Serves the content that is shipped with the game. A period is a week from Monday, and votes are counted in the data
/// folder.
class BundledServer final : public Server {
 public:
  BundledServer(Path content, Path votesFile) : content(std::move(content)), votesFile(std::move(votesFile)) {}

  std::string Prepare() override;

 private:
  class Delivery;

  std::unique_ptr<Exchange> Begin(const Request& request) override;
  /// Throws a `std::runtime_error` for what it does not have.
  std::string Answer(const Request& request);
  Json Manifest() const;
  Json Document(std::string_view path);
  void Increment(std::string_view path, const Json& order);
  Path FileAt(std::string_view route) const;
  Database& Votes();

  Path content;
  Path votesFile;
  std::optional<Database> votes;  ///< Made by the first vote.
};

}  // namespace kavit
