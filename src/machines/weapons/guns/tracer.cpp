/*
 * Draws a streak along a path that can grow while it moves. Each waypoint stores its distance from
 * the start, so head and tail are plain distances that are turned back into points for the line.
 */
#include "machines/weapons/guns/tracer.h"

#include <ranges>

#include "engine/render/line_renderer.h"

namespace kavit {

void Tracer::Extend(Vec2 point, float unitsPerSecond) {
  speed = unitsPerSecond;
  path.push_back({point, path.empty() ? 0 : path.back().distance + Distance(path.back().position, point)});
}

void Tracer::LateUpdate() {
  if (path.empty()) return;
  const float end = path.back().distance;
  if (finished && head - length >= end) return Owner().Destroy();
  // Until the path is finished, the head waits at its end. After that it runs on so that the tail
  // can catch up: with an end of 10 and a length of 3, the streak goes once the head reaches 13.
  head += speed * Time::Delta();
  if (!finished) head = std::min(head, end);

  const float front = std::min(head, end), back = Clamp(head - length, 0, end);
  while (path.size() > 1 && path[1].distance <= back) path.erase(path.begin());

  std::vector<Vec2>& points = Owner().Require<LineRenderer>().points;
  points.assign(1, PointAt(front));
  for (const Waypoint& corner : path | std::views::reverse)
    if (corner.distance > back && corner.distance < front) points.push_back(corner.position);
  points.push_back(PointAt(back));
}

Vec2 Tracer::PointAt(float distance) const {
  for (size_t i = 1; i < path.size(); ++i) {
    const Waypoint &from = path[i - 1], &to = path[i];
    if (distance <= to.distance)
      return Lerp(from.position, to.position, InverseLerp(from.distance, to.distance, distance));
  }
  return path.back().position;
}

}  // namespace kavit
