#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/files.h"
#include "engine/time/actor.h"

namespace kavit {

// What a server answers; see docs/server.md.
inline constexpr std::string_view kManifestRoute = "/api/content/manifest/current";
inline constexpr std::string_view kVersionRoute = "/api/content/manifest/current/version";
inline constexpr std::string_view kDocumentsRoute = "/documents/";
inline constexpr std::string_view kFilesRoute = "/files/";
inline constexpr std::string_view kDocumentEnding = ".json";
inline constexpr std::string_view kIncrementEnding = "/increment";

enum class RequestResult { Success, ConnectionError, ProtocolError, DataProcessingError };
const char* NameOf(RequestResult result);

struct Reply {
  RequestResult result = RequestResult::Success;
  std::string body;
  std::string error;  ///< A sentence for the player. It names no host.

  static Reply Failure(RequestResult result, std::string error) { return {result, {}, std::move(error)}; }
  static Reply TooLarge() { return Failure(RequestResult::DataProcessingError, "The server sent too much"); }
  static Reply Unreadable() {
    return Failure(RequestResult::DataProcessingError, "What the server sent cannot be read");
  }
  bool Ok() const { return result == RequestResult::Success; }
};

/// `total` is 0 while it is not known.
using TransferProgress = std::function<void(int64_t transferred, int64_t total)>;
using ReplyHandler = std::function<void(Reply)>;

struct Request {
  std::string address;   ///< A route, not escaped, or a whole http or https address.
  std::string postBody;  ///< JSON. Without it the request is a GET.
  size_t largestReply = kMebibyte;
  TransferProgress onProgress;
};

/// Where community content, documents and files come from. An app service. It never holds up a frame.
class Server : public Actor {
 public:
  /// Empty when the game serves itself, and nothing leaves the machine.
  virtual std::string Host() const { return {}; }
  /// Readies what requests need. Returns what is wrong, or nothing.
  virtual std::string Prepare() = 0;
  /// `done` is called once, in a later frame. If `owner` goes first, the request is dropped.
  void Send(const Tracked& owner, Request request, ReplyHandler done);

 protected:
  /// One request on its way.
  class Exchange {
   public:
    virtual ~Exchange() = default;
    /// Called once a frame, until it gives the reply.
    virtual std::optional<Reply> Poll() = 0;

    int64_t transferred = 0, total = 0;
  };

  virtual std::unique_ptr<Exchange> Begin(const Request& request) = 0;
  /// Called before the exchanges are polled.
  virtual void Work() {}
  /// For a subclass whose exchanges must not outlive it.
  void DropRequests() { running.clear(); }

 private:
  struct Running {
    Ref<const Tracked> owner;
    std::unique_ptr<Exchange> exchange;
    TransferProgress onProgress;
    ReplyHandler done;
  };

  Routine Pump();
  static bool Advance(const Running& request);

  std::vector<Running> running;
  Job pump;
};

}  // namespace kavit
