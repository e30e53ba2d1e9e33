/*
 * Carries requests over HTTP with libcurl's multi interface, without blocking. Each Transfer owns
 * an easy handle and registers it with the server's multi handle. Once a frame Work moves all
 * transfers forward and notes the outcome of those that ended, and Poll turns that outcome into a
 * reply. The multi handle must exist before a transfer can run and must outlive them all.
 */
#include "online/cloud/remote_server.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/platform/configuration.h"
#include "engine/scene/services.h"

namespace kavit {
namespace {

constexpr long kMostRedirects = 5;
constexpr long kMostConnections = 6;
// Below this rate for the whole of `timeoutSeconds`, a transfer is given up. A large download that
// keeps moving has no time limit.
constexpr long kSlowestBytesPerSecond = 256;

std::string EscapeRoute(std::string_view route) {
  std::string escaped;
  for (const unsigned char c : route) {
    // Slashes stay, since they part the route. Other bytes are escaped one by one, so a space
    // becomes %20 and a UTF-8 "é" becomes %C3%A9.
    const bool plain = (c < 128 && std::isalnum(c)) || std::string_view("/-._~").find(c) != std::string_view::npos;
    escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
  }
  return escaped;
}

Reply FailureOf(CURLcode code, long status) {
  using enum RequestResult;
  switch (code) {
    // Poll also comes here after a transfer that went well but has a status outside 200 to 299.
    case CURLE_OK:
    case CURLE_HTTP_RETURNED_ERROR:
      return Reply::Failure(ProtocolError, fmt::format("The server answered with error {}", status));
    case CURLE_FILESIZE_EXCEEDED:
    // Receive causes this one by refusing bytes beyond the limit.
    case CURLE_WRITE_ERROR:
      return Reply::TooLarge();
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
      return Reply::Failure(ConnectionError, "The server cannot be reached");
    case CURLE_OPERATION_TIMEDOUT:
      return Reply::Failure(ConnectionError, "The server took too long");
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
      return Reply::Failure(ConnectionError, "The connection broke off");
    case CURLE_PEER_FAILED_VERIFICATION:
      return Reply::Failure(ConnectionError, "The server's certificate is not trusted");
    case CURLE_TOO_MANY_REDIRECTS:
      return Reply::Failure(ProtocolError, "The server redirects in circles");
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return Reply::Failure(ProtocolError, "That address is not allowed");
    default:
      return Reply::Failure(ConnectionError, curl_easy_strerror(code));
  }
}

}  // namespace

class RemoteServer::Transfer final : public Exchange {
 public:
  // Empty while the transfer runs. Work fills it, or the constructor if the transfer could not be
  // added.
  std::optional<CURLcode> outcome;

  Transfer(CURLM* multi, const ServerSettings& settings, const Request& request)
      : multi(multi), largestReply(request.largestReply) {
    const std::string url =
        request.address.starts_with('/') ? settings.host + EscapeRoute(request.address) : request.address;
    Set(CURLOPT_URL, url.c_str());
    // Lets Work find this object again from the bare easy handle.
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    SetLimits(settings);
    if (!request.postBody.empty()) SetBody(request.postBody);
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) outcome = CURLE_FAILED_INIT;
  }
  ~Transfer() override {
    // The easy handle must leave the multi handle before it is cleaned up, and it uses the header
    // list until then.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  std::optional<Reply> Poll() override {
    curl_off_t length = 0;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    transferred = std::ssize(body);
    // libcurl reports -1 for an unknown length, which becomes the 0 that progress handlers expect.
    total = std::max<int64_t>(length, 0);
    if (!outcome) return std::nullopt;

    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (*outcome != CURLE_OK || status / 100 != 2) return FailureOf(*outcome, status);
    return Reply{.body = std::move(body)};
  }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(easy, option, value);
  }

  /// Certificates are checked by default.
  void SetLimits(const ServerSettings& settings) {
    // A secure host cannot send the game to an insecure address.
    Set(CURLOPT_PROTOCOLS_STR, settings.host.starts_with("http://") ? "http,https" : "https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_FAILONERROR, 1L);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_CONNECTTIMEOUT, long{settings.timeoutSeconds});
    Set(CURLOPT_LOW_SPEED_TIME, long{settings.timeoutSeconds});
    Set(CURLOPT_LOW_SPEED_LIMIT, kSlowestBytesPerSecond);
    // Turns down a reply whose announced length is too large. Receive counts the bytes of those
    // that announce none.
    Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(largestReply));
  }

  void SetBody(const std::string& json) {
    headers = curl_slist_append(nullptr, "Content-Type: application/json");
    Set(CURLOPT_HTTPHEADER, headers);
    // libcurl has to copy the body, because the request is gone before the transfer ends.
    Set(CURLOPT_COPYPOSTFIELDS, json.c_str());
    // Else a redirect would turn it into a GET, which succeeds and does nothing.
    Set(CURLOPT_POSTREDIR, long{CURL_REDIR_POST_301 | CURL_REDIR_POST_302});
  }

  static size_t Receive(char* data, size_t, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // Taking fewer bytes than offered makes libcurl abort. With a limit of 1,048,576, a chunk of
    // 1,000 after 1,048,000 is refused whole.
    if (transfer.body.size() + count > transfer.largestReply) return 0;
    transfer.body.append(data, count);
    return count;
  }

  CURLM* multi;
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  size_t largestReply;
  std::string body;
};

ServerSettings ServerSettings::Configured() { return Service<Configuration>().Section<ServerSettings>("server"); }

RemoteServer::RemoteServer(ServerSettings given) : settings(std::move(given)) {
  while (settings.host.ends_with('/')) settings.host.pop_back();
  if (settings.host.find("://") == std::string::npos) settings.host.insert(0, "https://");
  settings.timeoutSeconds = std::max(settings.timeoutSeconds, 1);
}

RemoteServer::~RemoteServer() {
  // The base class would drop them only after this destructor, when the multi handle they detach
  // from is gone.
  DropRequests();
  curl_multi_cleanup(multi);
}

std::string RemoteServer::Prepare() {
  // libcurl's global state is set up once per process, the multi handle once per server; further
  // calls keep both.
  static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (!multi && kStarted == CURLE_OK) multi = curl_multi_init();
  if (!multi) return "UnavailableNetworkLibrary";
  curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, kMostConnections);
  return {};
}

std::unique_ptr<Server::Exchange> RemoteServer::Begin(const Request& request) {
  // Makes a request work even if nobody has called Prepare. If that fails, the null handle makes
  // the transfer end as a failure at its first poll.
  Prepare();
  return std::make_unique<Transfer>(multi, settings, request);
}

void RemoteServer::Work() {
  int count = 0;
  curl_multi_perform(multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    if (message->msg == CURLMSG_DONE) transfer->outcome = message->data.result;
  }
}

}  // namespace kavit
