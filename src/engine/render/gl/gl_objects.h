#pragma once

#include <GLES3/gl3.h>

#include <string>

#include "engine/math/vec.h"

namespace kavit {

/// A vertex and a fragment shader from `assets/shaders`. It is compiled when first used, and throws if that fails.
class GlProgram {
 public:
  /// `defines` is text that goes before both sources.
  GlProgram(std::string vertexFile, std::string fragmentFile, std::string defines = "");
  GlProgram(const GlProgram&) = delete;
  ~GlProgram();

  void Use();
  /// -1, which GL ignores, for one that this variant lacks.
  GLint Uniform(const char* name) const { return glGetUniformLocation(id, name); }

 private:
  std::string vertexFile, fragmentFile, defines;
  GLuint id = 0;
};

/// An RGBA8 texture to draw into.
class GlTarget {
 public:
  GlTarget() = default;
  GlTarget(const GlTarget&) = delete;
  ~GlTarget();

  /// Sends drawing here, at this size.
  void Bind(Vec2i newSize);
  void BindTexture(GLenum unit) const;

 private:
  GLuint framebuffer = 0, texture = 0;
  Vec2i size{0, 0};
};

/// Makes a linear-filtered, edge-clamped texture, and leaves it bound on `unit`.
GLuint MakeGlTexture(GLenum unit, GLenum kind);

}  // namespace kavit
