// The help, accuracy, about and farewell windows and the exit sequence, driven from the main
// window's menus and buttons as a user drives them.
#include "ui/auxiliary/farewell_window.hpp"
#include "ui/auxiliary/texts.hpp"
#include "ui/main/main_window.hpp"
#include "ui_support.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <string>

using ui_support::Form;
using ui_support::Forms;

namespace {

// The shared text colour of the help box, the accuracy box, the about credit and its thanks label.
// The farewell boxes use magenta instead, written out where they are checked.
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 255, 0);

// A fixed text as its box shows it: one paragraph per line.
QString Shown(const std::string& text) {
    // Latin-1 turns each byte into one character. The carriage returns have to go because
    // toPlainText() puts a bare line feed between paragraphs, so a text that kept its CR LF pairs
    // would never compare equal.
    return QString::fromLatin1(text.c_str()).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// There are 1440 twips to an inch, so the result is the widget's own logical DPI applied to the
// length, rounded to a whole pixel. At 96 DPI a pixel is 15 twips: 9930 gives 662 and 4530 gives
// 302.
int Twips(const QWidget* widget, int twips) {
    return qRound(twips * widget->logicalDpiX() / 1440.0);
}

// Position and size are rounded separately rather than derived from the right and bottom edges. At
// 120 DPI (12 twips to a pixel), a left of 4080 gives 340 and a width of 735 gives 61.25, so 61.
QRect TwipsRect(const QWidget* widget, int left, int top, int width, int height) {
    return {Twips(widget, left), Twips(widget, top), Twips(widget, width), Twips(widget, height)};
}

// The default group is Active, which gives the colour set for the enabled state even when the
// widget is disabled. For the colour a greyed box is drawn with, pass QPalette::Disabled.
QColor Colour(const QWidget* widget, QPalette::ColorRole role,
              QPalette::ColorGroup group = QPalette::Active) {
    return widget->palette().color(group, role);
}

// The three ways a user can run EXIT from the main window. exitToFarewell() has one case for each,
// so a new value needs a new case there.
enum class Exit { Button, MenuItem, Shortcut };
// How the help window stands when EXIT runs. Hidden means it was opened and then dismissed with
// OK, so it still exists and EXIT has to unload it although nothing shows it.
enum class HelpState { NotLoaded, Hidden, Visible };

} // namespace

// These let QTest carry the types through its data tables, from addColumn and newRow to QFETCH.
// They have to stand at global scope, outside the unnamed namespace and ahead of the first use in
// the class below.
Q_DECLARE_METATYPE(Exit)
Q_DECLARE_METATYPE(HelpState)
Q_DECLARE_METATYPE(Qt::MouseButton)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

// None of these windows opens a message box: the fixture's guard fails a test on any.
class AuxiliaryWindowsTest : public ui_support::MainWindowFixture {
    Q_OBJECT

private:
    // Chooses `item` and returns the window it showed, once that is the active window.
    QWidget* open(const char* item, const char* form) {
        ui_support::ChooseMenuBarCommand(*window, item);
        QWidget* shown = Form(QLatin1String(form));
        // Waiting for activation matters because setFocus() and QApplication::focusWidget() only
        // mean something in the active window. A caller that went on too early would see focus
        // checks fail at random.
        if (!shown || !QTest::qWaitForWindowActive(shown)) {
            // QVERIFY cannot be used here, as it returns without a value and this function returns
            // a pointer. qFail records the failure but does not leave the test, so callers check
            // the null result to stop.
            QTest::qFail(qPrintable(QStringLiteral("%1 did not open %2").arg(item, form)), __FILE__,
                         __LINE__);
            return nullptr;
        }
        return shown;
    }

    // Looks through all descendants, not just direct children, by object name and type. The result
    // is null when the name is missing or belongs to a widget of another type, so a check on the
    // pointer also checks the control's class.
    template <class T> static T* child(QWidget* form, const char* name) {
        return form->findChild<T*>(QLatin1String(name));
    }

    static QStringList visibleWindows() {
        return ui_support::FormNames(ui_support::Which::Visible);
    }

    // Runs EXIT from the main window and returns the farewell window it shows.
    QWidget* exitToFarewell(Exit how = Exit::Button);

private slots:
    // The three windows of the menu bar.

