#pragma once

#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "online/community/workshop_data.h"

namespace kavit {

class Button;
class IconView;
class Image;
class Text;
enum class AdvertOutcome;
struct ModeDownloadData;

/// One row of the community window: an item, with a button to download or to delete it.
class WorkshopElement final : public Component {
 public:
  Ref<Image> iconImage;
  Ref<Text> header, author, modeSize, progress;
  Ref<Text> notice;  ///< Says what went wrong, or why there is no button.
  Ref<Object> descriptionTransform;
  const Template* descriptionLine = nullptr;  ///< Its root carries a `Text`.
  Color headerColor, adsHeaderColor;

  Ref<Button> downloadButton, deleteButton;
  Ref<IconView> downloadButtonImage;
  std::string downloadSprite, adsSprite;
  Color downloadImageColor, adsDownloadImageColor;
  Ref<Object> progressRoot;
  Ref<Image> progressImage;

  /// Fills it, also when it has shown another item.
  void Initialize(const WorkshopElementData& item, std::string itsManifestId);
  const std::string& Identifier() const { return currentElementData.id; }
  /// Loads the icon, unless it has it.
  void CheckImage();
  void Download();
  void Delete();

 private:
  void Update() override;
  bool NeedsAdvert() const;
  void OnAdvertEnded(AdvertOutcome outcome);
  void Follow(ModeDownloadData& download);
  void ShowDescriptions();
  void ShowState(std::string failure = {});

  WorkshopElementData currentElementData;
  std::string manifestId;
  Ref<ModeDownloadData> modeDownloadData;
};

}  // namespace kavit
