#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "mods/packing/mod_packer.h"

namespace kavit {

class ShowDebugText;

/// What all panels of the mod editor share: the thing being edited, and what its file will say about it.
///
/// The edited thing is never switched on. It does not fall, blink or shrink its colliders, so what the panels write
/// into its components is exactly what is saved. Search it with `Inactive::Include`.
class ModMenuGlobalSettings final : public Component, public ModFileData {
 public:
  /// From here on it is the `Instance`.
  ModMenuGlobalSettings();

  static ModMenuGlobalSettings& Instance() { return Service<ModMenuGlobalSettings>(); }

  // The scene
  Ref<Object> preview;     ///< An inactive holder, whose only child is the edited thing.
  Ref<Object> mainCanvas;  ///< Where dialogs open.
  Ref<ShowDebugText> showDebugText;

  // The edited thing
  Ref<Object> selectedObjectRoot;  ///< Empty while nothing is being edited.
  Ref<Object> selectedObject;      ///< What the panels act on: the root, or one part of a figure.

  Event<> onResetValues;  ///< Before the file's data is reset.
  Event<> onApplyEditor;  ///< Panels finish what they are in the middle of.
  Event<> onStartEditing;
  Event<> onSelectionChanged;  ///< Also when editing starts or stops.

  /// These two do nothing while something is being edited.
  void StartNewMod(ModType mode);
  void OpenMod(const std::string& file);
  /// Writes the file, over any of that name.
  void Save();
  bool HasUnsavedChanges() const;
  /// Throws the edited thing away, with its file's data.
  void DestroyObject();
  void Select(Object* part);
  void ResetFileData();
  bool IsLiving() const { return objectMode == ModType::Living; }
  void ApplyEditor() { onApplyEditor.Raise(); }

  /// The objects that have a picture and colliders of their own, in the order of the file.
  std::vector<Object*> Parts() const;
  /// The colour that marks the collider at this place of any part.
  Color ColliderColor(int index);

 private:
  void OnCreate() override;
  void StartEditing(Object& root);
  std::string Content() const;

  std::string savedContent;
  std::vector<Color> colliderColors;
};

}  // namespace kavit
