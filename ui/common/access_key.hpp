// Buttons that do their work the moment their access key is pressed.
#pragma once

class QAbstractButton;

namespace satsteam::access_key {

/// Makes Alt with the underlined letter of `button`'s caption click it at once. The toolkit
/// would click it a moment later, after keys typed behind the access key had already been
/// handled; and the focus stays where it is instead of moving to the button. A letter that
/// several controls share keeps the toolkit's handling.
void ClickAtOnce(QAbstractButton& button);

} // namespace satsteam::access_key
