/*
 * Turns vectors, colours and plain values into JSON and back. `ToJson` builds a tree, `AppendJson`
 * writes straight onto a text, and both pass the same letters in the same order, so that either
 * result can be read by `FromJson`. `JsonFields::Read` finds the value for each key that a record
 * asks for. A reader leaves its field alone when the value does not fit; for vectors and colours
 * that holds for each component by itself.
 */
#include "engine/platform/json_record.h"

#include <cmath>
#include <utility>

namespace kavit {
namespace {

/// Vectors and colours are objects with one letter for each component.
Json WriteComponents(std::string_view letters, std::initializer_list<float> components) {
  Json::Members members;
  members.reserve(components.size());
  // The count of members so far picks the letter: with "xyz", the third component finds two
  // members and gets `letters[2]`, "z".
  for (const float component : components) members.push_back({std::string(1, letters[members.size()]), component});
  return members;
}

void AppendComponents(std::string& text, std::string_view letters, std::initializer_list<float> components) {
  JsonWriter write(text);
  const char* before = "{\"";
  for (const float component : components) {
    // The opening brace comes with the first component and a comma with each later one, so the
    // list must not be empty. "xy" with 0.5 and 2.5 gives {"x":0.5,"y":2.5}.
    text.append(std::exchange(before, ",\"")).append(1, letters.front()).append("\":");
    write(component);
    letters.remove_prefix(1);
  }
  text += '}';
}

bool ReadComponents(const Json& json, std::string_view letters, std::initializer_list<float*> components) {
  for (float* component : components) {
    // The result is dropped on purpose: reading {"x": 2} into (5, 7) gives (2, 7) and still counts
    // as success.
    FromJson(json[letters.substr(0, 1)], *component);
    letters.remove_prefix(1);
  }
  return json.IsObject();
}

template <typename Value, typename Field>
bool Assign(const std::optional<Value>& value, Field& field) {
  if (value) field = *value;
  return value.has_value();
}

}  // namespace

const Json& JsonFields::Read(std::string_view key) {
  // A file that was written from the same record has its members in the order of the fields, so the next one is tried
  // first. Since the members before it belong to other fields, it is then also the first with that key.
  const Json::Members& members = source->Entries();
  // On a miss `inOrder` stays put. With members a, c and fields a, b, c, the look-up of b falls
  // through to the search by key, and c still matches at once.
  if (inOrder < members.size() && members[inOrder].key == key) return members[inOrder++].value;
  return (*source)[key];
}

Json ToJson(Vec2 vector) { return WriteComponents("xy", {vector.x, vector.y}); }
Json ToJson(Vec3 vector) { return WriteComponents("xyz", {vector.x, vector.y, vector.z}); }
Json ToJson(const Color& color) { return WriteComponents("rgba", {color.r, color.g, color.b, color.a}); }

void AppendJson(std::string& text, Vec2 vector) { AppendComponents(text, "xy", {vector.x, vector.y}); }
void AppendJson(std::string& text, Vec3 vector) { AppendComponents(text, "xyz", {vector.x, vector.y, vector.z}); }
void AppendJson(std::string& text, const Color& color) {
  AppendComponents(text, "rgba", {color.r, color.g, color.b, color.a});
}

bool FromJson(const Json& json, bool& field) { return Assign(json.AsBool(), field); }
bool FromJson(const Json& json, double& field) { return Assign(json.AsNumber(), field); }
bool FromJson(const Json& json, std::string& field) { return Assign(json.AsText(), field); }

bool FromJson(const Json& json, float& field) {
  const std::optional<double> number = json.AsNumber();
  // Tested after narrowing, since a double such as 1e300 is finite but becomes infinite as a
  // float.
  if (!number || !std::isfinite(static_cast<float>(*number))) return false;
  field = static_cast<float>(*number);
  return true;
}

bool FromJson(const Json& json, Vec2& field) { return ReadComponents(json, "xy", {&field.x, &field.y}); }
bool FromJson(const Json& json, Vec3& field) { return ReadComponents(json, "xyz", {&field.x, &field.y, &field.z}); }

bool FromJson(const Json& json, Color& field) {
  return ReadComponents(json, "rgba", {&field.r, &field.g, &field.b, &field.a});
}

bool FromJson(const Json& json, Json& field) {
  // A missing key reads as null, so null has to leave the default in place.
  if (json.IsNull()) return false;
  field = json;
  return true;
}

}  // namespace kavit
