#pragma once

namespace kavit {

class Object;

/// Makes a thing a fixed part of another, where it is. It loses its joints, and a `RigidBodyData` stands in for its
/// body.
void Attach(Object& thing, Object& parent);

/// Gives an attached thing its body back and lets it go. Does nothing to any other object.
void Detach(Object& thing);

}  // namespace kavit
