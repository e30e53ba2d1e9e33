/*
 * Cleans up what the player types into text fields. A number field is evaluated as a sum when
 * editing ends; a name field is filtered after each change and gets a default if nothing usable is
 * left. Both write the result back to the field before they raise their event.
 */
#include "ui/menus/input_check.h"

#include <fmt/format.h>
#include <muParser.h>

#include "engine/widgets/controls/text_field.h"

namespace kavit {

namespace {

constexpr size_t kLongestName = 20;

void ReplaceAll(std::string& text, std::string_view from, char to) {
  // The typeset signs take several bytes in UTF-8: the first becomes `to` and the rest are erased,
  // so "6×7" turns into "6*7".
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos;) text.erase(at + 1, from.size() - 1)[at] = to;
}

bool IsNameLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ';
}

}  // namespace

std::optional<double> EvaluateSum(std::string text) {
  ReplaceAll(text, "×", '*');
  ReplaceAll(text, "÷", '/');
  ReplaceAll(text, "−", '-');
  // Keeps the parser's functions and variables out. The letter e is let through for numbers such
  // as 1e3.
  if (text.find_first_not_of("0123456789.eE+-*/() ") != std::string::npos) return {};
  try {
    mu::Parser parser;
    parser.SetExpr(text);
    const double value = parser.Eval();
    // Refuses infinity, as from a division by zero, and NaN.
    if (std::isfinite(value)) return value;
  } catch (const mu::ParserError&) {
    // Not a sum.
  }
  return {};
}

void InputCheck::OnCreate() {
  Owner().Require<TextField>().onEndEdit.Subscribe(*this, [this](const std::string&) { Check(); });
}

void InputCheck::Check() {
  auto& field = Owner().Require<TextField>();
  const std::optional<double> value = EvaluateSum(field.text);
  // Without decimals 2.5 is invalid rather than rounded. An invalid sum counts as 0 before the
  // limits apply, so limits of 10 to 100 make it 10.
  const bool isValid = value && (isDecimal || *value == std::floor(*value));
  // Adding zero turns -0 into 0.
  field.text = fmt::format("{}", float(Clamp(isValid ? *value : 0.0, limits.x, limits.y)) + 0.0f);
  onCheckEvent.Raise(std::string(field.text));
}

void InputFieldFoolTest::OnCreate() {
  auto& field = Owner().Require<TextField>();
  field.onValueChanged.Subscribe(*this, [this](const std::string&) { Set(); });
  field.onEndEdit.Subscribe(*this, [this](const std::string&) { EndSet(); });
}

void InputFieldFoolTest::Set() {
  Watched<std::string>& text = Owner().Require<TextField>().text;
  text.Edit([](std::string& letters) {
    std::erase_if(letters, [](char c) { return !IsNameLetter(c); });
    // Without the minimum, `resize` would pad a short name with null characters.
    letters.resize(std::min(letters.size(), kLongestName));
  });
  onChanged.Raise(std::string(text));
}

void InputFieldFoolTest::EndSet() {
  Watched<std::string>& text = Owner().Require<TextField>().text;
  if (std::ranges::none_of(*text, IsNameLetter)) text = defaultText;
  // Runs last, so the default is filtered too and listeners get the final text.
  Set();
}

}  // namespace kavit
