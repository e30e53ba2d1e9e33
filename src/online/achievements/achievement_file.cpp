#include "online/achievements/achievement_file.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

#include "engine/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/json_record.h"

namespace kavit {
namespace {

constexpr size_t kKeySize = 32, kXorKeySize = 11, kBlockSize = 16;

struct AchievementsStateJson {
  std::vector<AchievementState> states;

  void Describe(JsonFields& field) { field("AchievementStates", states); }
};

const uint8_t* BytesOf(std::string_view text) { return reinterpret_cast<const uint8_t*>(text.data()); }
uint8_t* BytesOf(std::string& text) { return reinterpret_cast<uint8_t*>(text.data()); }

std::string BuildKey(AchievementKeySettings settings) {
  if (settings.encryptionKey.size() != kKeySize || settings.xorKey.size() != kXorKeySize) {
    Log::Warning("The achievement keys are ignored: they must have {} and {} characters", kKeySize, kXorKeySize);
    settings = {};
  }
  for (size_t i = 0; i < kKeySize; ++i) settings.encryptionKey[i] ^= settings.xorKey[i % kXorKeySize];
  return settings.encryptionKey;
}

std::string ToBase64(std::string_view bytes) {
  std::string text(bytes.size() / 3 * 4 + 5, '\0');
  text.resize(EVP_EncodeBlock(BytesOf(text), BytesOf(bytes), int(bytes.size())));
  return text;
}

std::string FromBase64(std::string_view text) {
  const std::unique_ptr<EVP_ENCODE_CTX, void (*)(EVP_ENCODE_CTX*)> context(EVP_ENCODE_CTX_new(), EVP_ENCODE_CTX_free);
  std::string bytes(text.size(), '\0');
  int length = 0, tail = 0;
  EVP_DecodeInit(context.get());
  if (EVP_DecodeUpdate(context.get(), BytesOf(bytes), &length, BytesOf(text), int(text.size())) < 0 ||
      EVP_DecodeFinal(context.get(), BytesOf(bytes) + length, &tail) < 0)
    throw std::runtime_error("It is not Base64");
  bytes.resize(length + tail);
  return bytes;
}

enum class Direction { Decrypt, Encrypt };

std::string Aes256Cbc(Direction direction, std::string_view key, std::string_view vector, std::string_view input) {
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  std::string output(input.size() + kBlockSize, '\0');
  int length = 0, tail = 0;
  if (!EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, BytesOf(key), BytesOf(vector), int(direction)) ||
      !EVP_CipherUpdate(context.get(), BytesOf(output), &length, BytesOf(input), int(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), BytesOf(output) + length, &tail))
    throw std::runtime_error("It does not fit the key");
  output.resize(length + tail);
  return output;
}

std::string Encrypt(std::string_view key, std::string_view plain) {
  std::string vector(kBlockSize, '\0');
  if (RAND_bytes(BytesOf(vector), kBlockSize) != 1) throw std::runtime_error("There are no random numbers");
  return ToBase64(vector + Aes256Cbc(Direction::Encrypt, key, vector, plain));
}

std::string Decrypt(std::string_view key, std::string_view text) {
  const std::string bytes = FromBase64(text);
  if (bytes.size() <= kBlockSize) throw std::runtime_error("It is too short");
  return Aes256Cbc(Direction::Decrypt, key, bytes.substr(0, kBlockSize), bytes.substr(kBlockSize));
}

}  // namespace

void AchievementState::Describe(JsonFields& field) {
  field("AchievementId", achievementId)("Status", status)("CountCondition", countCondition)("Name", name);
}

void AchievementKeySettings::Describe(JsonFields& field) { field("encryptionKey", encryptionKey)("xorKey", xorKey); }

AchievementFile::AchievementFile(const DataFolder& folder, const AchievementKeySettings& settings)
    : folder(folder), key(BuildKey(settings)) {}

std::vector<AchievementState> AchievementFile::Load() {
  const Path path = folder.PathOf(kName);
  if (!FileExists(path)) return {};
  try {
    auto file = ReadRecord<AchievementsStateJson>(Decrypt(key, ReadTextFile(path, kMebibyte)));
    if (file.states.empty()) throw std::runtime_error("It lists no achievements");
    return std::move(file.states);
  } catch (const std::runtime_error& error) {
    Log::Warning("{} cannot be read, and is set aside: {}", kName, error.what());
    SetAside();
    return {};
  }
}

void AchievementFile::SetAside() {
  Path aside;
  for (int number = 1; aside.empty() || FileExists(aside); ++number)
    aside = folder.PathOf(fmt::format("{}.unreadable{}", kName, number));
  std::error_code error;
  std::filesystem::rename(folder.PathOf(kName), aside, error);
  isInTheWay = bool(error);
}

std::string AchievementFile::Save(const std::vector<AchievementState>& states) const {
  if (isInTheWay) return fmt::format("{} can be neither read nor moved", kName);
  try {
    folder.Write(kName, Encrypt(key, WriteRecord(AchievementsStateJson{states})));
    return {};
  } catch (const std::runtime_error& error) {
    return error.what();
  }
}

}  // namespace kavit
