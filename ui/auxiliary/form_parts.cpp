/*
 * Builds the fixed-size windows and text boxes of forms whose measures are in twips. A window is
 * set up first, because AddTextBox takes the box's accessible name from the caption the window has
 * at that moment; a later caption change doesn't reach it.
 */
#include "ui/auxiliary/form_parts.hpp"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QWidget>

namespace satsteam::form_parts {

void SetUpWindow(QWidget& window, const char* name, const char* caption, int width, int height,
                 TaskBar taskBar) {
    window.setObjectName(QLatin1String(name));
    window.setWindowTitle(QLatin1String(caption));
    const Qt::WindowType type = taskBar == TaskBar::Listed ? Qt::Window : Qt::Dialog;
    // CustomizeWindowHint turns off the default title bar buttons, so with only these hints there
    // is no minimise or maximise button.
    window.setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window.setFixedSize(design::Twips(window, width), design::Twips(window, height));
}

void NameByWindowCaption(QWidget& control) {
    control.setAccessibleName(control.window()->windowTitle());
}

void SetPlace(QWidget& widget, const Place& place) {
    widget.setGeometry(design::TwipsRect(widget, place.left, place.top, place.width, place.height));
}

QString BoxText(const std::string& text) {
    // The explicit length keeps any null character in the text; each byte becomes one character.
    QString boxText = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    // "A\r\nB" goes from four characters to three; a lone \r stays.
    boxText.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return boxText;
}

QPlainTextEdit* AddTextBox(QWidget& container, const char* name, const Place& place,
                           const design::FontStyle& font, const std::string& text) {
    // The container owns the box and deletes it.
    auto* box = new QPlainTextEdit(&container);
    box->setObjectName(QLatin1String(name));
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setTabChangesFocus(true); // as in every text box of the program
    box->setFont(design::Font(font));
    // Measured from the box's own font, so setFont has to come first.
    box->setTabStopDistance(8 * QFontMetricsF(box->font()).averageCharWidth());
    box->setPlainText(BoxText(text));
    NameByWindowCaption(*box);
    SetPlace(*box, place);
    return box;
}

} // namespace satsteam::form_parts
