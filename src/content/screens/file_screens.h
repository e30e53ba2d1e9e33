#pragma once

namespace kavit {

class Object;
class Template;

/// The file browser, as a whole page.
void BuildFileBrowser(Object& canvas);

/// Asks whether to add a file that was handed over. Its root carries an `IntentController`.
extern const Template kHandOverDialog;

}  // namespace kavit
