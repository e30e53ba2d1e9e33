/*
 * Makes the widgets that show something, such as text, icons, pictures and bars. Most text
 * variants are a Label with a few steps added, and later steps win over earlier ones. LiveLabel
 * and ProgressBar ask their function for a value every frame instead of being told of changes.
 */
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/ui.h"

namespace kavit::ui {

Widget Label(std::string text) {
  // Copies the text instead of moving it out, since the step runs again for each object built from
  // the widget.
  return Widget("Label").With<Text>([text = std::move(text)](Text& label) { label.text = text; });
}

Widget Title(std::string text) {
  return Label(std::move(text)).FontSize(theme::kTitleSize).Bold().Set<Text>([](Text& title) {
    title.minFontSize = theme::kBodySize;
  });
}

Widget Heading(std::string text) { return Label(std::move(text)).FontSize(theme::kHeadingSize).Bold(); }

// The function is called each frame for as long as the object updates, so it should be cheap, and
// what it captures must outlive the label.
Widget LiveLabel(std::function<std::string()> text) {
  return Label().EveryFrame([text = std::move(text)](Object& object) { object.Require<Text>().text = text(); });
}

Widget Caption(std::string text) { return Label(std::move(text)).FontSize(theme::kCaptionSize).Muted(); }

Widget Paragraph(std::string text) {
  return Label(std::move(text)).Set<Text>([](Text& label) { label.wrap = true; });
}

Widget Icon(std::string icon, float size) {
  return Widget("Icon").Size(size, size).With<IconView>([icon = std::move(icon)](IconView& view) { view.icon = icon; });
}

Widget Picture(Sprite sprite) {
  return Widget("Picture").With<Image>([sprite = std::move(sprite)](Image& image) {
    image.sprite = sprite;
    image.preserveAspect = image.blankWithoutSprite = true;
    // Leaves the pointer to what lies behind, such as the TileButton that holds the picture.
    image.catchesPointer = false;
  });
}

Widget Swatch(Color color) {
  // Minimum sizes, not fixed ones, so Divider can thin the swatch to a hairline and let it grow.
  return Widget("Swatch").MinWidth(theme::kIconSize).MinHeight(theme::kIconSize).With<Image>([=](Image& image) {
    image.color = color;
    image.cornerRadius = theme::kSmallGap;
    image.catchesPointer = false;
  });
}

Widget ProgressBar(std::function<float()> progress) {
  const Widget bar =
      Widget("Progress").MinWidth(theme::kNumberFieldWidth).Height(theme::kGap).With<Image>([](Image& image) {
        image.color = theme::kAccent;
        image.trackColor = theme::kControl;
        image.cornerRadius = theme::kGap;
        image.fillAmount = 0;
        image.catchesPointer = false;
      });
  // Without a function the bar stays at 0 until other code sets its fillAmount; polling an empty
  // one would throw each frame.
  if (!progress) return bar;
  return bar.EveryFrame([progress](Object& object) { object.Require<Image>().fillAmount = progress(); });
}

}  // namespace kavit::ui
