/*
 * Edits a single line through a caret and a selection, and paints it scrolled so that the caret
 * shows. Key presses and typed text end in MoveCaret or ReplaceSelection, and changes to the text
 * pass through SetText, which raises the event. Places count decoded letters, not bytes, so the
 * UTF-8 text is decoded before it is cut. LetterX reads the laid-out `line`, so TextBox, which
 * lays it out, has to run before it.
 */
#include "engine/widgets/controls/text_field.h"

#include "engine/platform/window.h"
#include "engine/widgets/drawing/painter.h"
#include "engine/widgets/text/utf8.h"
#include "engine/widgets/theme.h"
#include "engine/widgets/widgets.h"

namespace kavit {
namespace {

constexpr double kBlinkSeconds = 1.1;
constexpr float kCaretWidth = 2;
constexpr float kNarrowest = 96;

}  // namespace

TextField::TextField() { color = theme::kText; }

void TextField::SetText(std::string newText) {
  if (newText == text) return;
  // Listeners get the local copy, which stays the same even if one of them rewrites `text`.
  text = newText;
  onValueChanged.Raise(newText);
}

// The service holds the focus, and the field keeps no flag of its own that could disagree.
bool TextField::IsFocused() const { return Service<Widgets>().Focus() == this; }

void TextField::Focus() {
  if (Running()) Service<Widgets>().SetFocus(this);
}

void TextField::BeginEdit() {
  // Kept for Escape to put back.
  textBeforeEdit = text;
  MoveCaret(0, false);
  // MoveCaret clamps this to the text's end, which selects everything.
  MoveCaret(std::numeric_limits<int>::max(), true);
}

void TextField::Type(std::string_view typed) {
  std::u32string letters = DecodeUtf8(typed);
  const std::u32string allowed = DecodeUtf8(allowedCharacters);
  // Characters below the space go too, among them tabs and line breaks, which a single line cannot
  // hold.
  std::erase_if(letters, [&](char32_t c) { return c < ' ' || (!allowed.empty() && !Contains(allowed, c)); });
  // Without this check, pasting nothing but refused letters would delete the selection.
  if (!letters.empty()) ReplaceSelection(letters);
}

void TextField::Press(KeyChord chord) {
  constexpr int kEnd = std::numeric_limits<int>::max();
  // With letters 2 to 5 selected, Left goes to 2 and Right to 5 instead of one letter on from the
  // caret.
  const bool collapses = caret != selectionStart && !chord.shift;
  switch (chord.key) {
    case Key::Left:
      return MoveCaret(collapses ? std::min(caret, selectionStart) : caret - 1, chord.shift);
    case Key::Right:
      return MoveCaret(collapses ? std::max(caret, selectionStart) : caret + 1, chord.shift);
    case Key::Home:
      return MoveCaret(0, chord.shift);
    case Key::End:
      return MoveCaret(kEnd, chord.shift);
    case Key::A:
      if (!chord.ctrl) return;
      MoveCaret(0, false);
      return MoveCaret(kEnd, true);
    case Key::V:
      // Pasting goes through Type, so it meets the same filter and limit as typing.
      if (const auto* window = FindService<Window>(); window && chord.ctrl) Type(window->ClipboardText());
      return;
    case Key::Backspace:
    case Key::Delete:
      // With nothing selected, selects the neighbouring letter first. At the end of the text the
      // caret cannot move, so nothing is removed and no event is raised.
      if (caret == selectionStart) MoveCaret(caret + (chord.key == Key::Delete ? 1 : -1), true);
      return ReplaceSelection({});
    case Key::Escape:
      // Restores the text before the focus goes, so that the end of the edit sees the old text.
      SetText(textBeforeEdit);
      [[fallthrough]];
    case Key::Enter:
    case Key::Tab:
      return Service<Widgets>().SetFocus(nullptr);
    default:
      return;
  }
}

void TextField::OnClick(const PointerEvent& event) {
  if (!IsFocused()) return Focus();
  // TextBox also brings `line` up to date for the LetterX calls below.
  const float x = Frame().ScreenToLocal(event.position).x - TextBox(Frame().LocalRect()).min.x;
  // Steps past each letter whose middle is left of the click. With letters starting at 0, 10 and
  // 20, a click at 14 passes the middle at 5 but not the one at 15, and gives place 1.
  int place = 0;
  while (place < int(line.Letters().size()) && x > (LetterX(place) + LetterX(place + 1)) / 2) ++place;
  // An empty field has the placeholder in `line`, whose letters are no places in the text.
  MoveCaret(text->empty() ? 0 : place, false);
}

Extent TextField::Measure(Axis axis) {
  return axis == kAxisX ? Extent{kNarrowest, theme::kFieldWidth} : Extent{theme::kControlHeight, theme::kControlHeight};
}

void TextField::Paint(Painter& painter, const Rect& box) {
  const bool focused = IsFocused();
  const Color idle = theme::kFaintText.WithAlpha(hover);
  painter.Outline(box, focused ? theme::kAccent : idle, CornerRadius(), theme::kHairline);

  const Rect textBox = TextBox(box);
  // Wider than the text's room by a caret on both sides, so that clipping does not cut the caret
  // at either end.
  const Rect window{{box.min.x + padding->left - kCaretWidth, box.min.y},
                    {box.max.x - padding->right + kCaretWidth, box.max.y}};
  const bool overflows = textBox.Width() > window.Width();
  const auto between = [&](float from, float to) {
    const Vec2 origin{textBox.min.x, box.Center().y};
    return Rect::Between(origin + Vec2(from, -line.LineHeight() / 2), origin + Vec2(to, line.LineHeight() / 2));
  };

  if (overflows) painter.PushClip(window);
  if (focused) painter.Fill(between(LetterX(selectionStart), LetterX(caret)), theme::kTextSelection);
  painter.Write(line, textBox, Align::Start, Align::Center, text->empty() ? theme::kFaintText : *color);
  // Lit for the first 0.55 of every 1.1 seconds since the caret last moved, so it shows at once
  // after a key.
  if (focused && std::fmod(Time::RealNow() - lastEditTime, kBlinkSeconds) < kBlinkSeconds / 2) {
    painter.Fill(between(LetterX(caret) - kCaretWidth / 2, LetterX(caret) + kCaretWidth / 2), theme::kAccent);
  }
  if (overflows) painter.PopClip();
}

bool TextField::AddLook(Fingerprint& print) const {
  if (IsFocused()) return false;
  print.Add(text, placeholder, align, padding, color, hover, CornerRadius());
  return true;
}

void TextField::OnDisable() {
  Control::OnDisable();
  // A disabled field must not go on holding the focus.
  if (auto* widgets = FindService<Widgets>(); widgets && widgets->Focus() == this) widgets->SetFocus(nullptr);
}

void TextField::MoveCaret(int place, bool extendSelection) {
  caret = Clamp(place, 0, int(DecodeUtf8(text).size()));
  // When extending, the other end of the selection stays where it was.
  if (!extendSelection) selectionStart = caret;
  lastEditTime = Time::RealNow();
}

void TextField::ReplaceSelection(std::u32string_view replacement) {
  std::u32string letters = DecodeUtf8(text);
  const int length = int(letters.size());
  // Limited by the length as well, since `text` may have been set to something shorter while the
  // caret stayed.
  const int from = std::min({caret, selectionStart, length}), to = std::min(std::max(caret, selectionStart), length);
  // Selected letters make room for new ones: with a limit of 10, 9 letters and 2 of them selected,
  // 3 fit. The rest is cut off.
  replacement = replacement.substr(0, std::max(characterLimit - (length - (to - from)), 0));
  letters.replace(from, to - from, replacement);
  SetText(EncodeUtf8(letters));
  // Counted from the end, as a listener may have rewritten the text.
  MoveCaret(std::max(int(DecodeUtf8(text).size()) - (length - to), 0), false);
}

void TextField::LayOutLine(const std::string& shown) {
  // The second test lets the first layout happen even for an empty text, which equals the initial
  // `lineText`.
  if (shown == lineText && !line.Lines().empty()) return;
  lineText = shown;
  line.Set(shown, {.fontSize = theme::kBodySize, .maxLines = 1});
}

float TextField::LetterX(int place) const {
  if (text->empty()) return 0;
  // The place after the last letter is the line's right end.
  return place < int(line.Letters().size()) ? line.Letters()[place].x : line.Size().x;
}

/// Where the whole line lies, shifted so that the caret shows.
Rect TextField::TextBox(const Rect& box) {
  LayOutLine(text->empty() ? placeholder : text);
  const float width = line.Size().x;
  const float room = box.Width() - padding->Total(kAxisX);
  // Moves no further than the caret needs: with a room of 100 and the caret at 130, a scroll of 0
  // becomes 30, while 50 stays.
  scroll = IsFocused() ? Clamp(scroll, LetterX(caret) - room, LetterX(caret)) : 0;
  // After letters are deleted, this takes back scroll that would leave a blank at the right.
  scroll = Clamp(scroll, 0, std::max(width - room, 0.0f));
  // Alignment shares out spare room, so it has no effect on a line that overflows.
  const float left = box.min.x + padding->left + std::max(room - width, 0.0f) * AlignShare(align) - scroll;
  return {{left, box.min.y}, {left + width, box.max.y}};
}

}  // namespace kavit
