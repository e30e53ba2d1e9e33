#pragma once

#include "engine/scene/object.h"

namespace kavit {

class OpenConfirmation;

/// Asks before the editor replaces a file, and before it throws changes away.
class CheckObjectBeforeSave final : public Component {
 public:
  Ref<OpenConfirmation> overwriteQuestion, discardQuestion;

  /// Saves.
  void Check();
  /// Goes back to the choice of what to edit.
  void Leave();

 private:
  void OnCreate() override;
};

}  // namespace kavit
