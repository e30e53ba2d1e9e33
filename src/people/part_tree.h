#pragma once

#include "core/tags.h"
#include "engine/scene/object.h"

namespace kavit {

/// Like `ForEachInChildren`, but past the wound effects and stains that hang from a part by the hundred in a fight and
/// hold nothing of a person.
template <class T, class Visit>
void ForEachBelowPart(const Object& object, const Visit& visit) {
  object.ForEach<T>(visit);
  for (const Object* child : object.Children()) {
    const bool doomed = child->Destroyed() && !object.Destroyed();
    if (child->ActiveSelf() && !doomed && child->tag != tag::kParticle && child->tag != tag::kDecal)
      ForEachBelowPart<T>(*child, visit);
  }
}

}  // namespace kavit
