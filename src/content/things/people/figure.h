#pragma once

#include <string>
#include <vector>

#include "content/things/people/anatomy.h"
#include "engine/math/color.h"
#include "engine/scene/template.h"

namespace kavit {

/// What tells one kind of figure from another.
struct FigureKind {
  /// The folder of its three sheets, "skin", "flesh" and "bone". Each has the parts side by side in the order of
  /// `BodyPart`, standing on its bottom edge, with a gap of one pixel.
  std::string sheets;
  Vec2i headPicture = kAnatomy[kHead].picture;
  Color blood;
  Color eyelid;
  std::vector<Vec2> eyes;  ///< Black pixels of the head, from its bottom left.
  std::string breakSound = "people/bone_break";
  std::string splatSound = "people/splat";
};

/// A living figure that stands, facing right, with its root at its hips.
Object& BuildFigure(Scene& scene, const FigureKind& kind);

/// The part of a figure or a dummy, wherever it is now.
Object& PartOf(const Object& figure, BodyPart part);

/// An unseen figure without bodies, for a seat to copy its pose from. Its root, at its hips, has a `HumanSaveLinks` of
/// disabled sprite renderers.
Object& AddDummy(Object& parent, Vec2 hips, const FigurePose& pose);

}  // namespace kavit
