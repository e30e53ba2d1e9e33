#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace kavit {

/// What all panels of the mod editor share: the thing being edited, and what its file will say about it.
///
/// The edited thing is never switched on. It does not fall, blink or shrink its colliders, so what the panels write
/// into its components is exactly what is saved. Search it with `Inactive::Include`.
class ModMenuGlobalSettings final : public Component {
 public:
  /// The values of `objectMode`.
  enum Mode { kPlain, kLiving, kFirearm };

  /// From here on it is the `Instance`.
  ModMenuGlobalSettings();

  static ModMenuGlobalSettings& Instance() { return Service<ModMenuGlobalSettings>(); }

  // The scene
  Ref<Object> preview;     ///< An inactive holder, whose only child is the edited thing.
  Ref<Object> mainCanvas;  ///< Where dialogs open.
  std::vector<const Template*> muzzleFlashEffects, shellEffects;
  Sprite defaultIconSprite;

  // The edited thing
  int objectMode = kPlain;
  Ref<Object> selectedObjectRoot;  ///< Empty while nothing is being edited.
  Ref<Object> selectedObject;      ///< What the panels act on: the root, or one part of a figure.

  // Its file
  std::string fileName, type, category, customCategory;
  Sprite iconSprite;

  Event<> onResetValues;       ///< Before the file's data is reset.
  Event<> onApplyEditor;       ///< Panels finish what they are in the middle of.
  Event<> onSelectionChanged;  ///< Also when editing starts or stops.

  /// Hands the editor a finished child of `preview`.
  void StartEditing(Object& root, int mode);
  /// Throws the edited thing away, with its file's data.
  void DestroyObject();
  void Select(Object* part);
  void ResetFileData();
  void ApplyEditor() { onApplyEditor.Raise(); }

  /// The objects that have a picture and colliders of their own, in the order of the file.
  std::vector<Object*> Parts() const;
  /// The colour that marks the collider at this place of any part.
  Color ColliderColor(int index);

 private:
  void OnCreate() override;

  std::vector<Color> colliderColors;
};

}  // namespace kavit
