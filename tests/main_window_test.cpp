// The main window driven as a user drives it: keys, clicks, the menu and the shortcuts, with
// every message box closed from the test after its title, text, icon and buttons are read.
#include "engine/saturation.hpp"
#include "ui/common/number_text.hpp"
#include "ui/main/main_window.hpp"
#include "ui_support.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

using satsteam::SingleText;
using steam::UnitSystem;
using ui_support::SeenBox;

namespace {

// Text1_0 is the temperature entry, Text1_1 the pressure entry, and Text1_2 to Text1_16 are the
// fifteen results. The split at index 2 is also built into results(), PropertyTexts() and the
// loops that check the disabled boxes, so a new box means changing all of them together.
constexpr int kBoxes = 17;
// The highlight an accepted calculation puts on boxes 1 to 16. The temperature entry is not
// highlighted, which is why calculate() puts box 0's own colour back into its expected list.
const QColor kCyan(128, 255, 255);
const QColor kWhite(255, 255, 255);

// Asks the platform palette for the base colour of a line edit instead of naming a colour, so the
// tests hold under any theme. Box 0 has this colour from the start; the others take it on once
// they are emptied by RESET, a refused temperature or a choice of units.
QColor WindowBackground() {
    return QApplication::palette("QLineEdit").color(QPalette::Active, QPalette::Base);
}

// The fifteen result texts at tempF, in the order of boxes 2 to 16.
QStringList PropertyTexts(float tempF, UnitSystem system) {
    // The temperature goes in as deg F in both systems; the system argument affects the results.
    // Expected texts come from the same engine the window uses, so they check that the right value
    // reaches the right box in the right format. The figures themselves are pinned in
    // knownValuesAt212DegF().
    const steam::SatProps p = steam::EvalSatProps(tempF, system);
    QStringList texts;
    // The order here is the assertion: element 0 is compared with box 2 and element 14 with box
    // 16, so p.SWSV belongs to Text1_2, p.SVD to Text1_5 and p.VPN to Text1_16. Swapping two
    // members would make the tests demand swapped boxes.
    for (const float v : {p.SWSV, p.SWD, p.SVSV, p.SVD, p.SLE, p.SVE, p.HV, p.SLSH, p.SVSH, p.WV,
                          p.VV, p.WTC, p.VTC, p.WPN, p.VPN}) {
        texts << SingleText(v);
    }
    return texts;
}

// The ways a press of CALCULATE can end. calculate() switches on this value to decide which
// message box, texts, colours and focus to expect, so a new ending needs a case there as well as
// its data rows.
enum class Outcome { BothEmpty, TempAccepted, TempRefused, PresAccepted, PresRefused };

const QString kTempNoticeF =
    QStringLiteral("TEMPERATURE SHOULD BE BETWEEN 32 AND 440.3 deg.F, REENTER TEMPERATURE");
const QString kTempNoticeC =
    QStringLiteral("TEMPERATURE SHOULD BE BETWEEN 0 AND 226.833 deg.C, REENTER TEMPERATURE");
// The kelvin limits use a whole offset of 273: 0 deg C becomes 273 and 226.833 deg C becomes
// 499.833. The notices are compared character by character, so spacing and full stops count.
const QString kTempNoticeK =
    QStringLiteral("TEMPERATURE SHOULD BE BETWEEN 273 AND 499.833 deg.K, REENTER TEMPERATURE");
// Rankine limits are the Fahrenheit ones plus 460: 32 + 460 = 492 and 440.3 + 460 = 900.3.
const QString kTempNoticeR =
    QStringLiteral("TEMPERATURE SHOULD BE BETWEEN 492 AND 900.3 deg.R, REENTER TEMPERATURE");
const QString kPresNoticeFps =
    QStringLiteral("PRESSURE SHOULD BE BETWEEN 0.092psia AND 396.6058psia");
const QString kPresNoticeMks =
    QStringLiteral("PRESSURE SHOULD BE BETWEEN 0.00625psia AND 26.98psia");
const QString kEmptyNotice =
    QStringLiteral("ENTER TEMPERATURE OR PRESSURE AND THEN PRESS CALCULATE");

} // namespace

// Lets QTest carry these enums in data columns and QFETCH them. The macro specialises a template
// in the global namespace, so it has to stand outside the anonymous namespace although Outcome is
// declared inside it.
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(UnitSystem)

class MainWindowTest : public ui_support::MainWindowFixture {
    Q_OBJECT

private:
    // Looks the box up by object name on each call instead of keeping a pointer, so it still works
    // after a test has unloaded the window and loaded another. A missing name gives null, and the
    // callers dereference the result without a check.
    QLineEdit* box(int i) const {
        return window->findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(i));
    }
    QComboBox* combo() const { return window->findChild<QComboBox*>(QStringLiteral("Combo1")); }
    // The central widget is a scroll area whose inner widget carries the controls. Sizes of the
    // visible area are read from the central widget, while control positions are relative to the
    // inner widget or to a frame and do not change with scrolling.
    QScrollArea* clientArea() const { return qobject_cast<QScrollArea*>(window->centralWidget()); }
    QWidget* controls() const { return clientArea()->widget(); } // at their design places
    QAction* action(const char* name) const {
        return window->findChild<QAction*>(QLatin1String(name));
    }
    QPushButton* button(const char* name) const {
        return window->findChild<QPushButton*>(QLatin1String(name));
    }
    // Gives null for a name that does not exist. The first test checks the unit labels with
    // QVERIFY2 before reading their text, so a renamed label is reported by name there instead of
    // crashing.
    QLabel* label(const char* name) const {
        return window->findChild<QLabel*>(QLatin1String(name));
    }
    // Reads the palette, not the screen. Results are disabled and are drawn from the Disabled
    // group, so the Active default is enough for comparing states but does not prove what is
    // visible; resultHighlightIsDrawnOnDisabledBoxes() covers the drawing.
    QColor back(int i, QPalette::ColorGroup group = QPalette::Active) const {
        return box(i)->palette().color(group, QPalette::Base);
    }
    // A snapshot of all the boxes in index order. Compared with QStringList(kBoxes, QString()) it
    // asserts that all seventeen are empty, since QString treats null and empty texts as equal.
    QStringList texts() const {
        QStringList all;
        for (int i = 0; i < kBoxes; ++i) {
            all << box(i)->text();
        }
        return all;
    }
    QList<QColor> backs() const {
        QList<QColor> all;
        for (int i = 0; i < kBoxes; ++i) {
            all << back(i);
        }
        return all;
    }
    QStringList results() const { return texts().mid(2); }

    // Runs `act`, which must open exactly one message box (closed as a user would, see
    // MessageBoxGuard); the main window is active again afterwards, as a window manager
    // makes it once the box is gone.
    template <class Act> SeenBox expectBox(Act&& act) {
        // The action runs inside expect(), because a modal box blocks whoever opened it: the box
        // has to be read and closed while the action is still under way. An empty optional means
        // that no box came up.
        const std::optional<SeenBox> seen = messageBoxes.expect(std::forward<Act>(act));
        if (!seen) {
            // QFAIL cannot be used here, since it ends in a plain return and this function must
            // give back a SeenBox. qFail records the failure and lets the test run on with a
            // default SeenBox, so further mismatches may follow this first message.
            QTest::qFail("no message box appeared", __FILE__, __LINE__);
            return {};
        }
        // The action may have unloaded the window, hence the null test. Waiting for activation
        // matters because QApplication::focusWidget(), which many callers check next, reports a
        // widget of the active window.
        if (window && !window->isActiveWindow()) {
            window->activateWindow();
            (void)QTest::qWaitForWindowActive(window.data());
        }
        return *seen;
    }

    // Clicks first so that the focus moves as it would for a user, then sends the characters one
    // by one, so the change rules run after each. Existing text is added to, not replaced. An
    // empty text just moves the focus, which calculate() relies on for its empty entries.
    void type(QWidget* widget, const QString& text) {
        QTest::mouseClick(widget, Qt::LeftButton);
        QTest::keyClicks(widget, text);
    }
    // Selecting the old scale first makes the typed text replace it. The combo box is editable, so
    // the result may be a text that is not in its list, such as "deg c" or "deg C " with a
    // trailing blank.
    void replaceScale(const QString& text) {
        combo()->lineEdit()->selectAll();
        QTest::keyClicks(combo(), text);
    }
    void pressEnter(QWidget* widget) { QTest::keyClick(widget, Qt::Key_Return); }
    void chooseMks() { QTest::keyClick(window.data(), Qt::Key_M, Qt::ControlModifier); }
    // Expects an empty temperature entry, since type() adds to what is there. Afterwards the focus
    // is still in box 0 with the caret behind the number, so tests go on by sending "0" or
    // Backspace straight to it.
    void calculateTemperature(const QString& text) {
        type(box(0), text);
        pressEnter(box(0));
    }

    // A failed QCOMPARE returns from this helper, not from the test that called it. The failure is
    // recorded, but the caller's next lines still run.
    void checkBox(const SeenBox& s, const QString& title, const QString& text) {
        QCOMPARE(s.title, title);
        QCOMPARE(s.text, text);
        QCOMPARE(s.icon, QMessageBox::NoIcon);
        QVERIFY(s.okOnly);
        QCOMPARE(s.buttons.size(), 1);
        QVERIFY(s.modal);
    }

    // Opens the UNITS menu with the mouse and clicks one of its items.
    void clickUnitsItem(const char* name) {
        QVERIFY(ui_support::ChooseMenuItem(*window, "MNUUNITS", name));
    }

    // The box a screen reader names by its caption and describes by its unit label, and
    // that label: the scale for the temperature, none for the Prandtl numbers.
    void checkSpokenBoxes() {
        // The position in this table is the box index. Captions are spoken without the leading
        // blanks of their labels but with the blanks between words: the label reads "     SAT.VAP
        // DENSITY", the spoken name "SAT.VAP    DENSITY".
        const std::array<std::pair<const char*, const char*>, kBoxes> boxes{{
            {"TEMPERATURE", "Combo1"},
            {"PRESSURE", "LBLPR"},
            {"SAT. WATER SP. VOL.", "LBLSWSV"},
            {"SAT.WATER DENSITY", "LBLSWD"},
            {"SAT VAPOR SPECIFIC VOLUME", "LBLSVSV"},
            {"SAT.VAP    DENSITY", "LBLSVD"},
            {"SAT.LIQUID    ENTHALPY", "LBLSLE"},
            {"SAT VAPOR ENTHALPY", "LBLSVE"},
            {"LATENT HEAT OF VAPORISATION", "LBLHV"},
            {"SAT. LIQUID SPECIFIC HEAT", "LBLSLSH"},
            {"SAT. VAPOR SPECIFIC HEAT", "LBLSVSH"},
            {"WATER VISCOSITY", "LBLWV"},
            {"VAPOR VISCOSITY", "LBLVV"},
            {"WATER THERMAL CONDUCTIVITY", "LBLWTC"},
            {"VAPOR THERMAL CONDUCTIVITY", "LBLVTC"},
            {"WATER PRANDTL NUMBER", nullptr},
            {"VAPOR PRANDTL NUMBER", nullptr},
        }};
        for (int i = 0; i < kBoxes; ++i) {
            const auto [name, unit] = boxes[i];
            // The unit is read from the live label or scale, so the same table serves both unit
            // systems. The null case has to come first, because comparing a null pointer with a
            // std::string is undefined. The std::string is there to compare characters instead of
            // addresses.
            const QString shown = !unit                           ? QString()
                                  : unit == std::string("Combo1") ? combo()->currentText()
                                                                  : label(unit)->text();
            QCOMPARE(ui_support::Spoken(box(i)), QLatin1String(name));
            QCOMPARE(ui_support::Spoken(box(i), QAccessible::Description), shown);
        }
    }