    void windowSettings_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client"); // twips
        QTest::addColumn<bool>("inTaskBar");
        QTest::addColumn<bool>("ownIcon");
        QTest::newRow("help") << "MNUHELP"
                              << "FRMHELP"
                              << "PROPERTIES OF SATURATED STEAM AND WATER - HELP"
                              << QSize(9930, 4530) << false << false;
        QTest::newRow("accuracy") << "mnuaccuracy"
                                  << "FRMACCURACY"
                                  << "ACCURACY OF RESULTS - A GLANCE" << QSize(10590, 7005) << true
                                  << false;
        QTest::newRow("about") << "MNUABOUT"
                               << "FRMABOUTME"
                               << "ABOUT..." << QSize(6930, 6945) << false << true;
    }

    // Runs once for each row of windowSettings_data(). The sizes in the rows are in twips and are
    // converted with the DPI of the opened window, so the test holds at any screen scaling.
    void windowSettings() {
        QFETCH(QString, item);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(bool, inTaskBar);
        QFETCH(bool, ownIcon);

        QVERIFY(Forms(name).isEmpty()); // loaded on first use only
        QWidget* form = open(qPrintable(item), qPrintable(name));
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), caption);
        QVERIFY(!form->parentWidget()); // no owner
        QCOMPARE(form->windowModality(), Qt::NonModal);
        // size() leaves out the title bar and borders, so this compares the client area alone.
        QCOMPARE(form->size(), QSize(Twips(form, client.width()), Twips(form, client.height())));
        // Equal minimum and maximum sizes are how Qt expresses a fixed size, and together with the
        // size check above they pin the window to exactly these dimensions.
        QCOMPARE(form->minimumSize(), form->maximumSize()); // not resizable
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // A dialog is transient for the program on X11, and task bars leave transients out.
        QCOMPARE(form->windowType(), inTaskBar ? Qt::Window : Qt::Dialog);
        // windowIcon() falls back to the application's icon when a window has none, so a non-empty
        // icon would prove nothing. This attribute is set only when the window was given an icon
        // itself.
        QCOMPARE(form->testAttribute(Qt::WA_SetWindowIcon), ownIcon);
        if (ownIcon) {
            const QList<QSize> sizes = form->windowIcon().availableSizes();
            QVERIFY(sizes.contains(QSize(16, 16)));
            QVERIFY(sizes.contains(QSize(32, 32)));
        }
    }

    // What a screen reader says of each control: its caption, or the caption of its window
    // where it has none of its own; and that the window is one (a dialog where it is made as
    // one), not the client area Qt takes a plain widget for.
    void controlsAreSpokenByTheirCaptions_data() {
        QTest::addColumn<QString>("item"); // the menu-bar item that opens the window
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("controls");
        QTest::addColumn<QStringList>("names");
        // The role travels as a plain int, so the accessibility enum needs no metatype declaration
        // beside those above.
        QTest::addColumn<int>("role");
        const QString help = QStringLiteral("PROPERTIES OF SATURATED STEAM AND WATER - HELP");
        // The two lists run in parallel: names[i] is what should be spoken for controls[i]. The
        // text box has no caption of its own and so is expected to speak its window's, while the
        // OK button speaks its own.
        QTest::newRow("help") << "MNUHELP"
                              << "FRMHELP" << QStringList{"FRMHELP", "Text2", "CMDOK"}
                              << QStringList{help, help, "OK"} << int(QAccessible::Dialog);
        const QString accuracy = QStringLiteral("ACCURACY OF RESULTS - A GLANCE");
        QTest::newRow("accuracy") << "mnuaccuracy"
                                  << "FRMACCURACY" << QStringList{"FRMACCURACY", "Text1"}
                                  << QStringList{accuracy, accuracy} << int(QAccessible::Window);
        QTest::newRow("about") << "MNUABOUT"
                               << "FRMABOUTME"
                               << QStringList{"FRMABOUTME", "Picture1", "Text1", "Label1"}
                               << QStringList{"ABOUT...", "STEAM JETS", "ABOUT...",
                                              "THANK FOR YOUR INTEREST"}
                               << int(QAccessible::Dialog);
        const QString farewell = QStringLiteral("SOURCE TERM MODEL");
        // An empty item marks the window that no menu-bar item opens; the test reaches it by
        // running EXIT instead.
        QTest::newRow("farewell") << ""
                                  << "FRMENDME"
                                  << QStringList{"FRMENDME", "Text1", "Text2", "Text3"}
                                  << QStringList{farewell, farewell, farewell, farewell}
                                  << int(QAccessible::Dialog);
    }

    void controlsAreSpokenByTheirCaptions() {
        QFETCH(QString, item);
        QFETCH(QString, form);
        QFETCH(QStringList, controls);
        QFETCH(QStringList, names);
        QFETCH(int, role);
        QWidget* shown =
            item.isEmpty() ? exitToFarewell() : open(qPrintable(item), qPrintable(form));
        QVERIFY(shown);
        QCOMPARE(int(QAccessible::queryAccessibleInterface(shown)->role()), role);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            // findChild() searches only below the object it is called on and never returns that
            // object. The window's own name is therefore mapped to the window by hand.
            QObject* control =
                controls[i] == form ? shown : shown->findChild<QWidget*>(controls[i]);
            QVERIFY2(control, qPrintable(controls[i]));
            QCOMPARE(ui_support::Spoken(control), names[i]);
        }
        if (form == QLatin1String("FRMENDME")) {
            QCOMPARE(ui_support::SpokenItems(child<QMenu>(shown, "MNUEND")), QStringList{"EXIT"});
        }
    }

    void choosingAgainBringsTheOneWindowToTheFront_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("name");
        QTest::newRow("help") << "MNUHELP"
                              << "FRMHELP";
        QTest::newRow("accuracy") << "mnuaccuracy"
                                  << "FRMACCURACY";
        QTest::newRow("about") << "MNUABOUT"
                               << "FRMABOUTME";
    }

    void choosingAgainBringsTheOneWindowToTheFront() {
        QFETCH(QString, item);
        QFETCH(QString, name);
        // A QPointer turns null if the window is destroyed. Without it, a new window that happened
        // to be allocated at the old address would pass for the first one in the comparison below.
        QPointer<QWidget> first = open(qPrintable(item), qPrintable(name));
        QVERIFY(first);
        // The main window has to be in front first. If the window were still active, the wait in
        // open() would succeed at once and show nothing about it being brought forward.
        activateMain();
        QWidget* again = open(qPrintable(item), qPrintable(name));
        QCOMPARE(again, first.data());
        QCOMPARE(Forms(name).size(), 1);
        QVERIFY(window->isVisible()); // modeless: the main window stays
    }

    // The help window.

    void helpWindowHoldsTheHelpText() {
        QWidget* help = open("MNUHELP", "FRMHELP");
        QVERIFY(help);
        auto* text = child<QPlainTextEdit>(help, "Text2");
        auto* ok = child<QPushButton>(help, "CMDOK");
        QVERIFY(text && ok);
        QCOMPARE(text->toPlainText(), Shown(satsteam::texts::HelpText()));
        QCOMPARE(text->geometry(), TwipsRect(help, 0, 0, 9855, 4455));
        QVERIFY(!text->isReadOnly());
        QCOMPARE(text->frameShape(), QFrame::NoFrame);
        QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(Colour(text, QPalette::Text), kBlue);
        // The expected background is read from the palette Qt uses for menus rather than written
        // as a fixed colour, so the check follows the desktop's theme.
        QCOMPARE(Colour(text, QPalette::Base),
                 QApplication::palette("QMenu").color(QPalette::Active, QPalette::Window));
        QCOMPARE(text->font().pointSizeF(), 13.5);
        QVERIFY(text->font().bold());

        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(ok->isDefault());
        QCOMPARE(ok->geometry(), TwipsRect(help, 4080, 3840, 735, 495));
        // childAt() returns the topmost child at a point. The button lies wholly inside the text
        // box (4080 to 4815 by 3840 to 4335 twips, in a box of 9855 by 4455), so the stacking
        // order decides which of them is seen and clicked.
        QCOMPARE(help->childAt(ok->geometry().center()), ok); // drawn above the text
        text->setFocus();
        QTest::keyClick(text, Qt::Key_Tab); // the text, then OK
        // Focus on OK also shows that Tab leaves the text box rather than typing a tab character
        // into it.
        QCOMPARE(QApplication::focusWidget(), ok);
    }

    void okEnterAndEscHideTheHelpWindowAsTheUserLeftIt_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key"); // 0: click OK with the mouse
        QTest::addColumn<QString>("focusAfter");
        // The only row in which the focus changes: the mouse click takes it from the text to the
        // button. With the keys it stays where it was, and that is what must be found again on the
        // next opening.
        QTest::newRow("OK clicked") << "Text2" << 0 << "CMDOK";
        QTest::newRow("Enter in the text") << "Text2" << int(Qt::Key_Return) << "Text2";
        QTest::newRow("keypad Enter in the text") << "Text2" << int(Qt::Key_Enter) << "Text2";
        QTest::newRow("Enter on OK") << "CMDOK" << int(Qt::Key_Return) << "CMDOK";
        QTest::newRow("Esc in the text") << "Text2" << int(Qt::Key_Escape) << "Text2";
        QTest::newRow("Esc on OK") << "CMDOK" << int(Qt::Key_Escape) << "CMDOK";
    }

    // Leaves three traces of a user in the window, namely typed text, a new position and a focused
    // control, dismisses it in the way the row gives, and expects all three when the menu item is
    // chosen again.
    void okEnterAndEscHideTheHelpWindowAsTheUserLeftIt() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QString, focusAfter);
        QPointer<QWidget> help = open("MNUHELP", "FRMHELP");
        QVERIFY(help);
        auto* text = child<QPlainTextEdit>(help, "Text2");
        text->moveCursor(QTextCursor::End);
        QTest::keyClicks(text, QStringLiteral("my note"));
        const QString typed = text->toPlainText();
        QVERIFY(typed.endsWith(QLatin1String("my note")));
        // The offset makes the place differ from the one the window opened at, so finding it there
        // later cannot be the result of default placement.
        const QPoint place = help->pos() + QPoint(40, 30);
        help->move(place);
        QTRY_COMPARE(help->pos(), place); // on an X server the move takes a round trip
        auto* target = child<QWidget>(help, qPrintable(focus));
        target->setFocus();
        // Makes sure the keyboard focus really moved before the key is sent; otherwise the row's
        // name would not describe what was tested.
        QCOMPARE(QApplication::focusWidget(), target);

        if (key == 0) {
            QTest::mouseClick(child<QPushButton>(help, "CMDOK"), Qt::LeftButton);
        } else {
            QTest::keyClick(target, Qt::Key(key));
        }
        QVERIFY(!help->isVisible());
        // deleteLater() only posts an event. Delivering such events now makes a window that was
        // unloaded rather than hidden really disappear, so that the pointer check that follows can
        // notice it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(help);                        // hidden, not unloaded
        QCOMPARE(text->toPlainText(), typed); // Enter typed nothing

        activateMain();
        QCOMPARE(open("MNUHELP", "FRMHELP"), help.data());
        QTRY_COMPARE(help->pos(), place);
        QCOMPARE(text->toPlainText(), typed);
        // A window's focusWidget() remembers its last focused child even while it is hidden or
        // inactive. The next line then checks that this child really received the keyboard focus
        // on reopening.
        QCOMPARE(help->focusWidget(), child<QWidget>(help, qPrintable(focusAfter)));
        QCOMPARE(QApplication::focusWidget(), help->focusWidget());
    }

    void ctrlEnterTypesALineBreakInTheHelpText() {
        QWidget* help = open("MNUHELP", "FRMHELP");
        QVERIFY(help);
        auto* text = child<QPlainTextEdit>(help, "Text2");
        text->moveCursor(QTextCursor::Start);
        // Return without Ctrl hides this window, so the modifier is what separates typing a line
        // break from dismissing the window. Both the visibility and the text are checked for that
        // reason.
        QTest::keyClick(text, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(help->isVisible());
        const QString help1 = Shown(satsteam::texts::HelpText());
        QCOMPARE(text->toPlainText(), QLatin1Char('\n') + help1);
        // Over a selection, as any typing does: "(1)" becomes a line break.
        text->moveCursor(QTextCursor::Right, QTextCursor::KeepAnchor);
        text->moveCursor(QTextCursor::Right, QTextCursor::KeepAnchor);
        text->moveCursor(QTextCursor::Right, QTextCursor::KeepAnchor);
        QTest::keyClick(text, Qt::Key_Enter, Qt::ControlModifier);
        // The caret stood just after the first line break, so the three steps to the right
        // selected the first three characters of the help text. They give way to one line break:
        // two breaks in all, then the text from its fourth character on.
        QCOMPARE(text->toPlainText(), QStringLiteral("\n\n") + help1.mid(3));
    }

    void textBoxesHoldAsManyCharactersAsAnEntry_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("initial");
        // Return alone hides the help window but types in the accuracy window, so each row names
        // the modifiers with which Return means a line break there.
        QTest::addColumn<Qt::KeyboardModifiers>("lineBreak"); // with Return
        QTest::newRow("help") << "MNUHELP"
                              << "FRMHELP"
                              << "Text2" << Shown(satsteam::texts::HelpText())
                              << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("accuracy") << "mnuaccuracy"
                                  << "FRMACCURACY"
                                  << "Text1" << Shown(satsteam::texts::AccuracyText())
                                  << Qt::KeyboardModifiers();
    }

    // Fills a box to its limit by pasting, then tries each way of adding text while it is full,
    // then replaces a selection, then frees some room. Each step starts from the text and caret
    // the one before left, so their order cannot be changed.
    void textBoxesHoldAsManyCharactersAsAnEntry() {
        QFETCH(QString, item);
        QFETCH(QString, name);
        QFETCH(QString, box);
        QFETCH(QString, initial);
        QFETCH(Qt::KeyboardModifiers, lineBreak);
        // The limit counts the whole content of the box, including the text it opened with, so a
        // paste has room only for kMax less the length of the initial text.
        constexpr int kMax = 32767;
        QWidget* form = open(qPrintable(item), qPrintable(name));
        QVERIFY(form);
        auto* text = child<QPlainTextEdit>(form, qPrintable(box));
        text->setFocus();

        // Pasted at the start of line 2, past the limit: only what fits goes in, a line break
        // counting one character; the text around it stays as it was.
        const QString lines = QStringLiteral("pasted line\r\n").repeated(4000);
        // The position just after the first line feed. Pasting in the middle, rather than at the
        // end, shows that the text behind the insertion is neither cut off nor pushed out by the
        // limit.
        const qsizetype at = initial.indexOf(u'\n') + 1;
        QTextCursor cursor = text->textCursor();
        cursor.setPosition(static_cast<int>(at));
        text->setTextCursor(cursor);
        QApplication::clipboard()->setText(lines);
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        // The cut comes after the CR LF pairs are reduced, since each break counts once: 4000
        // lines of 12 characters make 48000, more than fits. With an initial text of 2000, for
        // instance, 30767 would go in: 2563 whole lines and 11 characters of the next.
        const QString full = initial.left(at) +
                             QString(lines)
                                 .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                                 .left(kMax - initial.size()) +
                             initial.mid(at);
        QCOMPARE(text->toPlainText().size(), kMax);
        QCOMPARE(text->toPlainText(), full);

        // Full: typed keys, a line break, an input method's text and another paste add nothing.
        QTest::keyClicks(text, QStringLiteral("abc"));
        QTest::keyClick(text, Qt::Key_Return, lineBreak);
        // Text from an input method arrives in an event of its own and not as key presses, so a
        // limit kept only on keys would let it through.
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("xyz"));
        QApplication::sendEvent(text, &composed);
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        // The Return above must not have reached a default button and dismissed the window.
        QVERIFY(form->isVisible());
        QCOMPARE(text->toPlainText(), full);

        // Over a selection, a paste takes its place with as much as fits, as in an entry.
        text->moveCursor(QTextCursor::Start);
        for (int i = 0; i < 3; ++i) {
            text->moveCursor(QTextCursor::Right, QTextCursor::KeepAnchor);
        }
        QApplication::clipboard()->setText(QStringLiteral("0123456789"));
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        // Replacing three selected characters in a full box frees exactly three places, so of the
        // ten pasted digits only "012" goes in and the length stays at the limit.
        QCOMPARE(text->toPlainText(), QStringLiteral("012") + full.mid(3));

        // Room made by deleting is typed into again, up to the limit.
        QTest::keyClick(text, Qt::Key_Backspace);
        QTest::keyClick(text, Qt::Key_Backspace);
        QTest::keyClicks(text, QStringLiteral("ab"));
        QTest::keyClicks(text, QStringLiteral("c"));
        // The two Backspaces cut "012" down to "0". Then "ab" fills the two free places and the
        // "c" is refused, as the box is full again.
        QCOMPARE(text->toPlainText(), QStringLiteral("0ab") + full.mid(3));
    }

    void closeBoxUnloadsAndTheNextWindowIsFresh_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("initial");
        QTest::newRow("help") << "MNUHELP"
                              << "FRMHELP"
                              << "Text2" << Shown(satsteam::texts::HelpText());
        QTest::newRow("accuracy") << "mnuaccuracy"
                                  << "FRMACCURACY"
                                  << "Text1" << Shown(satsteam::texts::AccuracyText());
    }

    // The counterpart of hiding with OK: after the close box nothing the user did may survive. The
    // text, caret and scroll position are all changed first, so that each initial value found
    // later has to come from a new window.
    void closeBoxUnloadsAndTheNextWindowIsFresh() {
        QFETCH(QString, item);
        QFETCH(QString, name);
        QFETCH(QString, box);
        QFETCH(QString, initial);
        QPointer<QWidget> first = open(qPrintable(item), qPrintable(name));
        QVERIFY(first);
        auto* text = child<QPlainTextEdit>(first, qPrintable(box));
        text->setFocus();
        text->moveCursor(QTextCursor::End);
        QTest::keyClicks(text, QStringLiteral("typed"));
        text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
        first->move(first->pos() + QPoint(50, 50));

        first->close(); // the close box
        // Destruction may wait for the event loop, so this polls until the pointer turns null
        // instead of testing once.
        QTRY_VERIFY(first.isNull());
        QVERIFY(Forms(name).isEmpty());

        activateMain();
        QWidget* fresh = open(qPrintable(item), qPrintable(name));
        QVERIFY(fresh);
        auto* freshText = child<QPlainTextEdit>(fresh, qPrintable(box));
        QCOMPARE(freshText->toPlainText(), initial);
        QCOMPARE(freshText->verticalScrollBar()->value(), 0); // from its first line
        QCOMPARE(freshText->textCursor().position(), 0);
    }

    // The accuracy window.

    void accuracyWindowScrollsTheAccuracyTable() {
        QWidget* accuracy = open("mnuaccuracy", "FRMACCURACY");
        QVERIFY(accuracy);
        auto* text = child<QPlainTextEdit>(accuracy, "Text1");
        QVERIFY(text);
        QTRY_COMPARE(QApplication::focusWidget(), text);
        QCOMPARE(text->toPlainText(), Shown(satsteam::texts::AccuracyText()));
        QCOMPARE(text->geometry(), TwipsRect(accuracy, 120, 0, 10575, 6975));
        // The box starts at 120 and is 10575 wide, so it ends at 10695 twips in a window of 10590.
        // At 96 DPI that is 7 pixels past the edge.
        QVERIFY(text->geometry().right() > accuracy->rect().right()); // runs past the edge
        QVERIFY(!text->isReadOnly());
        QCOMPARE(text->frameShadow(), QFrame::Sunken);
        QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(Colour(text, QPalette::Base), QColor(192, 255, 255));
        QCOMPARE(Colour(text, QPalette::Text), kBlue);
        QCOMPARE(text->font().pointSizeF(), 12.0);
        QVERIFY(text->font().bold());

        // The text is longer than the box; at the bottom of the scroll bar the last line of
        // hyphens is in view.
        QScrollBar* bar = text->verticalScrollBar();
        // With a maximum of 0 there would be nothing to scroll, and the check below that the line
        // is in view would hold without proving anything.
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        // Block numbers count from 0, so this is the 32nd paragraph.
        QTextCursor lastLine(text->document()->findBlockByNumber(31));
        QCOMPARE(lastLine.block().text(), QString(106, QLatin1Char('-')));
        // cursorRect() gives viewport coordinates, which is why it is compared with the viewport's
        // rectangle and not with that of the whole box.
        QVERIFY(text->viewport()->rect().contains(text->cursorRect(lastLine)));

        // Enter types a line break: the window has no default button.
        QTest::keyClick(text, Qt::Key_Return);
        QVERIFY(accuracy->isVisible());
        // Return has added one paragraph to the 33 of the accuracy text.
        QCOMPARE(text->document()->blockCount(), 34);
    }

    // The about window.

    void aboutWindowShowsThePictureTheCreditAndTheThanks() {
        QWidget* about = open("MNUABOUT", "FRMABOUTME");
        QVERIFY(about);
        auto* frame = child<QGroupBox>(about, "Frame1");
        auto* picture = child<QLabel>(about, "Picture1");
        auto* credit = child<QPlainTextEdit>(about, "Text1");
        auto* thanks = child<QLabel>(about, "Label1");
        QVERIFY(frame && picture && credit && thanks);

        QCOMPARE(frame->title(), QString());
        QCOMPARE(frame->geometry(), TwipsRect(about, 0, 0, 6975, 7095));
        QVERIFY(frame->geometry().contains(about->rect())); // covers the client area

        QCOMPARE(picture->parentWidget(), frame);
        QCOMPARE(picture->geometry(), TwipsRect(about, 0, 0, 6975, 4575));
        const QImage photo = picture->pixmap().toImage();
        QCOMPARE(photo.size(), QSize(600, 324));
        QVERIFY(photo.isGrayscale());
        // The alignment decides which part of the photo is seen if it is not scaled. At 96 DPI the
        // label is 465 by 305 pixels and the photo 600 by 324, so the left and top edges stay in
        // view and the rest is cut.
        QCOMPARE(picture->alignment(), Qt::AlignLeft | Qt::AlignTop);

        QCOMPARE(credit->geometry(), TwipsRect(about, 0, 4440, 6975, 1815));
        QCOMPARE(credit->toPlainText(), Shown(satsteam::texts::CreditText()));
        QVERIFY(!credit->isEnabled()); // neither focused, selected nor changed
        // The box is disabled, so its green has to be set in the Disabled group as well. Checking
        // only the Active group would miss a box drawn in the theme's grey.
        QCOMPARE(Colour(credit, QPalette::Base, QPalette::Disabled), kGreen);
        QCOMPARE(Colour(credit, QPalette::Text), kBlue);
        QCOMPARE(credit->font().pointSizeF(), 9.75);
        QVERIFY(credit->font().bold());
        QVERIFY(credit->font().underline());
        // In a scrolling text widget the viewport, not the widget itself, receives mouse events,
        // so the click has to go there to be a real attempt at focusing the box.
        QTest::mouseClick(credit->viewport(), Qt::LeftButton);
        QTest::keyClicks(credit, QStringLiteral("x"));
        QCOMPARE(credit->toPlainText(), Shown(satsteam::texts::CreditText()));
        QVERIFY(QApplication::focusWidget() != credit);

        QCOMPARE(thanks->text(), QStringLiteral("THANK FOR YOUR INTEREST"));
        QCOMPARE(thanks->geometry(), TwipsRect(about, 0, 6240, 6975, 735));
        QVERIFY(thanks->alignment() & Qt::AlignHCenter);
        QCOMPARE(Colour(thanks, QPalette::Window), kGreen);
        QCOMPARE(Colour(thanks, QPalette::WindowText), kBlue);
        QCOMPARE(thanks->font().pointSizeF(), 12.0);
        QVERIFY(thanks->font().bold());
    }

    void greyedTextsReadOnTheirBackgrounds() {
        // The about credit, blue when enabled, on green; the farewell boxes, magenta when
        // enabled, on light yellow. Measured on the drawn pixels.
        QWidget* about = open("MNUABOUT", "FRMABOUTME");
        QVERIFY(about);
        auto* credit = child<QPlainTextEdit>(about, "Text1");
        const QString creditText = credit->toPlainText();
        // The two callbacks empty the box and fill it again. The first one erases the text, which
        // is why a copy is taken beforehand.
        const ui_support::DrawnText drawnCredit = ui_support::GrabText(
            *credit, [&] { credit->setPlainText(QString()); },
            [&] { credit->setPlainText(creditText); });
        const QString creditFault = ui_support::GreyedTextFault(drawnCredit, kGreen, kBlue);
        QVERIFY2(creditFault.isEmpty(), qPrintable(QStringLiteral("credit: ") + creditFault));

        // EXIT unloads the about window, so the credit has to be measured before this. Neither
        // `about` nor `credit` may be used after it.
        QWidget* farewell = exitToFarewell();
        QVERIFY(farewell);
        for (const char* name : {"Text1", "Text2", "Text3"}) {
            auto* box = child<QLineEdit>(farewell, name);
            const QString text = box->text();
            const ui_support::DrawnText drawn = ui_support::GrabText(
                *box, [&] { box->setText(QString()); }, [&] { box->setText(text); });
            const QString fault =
                ui_support::GreyedTextFault(drawn, QColor(255, 255, 192), QColor(255, 0, 255));
            QVERIFY2(fault.isEmpty(), qPrintable(QLatin1String(name) + u' ' + fault));
        }
    }

    // The main window beside them.

    void theWindowsChangeNothingInTheMainWindow() {
        auto* temperature = window->findChild<QLineEdit*>(QStringLiteral("Text1_0"));
        QTest::mouseClick(temperature, Qt::LeftButton);
        QTest::keyClicks(temperature, QStringLiteral("212"));
        QTest::keyClick(temperature, Qt::Key_Return);
        const auto boxes = window->findChildren<QLineEdit*>(QRegularExpression("^Text1_"));
        QStringList before;
        for (const QLineEdit* box : boxes) {
            before << box->text();
        }
        // The count guards the search by name prefix, and the next line makes sure that Return
        // filled every box. Comparing boxes that were empty before and after would show nothing.
        QCOMPARE(before.size(), 17);
        QVERIFY(!before.contains(QString()));

        QWidget* help = open("MNUHELP", "FRMHELP");
        QTest::mouseClick(child<QPushButton>(help, "CMDOK"), Qt::LeftButton);
        activateMain();
        open("mnuaccuracy", "FRMACCURACY")->close();
        activateMain();
        QWidget* about = open("MNUABOUT", "FRMABOUTME");

        // Back in the main window from one of its own: the caret goes to the temperature.
        window->findChild<QLineEdit*>(QStringLiteral("Text1_1"))->setFocus();
        about->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about));
        activateMain();
        // The focus was put on another box before leaving, so finding it on the temperature shows
        // that returning to the main window moved it there.
        QCOMPARE(QApplication::focusWidget(), temperature);

        QStringList after;
        for (const QLineEdit* box : boxes) {
            after << box->text();
        }
        QCOMPARE(after, before);
    }

    // The exit sequence.

    void exitUnloadsEveryWindowAndShowsTheFarewell_data() {
        QTest::addColumn<Exit>("how");
        QTest::addColumn<HelpState>("help");
        QTest::addColumn<bool>("othersOpen"); // accuracy, about and state
        QTest::newRow("button, nothing opened") << Exit::Button << HelpState::NotLoaded << false;
        QTest::newRow("button, help hidden") << Exit::Button << HelpState::Hidden << false;
        QTest::newRow("menu item, help hidden, others open")
            << Exit::MenuItem << HelpState::Hidden << true;
        QTest::newRow("Ctrl+X, all open") << Exit::Shortcut << HelpState::Visible << true;
        QTest::newRow("menu item, nothing opened")
            << Exit::MenuItem << HelpState::NotLoaded << false;
    }

    // Brings the other windows into the state the row describes, runs EXIT in the row's way and
    // expects just the farewell to remain. The main window is made active after each opening,
    // since the next command is chosen from its menu bar.
    void exitUnloadsEveryWindowAndShowsTheFarewell() {
        QFETCH(Exit, how);
        QFETCH(HelpState, help);
        QFETCH(bool, othersOpen);
        if (help != HelpState::NotLoaded) {
            QWidget* shown = open("MNUHELP", "FRMHELP");
            if (help == HelpState::Hidden) {
                // OK hides the window without destroying it, which leaves EXIT a loaded window
                // that is not visible.
                QTest::mouseClick(child<QPushButton>(shown, "CMDOK"), Qt::LeftButton);
            }
            activateMain();
        }
        if (othersOpen) {
            open("mnuaccuracy", "FRMACCURACY");
            activateMain();
            open("MNUABOUT", "FRMABOUTME");
            activateMain();
            open("MNUSTATE", "FRMSTATE");
            activateMain();
        }

        QWidget* farewell = exitToFarewell(how);
        QVERIFY(farewell);
        // An invisible window is not enough here: Forms() also finds hidden ones, as the close box
        // test below relies on, so an empty list means the window is gone.
        for (const char* name : {"FRMHELP", "FRMACCURACY", "FRMABOUTME", "FRMSTATE"}) {
            QVERIFY2(Forms(QLatin1String(name)).isEmpty(), name);
        }
        QTRY_VERIFY(window.isNull()); // unloaded once EXIT had returned
        QCOMPARE(visibleWindows(), QStringList{QStringLiteral("FRMENDME")});
        QVERIFY(QTest::qWaitForWindowActive(farewell));
    }

    // Closing the main window by its close box differs from EXIT: no farewell appears, and the
    // other windows stay as they were, the hidden help and the visible accuracy window alike.
    void mainWindowCloseBoxRunsNoExit() {
        QWidget* help = open("MNUHELP", "FRMHELP");
        QTest::mouseClick(child<QPushButton>(help, "CMDOK"), Qt::LeftButton);
        activateMain();
        open("mnuaccuracy", "FRMACCURACY");
        window->close();
        QTRY_VERIFY(window.isNull());
        QVERIFY(Forms(QStringLiteral("FRMENDME")).isEmpty());
        QCOMPARE(Forms(QStringLiteral("FRMHELP")).size(), 1); // still loaded, hidden
        QCOMPARE(visibleWindows(), QStringList{QStringLiteral("FRMACCURACY")});
    }

    // The farewell window.

    void farewellWindowSettings() {
        QWidget* farewell = exitToFarewell();
        QVERIFY(farewell);
        QCOMPARE(farewell->windowTitle(), QStringLiteral("SOURCE TERM MODEL"));
        QCOMPARE(farewell->size(), QSize(Twips(farewell, 6075), Twips(farewell, 2370)));
        QCOMPARE(farewell->minimumSize(), farewell->maximumSize());
        QCOMPARE(farewell->windowType(), Qt::Dialog);
        QVERIFY(!(farewell->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(farewell->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(farewell->windowIcon().availableSizes().contains(QSize(32, 32)));
        QCOMPARE(Colour(farewell, QPalette::Window), QColor(255, 128, 255));

        auto* frame = child<QGroupBox>(farewell, "Frame1");
        QVERIFY(frame);
        QCOMPARE(frame->geometry(), TwipsRect(farewell, 0, 0, 6015, 2295));
        QCOMPARE(Colour(frame, QPalette::Window), QColor(128, 128, 255));

        // `place` holds left, top, width and height in twips. QRect merely carries the four
        // numbers here; they become pixels through TwipsRect() in the loop.
        struct Line {
            const char* name;
            const char* text;
            QRect place;
        };
        for (const Line& line :
             {Line{"Text1", "STEAM AND WATER PROPERTIES ", {480, 360, 5055, 375}},
              Line{"Text2", "SOFT WARE", {1680, 720, 2535, 375}},
              Line{"Text3", "THANK YOU", {1800, 1440, 2295, 375}}}) {
            // Searching from the frame and not from the window also checks that the boxes lie
            // inside it.
            auto* box = child<QLineEdit>(frame, line.name);
            QVERIFY2(box, line.name);
            QCOMPARE(box->text(), QLatin1String(line.text));
            QCOMPARE(box->geometry(), TwipsRect(farewell, line.place.x(), line.place.y(),
                                                line.place.width(), line.place.height()));
            QVERIFY(!box->isEnabled());
            QVERIFY(!box->hasFrame());
            QCOMPARE(box->alignment(), Qt::AlignCenter);
            QCOMPARE(Colour(box, QPalette::Base, QPalette::Disabled), QColor(255, 255, 192));
            QCOMPARE(Colour(box, QPalette::Text), QColor(255, 0, 255));
            QCOMPARE(box->font().pointSizeF(), 13.5);
            QVERIFY(box->font().bold());
        }

        // The END menu exists only as a pop-up. It must be found as a child of the window although
        // no menu bar holds it.
        QVERIFY(!farewell->findChild<QMenuBar*>());
        auto* menu = child<QMenu>(farewell, "MNUEND");
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("END"));
        QVERIFY(!menu->isVisible());
        QCOMPARE(menu->actions().size(), 1);
        QAction* exit = menu->actions().front();
        QCOMPARE(exit->objectName(), QStringLiteral("MNUEXIT"));
        QCOMPARE(exit->text(), QStringLiteral("EXIT"));
        QVERIFY(exit->shortcut().isEmpty());
    }

    void buttonCodes_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("code");
        QTest::newRow("left") << Qt::LeftButton << 1;
        QTest::newRow("right") << Qt::RightButton << 2;
        QTest::newRow("middle") << Qt::MiddleButton << 4;
        // Qt's own values for left, right and middle are 1, 2 and 4 too, but its back button is 8.
        // This row therefore fails if the button's value is merely passed through instead of being
        // mapped.
        QTest::newRow("back") << Qt::BackButton << 0;
        QTest::newRow("none") << Qt::NoButton << 0;
    }

    void buttonCodes() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, code);
        QCOMPARE(satsteam::ButtonCode(button), code);
    }

    void onlyARightPressOpensTheEndMenu_data() {
        QTest::addColumn<QString>("part");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("opens");
        // Each part of the window gets its own rows because a child widget, and above all a
        // disabled one, may treat a mouse press differently from the bare window. Five parts with
        // three buttons give 15 rows.
        for (const char* part : {"FRMENDME", "Frame1", "Text1", "Text2", "Text3"}) {
            const auto row = [&](const char* press) { return QString(part) + ", " + press; };
            QTest::newRow(qPrintable(row("left")))
                << part << Qt::LeftButton << Qt::KeyboardModifiers() << false;
            QTest::newRow(qPrintable(row("middle")))
                << part << Qt::MiddleButton << Qt::KeyboardModifiers() << false;
            QTest::newRow(qPrintable(row("right")))
                << part << Qt::RightButton << Qt::KeyboardModifiers() << true;
        }
        // Held modifier keys must change nothing: a right press still opens the menu and a left
        // press still does not. One part is enough for each case, which adds six rows.
        for (const auto& [name, modifiers] :
             {std::pair{"Shift", Qt::ShiftModifier}, std::pair{"Ctrl", Qt::ControlModifier},
              std::pair{"Alt", Qt::AltModifier}}) {
            QTest::newRow(qPrintable(QStringLiteral("Text2, right with ") + name))
                << "Text2" << Qt::RightButton << Qt::KeyboardModifiers(modifiers) << true;
            QTest::newRow(qPrintable(QStringLiteral("Frame1, left with ") + name))
                << "Frame1" << Qt::LeftButton << Qt::KeyboardModifiers(modifiers) << false;
        }
    }

    void onlyARightPressOpensTheEndMenu() {
        QFETCH(QString, part);
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, opens);
        QWidget* farewell = exitToFarewell();
        QVERIFY(farewell);
        auto* menu = child<QMenu>(farewell, "MNUEND");

        // Over the window itself only the pink strip at the right is its own.
        QWidget* target =
            part == QLatin1String("FRMENDME") ? farewell : farewell->findChild<QWidget*>(part);
        // The frame is 6015 of the window's 6075 twips wide. At 96 DPI that is 401 of 405 pixels,
        // so a point 2 pixels in from the right edge (x = 403) lies in the uncovered strip.
        const QPoint at =
            target == farewell ? QPoint(farewell->width() - 2, 10) : target->rect().center();
        // childAt() is null where no child covers the point. This confirms that a user pressing
        // there would hit the intended part, since the simulated press goes straight to the target
        // whatever lies above it.
        QCOMPARE(farewell->childAt(target->mapTo(farewell, at)),
                 target == farewell ? nullptr : target);
        // Only the press is sent at first, because the menu has to open on the press and not wait
        // for the release.
        QTest::mousePress(target, button, modifiers, at);
        if (opens) {
            QTRY_COMPARE(QApplication::activePopupWidget(), menu);
            QCOMPARE(menu->pos(), target->mapToGlobal(at)); // its corner at the pointer
            QTest::keyClick(menu, Qt::Key_Escape);
            QTRY_VERIFY(!menu->isVisible());
        } else {
            QTest::mouseRelease(target, button, modifiers, at);
            QVERIFY(!menu->isVisible()); // a pop-up menu is shown inside the press
        }
        QVERIFY(farewell->isVisible());
    }

    void dismissingTheEndMenuLeavesTheFarewellOpen() {
        QPointer<QWidget> farewell = exitToFarewell();
        QVERIFY(farewell);
        auto* menu = child<QMenu>(farewell, "MNUEND");
        auto* frame = child<QWidget>(farewell, "Frame1");

        QTest::mousePress(frame, Qt::RightButton, {}, {20, 20});
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());

        // Again, and a click elsewhere.
        QTest::mousePress(frame, Qt::RightButton, {}, {20, 20});
        QTRY_VERIFY(menu->isVisible());
        // The point is relative to the menu's corner, so negative coordinates lie above and to the
        // left of it. An open pop-up receives clicks outside itself, which is why the event is
        // sent to the menu.
        QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(-20, -10));
        QTRY_VERIFY(!menu->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(farewell);
        QVERIFY(farewell->isVisible());
    }

    void exitInTheEndMenuUnloadsTheFarewell() {
        QPointer<QWidget> farewell = exitToFarewell();
        QVERIFY(farewell);
        auto* menu = child<QMenu>(farewell, "MNUEND");
        // With no position given, QTest presses at the centre of the widget, here a disabled text
        // box.
        QTest::mousePress(child<QWidget>(farewell, "Text3"), Qt::RightButton);
        QTRY_VERIFY(menu->isVisible());
        QAction* exit = menu->actions().front();
        // actionGeometry() gives the item's rectangle in the menu's coordinates, so this clicks
        // the item as a user would instead of triggering the action directly.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(exit).center());
        QTRY_VERIFY(farewell.isNull());
        // EXIT had already removed the main window, so once the farewell goes no window of the
        // program is left on screen.
        QVERIFY(visibleWindows().isEmpty());
    }
};

// Returns null when the menu item could not be chosen, when no farewell window is visible, or when
// the main window still is. Callers check the result before using it.
QWidget* AuxiliaryWindowsTest::exitToFarewell(Exit how) {
    switch (how) {
    case Exit::Button:
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command3")),
                          Qt::LeftButton);
        break;
    case Exit::MenuItem:
        if (!ui_support::ChooseMenuItem(*window, "MNUUNITS", "MNUEXIT")) {
            return nullptr;
        }
        break;
    case Exit::Shortcut:
        QTest::keyClick(window.data(), Qt::Key_X, Qt::ControlModifier);
        break;
    }
    QWidget* farewell = Form(QStringLiteral("FRMENDME"));
    // `window` may already be null or may still exist while hidden, because it is unloaded only
    // after EXIT has returned. Both are accepted here; a test that needs it gone waits for that
    // itself.
    if (!farewell || !farewell->isVisible() || (window && window->isVisible())) {
        return nullptr;
    }
    return farewell;
}

int main(int argc, char* argv[]) { return ui_support::Run<AuxiliaryWindowsTest>(argc, argv); }

#include "auxiliary_windows_test.moc"
