#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kavit {

/// `what()` says where a text went wrong, and never quotes it.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct JsonLimits {
  int depth = 64;
  /// Bounds the memory that a text can claim. A plain value counts 1, and an object, which may become a large
  /// record, 8.
  std::size_t values = 8'000'000;
};

class Json;

/// Writes values onto the end of a text as `Json::Dump` does, so that a writer with no tree to hand need not build one.
class JsonWriter {
 public:
  explicit JsonWriter(std::string& text) : text(text) {}

  void operator()(std::monostate) { text += "null"; }
  void operator()(bool flag) { text += flag ? "true" : "false"; }
  void operator()(std::int64_t number);
  /// A number that is not finite is written as 0.
  void operator()(float number);
  void operator()(double number);
  /// Broken UTF-8 is written as U+FFFD.
  void operator()(std::string_view string);
  void operator()(const std::string& string) { (*this)(std::string_view(string)); }
  void operator()(const char* string) { (*this)(std::string_view(string)); }
  void operator()(const Json& json);

 private:
  std::string& text;
};

/// A template only so that `Json` can hold it before it is complete itself.
template <class Value>
struct KeyAnd {
  std::string key;
  Value value;
};

/// A JSON value. Keys keep their order, floats their exact value, and the locale plays no role. Files with a fixed
/// layout are better read and written as records: see json_record.h.
class Json {
 public:
  using Member = KeyAnd<Json>;
  using Array = std::vector<Json>;
  using Members = std::vector<Member>;

  /// Null.
  Json() = default;
  Json(std::same_as<bool> auto flag) : value(flag) {}
  template <std::integral Integer>
  requires(!std::same_as<Integer, bool>) Json(Integer number) : value(static_cast<std::int64_t>(number)) {}
  Json(float number) : value(number) {}
  Json(double number) : value(number) {}
  Json(std::string text) : value(std::move(text)) {}
  Json(std::string_view text) : value(std::string(text)) {}
  Json(const char* text) : value(std::string(text)) {}
  Json(Array items);
  /// `Json::Members{{"name", "Crate"}, {"mass", 2.5f}}`
  Json(Members members);

  /// Throws `JsonError`.
  static Json Parse(std::string_view text, const JsonLimits& limits = {});
  /// The same for an object with one long array, under `listKey`: each of its items goes to `take` as soon as it has
  /// been read, and is let go, so that the list is never held whole. What is returned has that array empty.
  static Json Parse(std::string_view text, std::string_view listKey, const std::function<void(const Json&)>& take,
                    const JsonLimits& limits = {});
  /// On one line, as `JsonWriter` writes it.
  std::string Dump() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
  bool IsArray() const { return std::holds_alternative<Array>(value); }
  bool IsObject() const { return std::holds_alternative<Members>(value); }

  /// Each is empty if the value is of another type: `json["count"].AsInteger().value_or(0)`.
  std::optional<bool> AsBool() const;
  std::optional<std::int64_t> AsInteger() const;
  std::optional<double> AsNumber() const;
  std::optional<std::string_view> AsText() const;
  const Array& Items() const;
  const Members& Entries() const;

  /// Null if there is no such key, so look-ups can be chained.
  const Json& operator[](std::string_view key) const;
  /// Replaces a key's value in its place, or adds it at the end. Makes this an object if it is not one.
  Json& Set(std::string_view key, Json item);
  /// Makes this an array if it is not one.
  Json& Append(Json item);

 private:
  class Builder;
  friend class JsonWriter;

  std::variant<std::monostate, bool, std::int64_t, float, double, std::string, Array, Members> value;
};

}  // namespace kavit
