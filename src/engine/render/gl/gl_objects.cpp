/*
 * Makes GL objects late: a program compiles its two shaders on its first Use, and a target makes
 * its framebuffer on its first Bind and a texture whenever the size changes. An id of 0 means not
 * made yet, which GL's delete calls ignore. The destructors need a current GL context too.
 */
#include "engine/render/gl/gl_objects.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/assets.h"

namespace kavit {
namespace {

constexpr const char* kPreamble =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2D;\n"
    "precision highp sampler2DArray;\n";

/// No pass reads this unit, so making a target disturbs none.
constexpr GLenum kSpareUnit = GL_TEXTURE7;

void Attach(GLuint program, GLenum stage, const std::string& file, const std::string& defines) {
  std::ifstream stream(AssetPath("shaders/" + file));
  if (!stream) throw std::runtime_error("The shader " + file + " is missing");
  std::ostringstream text;
  // GLSL ES wants #version on the very first line, so the preamble leads. Defines must end with a
  // newline, or #line would not start a line of its own; it makes error messages count from the
  // file's first line.
  text << kPreamble << defines << "#line 1\n" << stream.rdbuf();
  const std::string source = text.str();
  const char* characters = source.c_str();

  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &characters, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char message[1024] = "";
  glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  glAttachShader(program, shader);
  // This only marks the shader, which lives on until the program that it is attached to is
  // deleted.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error("The shader " + file + " does not compile: " + message);
}

}  // namespace

GlProgram::GlProgram(std::string vertexFile, std::string fragmentFile, std::string defines)
    : vertexFile(std::move(vertexFile)), fragmentFile(std::move(fragmentFile)), defines(std::move(defines)) {}

GlProgram::~GlProgram() { glDeleteProgram(id); }

void GlProgram::Use() {
  if (!id) {
    id = glCreateProgram();
    Attach(id, GL_VERTEX_SHADER, vertexFile, defines);
    Attach(id, GL_FRAGMENT_SHADER, fragmentFile, defines);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
      char message[1024] = "";
      glGetProgramInfoLog(id, sizeof message, nullptr, message);
      throw std::runtime_error("The shader " + fragmentFile + " does not link: " + message);
    }
  }
  glUseProgram(id);
}

GlTarget::~GlTarget() {
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &texture);
}

void GlTarget::Bind(Vec2i newSize) {
  if (!framebuffer) glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // Storage from glTexStorage2D cannot be resized, so another size takes a new texture and loses
  // the old picture.
  if (newSize != size) {
    size = newSize;
    glDeleteTextures(1, &texture);
    texture = MakeGlTexture(kSpareUnit, GL_TEXTURE_2D);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  }
  glViewport(0, 0, size.x, size.y);
}

void GlTarget::BindTexture(GLenum unit) const {
  glActiveTexture(unit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

GLuint MakeGlTexture(GLenum unit, GLenum kind) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glActiveTexture(unit);
  glBindTexture(kind, texture);
  // The default minifying filter reads mipmaps, without which the texture would be incomplete.
  glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(kind, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(kind, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(kind, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace kavit
