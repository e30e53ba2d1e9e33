/*
 * Reads JSON text into a tree and writes a tree as compact text. The library's parser reports what
 * it meets to a Builder, which places each value in the innermost open container and throws once a
 * limit is passed. Given a list key, it hands the items of that array to a callback one by one and
 * drops them. Looking for the wrong kind of value in a tree gives null, nothing or an empty list,
 * not an error.
 */
#include "engine/platform/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

namespace kavit {
namespace {

// What an object itself counts against the limit, besides its members' values: "[{},{}]" is 1 + 8
// + 8 = 17.
constexpr std::size_t kValuesPerObject = 8;
constexpr std::size_t kMembersAtFirst = 4;

// The lookups below return references, so a miss needs something to refer to that outlives the
// call.
const Json kNull;
const Json::Array kNoItems;
const Json::Members kNoMembers;

void WriteDigits(std::string& text, auto number) {
  // Long enough for the shortest exact form of either type: at most 20 characters for a 64-bit
  // integer and 24 for a double.
  char digits[32];
  text.append(digits, std::to_chars(digits, std::end(digits), number).ptr);
}

}  // namespace

/// Builds the tree from the parser's events. The library's own ordered tree would search an object for each key that it
/// adds, and could not stop at a limit.
class Json::Builder final : public nlohmann::json::json_sax_t {
 public:
  explicit Builder(const JsonLimits& limits) : limits(limits) {}

  Json root;
  /// The key of the top-level object whose array has its items handed on, as it appears first, and to whom.
  std::string_view listKey;
  const std::function<void(const Json&)>* take = nullptr;

