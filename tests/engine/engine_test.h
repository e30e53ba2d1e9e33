#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "matchers.h"

namespace kavit {

/// The engine alone, off screen, at 60 frames a second. A logged error fails the test unless it is taken.
class EngineTest : public testing::Test, public Tracked {
 protected:
  EngineTest() {
    Service<LogFeed>().onLine.Subscribe(*this, [this](LogLevel level, const std::string& text) {
      if (level == LogLevel::Error) errors.push_back(text);
    });
  }
  ~EngineTest() override { EXPECT_THAT(errors, testing::IsEmpty()); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(1 / 60.0f);
  }
  void Wait(float realSeconds) { Frames(int(std::lround(realSeconds * 60))); }
  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

 private:
  std::vector<std::string> errors;

 protected:
  Engine engine;
  Scene& scene = engine.scene;
};

}  // namespace kavit
