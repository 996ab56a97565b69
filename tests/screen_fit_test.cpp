// The main window, maximised as the program starts it, on a screen of a given size and scale
// factor: where its client area is smaller than the layout, the area scrolls, with a scroll
// bar only on the side that does not fit; every named control can be brought wholly into
// view; and a control the focus moves to is scrolled into view. Run once per screen, with
// SATSTEAM_SCROLL_BARS naming the bars that screen must show: "vertical" or "none".
#include "ui/main/main_window.hpp"
#include "ui_support.hpp"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(Qt::Key)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class ScreenFitTest : public ui_support::MainWindowFixture {
    Q_OBJECT

private:
    QScrollArea* area() const { return qobject_cast<QScrollArea*>(window->centralWidget()); }
    QWidget* viewport() const { return area()->viewport(); }
    QWidget* control(const char* name) const {
        return window->findChild<QWidget*>(QLatin1String(name));
    }

    // The controls the layout names: those on the client area and those in its frames.
    QList<QWidget*> namedControls() const {
        QList<QWidget*> containers{area()->widget()};
        for (QGroupBox* frame : area()->widget()->findChildren<QGroupBox*>()) {
            containers << frame;
        }
        QList<QWidget*> named;
        for (QWidget* container : containers) {
            for (QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!w->objectName().isEmpty()) {
                    named << w;
                }
            }
        }
        return named;
    }

    bool whollyInView(const QWidget* w) const {
        return viewport()->rect().contains(QRect(w->mapTo(viewport(), QPoint()), w->size()));
    }

    // Moves the scroll bars as a user drags them.
    void scrollTo(int x, int y) {
        area()->horizontalScrollBar()->setValue(x);
        area()->verticalScrollBar()->setValue(y);
    }
    void scrollToTop() { scrollTo(0, 0); }
    void scrollToBottom() { scrollTo(0, area()->verticalScrollBar()->maximum()); }

    static bool expectsVerticalBar() { return qgetenv("SATSTEAM_SCROLL_BARS") == "vertical"; }

