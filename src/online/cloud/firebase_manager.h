#pragma once

#include <optional>

#include "engine/platform/json_record.h"
#include "online/cloud/server.h"

namespace kavit {

/// The record in a reply. If there is none, the reply becomes a failure, unless it is one already. A record that has
/// `IsValid` must pass that too.
template <JsonRecord T>
std::optional<T> RecordIn(Reply& reply) {
  if (!reply.Ok()) return std::nullopt;
  try {
    T record = ReadRecord<T>(reply.body);
    if constexpr (requires { record.IsValid(); }) {
      if (!record.IsValid()) throw JsonError("A field is missing");
    }
    return record;
  } catch (const JsonError&) {
    reply = Reply::Unreadable();
    return std::nullopt;
  }
}

/// Small JSON objects, by a path such as "votes/settings". Read one with `RecordIn`.
class DocumentStore {
 public:
  explicit DocumentStore(Server& server) : server(server) {}

  void Read(const Tracked& owner, std::string_view path, ReplyHandler done);
  /// Has the server add 1 to a field.
  void Increment(const Tracked& owner, std::string_view path, std::string_view field, ReplyHandler done);

 private:
  Server& server;
};

/// Files, by a path such as "icons/anvil.png" or a whole web address. They arrive in memory, so that the caller can
/// check one before it writes it.
class FileStore {
 public:
  explicit FileStore(Server& server) : server(server) {}

  void Fetch(const Tracked& owner, const std::string& address, size_t largestSize, ReplyHandler done,
             TransferProgress onProgress = {});

 private:
  Server& server;
};

/// The cloud connection. It checks once that the server can be used, and then hands out its two stores. An app service.
class FirebaseManager final : public Actor {
 public:
  explicit FirebaseManager(Server& server) : server(server), storage(server), firestore(server) {}

  /// Each calls back at once when connected, and else once a check has succeeded.
  void CheckConnection(std::function<void(FileStore&)> callback) {
    Ask(std::move(callback), storage, storageCallbacks);
  }
  void CheckConnection(std::function<void(DocumentStore&)> callback) {
    Ask(std::move(callback), firestore, firestoreCallbacks);
  }
  void CheckDependencies();

 private:
  template <class Store>
  using Queue = std::vector<std::function<void(Store&)>>;

  template <class Store>
  void Ask(std::function<void(Store&)> callback, Store& store, Queue<Store>& queue) {
    if (!callback) return;
    if (isConnected) return callback(store);
    queue.push_back(std::move(callback));
    CheckDependencies();
  }
  Routine Connect();

  Server& server;
  bool isConnecting = false;
  bool isConnected = false;
  FileStore storage;
  DocumentStore firestore;
  Queue<FileStore> storageCallbacks;
  Queue<DocumentStore> firestoreCallbacks;
};

}  // namespace kavit