private slots:
    // QTest runs a private slot without parameters as a test, and one ending in _data supplies the
    // rows for its namesake. A helper in this section therefore has to take a parameter, as
    // typeFast() does, or it would run as a test itself. The tests count on a freshly loaded
    // window for each row.
    void startsMaximisedInFpsWithTheCaretInTheTemperatureEntry() {
        QCOMPARE(window->objectName(), QStringLiteral("FRMWATERANDSTEAM"));
        QCOMPARE(window->windowTitle(), QStringLiteral("WATER AND SATURATED STEAM PROPERTIES"));
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(QApplication::focusWidget(), box(0));
        QVERIFY(action("MNUFPS")->isChecked());
        QVERIFY(!action("MNUMKS")->isChecked());
        QCOMPARE(combo()->currentText(), QStringLiteral("deg F"));
        QCOMPARE(texts(), QStringList(kBoxes, QString()));
        // Both recorded lengths start at 0. The change rules act on a text shorter than the
        // recorded length, and no text is shorter than 0, so nothing is emptied before the first
        // calculation.
        QCOMPARE(window->recordedTempLength(), 0);
        QCOMPARE(window->recordedPresLength(), 0);

        // These starting captions are not the ones that choosing FPS writes later: LBLSWSV begins
        // as "cuFt/lb" and becomes "Cu.ft / lb". This table and the one in unitsMenu() therefore
        // have to stay separate.
        const std::array<std::pair<const char*, const char*>, 14> units{{
            {"LBLPR", "psia"},
            {"LBLSWSV", "cuFt/lb"},
            {"LBLSWD", "lb/cuFt"},
            {"LBLSVSV", "cuFt/lb"},
            {"LBLSVD", "lb/cuFt"},
            {"LBLSLE", "BTU/lb"},
            {"LBLSVE", "BTU/lb"},
            {"LBLHV", "BTU/lb"},
            {"LBLSLSH", "BTU/(lb)(degF)"},
            {"LBLSVSH", "BTU/(lb)(degF)"},
            {"LBLWV", "lb/(Hr.)(Ft)"},
            {"LBLVV", "lb/(Hr.)(Ft)"},
            {"LBLWTC", "BTU/(Hr.Ft.degF)"},
            {"LBLVTC", "BTU/(Hr.Ft.degF)"},
        }};
        for (const auto& [name, caption] : units) {
            QVERIFY2(label(name), name);
            QCOMPARE(label(name)->text(), QLatin1String(caption));
        }
    }

    void controlsHaveTheirDesignLooks() {
        // Entries take focus and edits; results are disabled, greyed and out of focus.
        for (int i = 0; i < kBoxes; ++i) {
            QVERIFY(box(i));
            QCOMPARE(box(i)->isEnabled(), i < 2);
            QCOMPARE(box(i)->focusPolicy() == Qt::NoFocus, i >= 2);
            QVERIFY(box(i)->font().bold());
            // 32767 is also the largest value of the qint16 in which the tests hold the recorded
            // lengths, so the length of a completely filled entry still fits.
            QCOMPARE(box(i)->maxLength(), 32767);
            // The colour holds in every state of the box, disabled included.
            const QColor design = i == 0 ? WindowBackground() : kWhite;
            // Qt draws a disabled widget from the Disabled group and one in an inactive window
            // from the Inactive group. A colour set for one group alone would vanish as soon as
            // the box changed state.
            for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                QCOMPARE(back(i, group), design);
            }
        }
        QCOMPARE(box(1)->palette().color(QPalette::Active, QPalette::Text), QColor(192, 0, 0));

        // An empty colour {} stands for the platform's button face, substituted in the loop below.
        // Frame1 alone has a background of its own.
        const std::array<std::tuple<const char*, const char*, QColor, QColor>, 5> frames{{
            {"Frame1", "BASIC INPUT", QColor(192, 192, 255), QColor(0, 255, 255)},
            {"Frame2", "WATER SP VOL AND DENSITY", {}, QColor(255, 0, 0)},
            {"Frame3", "VAP SP VOL AND DENSITY", {}, QColor(255, 0, 0)},
            {"Frame4", "ENTHALPY DATA", {}, QColor(255, 0, 0)},
            {"Frame5", "OTHER IMPORTANT DATA OF WATER AND STEAM", {}, QColor(255, 0, 0)},
        }};
        const QColor buttonFace = QApplication::palette().color(QPalette::Button);
        for (const auto& [name, caption, backColour, captionColour] : frames) {
            auto* frame = window->findChild<QGroupBox*>(QLatin1String(name));
            QVERIFY2(frame, name);
            QCOMPARE(frame->title(), QLatin1String(caption));
            QVERIFY(frame->font().bold());
            QCOMPARE(frame->palette().color(QPalette::Window),
                     backColour.isValid() ? backColour : buttonFace);
            QCOMPARE(frame->palette().color(QPalette::WindowText), captionColour);
        }
        QCOMPARE(window->findChild<QWidget*>(QStringLiteral("Frame1"))->toolTip(),
                 QStringLiteral("ENTER EITHER TEMPERATURE OR PRESSURE "));

        // A frame's colours are its own: the controls it holds keep black text.
        QCOMPARE(label("Label1")->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::WindowText));
        // Qt passes a parent's font and palette on to its children unless they set their own. The
        // frames are bold with coloured captions, so this and the colour checks beside it show
        // that neither leaks into the controls inside.
        QVERIFY(!label("Label1")->font().bold());
        QCOMPARE(combo()->palette().color(QPalette::Text),
                 QApplication::palette().color(QPalette::Text));

        QLabel* orLabel = label("Label6");
        QCOMPARE(orLabel->text(), QStringLiteral("OR"));
        QVERIFY(!orLabel->isEnabled());
        // The label is disabled, so the red in its Active group is not what the user sees.
        // greyedTextsReadOnEveryBackgroundTheyAreShownOn() judges how the greyed text comes out.
        QCOMPARE(orLabel->palette().color(QPalette::Active, QPalette::WindowText),
                 QColor(255, 0, 0));
        QCOMPARE(orLabel->palette().color(QPalette::Window), QColor(192, 192, 255));

        // The leading blanks belong to the caption. Together with the blanks inside, they decide
        // where the wrapped label breaks, which everyCaptionFitsItsBoxInBothSystems() measures.
        QCOMPARE(label("LBLSVDD")->text(), QStringLiteral("     SAT.VAP    DENSITY"));
        QCOMPARE(label("Label7")->text(), QStringLiteral("     SAT.LIQUID    ENTHALPY"));
        QCOMPARE(label("Label17")->text(), QStringLiteral("   VAPOR PRANDTL NUMBER"));
        QVERIFY(label("Label9")->wordWrap());

        QStringList items;
        for (int i = 0; i < combo()->count(); ++i) {
            items << combo()->itemText(i);
        }
        QCOMPARE(items, (QStringList{"deg F", "deg C", "deg K", "deg R"}));
        // Editable means that the scale can hold any text. The rows with "deg c" and "deg C " in
        // calculate_data() depend on it.
        QVERIFY(combo()->isEditable());

        QCOMPARE(button("Command1")->text(), QStringLiteral("&CALCULATE"));
        QCOMPARE(button("Command2")->text(), QStringLiteral("&RESET"));
        QCOMPARE(button("Command3")->text(), QStringLiteral("E&XIT"));
        QCOMPARE(button("Command1")->palette().color(QPalette::Button), QColor(192, 192, 192));
        for (const char* name : {"Line1", "Line2", "Line3", "Line4"}) {
            QVERIFY2(window->findChild<QWidget*>(QLatin1String(name)), name);
        }
    }

    // Palettes are built once per application palette: one changed since the last window
    // (a new desktop theme) must reach the colours the design leaves to the platform.
    void aWindowMadeAfterThePaletteChangedTakesItsColours() {
        // The window has to go before the palette changes, so that the colours read below come
        // from a window built afterwards and not from one that was updated in place.
        ui_support::UnloadAll();
        const QPalette original = QApplication::palette();
        QPalette changed = original;
        changed.setColor(QPalette::WindowText, QColor(0, 0, 96));
        changed.setColor(QPalette::Text, QColor(96, 0, 0));
        QApplication::setPalette(changed);
        loadMainWindow();
        // The colours are copied out now and compared after the original palette is back. A
        // failing QCOMPARE leaves the function at once; placed here, it would leave the changed
        // palette to the tests that follow.
        const QColor labelText = label("Label1")->palette().color(QPalette::WindowText);
        const QColor comboText = combo()->palette().color(QPalette::Text);
        ui_support::UnloadAll();
        QApplication::setPalette(original);
        loadMainWindow();

        QCOMPARE(labelText, QColor(0, 0, 96));
        QCOMPARE(comboText, QColor(96, 0, 0));
        QCOMPARE(label("Label1")->palette().color(QPalette::WindowText),
                 original.color(QPalette::WindowText));
    }

    void menusHaveTheirCaptionsAndShortcuts() {
        // An empty QKeySequence asserts that the item has no shortcut. The names are matched with
        // their case, so "mnuaccuracy" has to stay in small letters.
        const std::array<std::tuple<const char*, const char*, QKeySequence>, 8> items{{
            {"MNUFPS", "&FPS", QKeySequence(QStringLiteral("Ctrl+F"))},
            {"MNUMKS", "&MKS", QKeySequence(QStringLiteral("Ctrl+M"))},
            {"MNUEXIT", "E&XIT", QKeySequence(QStringLiteral("Ctrl+X"))},
            {"mnuaccuracy", "&ACCURACY", QKeySequence()},
            {"MNUHELP", "&HELP", QKeySequence()},
            {"MNUABOUT", "A&BOUT", QKeySequence()},
            {"MNUIAPWS", "&IAPWS-IF97", QKeySequence()},
            {"MNUSTATE", "&STATE", QKeySequence()},
        }};
        for (const auto& [name, caption, shortcut] : items) {
            QAction* item = action(name);
            QVERIFY2(item, name);
            QCOMPARE(item->text(), QLatin1String(caption));
            QCOMPARE(item->shortcut(), shortcut);
        }
        auto* units = window->findChild<QMenu*>(QStringLiteral("MNUUNITS"));
        QCOMPARE(units->title(), QStringLiteral("&UNITS"));
        QCOMPARE(units->actions(),
                 (QList<QAction*>{action("MNUFPS"), action("MNUMKS"), action("MNUEXIT")}));
        QList<QAction*> bar = window->menuBar()->actions();
        // UNITS is a real menu and appears in the bar through its menuAction(). The other five are
        // plain actions placed directly on the bar, so one click or access key triggers them
        // without opening a list.
        QCOMPARE(bar,
                 (QList<QAction*>{units->menuAction(), action("mnuaccuracy"), action("MNUHELP"),
                                  action("MNUABOUT"), action("MNUIAPWS"), action("MNUSTATE")}));
    }

    void controlsOfAContainerDoNotOverlap() {
        // A transcription slip in the layout table shows as two controls on top of each
        // other, or a control outside its frame. Only the square around "OR" overlaps it.
        QWidget* client = controls();
        // Each container is checked on its own, the client area first and then each frame.
        // Geometry is relative to the parent, so rectangles can be compared between siblings but
        // not across frames.
        QList<QWidget*> containers{client};
        for (QGroupBox* frame : client->findChildren<QGroupBox*>()) {
            containers << frame;
        }
        for (QWidget* container : containers) {
            QList<QWidget*> controls;
            // Direct children keep the comparison among siblings; a recursive search would pair a
            // frame with the controls lying inside it. Unnamed widgets, the four lines and "OR"
            // are left out.
            for (QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!w->objectName().startsWith(QLatin1String("Line")) &&
                    !w->objectName().isEmpty() && w->objectName() != QLatin1String("Label6")) {
                    controls << w;
                }
            }
            for (QWidget* w : controls) {
                // The scrolled client area holds the whole layout, buttons included.
                QVERIFY2(container->rect().contains(w->geometry()), qPrintable(w->objectName()));
                for (QWidget* other : controls) {
                    // The design lets a unit label touch the next caption by 15 twips.
                    const QRect common = w->geometry().intersected(other->geometry());
                    // An overlap counts when it is more than one pixel in both directions. 15
                    // twips at 96 dpi are 15 * 96 / 1440 = 1 pixel, which is the contact the
                    // design has. Rectangles that do not meet intersect in an empty one of width 0
                    // and pass.
                    QVERIFY2(w == other || common.width() <= 1 || common.height() <= 1,
                             qPrintable(w->objectName() + u' ' + other->objectName()));
                }
            }
        }
        // The square's corners, 15 twips to a pixel at 96 dpi.
        if (window->logicalDpiX() == 96) {
            // Line1 starts at y 16 and is 24 pixels long, so it ends where Line4 begins at y 40:
            // the two meet in the lower left corner of the square. The x of 360 pixels is 5400
            // twips. The pixel numbers hold at 96 dpi, hence the condition.
            QCOMPARE(window->findChild<QWidget*>(QStringLiteral("Line1"))->geometry(),
                     QRect(360, 16, 1, 24));
            QCOMPARE(window->findChild<QWidget*>(QStringLiteral("Line4"))->geometry(),
                     QRect(360, 40, 24, 1));
            QCOMPARE(box(8)->geometry(), QRect(392, 72, 105, 33));
        }
    }

    void everyCaptionFitsItsBoxInBothSystems() {
        // QVERIFY2 inside the lambda returns from the lambda alone, so after a failure the
        // captions of the next unit system are still measured.
        const auto checkLabels = [&] {
            for (QLabel* l : window->centralWidget()->findChildren<QLabel*>()) {
                const QRect room = l->contentsRect();
                // Measures with the label's own alignment and wrap flag, so the text breaks into
                // lines as it does when drawn. Without the wrap flag a two-line caption would be
                // measured as one long line and seem too wide.
                const QRect needed = l->fontMetrics().boundingRect(
                    room, int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0), l->text());
                QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                         qPrintable(l->objectName() + u' ' + l->text()));
            }
        };
        // Three rounds are needed for two systems, because the captions shown at the start differ
        // from those written when FPS is chosen.
        checkLabels();
        chooseMks();
        checkLabels();
        QTest::keyClick(window.data(), Qt::Key_F, Qt::ControlModifier);
        checkLabels();

        // The runs of blanks in these captions break them onto two lines.
        for (const char* name : {"LBLSVDD", "Label7"}) {
            QLabel* l = label(name);
            const QRect needed = l->fontMetrics().boundingRect(
                l->contentsRect(), Qt::TextWordWrap | Qt::AlignCenter, l->text());
            // The rounds above show that these captions fit their boxes; this shows that they
            // really take two lines. On one line the height would be about that of the font and
            // the check would fail.
            QVERIFY2(needed.height() >= 2 * l->fontMetrics().height(), name);
        }
    }

    void restoringGivesTheDesignClientArea() {
        window->showNormal();
        // There are 1440 twips to an inch, so at 96 dpi one pixel is 15 twips. The design area of
        // 11655 by 8310 twips is then 777 by 554 pixels.
        const double perTwip = window->logicalDpiX() / 1440.0;
        // The window system resizes a restored window in its own time, so the size is polled until
        // it arrives instead of being compared once.
        QTRY_COMPARE(window->centralWidget()->size(),
                     QSize(qRound(11655 * perTwip), qRound(8310 * perTwip)));
    }

    void restoredWindowScrollsDownToTheButtons() {
        window->showNormal();
        const double perTwip = window->logicalDpiX() / 1440.0;
        QTRY_COMPARE(window->centralWidget()->size(),
                     QSize(qRound(11655 * perTwip), qRound(8310 * perTwip)));
        // The buttons reach 225 twips below the design client area; the layout's width fits
        // beside the vertical scroll bar.
        QScrollBar* down = clientArea()->verticalScrollBar();
        // At 96 dpi the buttons start at 8040 / 15 = 536 and end at (8310 + 225) / 15 = 569, 15
        // pixels below the 554 that are visible. That excess is what makes the vertical bar
        // appear.
        QTRY_VERIFY(down->isVisible());
        QVERIFY(!clientArea()->horizontalScrollBar()->isVisible());
        QWidget* view = clientArea()->viewport();
        down->setValue(down->maximum());
        for (const char* name : {"Command1", "Command2", "Command3"}) {
            // y() is relative to the scrolled widget and stays the same wherever the bar stands.
            // Visibility is therefore judged separately, by mapping the button into the viewport
            // after scrolling to the end.
            QPushButton* b = button(name);
            // Still at its design place in the scrolled client area.
            QCOMPARE(b->y(), qRound(8040 * perTwip));
            QVERIFY2(view->rect().contains(QRect(b->mapTo(view, QPoint()), b->size())), name);
        }
    }

    void calculate_data() {
        QTest::addColumn<UnitSystem>("system");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<float>("tempF"); // where the properties are evaluated (temperature rows)

        const auto fps = UnitSystem::FPS;
        const auto mks = UnitSystem::MKS;
        // A null string, which differs from the "" in the other columns. In the scale column
        // calculate() tests it with isNull() and leaves the scale alone; in the notice column it
        // goes with outcomes that open no box.
        const QString none;
        using enum Outcome;
        // clang-format off
        QTest::newRow("both empty") << fps << none << "" << "" << BothEmpty << kEmptyNotice << 0.f;
        QTest::newRow("both empty, MKS") << mks << none << "" << "" << BothEmpty << kEmptyNotice << 0.f;
        // This row and the five after it state one temperature in different ways, and all must
        // give the properties at 212 deg F: 100 * 1.8 + 32 = 212, 373 - 273 = 100 deg C, and 672 -
        // 460 = 212. The MKS rows show that either system accepts either scale.
        QTest::newRow("212 deg F") << fps << none << "212" << "" << TempAccepted << none << 212.f;
        QTest::newRow("100 deg C") << fps << "deg C" << "100" << "" << TempAccepted << none << 212.f;
        QTest::newRow("373 deg K") << fps << "deg K" << "373" << "" << TempAccepted << none << 212.f;
        QTest::newRow("672 deg R") << fps << "deg R" << "672" << "" << TempAccepted << none << 212.f;
        QTest::newRow("MKS 100 deg C") << mks << "deg C" << "100" << "" << TempAccepted << none << 212.f;
        QTest::newRow("MKS 212 deg F") << mks << "deg F" << "212" << "" << TempAccepted << none << 212.f;
        // Both limits belong to the accepted range. The rows 31.99 and 440.31 further down sit
        // just outside the same limits and must be refused.
        QTest::newRow("lower bound") << fps << none << "32" << "" << TempAccepted << none << 32.f;
        QTest::newRow("upper bound") << fps << none << "440.3" << "" << TempAccepted << none << 440.3f;
        QTest::newRow("900.3 deg R") << fps << "deg R" << "900.3" << "" << TempAccepted << none << 440.3f;
        // 226.833 * 1.8 + 32 is 440.2994, not a round figure, so the expected temperature is taken
        // from ToDegF() to get the same single. One step more, 226.834, gives 440.3012, beyond
        // 440.3, and is refused below.
        QTest::newRow("226.833 deg C") << fps << "deg C" << "226.833" << "" << TempAccepted << none << steam::ToDegF(226.833, steam::TempScale::DegC);
        // The number is read from the front and the rest is ignored, while the box keeps the text
        // "212abc" as typed.
        QTest::newRow("digits then letters") << fps << none << "212abc" << "" << TempAccepted << none << 212.f;
        // Text without a leading number counts as 0. In deg C that is 32 deg F, exactly the lower
        // limit, so it is accepted; in deg F the same letters mean 0, below 32, and are refused
        // further down.
        QTest::newRow("letters as 0 deg C") << fps << "deg C" << "abc" << "" << TempAccepted << none << 32.f;
        // The typed pressure of 5 plays no part and is overwritten with the pressure calculated
        // from 212.
        QTest::newRow("both filled: temperature wins") << fps << none << "212" << "5" << TempAccepted << none << 212.f;
        // The scale texts are matched with their case, so "deg c" is not deg C. An unknown scale
        // leaves the number as deg F; taken as deg C, 212 would still be in range but would give
        // other results.
        QTest::newRow("unknown scale as deg F") << fps << "deg c" << "212" << "" << TempAccepted << none << 212.f;
        QTest::newRow("440.31 deg F") << fps << none << "440.31" << "" << TempRefused << kTempNoticeF << 0.f;
        QTest::newRow("31.99 deg F") << fps << none << "31.99" << "" << TempRefused << kTempNoticeF << 0.f;
        QTest::newRow("226.834 deg C") << fps << "deg C" << "226.834" << "" << TempRefused << kTempNoticeC << 0.f;
        QTest::newRow("-0.0001 deg C") << fps << "deg C" << "-0.0001" << "" << TempRefused << kTempNoticeC << 0.f;
        QTest::newRow("272 deg K") << fps << "deg K" << "272" << "" << TempRefused << kTempNoticeK << 0.f;
        QTest::newRow("900.4 deg R") << fps << "deg R" << "900.4" << "" << TempRefused << kTempNoticeR << 0.f;
        // Blanks count as an entry, so this goes to the range check and gets the temperature
        // notice, not the one for empty boxes.
        QTest::newRow("blanks are not empty") << fps << none << "   " << "" << TempRefused << kTempNoticeF << 0.f;
        QTest::newRow("letters as 0 deg F") << fps << none << "abc" << "" << TempRefused << kTempNoticeF << 0.f;
        // 500 lies inside the Rankine limits of 492 to 900.3 and is still refused, which shows
        // that an unknown scale is judged as deg F. The notice shown is nevertheless the deg R
        // one.
        QTest::newRow("unknown scale: deg R notice") << fps << "deg c" << "500" << "" << TempRefused << kTempNoticeR << 0.f;
        QTest::newRow("trailing blank: deg R notice") << fps << "deg C " << "500" << "" << TempRefused << kTempNoticeR << 0.f;
        // Larger than a single can hold, about 3.4E38. It has to end in the ordinary notice like
        // any other number that is out of range.
        QTest::newRow("beyond a single, deg C") << fps << "deg C" << "1000000000000000000000000000000000000000" << "" << TempRefused << kTempNoticeC << 0.f;
        // 1E400 exceeds even a double, whose limit is about 1.8E308. Typed in exponent form, it
        // too must lead to the notice.
        QTest::newRow("beyond a double") << fps << none << "1E400" << "" << TempRefused << kTempNoticeF << 0.f;
        QTest::newRow("MKS refused") << mks << "deg C" << "300" << "" << TempRefused << kTempNoticeC << 0.f;
        QTest::newRow("14.696 psia") << fps << none << "" << "14.696" << PresAccepted << none << 0.f;
        // The scale has no influence on a pressure entry. It is changed by the result, though:
        // calculate() expects deg F afterwards in FPS and deg C in MKS, whatever was selected
        // before.
        QTest::newRow("14.696 psia from deg K") << fps << "deg K" << "" << "14.696" << PresAccepted << none << 0.f;
        QTest::newRow("0.092 psia") << fps << none << "" << "0.092" << PresAccepted << none << 0.f;
        QTest::newRow("396.6058 psia") << fps << none << "" << "396.6058" << PresAccepted << none << 0.f;
        QTest::newRow("MKS 1") << mks << none << "" << "1" << PresAccepted << none << 0.f;
        QTest::newRow("MKS 1 from deg R") << mks << "deg R" << "" << "1" << PresAccepted << none << 0.f;
        // The MKS limits are inclusive as well: 0.00625 and 26.98 pass, while 0.006249 and 30 are
        // refused at the end of the table.
        QTest::newRow("MKS 0.00625") << mks << none << "" << "0.00625" << PresAccepted << none << 0.f;
        QTest::newRow("MKS 26.98") << mks << none << "" << "26.98" << PresAccepted << none << 0.f;
        QTest::newRow("0.09 psia") << fps << none << "" << "0.09" << PresRefused << kPresNoticeFps << 0.f;
        QTest::newRow("396.606 psia") << fps << none << "" << "396.606" << PresRefused << kPresNoticeFps << 0.f;
        QTest::newRow("letters as 0 psia") << fps << none << "" << "abc" << PresRefused << kPresNoticeFps << 0.f;
        QTest::newRow("beyond a single, psia") << fps << none << "" << "1000000000000000000000000000000000000000" << PresRefused << kPresNoticeFps << 0.f;
        QTest::newRow("MKS 30") << mks << none << "" << "30" << PresRefused << kPresNoticeMks << 0.f;
        QTest::newRow("MKS 0.006249") << mks << none << "" << "0.006249" << PresRefused << kPresNoticeMks << 0.f;
        // clang-format on
    }

    void calculate() {
        QFETCH(UnitSystem, system);
        QFETCH(QString, scale);
        QFETCH(QString, temperature);
        QFETCH(QString, pressure);
        QFETCH(Outcome, outcome);
        QFETCH(QString, notice);
        QFETCH(float, tempF);

        // A new window is already in FPS. MKS has to be chosen before the scale and the entries
        // are filled in, because that choice sets the scale to deg C and empties the boxes.
        if (system == UnitSystem::MKS) {
            chooseMks();
            QVERIFY(action("MNUMKS")->isChecked());
        }
        if (!scale.isNull()) {
            replaceScale(scale);
        }
        const QString scaleBefore = combo()->currentText();
        type(box(0), temperature);
        type(box(1), pressure);
        // With both entries empty Enter is pressed in the pressure box, so the expected focus on
        // box 0 proves that the window moved it. When both are filled it is pressed in the
        // temperature entry.
        QWidget* entry = temperature.isEmpty() ? box(1) : box(0);
        QTest::mouseClick(entry, Qt::LeftButton);
        // Taken after typing and before Enter, so these lists hold the state that a refused
        // pressure or the empty notice has to leave alone.
        const QStringList textsBefore = texts();
        const QList<QColor> backsBefore = backs();

        const auto press = [&] { pressEnter(entry); };
        QList<QColor> cyan(kBoxes, kCyan);
        // Box 0 keeps the colour it had before; the other sixteen are expected in cyan.
        cyan[0] = backsBefore[0];
        const QList<QColor> background(kBoxes, WindowBackground());

        switch (outcome) {
        case Outcome::BothEmpty:
            checkBox(expectBox(press), QStringLiteral("PROPS OF WATER AND STEAM"), notice);
            QCOMPARE(texts(), textsBefore);
            QCOMPARE(backs(), backsBefore);
            QCOMPARE(QApplication::focusWidget(), box(0));
            break;
        case Outcome::TempAccepted: {
            press();
            // The engine works in deg F and psia. For MKS the pressure is converted afterwards, as
            // a single, since SingleText() shows enough digits for a different rounding to be
            // noticed.
            const float psia = steam::SatPressure(tempF);
            const float shown = system == UnitSystem::FPS ? psia : steam::PsiaToMks(psia);
            QCOMPARE(box(0)->text(), temperature);
            QCOMPARE(box(1)->text(), SingleText(shown));
            QCOMPARE(results(), PropertyTexts(tempF, system));
            QCOMPARE(backs(), cyan);
            QCOMPARE(QApplication::focusWidget(), entry);
            QCOMPARE(combo()->currentText(), scaleBefore);
            break;
        }
        // A refused temperature clears everything, the entries included, and gives all boxes the
        // window background, so the white of the design is gone as well. The scale survives,
        // leaving the user to correct just the number.
        case Outcome::TempRefused:
            checkBox(expectBox(press), QStringLiteral("TEMP LIMITATION NOTICE"), notice);
            QCOMPARE(texts(), QStringList(kBoxes, QString()));
            QCOMPARE(backs(), background);
            QCOMPARE(QApplication::focusWidget(), box(0));
            QCOMPARE(combo()->currentText(), scaleBefore);
            break;
        case Outcome::PresAccepted: {
            press();
            const auto entered = static_cast<float>(pressure.toDouble());
            const bool fps = system == UnitSystem::FPS;
            const float boiling = steam::SatTemperature(fps ? entered : steam::MksToPsia(entered));
            QCOMPARE(box(0)->text(), SingleText(fps ? boiling : steam::DegFToDegC(boiling)));
            QCOMPARE(box(1)->text(), pressure);
            QCOMPARE(combo()->currentText(),
                     fps ? QStringLiteral("deg F") : QStringLiteral("deg C"));
            // Uses the boiling point in deg F as the engine returned it, not the text in box 0,
            // which is rounded for display and in MKS is shown in deg C.
            QCOMPARE(results(), PropertyTexts(boiling, system));
            QCOMPARE(backs(), cyan);
            QCOMPARE(QApplication::focusWidget(), entry);
            break;
        }
        // Unlike a refused temperature, this empties just the two entries. Results and colours
        // stay, and the focus remains on the pressure, where the correction is needed.
        case Outcome::PresRefused:
            checkBox(expectBox(press), QStringLiteral("PRESSURE LIMITATION NOTICE"), notice);
            QCOMPARE(box(0)->text(), QString());
            QCOMPARE(box(1)->text(), QString());
            QCOMPARE(results(), textsBefore.mid(2));
            QCOMPARE(backs(), backsBefore);
            QCOMPARE(QApplication::focusWidget(), box(1));
            QCOMPARE(combo()->currentText(), scaleBefore);
            break;
        }

        if (outcome == Outcome::TempRefused) {
            QCOMPARE(window->recordedTempLength(), 0); // not recorded: still the start's 0
        } else {
            // The lengths are those of the texts left in the entries after the calculation,
            // including the one the program wrote itself. The change rules compare later edits
            // with these two numbers.
            QCOMPARE(window->recordedTempLength(), box(0)->text().size());
            QCOMPARE(window->recordedPresLength(), box(1)->text().size());
        }
    }

    void knownValuesAt212DegF() {
        calculateTemperature(QStringLiteral("212"));
        // The figures are written out, so a change in the engine is caught here. calculate() would
        // not notice it, since its expected values would change along with the window's.
        QCOMPARE(box(1)->text(), QStringLiteral("14.62406"));
        QCOMPARE(box(2)->text(), QStringLiteral("0.01670936"));
        QCOMPARE(box(5)->text(), QStringLiteral("0.03781932"));
        QCOMPARE(box(6)->text(), QStringLiteral("179.3888"));
        // Box 5 is the reciprocal of box 4, as a single.
        QCOMPARE(box(5)->text(), SingleText(static_cast<float>(1.0 / box(4)->text().toDouble())));
    }

    void resultHighlightIsDrawnOnDisabledBoxes() {
        calculateTemperature(QStringLiteral("212"));
        QCOMPARE(back(5, QPalette::Disabled), kCyan);
        const QImage image = box(5)->grab().toImage();
        // Sampled six pixels in from the right edge at mid height, so that the background is hit
        // and not the border. The displayed text must leave that spot free.
        QCOMPARE(QColor(image.pixel(image.width() - 6, image.height() / 2)), kCyan);
    }

    void greyedTextsReadOnEveryBackgroundTheyAreShownOn() {
        // The result boxes on the white of the design, the cyan of a result and the window
        // background of emptied boxes (a text is written in where the window shows none).
        const QColor enabledText = QApplication::palette().color(QPalette::Active, QPalette::Text);
        const auto resultFault = [&](int i, const QColor& background) {
            QLineEdit* result = box(i);
            const QString text =
                result->text().isEmpty() ? QStringLiteral("0.01670936") : result->text();
            result->setText(text);
            const ui_support::DrawnText drawn = ui_support::GrabText(
                *result, [&] { result->setText(QString()); }, [&] { result->setText(text); });
            return ui_support::GreyedTextFault(drawn, background, enabledText);
        };
        // The order of the states matters. White exists only before the first calculation, the
        // cyan needs a result, and RESET then replaces it with the window background; none of the
        // steps leads back.
        const std::array<std::pair<const char*, QColor>, 3> states{{
            {"at design", kWhite},
            {"as a result", kCyan},
            {"emptied", WindowBackground()},
        }};
        for (const auto& [state, background] : states) {
            if (background == kCyan) {
                calculateTemperature(QStringLiteral("212"));
            } else if (state == std::string("emptied")) {
                QTest::mouseClick(button("Command2"), Qt::LeftButton);
            }
            for (int i = 2; i < kBoxes; ++i) {
                const QString fault = resultFault(i, background);
                // The message names the box and the state, as 15 boxes in 3 states make 45 checks
                // in a single test.
                QVERIFY2(
                    fault.isEmpty(),
                    qPrintable(
                        QStringLiteral("Text1_%1 %2: %3").arg(i).arg(QLatin1String(state), fault)));
            }
        }

        // "OR", red when enabled, on the light blue of its frame.
        QLabel* orLabel = label("Label6");
        const ui_support::DrawnText drawn = ui_support::GrabText(
            *orLabel, [&] { orLabel->setText(QString()); },
            [&] { orLabel->setText(QStringLiteral("OR")); });
        const QString fault =
            ui_support::GreyedTextFault(drawn, QColor(192, 192, 255), QColor(255, 0, 0));
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("Label6: ") + fault));
    }

    void refusedTemperatureKeepsTheLastLengths() {
        calculateTemperature(QStringLiteral("212"));
        const qint16 presLength = window->recordedPresLength();
        // After 212 the recorded length is 3. The 0 typed next makes 2120, out of range but longer
        // than 3. The boxes end up empty while the recorded 3 stays: a refusal keeps the previous
        // length and does not set it to 0.
        QCOMPARE(window->recordedTempLength(), 3);
        QVERIFY(presLength > 0);
        // Appending keeps the entry at its recorded length, so no rule empties anything.
        QTest::keyClicks(box(0), QStringLiteral("0"));
        checkBox(expectBox([&] { pressEnter(box(0)); }), QStringLiteral("TEMP LIMITATION NOTICE"),
                 kTempNoticeF);
        QCOMPARE(texts(), QStringList(kBoxes, QString()));
        QCOMPARE(window->recordedTempLength(), 3);
        QCOMPARE(window->recordedPresLength(), presLength);
    }

    void enterRunsCalculate_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("key");
        // Key_Return is the main key and Key_Enter the one on the keypad. Qt reports them as
        // different keys, so both have to be handled.
        QTest::newRow("Return in Text1_0") << "Text1_0" << int(Qt::Key_Return);
        QTest::newRow("Enter in Text1_0") << "Text1_0" << int(Qt::Key_Enter);
        QTest::newRow("Return in Text1_1") << "Text1_1" << int(Qt::Key_Return);
        QTest::newRow("Return in Combo1") << "Combo1" << int(Qt::Key_Return);
        QTest::newRow("Return on Command1") << "Command1" << int(Qt::Key_Return);
    }

    void enterRunsCalculate() {
        QFETCH(QString, where);
        QFETCH(int, key);
        auto* target = window->findChild<QWidget*>(where);
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);
        // Both entries are empty, so the empty notice is the sign that CALCULATE ran, wherever the
        // focus was.
        checkBox(expectBox([&] { QTest::keyClick(target, Qt::Key(key)); }),
                 QStringLiteral("PROPS OF WATER AND STEAM"), kEmptyNotice);
        // By default an editable QComboBox adds its text to the list when Return is pressed. A
        // count still at 4 shows that this is switched off.
        QCOMPARE(combo()->count(), 4); // the scale text is not added to the list
    }

    void enterOnAFocusedButtonPressesThatButton() {
        // The number makes the two buttons tell apart: CALCULATE would fill the pressure and the
        // results, RESET leaves all boxes empty.
        type(box(0), QStringLiteral("212"));
        button("Command2")->setFocus();
        QTest::keyClick(button("Command2"), Qt::Key_Return);
        QCOMPARE(texts(), QStringList(kBoxes, QString())); // RESET, not CALCULATE
        QCOMPARE(QApplication::focusWidget(), box(0));
    }

    void focusOrderSkipsTheResults() {
        QCOMPARE(QApplication::focusWidget(), box(0));
        // Starting from Text1_0, six Tabs go once round the window and back. The fifteen results
        // never appear, being disabled and without a focus policy.
        const QStringList expected{"Combo1",   "Text1_1",  "Command1",
                                   "Command2", "Command3", "Text1_0"};
        for (const QString& name : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
        // Clicking a disabled result must not take the focus away from the entry.
        QTest::mouseClick(box(5), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), box(0));
    }

    void scaleTextIsKeptAsTyped() {
        replaceScale(QStringLiteral("deg c"));
        type(box(0), QStringLiteral("100"));
        pressEnter(box(0));
        QCOMPARE(combo()->currentText(), QStringLiteral("deg c"));
        QCOMPARE(combo()->count(), 4);
        QCOMPARE(box(1)->text(), SingleText(steam::SatPressure(100.0f))); // taken as deg F
    }

    void screenReadersSpeakEachBoxByItsCaptionAndUnit() {
        // The unit texts as they stand: the design's at start, then each system's own.
        const std::array<std::tuple<const char*, int, const char*>, 4> steps{{
            {"start", 1, "psia"},
            {"MKS", 1, "Kgf / SQ.Cm abs"},
            {"MKS", 0, "deg C"},
            {"FPS", 2, "Cu.ft / lb"},
        }};
        for (const auto& [system, spotBox, spotUnit] : steps) {
            if (system == std::string("MKS")) {
                chooseMks();
            } else if (system == std::string("FPS")) {
                QTest::keyClick(window.data(), Qt::Key_F, Qt::ControlModifier);
            }
            checkSpokenBoxes();
            // A failed comparison in checkSpokenBoxes() returns from that helper alone. Without
            // this check the loop would go on and pile up failures from the later steps.
            if (QTest::currentTestFailed()) {
                return;
            }
            QCOMPARE(ui_support::Spoken(box(spotBox), QAccessible::Description),
                     QLatin1String(spotUnit));
        }

        // A scale is spoken as typed, while it is being typed.
        combo()->lineEdit()->selectAll();
        QTest::keyClicks(combo()->lineEdit(), QStringLiteral("deg K"));
        // The description has to follow the edit text with each key. One that was updated on Enter
        // or on picking a list item would still give the old scale here and after the Backspace.
        QCOMPARE(ui_support::Spoken(box(0), QAccessible::Description), QStringLiteral("deg K"));
        QTest::keyClick(combo()->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(ui_support::Spoken(box(0), QAccessible::Description), QStringLiteral("deg "));
    }

    void buttonsAndMenusAreSpokenByTheirCaptions() {
        // The & in a caption marks the access key and is not part of the spoken name: "E&XIT" is
        // read as "EXIT".
        QCOMPARE(ui_support::Spoken(button("Command1")), QStringLiteral("CALCULATE"));
        QCOMPARE(ui_support::Spoken(button("Command2")), QStringLiteral("RESET"));
        QCOMPARE(ui_support::Spoken(button("Command3")), QStringLiteral("EXIT"));
        QCOMPARE(ui_support::SpokenItems(window->menuBar()),
                 (QStringList{"UNITS", "ACCURACY", "HELP", "ABOUT", "IAPWS-IF97", "STATE"}));
        QCOMPARE(ui_support::SpokenItems(window->findChild<QMenu*>(QStringLiteral("MNUUNITS"))),
                 (QStringList{"FPS", "MKS", "EXIT"}));
    }

    void unitsMenu_data() {
        QTest::addColumn<bool>("byShortcut");
        QTest::newRow("menu item") << false;
        QTest::newRow("shortcut") << true;
    }

    void unitsMenu() {
        QFETCH(bool, byShortcut);
        // Both ways of choosing a system run through the same checks. The shortcut goes to
        // whatever has the focus, as a real key would.
        const auto choose = [&](const char* name, Qt::Key key) {
            if (byShortcut) {
                QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
            } else {
                clickUnitsItem(name);
            }
        };
        // The captions are compared exactly, including blanks and full stops. The two viscosity
        // captions are not spelled alike in MKS, so one cannot be copied over the other.
        const std::array<std::tuple<const char*, const char*, const char*>, 14> captions{{
            {"LBLPR", "psia", "Kgf / SQ.Cm abs"},
            {"LBLSWSV", "Cu.ft / lb", "Cu.M / Kg"},
            {"LBLSWD", "lb / Cu.ft", "Kg / Cu.M"},
            {"LBLSVSV", "Cu.ft / lb", "Cu.M / Kg"},
            {"LBLSVD", "lb / Cu.ft", "Kg / Cu.M"},
            {"LBLSLE", "BTU / lb", "KCal / Kg"},
            {"LBLSVE", "BTU / lb", "KCal / Kg"},
            {"LBLHV", "BTU / lb", "KCal / Kg"},
            {"LBLSLSH", "BTU / (lb)(deg F)", "KCal / (Kg)(deg C)"},
            {"LBLSVSH", "BTU / (lb)(deg F)", "KCal / (Kg)(deg C)"},
            {"LBLWV", "lb/(Hr.)(ft)", "Kg/(Hr.)(M)"},
            {"LBLVV", "lb/(Hr.)(ft)", "Kg /(Hr)(M)"},
            {"LBLWTC", "BTU/(Hr)(ft)(degF)", "KCal/(Hr)(M)(degC)"},
            {"LBLVTC", "BTU/(Hr)(ft)(degF)", "KCal/(Hr)(M)(degC)"},
        }};
        const auto checkCaptions = [&](bool fps) {
            for (const auto& [name, fpsCaption, mksCaption] : captions) {
                QCOMPARE(label(name)->text(), QLatin1String(fps ? fpsCaption : mksCaption));
            }
        };
        const QList<QColor> background(kBoxes, WindowBackground());

        // FPS in a fresh window: the entry stays, the scale and the captions change.
        replaceScale(QStringLiteral("deg C"));
        type(box(0), QStringLiteral("100"));
        // Nothing has been calculated yet and the recorded lengths are 0, so the 100 survives the
        // choice. Near the end of the test the same choice after a calculation empties it.
        choose("MNUFPS", Qt::Key_F);
        QCOMPARE(box(0)->text(), QStringLiteral("100"));
        QCOMPARE(combo()->currentText(), QStringLiteral("deg F"));
        QVERIFY(action("MNUFPS")->isChecked());
        QVERIFY(!action("MNUMKS")->isChecked());
        checkCaptions(true);
        pressEnter(box(0));
        // The number stayed while its scale changed from deg C to deg F, so the calculation now
        // takes it as 100 deg F.
        QCOMPARE(box(1)->text(), SingleText(steam::SatPressure(100.0f))); // now 100 deg F

        // MKS empties all seventeen boxes and their highlight.
        choose("MNUMKS", Qt::Key_M);
        QCOMPARE(texts(), QStringList(kBoxes, QString()));
        QCOMPARE(backs(), background);
        QCOMPARE(combo()->currentText(), QStringLiteral("deg C"));
        QVERIFY(!action("MNUFPS")->isChecked());
        QVERIFY(action("MNUMKS")->isChecked());
        checkCaptions(false);

        // Choosing the checked item again discards results again. (About 100 deg F: its MKS
        // pressure text is longer than the one recorded before, so no rule empties it.)
        calculateTemperature(QStringLiteral("37.8"));
        const float tempF = steam::ToDegF(37.8, steam::TempScale::DegC);
        QCOMPARE(box(1)->text(), SingleText(steam::PsiaToMks(steam::SatPressure(tempF))));
        QCOMPARE(results(), PropertyTexts(tempF, UnitSystem::MKS));
        choose("MNUMKS", Qt::Key_M);
        QCOMPARE(texts(), QStringList(kBoxes, QString()));
        QVERIFY(action("MNUMKS")->isChecked());
        QVERIFY(!action("MNUFPS")->isChecked());

        // FPS after a calculation that filled both entries: the pressure rule empties the
        // temperature entry too, but its colour is never touched.
        choose("MNUFPS", Qt::Key_F);
        calculateTemperature(QStringLiteral("212"));
        choose("MNUFPS", Qt::Key_F);
        QCOMPARE(texts(), QStringList(kBoxes, QString()));
        QCOMPARE(backs(), background);
        QVERIFY(action("MNUFPS")->isChecked());
        QVERIFY(!action("MNUMKS")->isChecked());
        checkCaptions(true);
    }

    void shortcutsActAnywhereInTheWindow_data() {
        QTest::addColumn<QString>("where");
        for (const char* name : {"Text1_0", "Text1_1", "Combo1", "Command1"}) {
            QTest::newRow(name) << name;
        }
    }

    void shortcutsActAnywhereInTheWindow() {
        QFETCH(QString, where);
        auto* target = window->findChild<QWidget*>(where);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_M, Qt::ControlModifier);
        QVERIFY(action("MNUMKS")->isChecked());
        // The focus is set again before each key, so the shortcut is tried from the named control
        // wherever the one before may have left it.
        target->setFocus();
        QTest::keyClick(target, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(action("MNUFPS")->isChecked());
        QVERIFY(!action("MNUMKS")->isChecked());

        // Ctrl+X runs EXIT and cuts nothing.
        QLineEdit* editor = qobject_cast<QLineEdit*>(target);
        // The combo box is not a line edit itself, but it holds one that would react to Ctrl+X.
        // For Command1 there is no editor, and the text checks are skipped.
        if (!editor && target == combo()) {
            editor = combo()->lineEdit();
        }
        if (editor) {
            editor->setText(QStringLiteral("212"));
            // Ctrl+X is also the usual key for cutting. With the text selected a cut would empty
            // the editor and put "212" on the clipboard, so both are checked after the shortcut,
            // the clipboard against a marker text.
            editor->selectAll();
        }
        QApplication::clipboard()->setText(QStringLiteral("clip"));
        QSignalSpy exits(action("MNUEXIT"), &QAction::triggered);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(exits.size(), 1);
        // Here the window is hidden but still exists, and so does the editor read next.
        // accessKeys() shows that it is deleted once events have run, so no waiting may be put
        // between the key and these checks.
        QVERIFY(!window->isVisible()); // gone to the farewell window
        if (editor) {
            QCOMPARE(editor->text(), QStringLiteral("212"));
        }
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("clip"));
    }

    void accessKeys() {
        checkBox(expectBox([&] { QTest::keyClick(box(0), Qt::Key_C, Qt::AltModifier); }),
                 QStringLiteral("PROPS OF WATER AND STEAM"), kEmptyNotice);

        type(box(0), QStringLiteral("212"));
        QTest::keyClick(box(0), Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE(box(0)->text(), QString());

        auto* units = window->findChild<QMenu*>(QStringLiteral("MNUUNITS"));
        QTest::keyClick(box(0), Qt::Key_U, Qt::AltModifier);
        QTRY_VERIFY(units->isVisible());
        // With the menu open the plain letter picks the item whose caption marks it, here "&MKS".
        // No Alt is needed any more.
        QTest::keyClick(units, Qt::Key_M);
        QTRY_VERIFY(!units->isVisible());
        QVERIFY(action("MNUMKS")->isChecked());

        QTest::keyClick(box(0), Qt::Key_X, Qt::AltModifier);
        // This has to remain the last step, since box(), action() and the other helpers all go
        // through the window that has just been deleted.
        QTRY_VERIFY(window.isNull()); // unloaded by EXIT
    }

    // A fast typist's keys, each sent to the window as it comes, with nothing run between
    // them: the window's shortcuts first, then the open menu or the control with the focus.
    void typeFast(const char* keys, Qt::KeyboardModifiers modifiers = {}) {
        // The window is looked up again for every key, so a key that unloads it has to be the last
        // in the string.
        for (const char* key = keys; *key; ++key) {
            QTest::keyClick(window->windowHandle(), *key, modifiers);
        }
    }

    void buttonAccessKeysActBeforeTheNextKey_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<char>("accessKey");
        QTest::addColumn<QString>("typedAfter");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("pressure");
        // The pressure belonging to 44, not to 440. If the access key were handled after the next
        // digit, CALCULATE would see 440 and show another pressure.
        const QString pressureAt44 = SingleText(steam::SatPressure(44.0f));
        const QString boilingPoint = SingleText(steam::SatTemperature(14.696f));
        QTest::newRow("RESET, then a temperature") << 0 << "212.5" << 'r' << "100"
                                                   << "100"
                                                   << "";
        QTest::newRow("CALCULATE a temperature, then a digit more") << 0 << "44" << 'c' << "0"
                                                                    << "440" << pressureAt44;
        // The 7 is added after the calculation: the box reads 14.6967 while the temperature still
        // belongs to 14.696. The entry is longer than its recorded length, so no change rule
        // clears the old result.
        QTest::newRow("CALCULATE a pressure, then a digit more")
            << 1 << "14.696" << 'c' << "7" << boilingPoint << "14.6967";
    }

    void buttonAccessKeysActBeforeTheNextKey() {
        QFETCH(int, entry);
        QFETCH(QString, typed);
        QFETCH(char, accessKey);
        QFETCH(QString, typedAfter);
        QFETCH(QString, temperature);
        QFETCH(QString, pressure);
        type(box(entry), typed);
        const char access[] = {accessKey, '\0'};
        typeFast(access, Qt::AltModifier);
        typeFast(qPrintable(typedAfter));
        // A click shown pressed first would have run once no button shows itself pressed.
        QTRY_VERIFY(
            std::ranges::none_of(window->findChildren<QPushButton*>(), &QAbstractButton::isDown));
        QCOMPARE(box(0)->text(), temperature);
        QCOMPARE(box(1)->text(), pressure);
        QCOMPARE(QApplication::focusWidget(), box(entry)); // never moved to the button
    }

    void exitAccessKeyActsAtOnce() {
        type(box(0), QStringLiteral("212"));
        // No QTRY follows on purpose. Waiting would run the event loop and hide a delay between
        // the key and the change of windows.
        typeFast("x", Qt::AltModifier);
        // Before anything else has run: the main window is gone, the farewell window shown.
        QVERIFY(window.isNull() || !window->isVisible());
        QWidget* farewell = ui_support::Form(QStringLiteral("FRMENDME"));
        QVERIFY(farewell && farewell->isVisible());
    }

    void menuAccessKeysActBeforeTheNextKey() {
        // The UNITS menu opens at once, takes the next key as its item, and the key after it
        // goes to the entry the menu left the focus in.
        type(box(0), QStringLiteral("212"));
        typeFast("u", Qt::AltModifier);
        // The m picks MKS, which empties the entry holding 212, and the 1 is then typed into it. A
        // result of "2121" or an empty box would mean that the keys were taken in the wrong order
        // or lost.
        typeFast("m1");
        QVERIFY(action("MNUMKS")->isChecked());
        QCOMPARE(box(0)->text(), QStringLiteral("1"));
        QCOMPARE(combo()->currentText(), QStringLiteral("deg C"));

        // Each of these keys opens another window, which takes the activation. The main window has
        // to be made active again first, or the next Alt key would not reach its menu bar.
        for (const auto& [key, form] : {std::pair{'a', "FRMACCURACY"}, std::pair{'h', "FRMHELP"},
                                        std::pair{'b', "FRMABOUTME"}}) {
            window->activateWindow(); // back from the window the key before opened
            QVERIFY(QTest::qWaitForWindowActive(window.data()));
            const char keys[] = {key, '\0'};
            typeFast(keys, Qt::AltModifier);
            QWidget* opened = ui_support::Form(QLatin1String(form));
            QVERIFY2(opened && opened->isVisible(), form);
        }
    }

    // The change rules.

    void freshWindowEditsEmptyNothing() {
        type(box(0), QStringLiteral("212"));
        type(box(1), QStringLiteral("14.7"));
        QTest::keyClick(box(0), Qt::Key_Backspace);
        QTest::keyClick(box(1), Qt::Key_Backspace);
        box(1)->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("3"));
        // Pasting over the selection shortens the text from three characters to one in a single
        // step. With a recorded length of 0 even that empties nothing.
        QTest::keyClick(box(1), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box(0)->text(), QStringLiteral("21"));
        QCOMPARE(box(1)->text(), QStringLiteral("3"));
    }

    void shorteningTheTemperatureEmptiesEveryBox() {
        calculateTemperature(QStringLiteral("212"));
        // The recorded length is 3 and Backspace leaves 2. Being shorter than recorded sets off
        // the rule, which clears the results and both entries, so the remaining "21" goes too.
        QTest::keyClick(box(0), Qt::Key_Backspace);
        QCOMPARE(texts(), QStringList(kBoxes, QString()));
        // The highlight stays while empty; the focus stays in the entry.
        QCOMPARE(back(3), kCyan);
        QCOMPARE(QApplication::focusWidget(), box(0));
    }

    void shorteningThePressureEmptiesEveryBox() {
        type(box(1), QStringLiteral("14.696"));
        pressEnter(box(1));
        QVERIFY(!box(0)->text().isEmpty());
        // The same rule for the other entry: "14.696" was recorded with 6 characters and Backspace
        // leaves 5.
        QTest::keyClick(box(1), Qt::Key_Backspace);
        QCOMPARE(texts(), QStringList(kBoxes, QString()));
        QCOMPARE(back(16), kCyan);
        QCOMPARE(QApplication::focusWidget(), box(1));
    }

    void changesThatKeepTheRecordedLengthEmptyNothing() {
        calculateTemperature(QStringLiteral("212"));
        const QStringList before = texts();
        // Overtyping the last digit: the same length as recorded.
        box(0)->setSelection(2, 1);
        // Typing over a selection reaches the window as one change, from 212 to 215. Deleting
        // first and typing afterwards would pass through two characters, below the recorded three,
        // and empty the boxes.
        QTest::keyClick(box(0), Qt::Key_5);
        QCOMPARE(box(0)->text(), QStringLiteral("215"));
        QCOMPARE(texts().mid(1), before.mid(1));
        // Appending: longer than recorded; the old results stay beside the new entry.
        QTest::keyClick(box(0), Qt::Key_1);
        QCOMPARE(box(0)->text(), QStringLiteral("2151"));
        QCOMPARE(texts().mid(1), before.mid(1));
    }

    void lengtheningBelowTheRecordedLengthStillFires() {
        calculateTemperature(QStringLiteral("212.000"));
        QCOMPARE(window->recordedTempLength(), 7);
        QTest::mouseClick(button("Command2"), Qt::LeftButton);
        type(box(1), QStringLiteral("1"));
        // This 1 is shorter than the recorded pressure too, eight characters for "14.62406". It
        // stays because the temperature entry is already empty: clearing it again changes nothing,
        // so no temperature rule runs to empty the pressure in turn.
        QCOMPARE(box(1)->text(), QStringLiteral("1"));
        // One character, up from none but below the recorded seven: the temperature rule
        // empties the pressure entry, whose rule then empties the temperature entry.
        type(box(0), QStringLiteral("2"));
        QCOMPARE(box(1)->text(), QString());
        QCOMPARE(box(0)->text(), QString());
        QCOMPARE(QApplication::focusWidget(), box(0));
    }

    void aShortPressureAfterResetEmptiesBothEntries() {
        calculateTemperature(QStringLiteral("212"));
        const qint16 presLength = window->recordedPresLength();
        QVERIFY(presLength > 1);
        QTest::mouseClick(button("Command2"), Qt::LeftButton);
        type(box(0), QStringLiteral("300"));
        // While it is typed, "3" and "30" are shorter than the recorded three characters, but the
        // pressure entry is empty and there is nothing to pass on. The 1 typed next is different:
        // it clears the 300, and that change clears the pressure.
        QCOMPARE(box(0)->text(), QStringLiteral("300"));
        type(box(1), QStringLiteral("1"));
        QCOMPARE(box(0)->text(), QString());
        QCOMPARE(box(1)->text(), QString());
        QCOMPARE(window->recordedPresLength(), presLength);
    }

    void calculateWritesAreJudgedAgainstThePreviousLengths() {
        // 40 deg F gives a nine-character pressure, 400 deg F an eight-character one.
        QCOMPARE(SingleText(steam::SatPressure(40.0f)).size(), 9);
        QCOMPARE(SingleText(steam::SatPressure(400.0f)).size(), 8);
        calculateTemperature(QStringLiteral("40"));
        QTest::keyClick(box(0), Qt::Key_0); // "400": longer, so nothing is emptied
        pressEnter(box(0));
        // Writing the shorter pressure emptied both entries; the properties still stand.
        QCOMPARE(box(0)->text(), QString());
        QCOMPARE(box(1)->text(), QString());
        // Writing eight characters where nine were recorded emptied the temperature, and that
        // change emptied the pressure. The results survive because they are filled in after the
        // pressure.
        QCOMPARE(results(), PropertyTexts(400.0f, UnitSystem::FPS));
        QCOMPARE(back(1), kCyan);
        // The lengths are recorded at the end, from the entries as they then are. Both are empty,
        // so 0 is stored and not the 3 and 8 of the texts that were there for a moment.
        QCOMPARE(window->recordedTempLength(), 0);
        QCOMPARE(window->recordedPresLength(), 0);
        // With both lengths 0, the next edits empty nothing.
        type(box(1), QStringLiteral("1"));
        QTest::keyClick(box(1), Qt::Key_Backspace);
        QCOMPARE(results(), PropertyTexts(400.0f, UnitSystem::FPS));
    }

    void refusedPressureWithNoRecordedLengthLeavesTheResults() {
        calculateTemperature(QStringLiteral("40"));
        QTest::keyClick(box(0), Qt::Key_0);
        pressEnter(box(0)); // both entries emptied, lengths 0, the 400 deg F properties shown
        const QStringList shown = results();
        // With a recorded length of 0 neither the typing nor the clearing after the refusal counts
        // as shortening, so the 400 deg F results stay although the pressure was refused.
        type(box(1), QStringLiteral("0.09"));
        checkBox(expectBox([&] { pressEnter(box(1)); }),
                 QStringLiteral("PRESSURE LIMITATION NOTICE"), kPresNoticeFps);
        QCOMPARE(box(1)->text(), QString());
        QCOMPARE(results(), shown);
        QCOMPARE(back(2), kCyan);
        QCOMPARE(QApplication::focusWidget(), box(1));
    }

    void resetEmptiesEveryBoxAndKeepsTheRest() {
        chooseMks();
        calculateTemperature(QStringLiteral("100"));
        const qint16 tempLength = window->recordedTempLength();
        const qint16 presLength = window->recordedPresLength();
        // Puts the focus somewhere other than the temperature entry, so that the check for box 0
        // below shows RESET moving it there.
        button("Command1")->setFocus();
        QTest::mouseClick(button("Command2"), Qt::LeftButton);
        QCOMPARE(texts(), QStringList(kBoxes, QString()));
        QCOMPARE(backs(), QList<QColor>(kBoxes, WindowBackground()));
        QCOMPARE(QApplication::focusWidget(), box(0));
        QCOMPARE(combo()->currentText(), QStringLiteral("deg C"));
        QVERIFY(action("MNUMKS")->isChecked());
        QVERIFY(!action("MNUFPS")->isChecked());
        QCOMPARE(label("LBLPR")->text(), QStringLiteral("Kgf / SQ.Cm abs"));
        // RESET empties the texts but not the memory of their lengths. The next number typed is
        // still compared with the old ones, as aShortPressureAfterResetEmptiesBothEntries()
        // demonstrates.
        QCOMPARE(window->recordedTempLength(), tempLength);
        QCOMPARE(window->recordedPresLength(), presLength);
    }

    // Activation.

    void comingBackFromAnotherOwnWindowFocusesTheTemperatureEntry() {
        chooseMks();
        // Leaves the focus in the pressure entry, so that finding it in box 0 on return is a real
        // move. The typed 1 must survive the round trip.
        type(box(1), QStringLiteral("1"));
        QVERIFY(ui_support::LeaveAndComeBack(*window));
        QCOMPARE(QApplication::focusWidget(), box(0));
        // The unit system stays as it was.
        QVERIFY(action("MNUMKS")->isChecked());
        QVERIFY(!action("MNUFPS")->isChecked());
        QCOMPARE(box(1)->text(), QStringLiteral("1"));
    }
};

// The test class is defined in this source file, so the moc output has to be included here as
// well. Without it the class has no meta-object, through which QTest finds the test slots.
int main(int argc, char* argv[]) { return ui_support::Run<MainWindowTest>(argc, argv); }

#include "main_window_test.moc"
