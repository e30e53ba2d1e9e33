#pragma once

namespace kavit {

/// Indexes a `Vec2`.
enum Axis { kAxisX, kAxisY };

/// Where something sits in the room that it has. The start is the left, or the top.
enum class Align { Start, Center, End, Stretch };

/// Margins inside a rectangle.
struct Insets {
  float left = 0, right = 0, top = 0, bottom = 0;

  constexpr Insets() = default;
  constexpr Insets(float all) : Insets(all, all) {}
  constexpr Insets(float x, float y) : Insets(x, x, y, y) {}
  constexpr Insets(float left, float right, float top, float bottom)
      : left(left), right(right), top(top), bottom(bottom) {}

  constexpr bool operator==(const Insets&) const = default;

  float Start(Axis axis) const { return axis == kAxisX ? left : top; }
  float Total(Axis axis) const { return axis == kAxisX ? left + right : top + bottom; }
};

/// How much of the spare room comes before something so aligned.
constexpr float AlignShare(Align align) { return align == Align::Center ? 0.5f : align == Align::End ? 1.0f : 0.0f; }

}  // namespace kavit
