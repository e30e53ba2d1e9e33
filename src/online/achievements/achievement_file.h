#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavit {

class DataFolder;
class JsonFields;

enum class AchievementStatus {
  NotReceived,
  Received,  ///< Earned, but its pop-up has not been seen.
  Shown,
};

struct AchievementState {
  std::string achievementId;
  AchievementStatus status = AchievementStatus::NotReceived;
  int countCondition = 0;  ///< Events counted so far.
  std::string name;        ///< As the server gave it, for when the server is out of reach.

  bool operator==(const AchievementState&) const = default;
  void Describe(JsonFields& field);
};

/// The section "achievements" of the configuration: two texts whose exclusive-or is the file's key. It deters a casual
/// edit, and keeps no secret. With other texts, earlier files cannot be read.
struct AchievementKeySettings {
  std::string encryptionKey = "Ragdolls never complain, do they";
  std::string xorKey = "kavit-medal";

  void Describe(JsonFields& field);
};

/// The enciphered file that holds the progress of every achievement. See docs/file-formats.md.
class AchievementFile {
 public:
  static constexpr std::string_view kName = "achievement.txt";

  AchievementFile(const DataFolder& folder, const AchievementKeySettings& settings);

  /// Empty without a file. One that cannot be read is set aside under another name.
  std::vector<AchievementState> Load();
  /// Returns what went wrong, or nothing.
  std::string Save(const std::vector<AchievementState>& states) const;

 private:
  void SetAside();

  const DataFolder& folder;
  std::string key;
  bool isInTheWay = false;  ///< An unreadable file could not be moved, so nothing is written.
};

}  // namespace kavit
