#pragma once

namespace kavit {

class DecalManager;
class Object;

/// A manager with every `DecalKind`.
DecalManager& AddDecalManager(Object& object);

}  // namespace kavit
