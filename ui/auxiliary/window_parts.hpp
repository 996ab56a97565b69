// Pieces the auxiliary windows are built from: the fixed-size window itself and its
// multi-line text boxes, placed in twips like every layout of the program.
#pragma once

#include "ui/common/design.hpp"

#include <QString>

#include <string>

class QPlainTextEdit;
class QWidget;

namespace satsteam::window_parts {

/// Where a control lies in its container, in twips.
struct Place {
    int left;
    int top;
    int width;
    int height;
};

enum class TaskBar { Listed, NotListed };

/// Makes `window` a top-level window of a fixed client area with a caption and a close box
/// but no minimise or maximise box. A window left out of the task bar is made a dialog:
/// on X11 that marks it transient for the program, and task bars list no transients.
void SetUpWindow(QWidget& window, const char* name, const char* caption, int width, int height,
                 TaskBar taskBar);

/// Makes `window` a top-level window of its own, listed in the task bar, with a caption,
/// control menu, minimise, maximise and close boxes, in the text face on the button face:
/// the windows of tables and charts, which may be resized.
void SetUpResizableWindow(QWidget& window, const char* name, const char* caption);

/// Names a control that has no caption of its own, for screen readers, by the caption of
/// its window, so set that first.
void NameByWindowCaption(QWidget& control);

/// Places `widget` in its container.
void SetPlace(QWidget& widget, const Place& place);

/// A fixed text as a text box holds it: one paragraph per line.
QString BoxText(const std::string& text);

/// The most characters a text box holds, as many as an entry of the main window: beyond some
/// hundred thousand, laying the text out again on every key would stall the program.
inline constexpr int kMaxTextLength = 32767;

/// A multi-line text box holding `text`, wrapping at its width, with tab stops every eight
/// average characters of its font as a text box of the design has them. Tab moves the focus
/// on, as it does from every box of the program; the text's own tabs are shown as they are.
/// Typing, pasting or dropping into it inserts only as much as fits in kMaxTextLength
/// characters, as an entry does. Screen readers name the box by its window's caption
/// (NameByWindowCaption).
QPlainTextEdit* AddTextBox(QWidget& container, const char* name, const Place& place,
                           const design::FontStyle& font, const std::string& text);

/// Types `text` into `box` at its cursor, over its selection: as much of it as fits.
void InsertText(QPlainTextEdit& box, const QString& text);

} // namespace satsteam::window_parts
