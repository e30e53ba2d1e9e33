#pragma once

#include <array>
#include <string_view>

#include "engine/math/vec.h"
#include "people/body_part.h"

namespace kavit {

/// One part of the body that all figures share. Lengths are in pixels, and places are those of a figure that stands
/// straight on the origin, facing right.
struct PartShape {
  std::string_view name;
  int parent;      ///< -1 for the head.
  Vec2 center;     ///< Of its picture, and the origin of its object.
  Vec2i picture;   ///< A figure may have a larger head.
  Vec2 collider;   ///< Stands on the picture's bottom edge for a foot, and is centred otherwise.
  float jointY;    ///< Where it joins its parent, above the origin.
  Vec2 range;      ///< How far it turns against its parent, in degrees anticlockwise.
  float mass;      ///< About 19 in all: the head lifts 15.7, and a lighter figure would float.
  float tearLoad;  ///< About two thirds of what the player can pull with.
  int sortingOrder;
};

// clang-format off
/// By `BodyPart`. Whatever is held, at order 0, shows between the body and the front arm.
inline constexpr std::array<PartShape, kBodyPartCount> kAnatomy{{
    // name           parent          center   picture   collider  joint  range        mass   tear  order
    {"Head",          -1,             {0, 92}, {16, 20}, {14, 14}, 0,     {0, 0},      1.35f, 0,    -4},
    {"UpperBody",     kHead,          {0, 75}, {14, 18}, {14, 16}, 84,    {-35, 40},   2.2f,  900,  -5},
    {"MiddleBody",    kUpperBody,     {0, 64}, {12, 16}, {11, 14}, 69,    {-20, 30},   1.8f,  1100, -6},
    {"LowerBody",     kMiddleBody,    {0, 53}, {14, 14}, {12, 12}, 58,    {-20, 30},   1.9f,  1100, -7},
    {"ThighFront",    kLowerBody,     {0, 40}, {10, 30}, {9, 26},  50,    {-40, 125},  1.5f,  850,  -2},
    {"ShinFront",     kThighFront,    {0, 17}, {8, 30},  {7, 24},  29,    {-140, 3},   1.15f, 750,  -3},
    {"FootFront",     kShinFront,     {3, 4},  {14, 8},  {14, 5},  5,     {-50, 35},   0.85f, 600,  -1},
    {"ThighBack",     kLowerBody,     {0, 40}, {10, 30}, {9, 26},  50,    {-40, 125},  1.5f,  850,  -9},
    {"ShinBack",      kThighBack,     {0, 17}, {8, 30},  {7, 24},  29,    {-140, 3},   1.15f, 750,  -10},
    {"FootBack",      kShinBack,      {3, 4},  {14, 8},  {14, 5},  5,     {-50, 35},   0.85f, 600,  -8},
    {"UpperArmFront", kUpperBody,     {0, 71}, {8, 22},  {7, 20},  78,    {-110, 205}, 1.0f,  620,  1},
    {"ForearmFront",  kUpperArmFront, {0, 53}, {8, 26},  {6, 24},  63,    {-5, 145},   0.9f,  660,  2},
    {"UpperArmBack",  kUpperBody,     {0, 71}, {8, 22},  {7, 20},  78,    {-110, 205}, 1.0f,  620,  -12},
    {"ForearmBack",   kUpperArmBack,  {0, 53}, {8, 26},  {6, 24},  63,    {-5, 145},   0.9f,  660,  -11},
}};
// clang-format on

/// Each part's angle, in degrees anticlockwise from standing straight, by `BodyPart`.
using FigurePose = std::array<float, kBodyPartCount>;

}  // namespace kavit
