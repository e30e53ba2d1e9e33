#pragma once

#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

#include "engine/scene/ref.h"

namespace kavit {

namespace detail {
size_t NextServiceId();
template <class T>
inline const size_t kServiceId = NextServiceId();
void* FindService(size_t id);
[[noreturn]] void ThrowNoService(const std::type_info& type);
}  // namespace detail

/// Plain objects handed out by type. Those it owns are destroyed newest first.
class Services {
 public:
  ~Services() { Clear(); }

  /// Makes and owns a T.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return Adopt<T>(std::make_unique<T>(std::forward<Args>(args)...));
  }
  /// Owns an implementation of T.
  template <class T>
  T& Adopt(std::unique_ptr<T> service) {
    T& added = *service;
    owned.emplace_back(service.release(), [](void* held) { delete static_cast<T*>(held); });
    Bind<T>(added);
    return added;
  }
  /// Hands out something owned elsewhere. A component, or anything else Tracked, is handed out only while it exists.
  template <class T>
  void Bind(T& service) {
    const Tracked* tracked = nullptr;
    if constexpr (std::is_polymorphic_v<T>) tracked = dynamic_cast<const Tracked*>(&service);
    Set(detail::kServiceId<T>, &service, tracked);
  }

  void* Find(size_t id) const;
  void Clear();

 private:
  struct Slot {
    void* service = nullptr;
    std::optional<Lifetime> life;
  };

  void Set(size_t id, void* service, const Tracked* tracked);

  std::vector<Slot> slots;
  std::vector<std::unique_ptr<void, void (*)(void*)>> owned;
};

/// Lasts as long as the app.
Services& AppServices();
/// Emptied when another scene is loaded.
Services& SceneServices();

/// The scene's T, else the app's, else null.
template <class T>
T* FindService() {
  return static_cast<T*>(detail::FindService(detail::kServiceId<T>));
}

/// The same, but throws when there is none.
template <class T>
T& Service() {
  T* service = FindService<T>();
  if (!service) detail::ThrowNoService(typeid(T));
  return *service;
}

}  // namespace kavit
