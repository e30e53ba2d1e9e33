/*
 * Turns document and file paths into routes for the shared server, and holds back callers until
 * that server is ready. Callers who ask too early wait in two queues; Connect prepares the server
 * a frame later and then empties both.
 */
#include "online/cloud/firebase_manager.h"

#include <utility>

#include "engine/log.h"
#include "online/analytics/statistic_manager_controller.h"

namespace kavit {

void DocumentStore::Read(const Tracked& owner, std::string_view path, ReplyHandler done) {
  server.Send(owner, {fmt::format("{}{}{}", kDocumentsRoute, path, kDocumentEnding)}, std::move(done));
}

// The JSON body is what makes this request a POST.
void DocumentStore::Increment(const Tracked& owner, std::string_view path, std::string_view field, ReplyHandler done) {
  const Json order = Json::Members{{"field", field}};
  server.Send(owner, {fmt::format("{}{}{}", kDocumentsRoute, path, kIncrementEnding), order.Dump()}, std::move(done));
}

void FileStore::Fetch(const Tracked& owner, const std::string& address, size_t largestSize, ReplyHandler done,
                      TransferProgress onProgress) {
  const bool isWhole = address.starts_with("https://") || address.starts_with("http://");
  Request request{.address = isWhole ? address : std::string(kFilesRoute) + address,
                  .largestReply = largestSize,
                  .onProgress = std::move(onProgress)};
  server.Send(owner, std::move(request), std::move(done));
}

void FirebaseManager::CheckDependencies() {
  // `exchange` gives the old value, so callers that ask during one wait share a single check.
  if (!std::exchange(isConnecting, true)) Start(Connect());
}

Routine FirebaseManager::Connect() {
  co_await NextFrame();
  // Reset before the outcome is known: after a failure the queues stay filled, and the next caller
  // starts a new check.
  isConnecting = false;
  if (const std::string status = server.Prepare(); !status.empty()) {
    const std::string message = "Could not resolve the cloud's dependencies: " + status;
    Log::Error("{}", message);
    StatisticManagerController::SendEvent(message);
    co_return;
  }
  isConnected = true;
  // The queue is emptied before the calls, and `isConnected` is already set, so a callback that
  // asks again is served at once and does not alter the list being walked.
  for (const auto& callback : std::exchange(storageCallbacks, {})) Guarded(*this, [&] { callback(storage); });
  for (const auto& callback : std::exchange(firestoreCallbacks, {})) Guarded(*this, [&] { callback(firestore); });
}

}  // namespace kavit
