#include "machines/weapons/guns/projectile.h"

namespace kavit {
namespace {

/// Counts the scene's projectiles by the copies of one ticket, so that none can be forgotten.
struct Traffic {
  std::shared_ptr<void> ticket = std::make_shared<char>();

  static Traffic& Instance() {
    auto* traffic = FindService<Traffic>();
    return traffic ? *traffic : SceneServices().Add<Traffic>();
  }
};

}  // namespace

int Projectile::RoomForMore() { return kMostInFlight - int(Traffic::Instance().ticket.use_count() - 1); }

void Projectile::OnEnable() { ticket = Traffic::Instance().ticket; }

}  // namespace kavit
