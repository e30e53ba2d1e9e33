/*
 * Installs and removes community items in the folders where the player's own mods and saves lie. A
 * preference per file name keeps a digest of what was downloaded; StateOf compares it with the
 * file on disk, and Install and Remove refuse when the two differ. New content is parsed before it
 * is written, and only then listed in the game.
 */
#include "online/community/downloads.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "engine/scene/services.h"
#include "mods/format/mod_files.h"
#include "mods/loading/mod_loader.h"
#include "mods/packing/mod_content.h"
#include "mods/packing/mod_decoder.h"
#include "online/cloud/server.h"
#include "online/community/workshop_data.h"
#include "saves/format/save_files.h"
#include "saves/scene/save_system.h"

namespace kavit::Downloads {
namespace {

std::string FileName(const WorkshopElementData& item) { return item.name + std::string(item.Extension()); }

/// The preference that holds the digest of what was downloaded under that name.
std::string ReceiptKey(const WorkshopElementData& item) { return "Downloaded/" + FileName(item); }

std::string Digest(const WorkshopElementData& item, std::string content) {
  // A mod that the player has only switched off is still the download.
  if (item.isMode) content = Json::Parse(content).Set("isActivated", true).Dump();
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(content.data()), content.size(), digest.data());
  // The format applies to each byte, which makes 32 bytes into 64 hexadecimal digits.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

void RefusePlayersOwn(const WorkshopElementData& item) {
  if (StateOf(item) == State::PlayersOwn) throw FileError(std::string(kPlayersOwnNotice));
}

void Write(const WorkshopElementData& item, std::string_view content) {
  // The file goes first, so a write that throws does not leave a receipt for content that never
  // arrived.
  Service<DataFolder>().Write(PathOf(item), content);
  Service<Preferences>().SetString(ReceiptKey(item), Digest(item, std::string(content)));
  Service<Preferences>().Save();
}

void InstallSave(const WorkshopElementData& item, std::string_view content) {
  const SaveObjectDataContainer save = ParseSave(content);
  if (save.saveObjectContainers.empty()) throw JsonError("The save holds nothing");
  Write(item, content);
  SaveSystem::AddSaveToSpawnMenu(save, item.name);
}

void InstallMod(const WorkshopElementData& item, std::string_view content) {
  const ModObjectN mod = ParseMod(content);
  // Parsing and decoding come before the write, so a mod that makes either throw leaves the disk
  // as it was.
  DecodeMod(mod, FileName(item), ModContent::Instance());
  Write(item, content);
  ModLoader::Instance().LoadModeByName(FileName(item));
}

}  // namespace

Path PathOf(const WorkshopElementData& item) {
  return item.isMode ? ModPath(FileName(item)) : SavePath(FileName(item));
}

State StateOf(const WorkshopElementData& item) {
  if (!FileExists(PathOf(item))) return State::Absent;
  const std::string receipt = Service<Preferences>().GetString(ReceiptKey(item));
  try {
    // A file without a receipt counts as the player's own, and so does one that cannot be read or
    // digested.
    const bool isDownload = !receipt.empty() && receipt == Digest(item, ReadTextFile(PathOf(item)));
    return isDownload ? State::Downloaded : State::PlayersOwn;
  } catch (const std::runtime_error&) {
    return State::PlayersOwn;
  }
}

void Install(const WorkshopElementData& item, std::string_view content) {
  // An earlier download passes this check and is overwritten.
  RefusePlayersOwn(item);
  try {
    item.isMode ? InstallMod(item, content) : InstallSave(item, content);
  } catch (const JsonError&) {
    // Replaces the parser's message with a sentence fit for the player.
    throw std::runtime_error(Reply::Unreadable().error);
  }
}

void Remove(const WorkshopElementData& item) {
  RefusePlayersOwn(item);
  RemoveFile(PathOf(item));
  // Without a receipt, a file the player later saves under this name counts as their own.
  Service<Preferences>().DeleteKey(ReceiptKey(item));
  if (item.isMode) {
    ModLoader::Instance().Unload(FileName(item));
  } else {
    SaveSystem::RemoveSaveFromSpawnMenu(FileName(item));
  }
}

}  // namespace kavit::Downloads
