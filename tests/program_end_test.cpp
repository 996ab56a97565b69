// How the program ends, seen from outside. Each case runs this executable again as the
// real program, with its own event loop: it follows a script of user steps, each one run
// from the event loop after the one before has returned, and reports what it saw. The test
// then checks the report, the exit code, and that the program ended by itself.
#include "ui/common/lifetime.hpp"
#include "ui/main/main_window.hpp"
#include "ui_support.hpp"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <utility>
#include <vector>

namespace {

// The executable plays two parts. Started normally, it is the test: it launches itself through
// RunAgain with an option and a scenario name or seed, then judges the child's output. Started
// with one of the two options, it is the child: a timer drives a User against real windows until
// the event loop ends. The two sides share no memory, so the lines printed by Report, their order
// and the exit code are all the test has to go on. Scenario names are looked up in the same table
// on both sides.
const QString kScenarioOption = QStringLiteral("--scenario");
const QString kSoakOption = QStringLiteral("--soak");

void Report(const QString& line) {
    // Standard output is a pipe here and would be buffered in blocks. Flushing after the line
    // means that what was reported before a crash or a kill still reaches the test.
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// The program's windows as lines of the report.
QString VisibleWindows() {
    // With no window the joined list is empty and the line is "windows: " with its trailing space.
    // The expected reports contain that space, so trimming it here would fail them.
    return QStringLiteral("windows: ") +
           ui_support::FormNames(ui_support::Which::Visible).join(u' ');
}

QString LoadedWindows() {
    return QStringLiteral("loaded: ") + ui_support::FormNames(ui_support::Which::Loaded).join(u' ');
}

// What a user does, one step at a time, to the program's windows.
class User {
public:
    // The QPointer turns null when the main window is destroyed. mainShown() tests for that; the
    // other members that use main_ dereference it directly, so their steps may run only while the
    // window exists.
    explicit User(QPointer<satsteam::FRMWATERANDSTEAM> main) : main_(std::move(main)) {}

    void choose(const char* item) { ui_support::ChooseMenuBarCommand(*main_, item); }
    void clickExitButton() {
        QTest::mouseClick(main_->findChild<QPushButton*>(QStringLiteral("Command3")),
                          Qt::LeftButton);
    }
    void pressCtrlX() {
        main_->activateWindow();
        (void)QTest::qWaitForWindowActive(main_.data());
        QTest::keyClick(main_.data(), Qt::Key_X, Qt::ControlModifier);
    }
    void closeMain() { main_->close(); }
    bool mainShown() const { return main_ && main_->isVisible(); }
    void typeAndCalculate() {
        auto* entry = main_->findChild<QLineEdit*>(QStringLiteral("Text1_0"));
        // setText replaces what the box held, so repeating this action enters 212 again instead of
        // appending to it.
        entry->setText(QStringLiteral("212"));
        QTest::keyClick(entry, Qt::Key_Return);
    }
    void clickButton(const char* name) {
        QTest::mouseClick(main_->findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
    }
    void pressShortcut(Qt::Key key) { QTest::keyClick(main_.data(), key, Qt::ControlModifier); }
    static void closeForm(const char* name) { ui_support::Form(QLatin1String(name))->close(); }
    static void clickHelpOk() {
        QTest::mouseClick(
            ui_support::Form(QStringLiteral("FRMHELP"))->findChild<QPushButton*>("CMDOK"),
            Qt::LeftButton);
    }
    // Under a window manager a key reaches a window's shortcuts once it is active.
    static void pressIn(const char* form, const char* control, Qt::Key key) {
        QWidget* window = ui_support::Form(QLatin1String(form));
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window);
        // The key goes to the named child, not to the window, so it takes the same path as a key
        // typed while that control has the focus.
        QTest::keyClick(window->findChild<QWidget*>(QLatin1String(control)), key);
    }
    static void clickIn(const char* form, const char* button) {
        QTest::mouseClick(
            ui_support::Form(QLatin1String(form))->findChild<QPushButton*>(QLatin1String(button)),
            Qt::LeftButton);
    }
    static void rightPressOnFarewell(const char* part) {
        QWidget* farewell = ui_support::Form(QStringLiteral("FRMENDME"));
        QWidget* target = farewell->findChild<QWidget*>(QLatin1String(part));
        // If no such child is found, the press lands on the window itself, 2 pixels in from its
        // right edge and 5 down: at x = 398 for a window 400 wide. The button is pressed and not
        // released, so whatever follows must come from the press alone.
        QTest::mousePress(target ? target : farewell, Qt::RightButton, {},
                          target ? target->rect().center() : QPoint(farewell->width() - 2, 5));
    }
    static QString openPopup() {
        QWidget* popup = QApplication::activePopupWidget();
        // Without a popup the line is just "menu: ", so a menu that failed to open shows up as a
        // wrong report and not as a crash.
        return QStringLiteral("menu: ") + (popup ? popup->objectName() : QString());
    }
    static void clickExitInMenu() {
        // Needs an open popup that is a QMenu with at least one action: the cast result and
        // front() are used unchecked. The click is aimed at the middle of the first action's
        // rectangle, in the menu's own coordinates.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(menu->actions().front()).center());
    }
    static void chooseExitInMenuByKeyboard() {
        QWidget* menu = QApplication::activePopupWidget();
        // Return triggers the highlighted entry, so Down has to come first to highlight one.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    }

private:
    QPointer<satsteam::FRMWATERANDSTEAM> main_;
};

using Step = std::function<void(User&)>;

// Steps run in order, one per timer tick. The report is compared line for line, so an extra,
// missing or swapped line fails the case.
struct Scenario {
    std::vector<Step> steps;
    QStringList report; // what the program must report, up to its last line
};

// Steps that report instead of acting.
Step ReportWindows() {
    // The window list is read when the step runs, not when the table is built. The test process
    // builds the same table with no program windows to look at.
    return [](User&) { Report(VisibleWindows()); };
}
Step ReportMenu() {
    return [](User&) { Report(User::openPopup()); };
}
// A step the program must never reach: it has ended before.
Step ReportStillRunning() {
    // Reaching this step adds a line that no expected report contains, which is how a program that
    // outlives its last window is caught even if it ends later.
    return [](User&) { Report(QStringLiteral("still running")); };
}

// The order follows RunScenario: "quit" comes from aboutToQuit, the other three after exec() has
// returned. The empty "loaded: " asks for more than the empty "windows: ": a window that was
// merely hidden would still be listed there.
const QStringList kEnded{QStringLiteral("quit"), QStringLiteral("exit code 0"),
                         QStringLiteral("windows: "), QStringLiteral("loaded: ")};

std::map<QString, Scenario> MakeScenarios() {
    // Where ReportWindows() stands twice in a row, it samples two successive ticks. A program that
    // showed the right window and then ended or changed it by itself would pass the first and fail
    // the second.
    std::map<QString, Scenario> scenarios{
        {QStringLiteral("EXIT, then EXIT in the end menu"),
         {{[](User& u) { u.clickExitButton(); }, ReportWindows(), ReportWindows(),
           [](User&) { User::rightPressOnFarewell("Text2"); }, ReportMenu(),
           [](User&) { User::clickExitInMenu(); }, ReportStillRunning()},
          QStringList{"windows: FRMENDME", "windows: FRMENDME", "menu: MNUEND"} + kEnded}},
        {QStringLiteral("Ctrl+X with every window open, then EXIT chosen by keyboard"),
         {{[](User& u) { u.choose("MNUHELP"); }, [](User& u) { u.choose("mnuaccuracy"); },
           [](User& u) { u.choose("MNUABOUT"); }, [](User& u) { u.choose("MNUIAPWS"); },
           [](User& u) { u.choose("MNUSTATE"); }, ReportWindows(), [](User& u) { u.pressCtrlX(); },
           ReportWindows(), [](User&) { User::rightPressOnFarewell(nullptr); }, ReportMenu(),
           [](User&) { User::chooseExitInMenuByKeyboard(); }, ReportStillRunning()},
          QStringList{"windows: FRMABOUTME FRMACCURACY FRMHELP FRMREFERENCE FRMSTATE "
                      "FRMWATERANDSTEAM",
                      "windows: FRMENDME", "menu: MNUEND"} +
              kEnded}},
        {QStringLiteral("EXIT, then the farewell window's close box"),
         {{[](User& u) { u.clickExitButton(); }, ReportWindows(),
           [](User&) { User::closeForm("FRMENDME"); }, ReportStillRunning()},
          QStringList{"windows: FRMENDME"} + kEnded}},
        {QStringLiteral("main window's close box with the help window hidden"),
         {{[](User& u) { u.choose("MNUHELP"); }, [](User&) { User::clickHelpOk(); },
           ReportWindows(), [](User& u) { u.closeMain(); }, ReportStillRunning()},
          QStringList{"windows: FRMWATERANDSTEAM"} + kEnded}},
        {QStringLiteral("main window's close box with the help window open"),
         {{[](User& u) { u.choose("MNUHELP"); }, [](User& u) { u.closeMain(); }, ReportWindows(),
           ReportWindows(), [](User&) { User::closeForm("FRMHELP"); }, ReportStillRunning()},
          QStringList{"windows: FRMHELP", "windows: FRMHELP"} + kEnded}},
    };
    // The main window closed first: the window left last ends the program as it goes,
    // closed or only hidden.
    struct LastWindow {
        const char* item;
        // The one window expected to be visible after the main window has closed; it also goes
        // into the scenario's name.
        const char* form;
        const char* how;
        Step step;
    };
    const LastWindow lastWindows[] = {
        {"MNUHELP", "FRMHELP", "hidden by OK", [](User&) { User::clickHelpOk(); }},
        {"MNUHELP", "FRMHELP", "hidden by Esc",
         [](User&) { User::pressIn("FRMHELP", "Text2", Qt::Key_Escape); }},
        {"MNUHELP", "FRMHELP", "hidden by Enter",
         [](User&) { User::pressIn("FRMHELP", "Text2", Qt::Key_Return); }},
        {"mnuaccuracy", "FRMACCURACY", "closed by its close box",
         [](User&) { User::closeForm("FRMACCURACY"); }},
        {"MNUABOUT", "FRMABOUTME", "closed by its close box",
         [](User&) { User::closeForm("FRMABOUTME"); }},
        {"MNUIAPWS", "FRMREFERENCE", "hidden by Esc",
         [](User&) { User::pressIn("FRMREFERENCE", "Grid1", Qt::Key_Escape); }},
        {"MNUIAPWS", "FRMREFERENCE", "hidden by its close box",
         [](User&) { User::closeForm("FRMREFERENCE"); }},
        {"MNUSTATE", "FRMSTATE", "closed by its close box",
         [](User&) { User::closeForm("FRMSTATE"); }},
        {"MNUSTATE", "FRMSTATE", "closed by its EXIT",
         [](User&) { User::clickIn("FRMSTATE", "Command3"); }},
    };
    for (const LastWindow& last : lastWindows) {
        // The lambda below outlives this loop and the array, so it captures the pointer to the
        // string literal, which lasts as long as the program, and not a reference to `last`.
        const char* item = last.item;
        // The first row becomes "main window's close box, then FRMHELP hidden by OK". Form and
        // manner together must be unique, because emplace silently drops an entry whose key is
        // already there.
        scenarios.emplace(
            QStringLiteral("main window's close box, then %1 %2")
                .arg(QLatin1String(last.form), QLatin1String(last.how)),
            Scenario{{[item](User& u) { u.choose(item); }, [](User& u) { u.closeMain(); },
                      ReportWindows(), last.step, ReportStillRunning()},
                     QStringList{QStringLiteral("windows: ") + last.form} + kEnded});
    }
    return scenarios;
}

const std::map<QString, Scenario>& Scenarios() {
    // Built on the first call and then shared, so the references handed out stay valid for the
    // whole run.
    static const std::map<QString, Scenario> scenarios = MakeScenarios();
    return scenarios;
}

// The program as it starts, driven by the scenario's steps.
int RunScenario(int argc, char* argv[], const QString& name) {
    // Declared before the application and the window that takes it by reference, so it is
    // destroyed after the application.
    satsteam::WindowDirectory windows;
    QApplication app(argc, argv);
    satsteam::lifetime::EndWithLastWindow(app); // as the program's main does
    // at() throws for a name that is not in the table, so the option accepts exact scenario names
    // only.
    const Scenario& scenario = Scenarios().at(name);
    // A message box no step expects is closed and reported, and so fails the report.
    ui_support::MessageBoxGuard messageBoxes;
    // Nothing in this function deletes the window. The QPointer notices when it goes, and the
    // "loaded: " line at the end shows whether it did.
    QPointer<satsteam::FRMWATERANDSTEAM> main = new satsteam::FRMWATERANDSTEAM(windows);
    main->show();
    User user(main);

    std::size_t next = 0;
    QTimer stepper;
    stepper.setInterval(50);
    QObject::connect(&stepper, &QTimer::timeout, [&] {
        if (next < scenario.steps.size()) {
            // The index moves on before the step runs, so a step that re-enters the event loop
            // cannot be started a second time. Once the steps are used up, the ticks do nothing
            // and the program is left to end or be killed by RunAgain.
            scenario.steps[next++](user);
        }
    });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&] {
        // No step may run once the program is quitting; it would act on windows that are going
        // away and put lines after "quit".
        stepper.stop();
        Report(QStringLiteral("quit"));
    });
    stepper.start();
    const int code = app.exec();
    // These lines fall between "quit" and "exit code", where the expected report has nothing.
    for (const QString& box : messageBoxes.takeUnexpected()) {
        Report(QStringLiteral("unexpected message box: ") + box);
    }
    Report(QStringLiteral("exit code %1").arg(code));
    // Read while the application object still exists but its event loop has ended, so this is the
    // state the program leaves behind.
    Report(VisibleWindows());
    Report(LoadedWindows());
    return code;
}

// What a user may do next in a soak: a name for the report, whether it can be done now, and
// the doing.
struct Action {
    QString name;
    // Asked afresh on every random step, just before choosing. `act` relies on it, since the User
    // steps do not check that their window is there.
    std::function<bool(const User&)> possible;
    Step act;
};

bool Shown(const char* form) {
    // Covers both ways for a form to be absent: not loaded, which gives null, and loaded but
    // hidden.
    const QWidget* window = ui_support::Form(QLatin1String(form));
    return window && window->isVisible();
}

std::vector<Action> SoakActions() {
    // A seed picks actions by their position among the possible ones, so adding, removing or
    // reordering entries changes what the existing seeds do.
    std::vector<Action> actions;
    const auto onMain = [](const User& u) { return u.mainShown(); };
    for (const char* item : {"MNUHELP", "mnuaccuracy", "MNUABOUT", "MNUIAPWS", "MNUSTATE"}) {
        actions.push_back({QLatin1String(item), onMain, [item](User& u) { u.choose(item); }});
    }
    actions.push_back({"212 and Enter", onMain, [](User& u) { u.typeAndCalculate(); }});
    actions.push_back({"RESET", onMain, [](User& u) { u.clickButton("Command2"); }});
    actions.push_back({"Ctrl+M", onMain, [](User& u) { u.pressShortcut(Qt::Key_M); }});
    actions.push_back({"Ctrl+F", onMain, [](User& u) { u.pressShortcut(Qt::Key_F); }});
    actions.push_back({"EXIT", onMain, [](User& u) { u.clickExitButton(); }});
    actions.push_back({"main window's close box", onMain, [](User& u) { u.closeMain(); }});
    for (const char* form :
         {"FRMHELP", "FRMACCURACY", "FRMABOUTME", "FRMREFERENCE", "FRMSTATE", "FRMENDME"}) {
        actions.push_back({QStringLiteral("%1's close box").arg(QLatin1String(form)),
                           [form](const User&) { return Shown(form); },
                           [form](User&) { User::closeForm(form); }});
    }
    const auto help = [](const User&) { return Shown("FRMHELP"); };
    actions.push_back({"OK", help, [](User&) { User::clickHelpOk(); }});
    actions.push_back(
        {"Esc in HELP", help, [](User&) { User::pressIn("FRMHELP", "Text2", Qt::Key_Escape); }});
    actions.push_back({"Esc in the reference window",
                       [](const User&) { return Shown("FRMREFERENCE"); },
                       [](User&) { User::pressIn("FRMREFERENCE", "Grid1", Qt::Key_Escape); }});
    actions.push_back({"EXIT in the end menu", [](const User&) { return Shown("FRMENDME"); },
                       [](User&) {
                           // Press and click happen in one step here, so the menu must already be
                           // open when the press returns.
                           User::rightPressOnFarewell("Text1");
                           User::clickExitInMenu();
                       }});
    return actions;
}

// Random steps from `seed` until the program ends: it must run on while any window of it is
// on screen, and end once none is, however the last one went. After kLongest steps every
// window left is closed, one a step.
int RunSoak(int argc, char* argv[], unsigned seed) {
    // 40 ticks of 30 ms take about 1.2 s plus the time of the steps themselves, which leaves ample
    // room under the 30 s after which RunAgain kills the program.
    constexpr int kLongest = 40;
    satsteam::WindowDirectory windows;
    QApplication app(argc, argv);
    satsteam::lifetime::EndWithLastWindow(app);
    ui_support::MessageBoxGuard messageBoxes;
    QPointer<satsteam::FRMWATERANDSTEAM> main = new satsteam::FRMWATERANDSTEAM(windows);
    main->show();
    User user(main);
    const std::vector<Action> actions = SoakActions();
    std::mt19937 random(seed);
    int steps = 0;

    QTimer stepper;
    stepper.setInterval(30);
    QObject::connect(&stepper, &QTimer::timeout, [&] {
        // Checked before anything else on the tick. The program should have ended before a tick
        // could find no window, so this is a failure, told by exit code 2. Returning also protects
        // the code below, which takes the front of a list and a remainder by a list's size.
        if (!satsteam::lifetime::AnyWindowOnScreen()) {
            Report(QStringLiteral("still running with no window on screen"));
            app.exit(2);
            return;
        }
        // Ticks 1 to 40 act at random; from the 41st on, each closes one window. The list is read
        // anew every time, since closing one window may change which others are visible.
        if (++steps > kLongest) {
            const QStringList left = ui_support::FormNames(ui_support::Which::Visible);
            Report(QStringLiteral("close ") + left.front());
            ui_support::Form(left.front())->close();
            return;
        }
        std::vector<const Action*> possible;
        for (const Action& action : actions) {
            if (action.possible(user)) {
                possible.push_back(&action);
            }
        }
        // mt19937 yields the same numbers for a seed on every platform, and a plain remainder
        // keeps the choice the same too; the standard distributions may differ between libraries.
        // With 5 possible actions, a draw of 13 takes index 3.
        const Action* next = possible[random() % possible.size()];
        // Reported before acting, so if the action hangs or crashes, its name is the last line of
        // the report.
        Report(next->name);
        next->act(user);
    });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&] {
        stepper.stop();
        // With nothing visible this reads "quit with windows: ", the exact last line the test asks
        // for; a window still open would add its name.
        Report(QStringLiteral("quit with ") + VisibleWindows());
    });
    stepper.start();
    const int code = app.exec();
    // Printed after the "quit with" line, so an unexpected box becomes the last line and fails the
    // test's final comparison.
    for (const QString& box : messageBoxes.takeUnexpected()) {
        Report(QStringLiteral("unexpected message box: ") + box);
    }
    return code;
}

} // namespace

