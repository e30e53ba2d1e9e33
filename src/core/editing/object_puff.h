#pragma once

#include <span>

namespace kavit {

class Object;
class Template;

/// Plays a particle effect over each object's picture, and the effect's sound once. Of a crowd, only the first show it.
void PlayPuff(const Template& effect, std::span<Object* const> objects);

/// The same over a thing and each of its parts.
void PlayPuffOverAll(const Template& effect, std::span<Object* const> things);

}  // namespace kavit
