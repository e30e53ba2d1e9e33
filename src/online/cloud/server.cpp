/*
 * Runs all requests from one routine. Send begins an exchange and wakes the pump, which works and
 * polls once a frame until nothing is left.
 */
#include "online/cloud/server.h"

#include <utility>

namespace kavit {

const char* NameOf(RequestResult result) {
  // In the order of the enum, whose value is the index.
  constexpr const char* kNames[] = {"Success", "ConnectionError", "ProtocolError", "DataProcessingError"};
  return kNames[static_cast<int>(result)];
}

void Server::Send(const Tracked& owner, Request request, ReplyHandler done) {
  // Begin must see the whole request before `onProgress` is moved out of it.
  std::unique_ptr<Exchange> exchange = Begin(request);
  running.push_back({owner, std::move(exchange), std::move(request.onProgress), std::move(done)});
  if (!pump.Running()) pump = Start(Pump());
}

Routine Server::Pump() {
  while (!running.empty()) {
    co_await NextFrame();
    Work();
    // Handlers may send more.
    std::vector<Running> requests = std::exchange(running, {});
    // The owner is tested first, as Advance dereferences it.
    std::erase_if(requests, [](const Running& request) { return !request.owner || Advance(request); });
    // Unfinished requests go back ahead of those that handlers have just sent.
    running.insert(running.begin(), std::move_iterator(requests.begin()), std::move_iterator(requests.end()));
  }
}

bool Server::Advance(const Running& request) {
  Exchange& exchange = *request.exchange;
  std::optional<Reply> reply = exchange.Poll();
  Guarded(*request.owner, [&] {
    if (request.onProgress && exchange.transferred > 0) request.onProgress(exchange.transferred, exchange.total);
    if (reply) request.done(std::move(*reply));
  });
  return reply.has_value();
}

}  // namespace kavit
