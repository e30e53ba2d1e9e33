/*
 * Reads and writes single channels of a colour, and keeps the colour of one picker.
 */
#include "ui/color_picker/color_hub.h"

namespace kavit {
namespace {

float& Select(Color& color, Hsv& hsv, ColorChannel channel) {
  float* const channels[] = {&color.r, &color.g, &color.b, &color.a, &hsv.h, &hsv.s, &hsv.v};
  return *channels[int(channel)];
}

}  // namespace

float ChannelOf(Color color, ColorChannel channel) {
  Hsv hsv = color.ToHsv();
  return Select(color, hsv, channel);
}

Color WithChannel(Color color, ColorChannel channel, float value) {
  Hsv hsv = color.ToHsv();
  Select(color, hsv, channel) = value;
  // Hue, saturation and value were written into `hsv` only, so they have to be converted back.
  return channel >= ColorChannel::H ? Color::FromHsv(hsv) : color;
}

void ColorHub::SetSelectedColor(Color color) {
  if (NearlyEqual(color, selectedColor)) return;
  // Stored before the event, so a listener that writes the same colour back stops at the check
  // above.
  selectedColor = color;
  onColorChange.Raise(color);
}

}  // namespace kavit
