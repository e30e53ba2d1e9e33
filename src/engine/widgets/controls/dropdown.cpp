/*
 * Shows the chosen option in the caption and, on a click, builds the list of options as a
 * temporary object with a canvas of its own. Open makes the rows, PlaceList sets them beside the
 * dropdown, and a chosen row runs Close and then SetValue. A set `popup` means that the list is
 * open, so Close has to clear it before Open can build another.
 */
#include "engine/widgets/controls/dropdown.h"

#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/ui.h"

namespace kavit {
namespace {

constexpr int kInFrontOfAll = 30000;
/// Half a row shows that there are more.
constexpr float kTallestList = 7.5f * theme::kControlHeight;

}  // namespace

void Dropdown::SetValue(int index) {
  // With no options the index becomes 0, which SelectedText still answers with an empty text.
  index = Clamp(index, 0, std::max(int(options.size()) - 1, 0));
  if (std::exchange(value, index) != index) onValueChanged.Raise(index);
}

const std::string& Dropdown::SelectedText() const {
  static const std::string kNone;
  return value >= 0 && value < int(options.size()) ? options[value] : kNone;
}

void Dropdown::LateUpdate() {
  // Read again at each late update, so a silent write to `value` or `options` reaches the caption
  // too.
  if (caption) caption->text = SelectedText();
}

void Dropdown::OnDisable() {
  Control::OnDisable();
  Close();
}

void Dropdown::Open() {
  const Canvas* home = Frame().RootCanvas();
  if (popup || options.empty() || !home) return;
  popup = CurrentScene().Create(Owner().name + " options");
  auto& canvas = popup->Add<Canvas>();
  canvas.sortingOrder = kInFrontOfAll;
  if (home->mode != CanvasMode::World) {
    canvas.referenceSize = home->referenceSize;
    canvas.interfaceScale = home->interfaceScale;
  }

  using namespace ui;
  const Ref<Dropdown> self = this;
  Children rows;
  for (int i = 0; i < int(options.size()); ++i) {
    const auto choose = [self, i] {
      // Closes first, so that a listener to the new value finds no list open.
      self->Close();
      self->SetValue(i);
    };
    rows.push_back(ListButton(options[i], choose).Selected(i == value));
  }
  Ref<Object> column;
  Build(*popup,
        Area().Name("Close options").OnPress([self](const PointerEvent&) { self->Close(); }).Shortcut(Key::Escape));
  Object& list = Build(*popup, Panel({Scroll(Column(rows).Gap(0).Into(column))})
                                   .Background(theme::kCard)
                                   .Padding(theme::kSmallGap)
                                   .MinWidth(Frame().ScreenRect().Width() / canvas.ScaleFactor())
                                   .MaxHeight(kTallestList)
                                   .Dock(Side::TopLeft));
  PlaceList(list.Require<RectTransform>());
  if (const Object* chosen = column->Child(value)) ScrollIntoView(*chosen);
}

/// Below the dropdown, or above it where there is no room.
void Dropdown::PlaceList(RectTransform& list) const {
  list.LayOutNow();
  const Rect own = Frame().ScreenRect();
  // The gap is in canvas units, while the rectangles here are in screen units.
  const float gap = theme::kSmallGap * list.RootCanvas()->ScaleFactor();
  const float reach = list.ScreenRect().Height() + gap;
  // Sets the top edge. With a reach of 308, a gap of 8 and the dropdown at y 200 to 250, the list
  // has no room below, so its top goes to 558 and its bottom to 258.
  list.SetScreenPosition({own.min.x, own.min.y >= reach ? own.min.y - gap : own.max.y + reach});
  list.KeepInsideParent(theme::kSmallGap);
}

void Dropdown::Close() {
  if (popup) popup->Destroy();
  popup = nullptr;
}

}  // namespace kavit
