#include "saves/format/save_files.h"

#include <fstream>

#include "engine/platform/data_folder.h"
#include "engine/platform/json_record.h"
#include "engine/render/image_codec.h"
#include "engine/scene/services.h"

namespace kavit {
namespace {

constexpr size_t kMostThings = 20'000;
constexpr int kLargestIconSide = 512;
constexpr float kIconPixelsPerUnit = 100;
/// Room for the heading of any save that the game writes, even if its icon does not compress at all.
constexpr size_t kHeadingSize = 80 * 1024;
constexpr size_t kEndingSize = 128;

/// Up to `size` bytes, from the start of the file or before its end.
std::string ReadEdge(const Path& file, size_t size, bool atEnd) {
  std::error_code error;
  const size_t whole = std::filesystem::file_size(file, error);
  if (error) return {};
  std::string text(std::min(size, whole), '\0');
  std::ifstream stream(file, std::ios::binary);
  stream.seekg(atEnd ? whole - text.size() : 0).read(text.data(), std::ssize(text));
  text.resize(stream.gcount());
  return text;
}

bool EndsAsWritten(const Path& file) {
  const std::string end = ReadEdge(file, kEndingSize, true);
  return end.ends_with("}}") && end.find(R"("averagePosition":)") != end.npos;
}

/// How much of a save's text is written at a time: small enough to come from memory that the heap has used before,
/// where the whole text of thousands of things, megabytes, would be mapped and faulted in afresh for each save.
constexpr size_t kPieceSize = 64 * 1024;
constexpr std::string_view kThingsList = R"(,"saveObjectContainers":[)";

}  // namespace

std::string SaveFileName(std::string_view name) { return std::string(name).append(kSaveExtension); }

bool IsReservedSaveName(std::string_view name) { return name == kAutoSaveName || name == kCopyName; }

Path SavePath(std::string_view fileName) { return Service<DataFolder>().FileIn(kSavesFolder, fileName); }

SaveObjectDataContainer ParseSave(std::string_view text) {
  // The things are read one at a time: the tree of a few thousand would not fit in the processor's cache.
  std::vector<SaveObjectsContainer> things;
  bool allRead = true;
  const Json rest = Json::Parse(text, "saveObjectContainers", [&](const Json& thing) {
    allRead = allRead && FromJson(thing, things.emplace_back());
  });
  SaveObjectDataContainer save{};
  if (!FromJson(rest, save)) throw JsonError("The text is not a JSON object");
  // Like any list, the things are all read or not at all.
  if (allRead) save.saveObjectContainers = std::move(things);
  if (save.versionId < 0 || save.versionId > kSaveVersion)
    throw std::runtime_error("It was written by another version of the game");
  if (save.saveObjectContainers.size() > kMostThings) throw std::runtime_error("It holds too many things");
  return save;
}

SaveObjectDataContainer ReadSave(const Path& file) { return ParseSave(ReadTextFile(file)); }

SaveObjectDataContainer ReadSaveHeading(const Path& file) {
  // The game writes the things after the heading, so the text up to them is a small save of its own.
  const std::string start = ReadEdge(file, kHeadingSize, false);
  const size_t things = start.find(R"(,"saveObjectContainers":)");
  const bool inGameOrder = start.starts_with(R"({"icon":)") && start.find(R"("iconSize":)") < things;
  if (!inGameOrder || things == start.npos || !EndsAsWritten(file)) return ReadSave(file);
  return ParseSave(start.substr(0, things) + '}');
}

void WriteSave(std::string_view name, const SaveObjectDataContainer& save, const ThingRecords& recordThings) {
  // The things go between the brackets of the heading's empty list, looked for from the end: a quote in the map's
  // name is escaped, so nothing else there can look like its key.
  std::string text;
  text.reserve(2 * kPieceSize);
  AppendJson(text, save);
  const size_t things = text.rfind(kThingsList) + kThingsList.size();
  const std::string ending = text.substr(things);
  text.resize(things);

  size_t written = 0, count = 0;
  Service<DataFolder>().Write(SavePath(SaveFileName(name)), [&](const WritePiece& write) {
    const auto handOver = [&] {
      written += text.size();
      if (written > kLargestFile) throw std::runtime_error("It holds too many things");
      write(text);
      text.clear();
    };
    recordThings([&](const SaveObjectsContainer& thing) {
      if (++count > kMostThings) throw std::runtime_error("It holds too many things");
      AppendJson(count == 1 ? text : text += ',', thing);
      if (text.size() >= kPieceSize) handOver();
    });
    text += ending;
    handOver();
  });
}

Sprite SaveIcon(const SaveObjectDataContainer& save) {
  return Sprite(DecodeImage(save.icon, kLargestIconSide).texture, kIconPixelsPerUnit);
}

}  // namespace kavit
