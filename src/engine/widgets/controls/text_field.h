#pragma once

#include <string>

#include "engine/platform/input_event.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/text/text_layout.h"

namespace kavit {

/// One line of text to type in. The click that focuses it selects all, so that typing replaces it.
class TextField final : public Control {
 public:
  Watched<std::string> text;  ///< UTF-8.
  Watched<std::string> placeholder;
  int characterLimit = 256;
  std::string allowedCharacters;  ///< Empty allows all.
  Watched<Align> align = Align::Start;
  Watched<Insets> padding{16, 0};
  Event<const std::string&> onValueChanged;
  /// On Enter, Tab or a press elsewhere; on Esc too, which first puts the old text back.
  Event<const std::string&> onEndEdit;

  TextField();

  void SetText(std::string newText);
  bool IsFocused() const;
  void Focus();

  // For the widgets service.
  void BeginEdit();
  void EndEdit() { onEndEdit.Raise(std::string(text)); }
  void Type(std::string_view typed);
  void Press(KeyChord chord);

  void OnClick(const PointerEvent& event) override;
  Extent Measure(Axis axis) override;
  void Paint(Painter& painter, const Rect& box) override;
  /// None while it has the focus, as its caret blinks.
  bool AddLook(Fingerprint& print) const override;

 private:
  void OnDisable() override;
  void MoveCaret(int place, bool extendSelection);
  void ReplaceSelection(std::u32string_view replacement);
  void LayOutLine(const std::string& shown);
  float LetterX(int place) const;
  Rect TextBox(const Rect& box);

  std::string textBeforeEdit;
  int caret = 0, selectionStart = 0;  ///< In letters.
  double lastEditTime = 0;
  float scroll = 0;
  TextLayout line;
  std::string lineText;
};

}  // namespace kavit