namespace {

// This executable run again as the program, with `arguments`: what it reported, a line
// each, and how it ended; killed when it has not ended by itself in 30 s.
struct Ended {
    // The defaults describe a failure, so a program that could not even be started is returned as
    // one that did not end by itself.
    bool byItself = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QStringList report;
    QString errors;
};

Ended RunAgain(const QStringList& arguments) {
    QProcess program;
    // Kept apart so that warnings on standard error cannot get between the report's lines; they
    // are shown only in failure messages.
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start(QCoreApplication::applicationFilePath(), arguments);
    Ended ended;
    if (!program.waitForStarted()) {
        ended.errors = program.errorString();
        return ended;
    }
    ended.byItself = program.waitForFinished(30000);
    if (!ended.byItself) {
        program.kill();
        // Waits for the killed process to be gone, so that its status and remaining output can be
        // read below.
        program.waitForFinished();
    }
    ended.status = program.exitStatus();
    // Meaningful only after a normal exit, which is why the tests look at the status before the
    // code.
    ended.code = program.exitCode();
    // The local 8-bit encoding matches the qPrintable in Report. Skipping empty parts removes the
    // empty piece after the final newline; "windows: " is not empty and stays.
    ended.report =
        QString::fromLocal8Bit(program.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ended.errors = QString::fromLocal8Bit(program.readAllStandardError());
    return ended;
}

} // namespace

class ProgramEndTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui_support::QuietPlatformNotes(); }

    void endsByItselfWithExitCodeZero_data() {
        QTest::addColumn<QString>("scenario");
        for (const auto& [name, scenario] : Scenarios()) {
            // The name serves as the row's label, as the argument for the child and as the key to
            // the expected report.
            QTest::newRow(qPrintable(name)) << name;
        }
    }

    void endsByItselfWithExitCodeZero() {
        QFETCH(QString, scenario);
        const Ended ended = RunAgain({kScenarioOption, scenario});
        // Checked first, so that a program that hung fails with the steps it got through and not
        // with a mere difference in reports.
        QVERIFY2(ended.byItself,
                 qPrintable(QStringLiteral("the program did not end; it reported:\n") +
                            ended.report.join(u'\n') + u'\n' + ended.errors));
        QCOMPARE(ended.status, QProcess::NormalExit);
        QCOMPARE(ended.report, Scenarios().at(scenario).report);
        // The report already holds the code exec() returned; this is the code of the process
        // itself, after main's objects have been destroyed.
        QVERIFY2(ended.code == 0, qPrintable(ended.errors));
    }

    void soakOfRandomActionsEndsWithTheLastWindow_data() {
        QTest::addColumn<unsigned>("seed");
        // The seeds are fixed, so a failing row can be repeated by running this executable with
        // --soak and its number.
        for (unsigned seed = 1; seed <= 20; ++seed) {
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
        }
    }

    void soakOfRandomActionsEndsWithTheLastWindow() {
        QFETCH(unsigned, seed);
        const Ended ended = RunAgain({kSoakOption, QString::number(seed)});
        const QString steps = ended.report.join(QStringLiteral(", "));
        QVERIFY2(ended.byItself, qPrintable(QStringLiteral("did not end after: ") + steps));
        QVERIFY2(ended.status == QProcess::NormalExit && ended.code == 0,
                 qPrintable(QStringLiteral("status %1 after: %2").arg(ended.code).arg(steps)));
        // back() on the next check needs at least one line.
        QVERIFY(!ended.report.isEmpty());
        QCOMPARE(ended.report.back(), QStringLiteral("quit with windows: "));
    }
};

int main(int argc, char* argv[]) {
    // Exactly one option and one value select the child's part; any other command line, such as a
    // test function's name, goes to the test runner.
    const bool soak = argc == 3 && QLatin1String(argv[1]) == kSoakOption;
    if (soak || (argc == 3 && QLatin1String(argv[1]) == kScenarioOption)) {
        // Has to precede the QApplication that either run constructs, since Qt settles on its
        // platform plugin there.
        ui_support::OffscreenUnlessAsked();
        return soak ? RunSoak(argc, argv, static_cast<unsigned>(std::atoi(argv[2])))
                    : RunScenario(argc, argv, QString::fromLocal8Bit(argv[2]));
    }
    return ui_support::Run<ProgramEndTest>(argc, argv);
}

#include "program_end_test.moc"
