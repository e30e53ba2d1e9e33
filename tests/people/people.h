/*
 * Gives the tests a handle on a figure in the world and a fixture that creates such figures.
 * Figure reaches its parts through the list in HumanSaveLinks, and the checks for being whole or
 * unhurt are built on Count over that list. EveryFigure returns at once without letting time pass,
 * while Standing waits for its figure to settle.
 */
#pragma once

#include "content/things/people/figures.h"
#include "core/sandbox.h"
#include "engine/physics/body.h"
#include "people/animation_controller.h"
#include "people/body_part.h"
#include "people/head.h"
#include "people/human_controller.h"
#include "people/person_parts.h"
#include "people/pixel.h"

namespace kavit {

/// A figure that a test has put into the world. Its parts are found wherever they are now.
class Figure {
 public:
  /// Stands it with its soles at `feet`.
  explicit Figure(Vec2 feet, const Template& kind = kHuman, float facing = 1, float size = 1)
      : root(Instantiate(kind, {.position = feet + Vec2(0, 1.01f * size), .scale = Vec2(facing, 1) * size * 1.001f})) {}

  // The part must still exist; ask Has first where it may have been destroyed.
  HumanController& operator[](int part) const { return *Parts()[part]; }
  // A part can be missing in two ways: an empty entry, or an object already marked as destroyed.
  bool Has(int part) const { return Parts()[part] && !Parts()[part]->Destroyed(); }
  Object& Root() const { return *root; }
  Head& Mind() const { return *(*this)[kHead].headScript; }
  AnimationController& Animation() const { return root->Require<AnimationController>(); }
  Vec2 At(int part) const { return (*this)[part].Owner().Position(); }

  /// On a floor at y = 0.
  bool IsUpright() const { return At(kHead).y > 1.6f * root->LocalScale().y; }
  bool IsWhole() const {
    // Destroyed parts are not counted, so the total falls short for them as it does for torn-off
    // ones.
    return Count([](const HumanController& part) { return part.IsJoinedToHead(); }) == kBodyPartCount;
  }
  bool IsUnhurt() const {
    // Being whole is asked first, because Count skips missing parts and would find nothing wrong
    // with them.
    return IsWhole() && Count([](const HumanController& part) { return part.health < 100 || part.isBoneBreak; }) == 0;
  }
  template <class Test>
  int Count(Test test) const {
    int count = 0;
    // Has comes first in the condition, so the test never runs on a missing part.
    for (int i = 0; i < kBodyPartCount; ++i) count += Has(i) && test((*this)[i]);
    return count;
  }

  /// Gives the head and the chest this speed to the right.
  void Push(float speed) const {
    // Force times one step over mass is the change of speed, so dividing by the step and
    // multiplying by the mass gives parts of any weight the same speed. A negative one pushes
    // left.
    for (const int part : {kHead, kUpperBody, kMiddleBody})
      (*this)[part].rb->AddForce({speed * (*this)[part].rb->Mass() / Time::kStep, 0});
  }

 private:
  // Indexed by body part and independent of the object tree, so a torn-off limb keeps its entry.
  const std::vector<Ref<HumanController>>& Parts() const { return root->Require<HumanSaveLinks>().humanControllers; }

  Ref<Object> root;
};

inline const Template* const kKinds[]{&kHuman,      &kRobot,       &kPumpkinHead, &kCornFigure,
                                      &kMelonKavit, &kOrangeKavit, &kAppleKavit};

inline std::vector<Color32> PictureOf(const HumanController& part) {
  // The pixels are copied out, so later damage to the texture leaves the picture as it was.
  const std::span<const Color32> pixels = part.pixel->texture->Pixels();
  return {pixels.begin(), pixels.end()};
}

inline float Brightness(const HumanController& part) {
  float sum = 0;
  // Weighting by alpha makes clear pixels count for nothing: (10 + 20 + 30) * 255 adds 15300, and
  // the same colour at alpha 0 adds 0.
  for (const Color32 pixel : PictureOf(part)) sum += float((pixel.r + pixel.g + pixel.b) * pixel.a);
  return sum;
}

class People : public Sandbox {
 protected:
  /// Every kind, facing right and facing left, from the smallest size to the largest, `gap` apart.
  static std::vector<Figure> EveryFigure(float height = 0, float gap = 6.5f) {
    std::vector<Figure> figures;
    for (const Template* kind : kKinds)
      for (const float facing : {1.0f, -1.0f}) {
        const float count = float(figures.size());
        // Seven kinds facing two ways make 14 figures. With the default gap they stand from x = 8
        // to 8 + 6.5 * 13 = 92.5, and their sizes run from 0.95 to 1.03.
        figures.emplace_back(Vec2(8 + gap * count, height), *kind, facing, 0.95f + 0.08f * count / 13);
      }
    return figures;
  }

  /// One that has come to rest.
  Figure Standing(float x = 10, const Template& kind = kHuman, float facing = 1) {
    const Figure figure({x, 0}, kind, facing);
    // Tests that count seconds from the figure's making must include this half second.
    player.Wait(0.5s);
    return figure;
  }
};

// GoogleTest finds this by the figure's namespace and uses it in failure messages.
inline void PrintTo(const Figure& figure, std::ostream* out) {
  *out << figure.Root().name << " facing " << figure.Root().Facing() << ":";
  // Each part prints its health cut to a whole number, with B for a broken bone and X for a
  // non-zero root index, so 40BX is both.
  for (int i = 0; i < kBodyPartCount; ++i) {
    if (!figure.Has(i))
      *out << " gone";
    else
      *out << " " << int(figure[i].health) << (figure[i].isBoneBreak ? "B" : "") << (figure[i].rootIndex ? "X" : "");
  }
  if (figure.Has(kHead)) *out << ", head at " << figure.At(kHead).x << ", " << figure.At(kHead).y;
}

}  // namespace kavit
