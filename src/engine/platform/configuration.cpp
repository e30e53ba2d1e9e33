/*
 * Loads the settings file once, at construction: a missing file passes in silence, while a
 * `std::runtime_error` from reading or parsing is logged and goes no further.
 */
#include "engine/platform/configuration.h"

#include "engine/log.h"

namespace kavit {

Configuration::Configuration(const Path& file) {
  if (!FileExists(file)) return;
  try {
    sections = Json::Parse(ReadTextFile(file, kMebibyte));
    if (!sections.IsObject()) throw JsonError("The text is not a JSON object");
  } catch (const std::runtime_error& error) {
    Log::Error("\"{}\" is ignored. {}", file.filename().string(), error.what());
  }
}

}  // namespace kavit
