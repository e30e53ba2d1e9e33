#pragma once

#include <type_traits>
#include <utility>

#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/platform/json.h"

namespace kavit {

/// Lets a record list its fields once, in the order of the file, for both reading and writing:
///
///     struct Hinge {
///       int index = 0;
///       Vec2 limits{0};
///       void Describe(JsonFields& field) { field("index", index)("limits", limits); }
///     };
///     const std::string text = WriteRecord(hinge);
///     const Hinge copy = ReadRecord<Hinge>(text);
///
/// A field is a bool, number, enumeration (as its number), string, vector, colour, `Json`, another record, or a
/// `std::vector` of any of these. One that is missing, of the wrong type or out of its type's range keeps its default,
/// as does a list with such an item. Unknown keys are ignored. No two fields of a record share a key.
class JsonFields {
 public:
  explicit JsonFields(const Json& source) : source(&source) {}
  explicit JsonFields(Json::Members& target) : target(&target) {}
  /// Appends to the text of an open object. No key may need escaping.
  explicit JsonFields(std::string& text) : text(&text) {}

  template <typename T>
  JsonFields& operator()(std::string_view key, T& field);

 private:
  /// What the source holds under the key, or null.
  const Json& Read(std::string_view key);

  const Json* source = nullptr;
  /// How many members at the start of the source were those of the fields read so far, in their order.
  std::size_t inOrder = 0;
  Json::Members* target = nullptr;
  std::string* text = nullptr;
};

template <typename T, typename... Types>
concept OneOf = (std::same_as<T, Types> || ...);

template <typename T>
concept JsonRecord = requires(T record, JsonFields fields) {
  record.Describe(fields);
};

Json ToJson(Vec2 vector);
Json ToJson(Vec3 vector);
Json ToJson(const Color& color);

template <typename T>
Json ToJson(const T& field) {
  if constexpr (JsonRecord<T>) {
    Json::Members members;
    JsonFields fields(members);
    const_cast<T&>(field).Describe(fields);  // Writing only reads.
    return members;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(field);
  } else {
    return Json(field);
  }
}

template <typename T>
Json ToJson(const std::vector<T>& list) {
  Json::Array items;
  items.reserve(list.size());
  for (const T& item : list) items.push_back(ToJson(item));
  return items;
}

void AppendJson(std::string& text, Vec2 vector);
void AppendJson(std::string& text, Vec3 vector);
void AppendJson(std::string& text, const Color& color);

/// Appends what `ToJson(field).Dump()` gives, without holding the tree, which for a large file is most of the cost.
template <typename T>
void AppendJson(std::string& text, const T& field) {
  JsonWriter write(text);
  if constexpr (JsonRecord<T>) {
    JsonFields fields(text += '{');
    const_cast<T&>(field).Describe(fields);
    text += '}';
  } else if constexpr (OneOf<T, bool, float, double, std::string, Json>) {
    write(field);
  } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
    write(static_cast<std::int64_t>(field));
  } else {
    write(ToJson(field));
  }
}

template <typename T>
void AppendJson(std::string& text, const std::vector<T>& list) {
  text += '[';
  for (size_t i = 0; i < list.size(); ++i) AppendJson(i == 0 ? text : text += ',', list[i]);
  text += ']';
}

/// Each returns false, and leaves the field as it is, if the value does not fit it.
bool FromJson(const Json& json, bool& field);
bool FromJson(const Json& json, float& field);
bool FromJson(const Json& json, double& field);
bool FromJson(const Json& json, std::string& field);
bool FromJson(const Json& json, Vec2& field);
bool FromJson(const Json& json, Vec3& field);
bool FromJson(const Json& json, Color& field);
bool FromJson(const Json& json, Json& field);

template <typename T>
bool FromJson(const Json& json, T& field) {
  if constexpr (JsonRecord<T>) {
    if (!json.IsObject()) return false;
    JsonFields fields(json);
    field.Describe(fields);
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number;
    if (!FromJson(json, number)) return false;
    field = static_cast<T>(number);
  } else {
    const std::optional<std::int64_t> number = json.AsInteger();
    if (!number || !std::in_range<T>(*number)) return false;
    field = static_cast<T>(*number);
  }
  return true;
}

template <typename T>
bool FromJson(const Json& json, std::vector<T>& field) {
  if (!json.IsArray()) return false;
  std::vector<T> list;
  for (const Json& item : json.Items()) {
    T entry{};
    if (!FromJson(item, entry)) return false;
    list.push_back(std::move(entry));
  }
  field = std::move(list);
  return true;
}

template <typename T>
JsonFields& JsonFields::operator()(std::string_view key, T& field) {
  if (source) {
    FromJson(Read(key), field);
  } else if (text) {
    AppendJson(text->append(text->back() == '{' ? "\"" : ",\"").append(key).append("\":"), field);
  } else if (target) {
    target->push_back({std::string(key), ToJson(field)});
  }
  return *this;
}

template <JsonRecord T>
std::string WriteRecord(const T& record) {
  std::string text;
  AppendJson(text, record);
  return text;
}

/// Throws `JsonError` unless the text is a JSON object within the limits.
template <JsonRecord T>
T ReadRecord(std::string_view text, const JsonLimits& limits = {}) {
  T record{};
  if (!FromJson(Json::Parse(text, limits), record)) throw JsonError("The text is not a JSON object");
  return record;
}

}  // namespace kavit
