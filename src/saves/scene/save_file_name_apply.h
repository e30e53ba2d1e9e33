#pragma once

#include <string>

#include "engine/scene/object.h"

namespace kavit {

class TextField;

/// The dialog that asks for a save's name. It does not depend on the menu that opened it.
class SaveFileNameApply final : public Component {
 public:
  Ref<TextField> text;
  Ref<Object> target;  ///< What is saved while nothing is selected.
  std::function<void()> onSaved;

  /// Saves and closes the dialog; if that fails, the dialog stays for another try.
  void ApplySave();
  /// What the player should know about the typed name: why it failed, or that it is taken. Often empty.
  const std::string& Note() const { return note; }

 private:
  void OnStart() override;

  std::string note;
};

}  // namespace kavit
