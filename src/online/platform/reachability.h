#pragma once

#include <optional>

namespace kavit {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// Whether the machine is on a network, judged by its interfaces alone: nothing is sent. An app service.
class Reachability {
 public:
  std::optional<NetworkReachability> simulated;  ///< Stands in for the machine, in tests.

  /// Cheap enough for every frame.
  NetworkReachability Current();

 private:
  NetworkReachability last = NetworkReachability::NotReachable;
  double nextLook = 0;
};

}  // namespace kavit
