/*
 * Derives the network state from the list of interfaces, at most once a second, and returns the
 * last result in between.
 */
#include "online/platform/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <string_view>

#include "engine/time/clock.h"

namespace kavit {
namespace {

constexpr double kSecondsBetweenLooks = 1;

NetworkReachability ReachabilityOf(const ifaddrs& interface) {
  constexpr unsigned kWorking = IFF_UP | IFF_RUNNING;
  const int family = interface.ifa_addr ? interface.ifa_addr->sa_family : AF_UNSPEC;
  // With loopback in the mask, one comparison demands up and running and also rules loopback out.
  if ((interface.ifa_flags & (kWorking | IFF_LOOPBACK)) != kWorking || (family != AF_INET && family != AF_INET6))
    return NetworkReachability::NotReachable;
  // Linux names mobile broadband interfaces this way, as in "wwan0".
  const bool isModem = std::string_view(interface.ifa_name).starts_with("ww");
  return isModem ? NetworkReachability::ReachableViaCarrierDataNetwork
                 : NetworkReachability::ReachableViaLocalAreaNetwork;
}

}  // namespace

NetworkReachability Reachability::Current() {
  if (simulated) return *simulated;
  if (Time::RealNow() < nextLook) return last;
  // Set before the look, so that a failed one also waits a second.
  nextLook = Time::RealNow() + kSecondsBetweenLooks;

  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return last;
  last = NetworkReachability::NotReachable;
  // Relies on the enum's order: with both a modem and a cable, the local network wins.
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) last = std::max(last, ReachabilityOf(*each));
  freeifaddrs(interfaces);
  return last;
}

}  // namespace kavit
