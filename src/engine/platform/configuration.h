#pragma once

#include "engine/platform/files.h"
#include "engine/platform/json_record.h"

namespace kavit {

/// Hosts, keys and unit ids, from one optional JSON file with a section for each user. Its values are never logged. A
/// service.
class Configuration {
 public:
  /// A file that is there but cannot be read is logged, and gives the defaults.
  explicit Configuration(const Path& file);

  /// The record's own defaults, overlaid with what the file's section of that name sets.
  template <JsonRecord T>
  T Section(std::string_view name) const {
    T record{};
    FromJson(sections[name], record);
    return record;
  }

 private:
  Json sections;
};

}  // namespace kavit
