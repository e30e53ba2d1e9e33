/*
 * Runs sample records through the JSON code in both directions and compares text, since what comes
 * out as text shows order, spelling and defaults at once. A record's fields are named in its
 * Describe, which serves writing and reading alike, so a test can read text into a record and
 * write it again to see what was kept. Other tests work on the Json tree itself: parsing, dumping,
 * setting a key, and handing on the items of a list during parsing. Bad input is expected to end
 * in a JsonError, while a value of the wrong kind leaves its field as it was.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <random>

#include "engine/platform/json_record.h"

namespace kavit {
namespace {

// Its defaults differ from zero where they can, so a field left alone can be told from one that
// was cleared. It holds a list of its own kind, which takes reading and writing through nested
// records.
struct Sample {
  enum class Kind { Plain, Odd };

  std::string name = "none";
  int parent = -1;
  float mass = 2;
  bool on = true;
  Kind kind = Kind::Plain;
  Vec2 size{1, 1};
  std::vector<std::uint8_t> icon;
  std::vector<Sample> children;

  // The order of these calls is the order of the keys in the written text, so moving one breaks
  // the round trip test below.
  void Describe(JsonFields& field) {
    field("name", name)("parent", parent)("mass", mass)("on", on)("kind", kind);
    field("size", size)("icon", icon)("children", children);
  }
};

/// A field of each kind, with values that are awkward to write.
struct Awkward {
  double precise = 0.1;
  // JSON has no way to write NAN or infinity; the writer puts 0 for them.
  std::vector<float> floats{NAN, -INFINITY, 1e-30f, 7.038531e-26f, -0.0f, 3.25f, FLT_MAX};
  std::int64_t least = INT64_MIN;
  std::uint8_t byte = 255;
  std::vector<bool> flags{true, false};
  Vec3 place{1.5f, NAN, -2};
  Color tint{0.1f, 0.2f, 0.3f, 1};
  // The control character in the second key has to be escaped.
  Json extra = Json::Members{{"a", Json::Array{1, "b\n", Json()}}, {"\x01", 2.5}};
  std::vector<std::string> names{"plain", "é \"q\"\\", "\xff", ""};
  std::vector<Sample> samples{Sample(), Sample()};

  void Describe(JsonFields& field) {
    field("precise", precise)("floats", floats)("least", least)("byte", byte)("flags", flags);
    field("place", place)("tint", tint)("extra", extra)("names", names)("samples", samples);
  }
};

TEST(Json, ARecordIsWrittenStraightAsItsTreeWouldBe) {
  Awkward record;
  // The second sample leaves its defaults so that a filled list of bytes and a non-zero enum are
  // compared inside a nested record too.
  record.samples[1].icon = {0, 128, 255};
  record.samples[1].kind = Sample::Kind::Odd;
  EXPECT_EQ(WriteRecord(record), ToJson(record).Dump());
}

TEST(Json, ARecordIsWrittenInItsOwnOrderAndReadBack) {
  const std::string text =
      R"({"name":"é \"q\"\n","parent":4,"mass":0.1,"on":false,"kind":1,"size":{"x":3,"y":-0.5},"icon":[0,255],)"
      R"("children":[{"name":"","parent":0,"mass":1,"on":true,"kind":0,"size":{"x":0,"y":0},"icon":[],"children":[]}]})";
  // Equal text needs more than equal values: the float must come out as 0.1 rather than as its
  // longer double value, and the enum as its number.
  EXPECT_EQ(WriteRecord(ReadRecord<Sample>(text)), text);
}

TEST(Json, FieldsThatDoNotFitKeepTheirDefaults) {
  // A value is taken whole or not at all: 256 does not fit a byte, so the 1 before it is dropped
  // as well, and the 0 among the children discards the list. 3000000000 is beyond a 32-bit int,
  // and 1e39 beyond the largest float, about 3.4e38.
  for (const char* text : {"{}", R"({"name":1,"parent":"4","mass":null,"on":0,"size":[3,3],"icon":{},"extra":1})",
                           R"({"parent":3000000000,"mass":1e39,"icon":[1,256],"children":[{},0]})",
                           R"({"parent":1.5,"size":{"x":"wide"}})"}) {
    EXPECT_EQ(WriteRecord(ReadRecord<Sample>(text)), WriteRecord(Sample())) << text;
  }
}

TEST(Json, AKeyIsFoundWhereverItStandsAndTheFirstOfTwoCounts) {
  struct Case {
    const char* text;
    const char* name;
    int parent;
    float mass;
  };
  for (const auto& [text, name, parent, mass] : std::initializer_list<Case>{
           {R"({"name":"a","parent":1,"mass":3})", "a", 1, 3},
           {R"({"mass":3,"parent":1,"name":"a"})", "a", 1, 3},
           {R"({"name":"a","odd":0,"parent":1,"mass":3})", "a", 1, 3},
           {R"({"name":"a","mass":3})", "a", -1, 3},
           {R"({"name":"a","name":"b","parent":1,"parent":2,"mass":3})", "a", 1, 3},
           {R"({"parent":2,"name":"a","parent":1,"mass":3,"name":"b"})", "a", 2, 3},
       }) {
    const Sample sample = ReadRecord<Sample>(text);
    EXPECT_EQ(sample.name, name) << text;
    EXPECT_EQ(sample.parent, parent) << text;
    EXPECT_EQ(sample.mass, mass) << text;
  }
}

TEST(Json, FloatsComeBackExactly) {
  std::vector<float> floats{0.1f, FLT_MAX, FLT_TRUE_MIN, 7.038531e-26f, 16777216.0f, 1e19f};
  for (std::mt19937 bits; floats.size() < 20'000;) {
    // Taking random bits as a float reaches tiny and huge numbers alike, where a uniform range
    // would hardly give a small one. The generator's result type may be wider than 32 bits, hence
    // the cast before bit_cast, which needs equal sizes.
    const float number = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
    if (std::isfinite(number)) floats.push_back(number);
  }
  std::vector<float> read;
  ASSERT_TRUE(FromJson(Json::Parse(ToJson(floats).Dump()), read));
  EXPECT_TRUE(read == floats);
}

TEST(Json, WhateverIsWrittenCanBeParsed) {
  EXPECT_EQ(Json(Json::Array{NAN, -INFINITY, "\xff"}).Dump(), "[0,0,\"\uFFFD\"]");
}

TEST(Json, HostileTextIsRefusedWithoutBeingQuoted) {
  // The last text spells out just thirteen empty children, yet the limit of 100 values must refuse
  // it; thirteen records of eight fields come to 104.
  for (const std::string& text :
       {std::string(), std::string("[]"), std::string("{} x"), std::string(R"({"key":"secret)"),
        "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
        std::string(R"({"children":[{},{},{},{},{},{},{},{},{},{},{},{},{}]})")}) {
    try {
      ReadRecord<Sample>(text, {.values = 100});
      ADD_FAILURE() << text.substr(0, 40);
    } catch (const JsonError& error) {
      // The unfinished string holds this word, so a message that quotes its input would give it
      // away.
      EXPECT_EQ(std::string(error.what()).find("secret"), std::string::npos);
    }
  }
}

TEST(Json, TheItemsOfALongListAreHandedOnAsTheyAreRead) {
  struct Case {
    const char* text;
    const char* items;
    const char* rest;
  };
  // Just the first "list" of the outermost object counts, and if that is no array nothing is
  // handed on, even when a second one is. What was handed on leaves an empty array in the tree, so
  // the key keeps its place.
  for (const auto& [text, items, rest] : {
           Case{R"({"a":1,"list":[{"list":[2]},3,[4]],"b":{"list":[5]}})", R"([{"list":[2]},3,[4]])",
                R"({"a":1,"list":[],"b":{"list":[5]}})"},
           Case{R"({"list":{"x":1},"list":[1]})", "[]", R"({"list":{"x":1},"list":[1]})"},
           Case{R"({"list":[1],"list":[2]})", "[1]", R"({"list":[],"list":[2]})"},
           Case{R"([{"list":[1]}])", "[]", R"([{"list":[1]}])"},
       }) {
    Json::Array taken;
    const Json json = Json::Parse(text, "list", [&](const Json& item) { taken.push_back(item); });
    EXPECT_EQ(Json(taken).Dump(), items) << text;
    EXPECT_EQ(json.Dump(), rest) << text;
  }
}

TEST(Json, SettingAKeyLeavesTheRestOfAFileAlone) {
  Json json = Json::Parse(R"({"z":1.25,"on":true,"a":[null]})");
  // The key keeps its place between its neighbours instead of moving to the end.
  EXPECT_EQ(json.Set("on", false).Dump(), R"({"z":1.25,"on":false,"a":[null]})");
}

}  // namespace
}  // namespace kavit
