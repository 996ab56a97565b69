#include "ui/auxiliary/window_parts.hpp"

#include "ui/common/window_role.hpp"

#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>

namespace satsteam::window_parts {
namespace {

// Characters that can still go in where the cursor is, its selection being replaced.
qsizetype Room(const QPlainTextEdit& box) {
    const QTextCursor cursor = box.textCursor();
    const qsizetype kept = box.document()->characterCount() - 1 - // the last paragraph's end
                           (cursor.selectionEnd() - cursor.selectionStart());
    return std::max<qsizetype>(0, kMaxTextLength - kept);
}

// As much of `text` as `room` characters hold, one character for each line break, and
// never half of a character that takes two UTF-16 units.
QString Fitting(QString text, qsizetype room) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    if (text.size() > room) {
        text.truncate(room);
        if (!text.isEmpty() && text.back().isHighSurrogate()) {
            text.chop(1);
        }
    }
    return text;
}

// Text comes in from the user by keys (typed text, line breaks), from an input method, and
// by paste or drop. A paste or a drop can bring any amount, so it is cut to fit before it
// goes in; a key brings a character or a few, so whatever of it went past the limit is taken
// out again at once, within the same step of undo.
class TextBox final : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        QPlainTextEdit::keyPressEvent(event);
        dropExcess();
    }

    void inputMethodEvent(QInputMethodEvent* event) override {
        QPlainTextEdit::inputMethodEvent(event);
        dropExcess();
    }

    void insertFromMimeData(const QMimeData* source) override {
        const QString text = source->text(); // the box takes plain text only
        if (!text.isNull()) {
            InsertText(*this, text);
        }
        ensureCursorVisible();
    }

private:
    // What was typed ends at the cursor.
    void dropExcess() {
        const qsizetype excess = document()->characterCount() - 1 - kMaxTextLength;
        QTextCursor cursor = textCursor();
        if (excess <= 0 || cursor.position() < excess) {
            return;
        }
        int from = cursor.position() - static_cast<int>(excess);
        if (from > 0 && document()->characterAt(from).isLowSurrogate()) {
            --from; // the whole character goes
        }
        cursor.joinPreviousEditBlock();
        cursor.setPosition(from, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.endEditBlock();
    }
};

} // namespace

void SetUpWindow(QWidget& window, const char* name, const char* caption, int width, int height,
                 TaskBar taskBar) {
    window_role::Install();
    window.setObjectName(QLatin1String(name));
    window.setWindowTitle(QLatin1String(caption));
    const Qt::WindowType type = taskBar == TaskBar::Listed ? Qt::Window : Qt::Dialog;
    window.setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window.setFixedSize(design::Twips(window, width), design::Twips(window, height));
}

void SetUpResizableWindow(QWidget& window, const char* name, const char* caption) {
    window_role::Install();
    window.setObjectName(QLatin1String(name));
    window.setWindowTitle(QLatin1String(caption));
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    window.setFont(design::TextFont());
    design::SetColours(window, QPalette::Window, design::ButtonFace());
}

void NameByWindowCaption(QWidget& control) {
    control.setAccessibleName(control.window()->windowTitle());
}

void SetPlace(QWidget& widget, const Place& place) {
    widget.setGeometry(design::TwipsRect(widget, place.left, place.top, place.width, place.height));
}

QString BoxText(const std::string& text) {
    QString boxText = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    boxText.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return boxText;
}

QPlainTextEdit* AddTextBox(QWidget& container, const char* name, const Place& place,
                           const design::FontStyle& font, const std::string& text) {
    auto* box = new TextBox(&container);
    box->setObjectName(QLatin1String(name));
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setTabChangesFocus(true); // as in every text box of the program
    box->setFont(design::Font(font));
    box->setTabStopDistance(8 * QFontMetricsF(box->font()).averageCharWidth());
    box->setPlainText(BoxText(text));
    NameByWindowCaption(*box);
    SetPlace(*box, place);
    return box;
}

void InsertText(QPlainTextEdit& box, const QString& text) {
    const QString fitting = Fitting(text, Room(box));
    if (!fitting.isEmpty() || box.textCursor().hasSelection()) {
        box.insertPlainText(fitting);
    }
}

} // namespace satsteam::window_parts