private slots:
    void initTestCase() {
        ui_support::QuietPlatformNotes();
        const QByteArray bars = qgetenv("SATSTEAM_SCROLL_BARS");
        QVERIFY2(bars == "vertical" || bars == "none", "SATSTEAM_SCROLL_BARS: vertical or none");
    }

    void init() {
        QVERIFY(startCase());
        QVERIFY2(area(), "the client area is not a scroll area");
        // A window manager maximises the window a moment after it is shown.
        const QRect screen = window->screen()->availableGeometry();
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(window->frameGeometry().width() - screen.width()) <= 2 &&
                                     qAbs(window->frameGeometry().height() - screen.height()) <= 2,
                                 10000);
        // The central widget is laid out to the new size after it, and a scroll bar shows
        // or hides after its range has changed.
        QTRY_COMPARE(window->centralWidget()->geometry().bottom(), window->rect().bottom());
        for (const QScrollBar* bar : {area()->horizontalScrollBar(), area()->verticalScrollBar()}) {
            QTRY_COMPARE(bar->isVisible(), bar->maximum() > 0);
        }
    }

    void scrollBarsShowOnlyOnTheSideThatDoesNotFit() {
        const QSize layout = area()->widget()->size();
        const QSize view = viewport()->size();
        qInfo("screen %dx%d at factor %g, window %dx%d, view %dx%d of a layout %dx%d",
              window->screen()->geometry().width(), window->screen()->geometry().height(),
              window->devicePixelRatioF(), window->frameGeometry().width(),
              window->frameGeometry().height(), view.width(), view.height(), layout.width(),
              layout.height());
        QCOMPARE(area()->verticalScrollBar()->isVisible(), expectsVerticalBar());
        QVERIFY(!area()->horizontalScrollBar()->isVisible());
        QCOMPARE(view.height() < layout.height(), expectsVerticalBar());
        QVERIFY(view.width() >= layout.width());
    }

    void everyNamedControlCanBeBroughtWhollyIntoView() {
        const QList<QWidget*> named = namedControls();
        QCOMPARE(named.size(), 62);
        scrollToTop();
        const auto outOfView = std::count_if(named.cbegin(), named.cend(),
                                             [&](const QWidget* w) { return !whollyInView(w); });
        QCOMPARE(outOfView > 0, expectsVerticalBar());

        QScrollBar* across = area()->horizontalScrollBar();
        QScrollBar* down = area()->verticalScrollBar();
        for (QWidget* w : named) {
            // The least scrolling that shows the control's far edges, within the bars' range.
            const QRect place(w->mapTo(area()->widget(), QPoint()), w->size());
            scrollTo(std::clamp(place.right() + 1 - viewport()->width(), 0, across->maximum()),
                     std::clamp(place.bottom() + 1 - viewport()->height(), 0, down->maximum()));
            QVERIFY2(whollyInView(w), qPrintable(w->objectName()));
        }
    }

    void focusBringsTheControlIntoView_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("fromBottom");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("to");
        QTest::newRow("Tab to CALCULATE")
            << "Text1_1" << false << Qt::Key_Tab << Qt::KeyboardModifiers() << "Command1";
        QTest::newRow("Shift+Tab round to EXIT")
            << "Text1_0" << false << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier)
            << "Command3";
        QTest::newRow("Tab round to the temperature")
            << "Command3" << true << Qt::Key_Tab << Qt::KeyboardModifiers() << "Text1_0";
        // The access key presses RESET, which puts the focus in the temperature entry.
        QTest::newRow("access key of RESET") << "Command3" << true << Qt::Key_R
                                             << Qt::KeyboardModifiers(Qt::AltModifier) << "Text1_0";
    }

    void focusBringsTheControlIntoView() {
        QFETCH(QString, from);
        QFETCH(bool, fromBottom);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, to);
        if (!expectsVerticalBar()) {
            QSKIP("the whole layout is in view");
        }
        auto* start = window->findChild<QWidget*>(from);
        start->setFocus();
        fromBottom ? scrollToBottom() : scrollToTop();
        auto* target = window->findChild<QWidget*>(to);
        QVERIFY(!whollyInView(target));
        QTest::keyClick(start, key, modifiers);
        QTRY_COMPARE(QApplication::focusWidget(), target);
        QVERIFY(whollyInView(target));
    }

    void comingBackToTheWindowBringsTheTemperatureEntryIntoView() {
        if (!expectsVerticalBar()) {
            QSKIP("the whole layout is in view");
        }
        control("Command3")->setFocus();
        scrollToBottom();
        QVERIFY(!whollyInView(control("Text1_0")));
        QVERIFY(ui_support::LeaveAndComeBack(*window));
        QCOMPARE(QApplication::focusWidget(), control("Text1_0"));
        QVERIFY(whollyInView(control("Text1_0")));
    }

    void referenceWindowShowsTheWholeTableWhereItFits() {
        // Opened after a CALCULATE, so that every cell holds its longest kind of text.
        auto* entry = qobject_cast<QLineEdit*>(control("Text1_0"));
        entry->setText(QStringLiteral("212"));
        QTest::keyClick(entry, Qt::Key_Return);
        ui_support::ChooseMenuBarCommand(*window, "MNUIAPWS");
        QWidget* reference = ui_support::Form(QStringLiteral("FRMREFERENCE"));
        QVERIFY(reference && QTest::qWaitForWindowActive(reference));
        auto* table = reference->findChild<QTableWidget*>(QStringLiteral("Grid1"));
        const QRect screen = reference->screen()->availableGeometry();
        // The window manager places the frame a moment after the window shows.
        QTRY_VERIFY2(screen.contains(reference->frameGeometry()),
                     qPrintable(QStringLiteral("the window at %1,%2 %3x%4 on a screen of %5x%6")
                                    .arg(reference->frameGeometry().x())
                                    .arg(reference->frameGeometry().y())
                                    .arg(reference->frameGeometry().width())
                                    .arg(reference->frameGeometry().height())
                                    .arg(screen.width())
                                    .arg(screen.height())));
        if (!expectsVerticalBar()) {
            // All of it in view, it keeps its size: a window manager draws no resize handle
            // along its foot, where its frame is as thin as at its sides.
            QTRY_COMPARE(reference->frameGeometry().bottom() - reference->geometry().bottom(),
                         reference->geometry().left() - reference->frameGeometry().left());
            // Beside the main window's controls, which it leaves in view.
            const QRect controls(area()->widget()->mapToGlobal(QPoint()), area()->widget()->size());
            QVERIFY2(reference->frameGeometry().left() > controls.right(),
                     qPrintable(QStringLiteral("the window's left edge at %1, the controls' "
                                               "right edge at %2")
                                    .arg(reference->frameGeometry().left())
                                    .arg(controls.right())));
        }
        QTRY_COMPARE(table->verticalScrollBar()->isVisible(), expectsVerticalBar());
        QVERIFY(!table->horizontalScrollBar()->isVisible());
        const QRect last = table->visualItemRect(table->item(table->rowCount() - 1, 4));
        QCOMPARE(table->viewport()->rect().contains(last), !expectsVerticalBar());
        // What does not fit is reached by scrolling; COPY stays in view.
        table->scrollToItem(table->item(table->rowCount() - 1, 4));
        QVERIFY(table->viewport()->rect().contains(
            table->visualItemRect(table->item(table->rowCount() - 1, 4))));
        auto* copy = reference->findChild<QPushButton*>(QStringLiteral("Command1"));
        QVERIFY(reference->rect().contains(QRect(copy->mapTo(reference, QPoint()), copy->size())));
    }
};

int main(int argc, char* argv[]) { return ui_support::Run<ScreenFitTest>(argc, argv); }

#include "screen_fit_test.moc"
