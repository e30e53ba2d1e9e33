#pragma once

#include "engine/math/color.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "engine/widgets/pointer/pointer_event.h"

namespace kavit {

class Image;
class Slider;
class Text;
class Tutorial;

/// Three sliders for a colour, and a swatch that shows it.
class ColorPreview final : public Component {
 public:
  Ref<Slider> redSlider, greenSlider, blueSlider;  ///< From 0 to 255.
  Ref<Image> image;

  Color Value() const;
  void ChangeColor(Color color);

 private:
  void Update() override;
};

/// Hands a preview the colour under a pointer on its image.
class GetPointerColor final : public Component, public IPressListener, public IDragListener {
 public:
  Ref<ColorPreview> colorPreview;

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
};

/// A small dialog that asks for a colour.
class PopupColorPicker final : public Component {
 public:
  Ref<ColorPreview> colorPreview;
  Ref<Tutorial> panel;  ///< The dialog goes when this has shrunk away.
  Event<Color> onApply;

  void Apply();
  void Close();

 private:
  void Update() override;

  bool isClosing = false;
};

/// An aid to inspection: while enabled, it blackens the widget under the pointer and names it in its own text.
class GetPoinerTarget final : public Component {
 private:
  void Update() override;
  void OnDisable() override { Unmark(); }
  void Unmark();

  Ref<Image> marked;
  Color lastColor;
};

}  // namespace kavit
