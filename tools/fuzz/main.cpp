// The entry points of libFuzzer. See scripts/fuzz.
#include <iostream>

#include "engine/math/random.h"
#include "engine/platform/json.h"
#include "fuzz/fuzz_targets.h"

// libFuzzer supplies this function but no header for it, so it is declared by hand.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace kavit {
namespace {

// Both are set by Start, which has to run before the first input.
const FuzzTarget* target = nullptr;
Player* player = nullptr;  // Never destroyed: libFuzzer ends the process from anywhere.

// Swaps a value for another, mostly of the same type. In one case of eight a flag or text becomes
// a number, which tests how readers cope with a wrong type.
Json Wild(const Json& value, RandomStream& random) {
  constexpr double kNumbers[] = {0, 1, -1, 2, 3, 0.5, 1e-9, 13, 14, 100, -100, 65536, 2147483647, -2147483648.0, 3e38};
  if (const auto flag = value.AsBool(); flag && random.Int(0, 8) > 0) return !*flag;
  if (const auto text = value.AsText(); text && random.Int(0, 8) > 0) {
    std::string changed = std::string(*text) + std::string(16, ' ');
    // The text gets room to grow by 16 bytes: "Rope" is passed as 4 bytes in a buffer of 20, then
    // cut to the length that comes back.
    changed.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(changed.data()), text->size(), changed.size()));
    return changed;
  }
  if (random.Int(0, 3) == 0) return random.Int(0, 150);
  const double number = kNumbers[random.Int(0, std::size(kNumbers))];
  // Whole numbers are written as integers, so 65536 does not turn into a fraction. The limit keeps
  // 3e38 out of the cast, which could not hold it.
  return number == std::trunc(number) && std::abs(number) < 1e10 ? Json(int64_t(number)) : Json(number);
}

/// Changes one value somewhere inside, so that the text still gets past the parser.
Json Mutated(const Json& value, RandomStream& random) {
  // In one case of sixteen the descent stops early, and a whole record is replaced or a list gains
  // or loses an item.
  const bool goesOn = random.Int(0, 16) > 0;
  if (value.IsObject() && !value.Entries().empty() && goesOn) {
    Json::Members members = value.Entries();
    // Of a few, a record or list if there is one: most of a file lies further down.
    Json* chosen = nullptr;
    // Tries up to three members and stops at the first record or list.
    for (int tries = 0; tries < 3 && !(chosen && (chosen->IsArray() || chosen->IsObject())); ++tries)
      chosen = &members[random.Int(0, int(members.size()))].value;
    *chosen = Mutated(*chosen, random);
    return members;
  }
  // Besides plain values, this takes empty records and those at which the descent stopped.
  if (!value.IsArray()) return Wild(value, random);

  Json::Array items = value.Items();
  const int index = random.Int(0, int(items.size()));
  if (items.empty()) {
    items.push_back(random.Int(0, 2) ? Json(Json::Members{}) : Wild({}, random));
  } else if (goesOn) {
    items[index] = Mutated(items[index], random);
  } else if (random.Int(0, 2) == 0) {
    items.erase(items.begin() + index);
  } else {
    items.push_back(Json(items[index]));
  }
  return items;
}

void Start(std::string_view name, const Path& corpus) {
  const auto found = std::ranges::find(FuzzTargets(), name, &FuzzTarget::name);
  if (found == FuzzTargets().end()) throw std::runtime_error(fmt::format("There is no target \"{}\"", name));
  // The span is a temporary, but it refers to a static table, so the pointer stays good.
  target = &*found;
  player = new Player({.screenSize = {1280, 720}});
  player->Open("Default");
  if (corpus.empty()) return;
  for (int number = 0; const std::string& seed : target->makeSeeds(*player))
    WriteFileAtomically(corpus / fmt::format("seed-{}", number++), seed);
  // Errors logged while making the seeds must not be blamed on the first input.
  player->TakeErrors();
}

}  // namespace
}  // namespace kavit

/// libFuzzer leaves alone the arguments that begin with two dashes: --target=NAME, and --seeds=FOLDER to fill.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  std::string_view name, corpus;
  for (const std::string_view argument : std::span(*argv, *argc)) {
    if (argument.starts_with("--target=")) name = argument.substr(argument.find('=') + 1);
    if (argument.starts_with("--seeds=")) corpus = argument.substr(argument.find('=') + 1);
  }
  kavit::Start(name, corpus);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> errors = kavit::target->Run(*kavit::player, kavit::AsText({data, size}));
  if (errors.empty()) return 0;
  std::cerr << "FAULT: " << errors.front() << '\n';
  // The abort is how libFuzzer learns of the fault and keeps the input.
  std::abort();
}

// Makes one to four changes to the parsed JSON. Plain byte changes take over in one case of eight,
// when the input is not JSON, and when the result would not fit. The data is still untouched then,
// since it is overwritten just before returning.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  kavit::RandomStream random(seed);
  try {
    if (random.Int(0, 8) > 0) {
      kavit::Json json = kavit::Json::Parse(kavit::AsText({data, size}));
      for (int changes = random.Int(1, 5); changes > 0; --changes) json = kavit::Mutated(json, random);
      if (const std::string text = json.Dump(); text.size() <= maxSize)
        return text.copy(reinterpret_cast<char*>(data), maxSize);
    }
  } catch (const kavit::JsonError&) {
    // Its bytes are changed instead.
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}
