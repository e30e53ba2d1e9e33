/*
 * Turns typed text into a gate's data, and data back into text for a display. What is typed into a
 * constant is tried as a vector, then as a number, and is otherwise kept as text; the outcome sets
 * both the data and the output's type. Connectors are collected on creation and used by position,
 * so a gate that reads `inputs[0]` or `outputs[0]` needs one there.
 */
#include "machines/chip/gates.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

#include "engine/math/number_text.h"
#include "engine/widgets/controls/text_field.h"
#include "engine/widgets/text/text.h"

namespace kavit {
namespace {

std::optional<Vec3> ParseVector(std::string_view text) {
  std::vector<float> numbers;
  for (const auto part : std::views::split(text, ',')) {
    const std::optional<float> number = ParseNumber({part.begin(), part.end()});
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  // "1,2,3" makes a vector. "5" and "1,2" do not, and of these the caller still reads "5" as a
  // number.
  if (numbers.size() != 3) return std::nullopt;
  return Vec3(numbers[0], numbers[1], numbers[2]);
}

std::string Format(const GateData& data, GateType type) {
  switch (type) {
    case GateType::Value:
      return fmt::format("{}", data.value);
    case GateType::Text:
      return data.text;
    case GateType::Vector:
      return fmt::format("{}, {}, {}", data.vector.x, data.vector.y, data.vector.z);
    default:
      return "Type mismatch";
  }
}

}  // namespace

void GateBehaviour::OnCreate() {
  inputs = Owner().GetAllInChildren<GateInput>();
  outputs = Owner().GetAllInChildren<GateOutput>();
}

void GateBehaviour::UpdateStatus() {
  if (++localInputsCounter >= int(inputs.size())) TickReset();
}

void ConstantGate::OnEdit() {
  // An emptied field becomes "0", so the gate then holds a number and not an empty text.
  if (inputField->text->empty()) inputField->text = std::string("0");
  const std::string& typed = inputField->text;
  if (const std::optional<Vec3> vector = ParseVector(typed)) {
    gateData = {.vector = *vector};
    outputs[0]->SetType(GateType::Vector);
  } else if (const std::optional<float> number = ParseNumber(typed)) {
    gateData = {.value = *number};
    outputs[0]->SetType(GateType::Value);
  } else {
    gateData = {.text = typed};
    outputs[0]->SetType(GateType::Text);
  }
}

void DisplayGate::Display() {
  const GateInput& input = *inputs[0];
  text->text = input.gateOutput ? Format(input.gateData, input.gateOutput->type) : "";
}

void InputValueGate::GetInput() {
  // Overwrites only the number and leaves the output's type alone. An `inputId` beyond the
  // machine's outputs makes `at` throw.
  if (connectedMechanic) outputs[0]->gateData.value = connectedMechanic->outputData.at(inputId).value;
}

float GateScripts::Add(std::span<GateInput* const> inputs) {
  float sum = 0;
  // The count is capped because `first` may not ask for more elements than the span has.
  for (const GateInput* input : inputs.first(std::min<size_t>(inputs.size(), 2))) sum += input->gateData.value;
  return sum;
}

void InputValueGate::OnStart() { text->text = fmt::format("Input value\n{}", inputId); }

}  // namespace kavit