  bool null() override { return Add({}); }
  bool boolean(bool flag) override { return Add(flag); }
  bool number_integer(std::int64_t number) override { return Add(number); }
  bool number_unsigned(std::uint64_t number) override {
    // 9223372036854775808, one more than the largest signed integer, becomes a double and may lose
    // digits from there on.
    return std::in_range<std::int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
  }
  bool number_float(double number, const std::string&) override { return Add(number); }
  bool string(std::string& text) override { return Add(std::move(text)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override {
    // Most objects are small records, which then need no second allocation as they grow. It is less than the limit
    // counts for an object.
    Members members;
    members.reserve(kMembersAtFirst);
    return Open(std::move(members), kValuesPerObject);
  }
  bool start_array(std::size_t) override { return Open(Array{}, 1); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    // The member starts out null, and NextSlot then gives out its value to be filled. A repeated
    // key is not merged: both members stay, and a lookup finds the first.
    std::get<Members>(open.back()->value).push_back({name, {}});
    // A size of 1 means directly inside the outermost container, so the same key deeper down does
    // not count.
    const bool isListKey = open.size() == 1 && name == listKey;
    atListKey = isListKey && take && !std::exchange(listKeySeen, true);
    return true;
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
    throw JsonError("The text is not valid JSON at character " + std::to_string(position));
  }

 private:
  // Counts the value, then finds its place: the root, a new item of the open array, or the member
  // whose key was just read.
  Json& NextSlot(std::size_t cost) {
    values += cost;
    if (values > limits.values) throw JsonError("The text holds too many values");
    if (open.empty()) return root;
    if (auto* items = std::get_if<Array>(&open.back()->value)) return items->emplace_back();
    return std::get<Members>(open.back()->value).back().value;
  }

  bool Add(Json item) {
    NextSlot(1) = std::move(item);
    // If the list key holds a plain value, no later array may be taken for its list.
    atListKey = false;
    if (!open.empty() && open.back() == list) HandOn();
    return true;
  }

  bool Open(Json container, std::size_t cost) {
    // With a depth of 2, "[[]]" passes and "[[[]]]" throws at the third bracket.
    if (std::ssize(open) >= limits.depth) throw JsonError("The text is nested too deeply");
    const bool opensList = std::exchange(atListKey, false) && container.IsArray();
    // The pointers in open stay good because a container grows only while it is the innermost,
    // when none of its earlier items is open.
    open.push_back(&(NextSlot(cost) = std::move(container)));
    if (opensList) list = open.back();
    return true;
  }

  bool Close() {
    const Json* closed = open.back();
    open.pop_back();
    // Closing the list ends the handing on, while closing a container directly inside it completes
    // an item.
    if (closed == list)
      list = nullptr;
    else if (!open.empty() && open.back() == list)
      HandOn();
    return true;
  }

  /// Passes on the item of the list that has just been read, and forgets it.
  void HandOn() {
    Array& items = std::get<Array>(list->value);
    (*take)(items.back());
    // The list thus never holds more than one item, and the callback's reference ends with its
    // call. The item's values still count against the limit.
    items.pop_back();
  }

  JsonLimits limits;
  std::size_t values = 0;
  std::vector<Json*> open;
  bool listKeySeen = false, atListKey = false;
  Json* list = nullptr;
};

void JsonWriter::operator()(std::int64_t number) { WriteDigits(text, number); }

// JSON has no infinity or NaN, so these are written as 0.
void JsonWriter::operator()(double number) { WriteDigits(text, std::isfinite(number) ? number : 0); }

// Keeps floats short: 0.1f is written as 0.1, but as a double it would be 0.10000000149011612.
void JsonWriter::operator()(float number) {
  // Readers go through a double. That second rounding spoils the shortest digits of one float, near 7e-26.
  if (!std::isfinite(number) || std::abs(number) < 1e-20f) return (*this)(static_cast<double>(number));
  WriteDigits(text, number);
}

void JsonWriter::operator()(std::string_view string) {
  const auto isPlain = [](unsigned char c) { return c >= ' ' && c < 0x7f && c != '"' && c != '\\'; };
  // Printable ASCII without quotes or backslashes needs no escapes and is copied directly.
  if (std::ranges::all_of(string, isPlain)) {
    text.append(1, '"').append(string).append(1, '"');
  } else {
    // Broken UTF-8 gets replacement characters here, where the library would by default throw.
    text += nlohmann::json(string).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

/// Writes the tree without first copying it into the library's, which has no single-precision numbers.
void JsonWriter::operator()(const Json& json) {
  std::visit(
      [this](const auto& value) {
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::same_as<Value, Json::Array>) {
          text += '[';
          for (const Json& item : value) {
            if (&item != value.data()) text += ',';
            (*this)(item);
          }
          text += ']';
        } else if constexpr (std::same_as<Value, Json::Members>) {
          text += '{';
          for (const Json::Member& member : value) {
            if (&member != value.data()) text += ',';
            (*this)(std::string_view(member.key));
            text += ':';
            (*this)(member.value);
          }
          text += '}';
        } else {
          (*this)(value);
        }
      },
      json.value);
}

Json::Json(Array items) : value(std::move(items)) {}

Json::Json(Members members) : value(std::move(members)) {}

Json Json::Parse(std::string_view text, const JsonLimits& limits) {
  Builder builder(limits);
  nlohmann::json::sax_parse(text, &builder);
  return std::move(builder.root);
}

// The list stays in the returned tree as an empty array. Items are handed on while the text is
// still being read, so the callback may have had some before a later error throws.
Json Json::Parse(std::string_view text, std::string_view listKey, const std::function<void(const Json&)>& take,
                 const JsonLimits& limits) {
  Builder builder(limits);
  builder.listKey = listKey;
  builder.take = &take;
  nlohmann::json::sax_parse(text, &builder);
  return std::move(builder.root);
}

std::string Json::Dump() const {
  std::string text;
  JsonWriter write(text);
  write(*this);
  return text;
}

std::optional<bool> Json::AsBool() const {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag;
  return std::nullopt;
}

std::optional<std::int64_t> Json::AsInteger() const {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return *integer;
  const std::optional<double> number = AsNumber();
  // 3.0 gives 3, and 3.5 gives nothing. The bound comes first because casting a double beyond the
  // integer's range is undefined.
  if (number && std::abs(*number) < 0x1p63 && *number == std::trunc(*number)) return static_cast<std::int64_t>(*number);
  return std::nullopt;
}

std::optional<double> Json::AsNumber() const {
  if (const auto* number = std::get_if<double>(&value)) return *number;
  if (const auto* number = std::get_if<float>(&value)) return *number;
  if (const auto* number = std::get_if<std::int64_t>(&value)) return static_cast<double>(*number);
  return std::nullopt;
}

std::optional<std::string_view> Json::AsText() const {
  // The view points into this value and lasts only as long as its text is unchanged.
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return std::nullopt;
}

const Json::Array& Json::Items() const { return IsArray() ? std::get<Array>(value) : kNoItems; }

const Json::Members& Json::Entries() const { return IsObject() ? std::get<Members>(value) : kNoMembers; }

// Searches in order, so the time grows with the number of members. A miss, or a value that is no
// object, gives null, so lookups can be chained through a missing key.
const Json& Json::operator[](std::string_view key) const {
  const Members& members = Entries();
  const auto found = std::ranges::find(members, key, &Member::key);
  return found == members.end() ? kNull : found->value;
}

// An existing key keeps its place and gets the new value. Anything that is not an object is
// discarded and replaced by one.
Json& Json::Set(std::string_view key, Json item) {
  Members& members = IsObject() ? std::get<Members>(value) : value.emplace<Members>();
  if (const auto found = std::ranges::find(members, key, &Member::key); found != members.end()) {
    found->value = std::move(item);
  } else {
    members.push_back({std::string(key), std::move(item)});
  }
  return *this;
}

// As with Set, a value of another kind is discarded, here for a new array.
Json& Json::Append(Json item) {
  (IsArray() ? std::get<Array>(value) : value.emplace<Array>()).push_back(std::move(item));
  return *this;
}

}  // namespace kavit
