// The state window, driven through its real widgets: each kind of input against the engine's
// state, in the units' definitions; a valve and a turbine against the engine's process;
// refused inputs; what COPY and COPY RUNS put on the clipboard, in a locale with a decimal
// comma too; the units' round trip; the units kept across program starts; how it reads to a
// screen reader; and how it fits its screen.
#include "engine/if97_process.hpp"
#include "engine/state_quantities.hpp"
#include "engine/units.hpp"
#include "ui/auxiliary/state_window.hpp"
#include "ui_support.hpp"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

namespace if97 = steam::if97;
using steam::UnitSystem;

// The data-driven cases below carry a UnitSystem in a test column, and QTest keeps columns as
// QVariant, so the type must be known to Qt's meta-type system. The declaration stands at global
// scope, ahead of the first addColumn and QFETCH that use it.
Q_DECLARE_METATYPE(steam::UnitSystem)

namespace {

// The units of the systems from their definitions, each in IF97's own unit.
constexpr double kPound = 0.45359237;                                 // kg
// A pound-force over a square inch: 0.45359237 * 9.80665 = 4.448222 N over 0.00064516 m2 is
// 6894.757 Pa, or 0.006894757 MPa. So the 1450.377 psia typed in the FPS rows is 10 MPa to within
// its rounding.
constexpr double kPsia = kPound * 9.80665 / (0.0254 * 0.0254) * 1e-6; // MPa
// 98066.5 Pa, so 30 kgf/cm2 is 2.941995 MPa.
constexpr double kKgfPerCm2 = 9.80665e4 * 1e-6;                       // MPa
// Serves for enthalpy (kcal/kg) and for entropy (kcal/(kg K)) alike, as both divide by the same
// kilogram and kelvin: 700 kcal/kg is 2930.76 kJ/kg.
constexpr double kKcal = 4.1868;                                      // kJ, IT
// 1 BTU/lb is 2.326 kJ/kg, and a degree Fahrenheit is 1/1.8 K, so dividing by it multiplies by
// 1.8. The product is 4.1868, the same number as for the kilocalorie.
constexpr double kBtuPerPoundDegF = 2.326 * 1.8;                      // kJ/(kg K)
constexpr double Kelvin(double celsius) { return celsius + 273.15; }
// The zero is moved before the scale is changed: 932 gives 900 / 1.8 = 500, then 773.15 K.
constexpr double FromFahrenheit(double f) { return (f - 32) / 1.8 + 273.15; }

// The units each system opens with, as the window offers them.
steam::Units UnitsOf(UnitSystem system) {
    // SI leaves the switch for the return after it, so a value outside the three systems gets SI's
    // units too. The tests compare the unit column with these, so choosing a system in Combo2 has
    // to bring in its scale and pressure unit as well.
    switch (system) {
    case UnitSystem::FPS:
        return {UnitSystem::FPS, steam::TempScale::DegF, steam::PressureUnit::Psia};
    case UnitSystem::MKS:
        return {UnitSystem::MKS, steam::TempScale::DegC, steam::PressureUnit::KgfCm2};
    case UnitSystem::SI:
        break;
    }
    return {UnitSystem::SI, steam::TempScale::DegC, steam::PressureUnit::Kpa};
}

// Must match the items of Combo2 to the letter, because choose looks the text up with findText.
const char* SystemText(UnitSystem system) {
    return system == UnitSystem::SI ? "SI" : system == UnitSystem::FPS ? "FPS" : "MKS";
}

// A number as the tables show it, seven significant digits with their trailing zeros.
QString Shown(double value) {
    // NaN stands for a quantity the state does not have, and the table is expected to show an
    // empty cell for it.
    if (std::isnan(value)) {
        return {};
    }
    // Room to spare: the longest form, such as -1.234567E-308, takes 14 characters and the
    // terminating null.
    char text[40];
    // The # flag keeps the trailing zeros that %G would drop, so 10000 becomes "10000.00". From
    // 1E7 up, and below 1E-4, %G changes to the exponent form, as in 1.234568E+08.
    std::snprintf(text, sizeof text, "%#.7G", value);
    QString shown = QString::fromLatin1(text).replace(u',', u'.'); // whatever C's locale
    // The # flag also leaves a bare point after seven whole digits: 1234567 prints as "1234567.",
    // and the table shows no such point.
    return shown.endsWith(u'.') ? shown.chopped(1) : shown;
}

// The rows of the results a value has, by their captions.
struct QuantityRow {
    // The text in the table's first column, compared exactly.
    const char* caption;
    // The name under which StateQuantityIndex finds the quantity in kStateQuantities, which
    // supplies both its value and its kind of unit.
    std::string_view key;
};
// columnFault searches by caption, so the order here is free. A caption the window shows and this
// table lacks is reported as a fault, so a new row in the window needs an entry here. These 14
// with REGION and PHASE make the 16 rows expected when no process is chosen.
constexpr QuantityRow kQuantityRows[] = {
    {"TEMPERATURE", "T"},
    {"PRESSURE", "P"},
    {"QUALITY", "x"},
    {"SPECIFIC VOLUME", "v"},
    {"DENSITY", "rho"},
    {"ENTHALPY", "h"},
    {"ENTROPY", "s"},
    {"INTERNAL ENERGY", "u"},
    {"ISOBARIC HEAT CAPACITY cp", "cp"},
    {"ISOCHORIC HEAT CAPACITY cv", "cv"},
    {"SPEED OF SOUND", "w"},
    {"VISCOSITY", "mu"},
    {"THERMAL CONDUCTIVITY", "k"},
    {"PRANDTL NUMBER", "Pr"},
};
// A row about a process and not about one state, which is why columnFault passes over it and
// processGivesTheEnginesExits checks it by itself.
const QString kEnthalpyChange = QStringLiteral("ENTHALPY CHANGE (EXIT - STATE)");

// The state the engine gives for the window's kind of input `kind`, at values in IF97's units.
if97::State EngineState(int kind, double first, double second) {
    // The case numbers are positions in Combo1's list, since eachKindGivesTheEnginesState picks
    // the item by the same index. Reordering that list means reordering these. The values come in
    // MPa, K, kJ/kg and kJ/(kg K), in the order in which the two boxes ask for them; kind 5,
    // pressure and quality, takes the return after the switch.
    switch (kind) {
    case 0:
        return if97::StateAtPressureTemperature(first, second);
    case 1:
        return if97::StateAtPressureEnthalpy(first, second);
    case 2:
        return if97::StateAtPressureEntropy(first, second);
    case 3:
        return if97::StateAtEnthalpyEntropy(first, second);
    case 4:
        return if97::StateAtTemperatureQuality(first, second);
    default:
        break;
    }
    return if97::StateAtPressureQuality(first, second);
}

// Lets a test show that a refusal is told in the window and not in a dialog. Hidden boxes are
// passed over, as a message box can outlive its closing.
bool HasMessageBox() {
    const QWidgetList tops = QApplication::topLevelWidgets();
    return std::any_of(tops.cbegin(), tops.cend(), [](const QWidget* top) {
        return qobject_cast<const QMessageBox*>(top) && top->isVisible();
    });
}

} // namespace

// Each case gets a new window on cleared settings from init and works it through widgets found by
// object name. Expected inputs are literals in IF97's units, built from the definitions above, so
// the window's reading of a typed unit is checked against something it had no part in. The outputs
// are compared as text, digit for digit.
class StateWindowTest : public QObject {
    Q_OBJECT

private:
    // Removed from disk when the test object goes, so the settings written in it last from one
    // window to the next within the run.
    QTemporaryDir settingsFolder;
    // Shared by all the cases: init throws away what it has gathered so far, and cleanup has it
    // checked, so that a box is laid to the case that raised it.
    std::unique_ptr<ui_support::MessageBoxGuard> messageBoxes;
    // Turns null by itself when the window is destroyed, also when closing it destroys it. So
    // deleting it again in open or cleanup does nothing, and exitAndEscCloseTheWindow can wait for
    // the null.
    QPointer<satsteam::FRMSTATE> window;
    // What cleanup puts back, since the copy tests change the default locale for the whole
    // process.
    QLocale startLocale;

    bool open(UnitSystem mainSystem) {
        // The old window goes before the new one is built, so the test has one at a time to find
        // and activate. After a case that closed its window the pointer is null and nothing
        // happens.
        delete window;
        window = new satsteam::FRMSTATE(mainSystem);
        // Makes closing destroy the window, which is how exitAndEscCloseTheWindow sees that it has
        // closed.
        window->setAttribute(Qt::WA_DeleteOnClose);
        return ui_support::ShowActive(*window);
    }
    // Gives null when no child has both the name and the type. The plain QWidget form serves where
    // focus, keys or geometry are wanted and the type does not matter.
    template <class T = QWidget> T* control(const QString& name) const {
        return window->findChild<T*>(name);
    }
    QLineEdit* box(int i) const { return control<QLineEdit>(QStringLiteral("Text1_%1").arg(i)); }
    QTableWidget* results() const { return control<QTableWidget>(QStringLiteral("Grid1")); }
    QTableWidget* runs() const { return control<QTableWidget>(QStringLiteral("Grid2")); }
    QString message() const { return control<QLabel>(QStringLiteral("Label1"))->text(); }
    QPushButton* button(int i) const {
        return control<QPushButton>(QStringLiteral("Command%1").arg(i));
    }
    // A missing item reads as a marker and not as empty text. Some cells are expected to be empty,
    // such as the enthalpy change under STATE, and a cell that was never made must not pass for
    // one of them.
    static QString cell(const QTableWidget* table, int row, int column) {
        const QTableWidgetItem* item = table->item(row, column);
        return item ? item->text() : QStringLiteral("<no item>");
    }
    static QString title(const QTableWidget* table, int column) {
        const QTableWidgetItem* item = table->horizontalHeaderItem(column);
        return item ? item->text() : QStringLiteral("<no title>");
    }

    // Chooses `text` in a choice box, as a user does: opens its list with the mouse and moves
    // to the item with the arrow keys (the list takes no click as soon as it opens).
    void choose(const char* name, const QString& text) {
        auto* combo = control<QComboBox>(QLatin1String(name));
        const int index = combo->findText(text);
        // A failure leaves choose alone: QVERIFY2 returns from the function it stands in, so the
        // calling test goes on, already marked as failed. Look at the first message when several
        // follow.
        QVERIFY2(index >= 0, qPrintable(text));
        // Nothing to do, and opening the list would change nothing: the steps below are counted
        // from the current item.
        if (combo->currentIndex() == index) {
            return;
        }
        QTest::mouseClick(combo, Qt::LeftButton);
        QAbstractItemView* list = combo->view();
        // The list may appear a moment after the click; keys sent before that would be lost.
        QTRY_VERIFY(list->isVisible());
        const Qt::Key step = index > combo->currentIndex() ? Qt::Key_Down : Qt::Key_Up;
        // Counts the steps from the box's own index, which stays put while the arrows move the
        // highlight in the list. From index 3 to index 1 it presses Up twice.
        for (int i = combo->currentIndex(); i != index; i += step == Qt::Key_Down ? 1 : -1) {
            QTest::keyClick(list, step);
        }
        // Return takes the highlighted item. The wait for the list to close keeps the next keys
        // from going to it in place of the box they are meant for.
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(combo->currentText(), text);
    }

    // Types `text` over whatever a box holds.
    void type(int i, const QString& text) {
        QLineEdit* edit = box(i);
        edit->setFocus();
        // Done with keys and not with setText, so the box sends the signals of a user's edit. The
        // Delete matters when `text` is empty: no typed character would then replace the
        // selection, and the old value would stay.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // Types the two values and presses Enter in the second box.
    void enter(const QString& first, const QString& second) {
        // Return calculates with whatever is chosen at that moment, so units, kind and process
        // have to be set before this is called.
        type(0, first);
        type(1, second);
        QTest::keyClick(box(1), Qt::Key_Return);
    }

    // The process is chosen before its boxes are filled because it decides which of them are
    // enabled, and a disabled box takes no keys. With NONE the exit pressure is disabled; with a
    // valve the efficiency is. An empty `efficiency` leaves its box as it was.
    void chooseProcess(const char* process, const QString& pressure, const QString& efficiency) {
        choose("Combo5", QLatin1String(process));
        type(2, pressure);
        if (!efficiency.isEmpty()) {
            type(3, efficiency);
        }
    }

    // The turbine that several cases start from: 10 MPa, 500 deg C to 10 kPa at 85 %.
    void calculateTurbine(const QString& efficiency = QStringLiteral("85")) {
        // The units come first, so that the numbers typed later are read as kPa and deg C: 10000
        // kPa is the engine's 10 MPa, and 10 kPa its 0.01 MPa.
        choose("Combo2", QStringLiteral("SI"));
        choose("Combo1", QStringLiteral("p, T"));
        chooseProcess("TURBINE OR PUMP (CONSTANT s)", QStringLiteral("10"), efficiency);
        enter(QStringLiteral("10000"), QStringLiteral("500"));
        // The caption, the unit, STATE, IDEAL EXIT and EXIT. Tests that start from here count on
        // the exit being in column 4.
        QCOMPARE(results()->columnCount(), 5);
    }

    // What differs between the results' column `column` and `state` in `units`; empty where
    // every row shows the engine's value.
    QString columnFault(int column, const if97::State& state, const steam::Units& units) const {
        QTableWidget* table = results();
        // Walks the rows that are there, so a missing row goes unnoticed and an empty table gives
        // no fault at all. Callers therefore check that there are rows first, and
        // eachKindGivesTheEnginesState counts them.
        for (int r = 0; r < table->rowCount(); ++r) {
            const QString caption = cell(table, r, 0);
            QString unit;
            QString expected;
            // Region and phase have no unit; `unit` stays empty for them, and the comparison below
            // then demands an empty unit cell.
            if (caption == QLatin1String("REGION")) {
                expected = QString::number(state.region);
            } else if (caption == QLatin1String("PHASE")) {
                expected = QLatin1String(if97::PhaseName(state.phase));
            } else if (caption == kEnthalpyChange) {
                continue; // a process's, checked with it
            } else {
                const auto row =
                    std::find_if(std::cbegin(kQuantityRows), std::cend(kQuantityRows),
                                 [&](const QuantityRow& q) { return caption == q.caption; });
                // An unknown caption is a fault and not a row to skip, so that no quantity is
                // added to the window without being checked.
                if (row == std::cend(kQuantityRows)) {
                    return QStringLiteral("a row %1").arg(caption);
                }
                // From the caption to the key, from the key to the engine's quantity, then its
                // value in IF97's units into `units` and into text. For a pressure of 10 MPa in SI
                // that gives 10000 kPa and "10000.00".
                const steam::StateQuantity& quantity =
                    steam::kStateQuantities[steam::StateQuantityIndex(row->key)];
                unit = QLatin1String(steam::UnitTextIn(quantity.quantity, units));
                expected = Shown(steam::InUnits(quantity.of(state), quantity.quantity, units));
            }
            // The strings are compared, so a difference in the seventh digit counts, and so does a
            // lost trailing zero.
            if (cell(table, r, 1) != unit || cell(table, r, column) != expected) {
                return QStringLiteral("%1: %2 %3, not %4 %5")
                    .arg(caption, cell(table, r, column), cell(table, r, 1), expected, unit);
            }
        }
        return {};
    }

    // Finds the row by its caption because its place depends on the input: the two values entered
    // lead the table. A missing row gives a marker that no expected value equals.
    QString rowOf(const QString& caption, int column) const {
        for (int r = 0; r < results()->rowCount(); ++r) {
            if (cell(results(), r, 0) == caption) {
                return cell(results(), r, column);
            }
        }
        return QStringLiteral("<no row %1>").arg(caption);
    }

private slots:
    void initTestCase() {
        ui_support::QuietPlatformNotes();
        QVERIFY(settingsFolder.isValid());
        // The settings of a user of this machine stay untouched.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
        // A path set here does not reach QSettings objects that already exist, so both calls come
        // before init and the window make theirs.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
        messageBoxes = std::make_unique<ui_support::MessageBoxGuard>();
        startLocale = QLocale();
    }

    void init() {
        // Units kept by an earlier case would overrule the system passed to open, so they go
        // before the window is built. The two names have to be the ones under which the window
        // keeps them.
        QSettings(QStringLiteral("satsteam"), QStringLiteral("satsteam")).clear();
        (void)messageBoxes->takeUnexpected();
        QVERIFY(open(UnitSystem::FPS));
    }

    void cleanup() {
        // The boxes are checked last, so one raised while the window is being destroyed is caught
        // as well, and the window and the locale are already dealt with if that check fails.
        delete window;
        QLocale::setDefault(startLocale);
        ui_support::VerifyNoUnexpectedBoxes(*messageBoxes);
    }

    void eachKindGivesTheEnginesState_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<UnitSystem>("system");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<double>("firstValue"); // in IF97's units
        QTest::addColumn<double>("secondValue");
        // Takes what is typed beside what it means to the engine. The two are written
        // independently, so a wrong conversion in the window shows up as a different state.
        const auto row = [](const char* name, int kind, UnitSystem system, const char* first,
                            const char* second, double firstValue, double secondValue) {
            QTest::newRow(name) << kind << system << QString::fromUtf8(first)
                                << QString::fromUtf8(second) << firstValue << secondValue;
        };
        row("p, T in SI", 0, UnitSystem::SI, "10000", "500", 10.0, Kelvin(500));
        // Nearly the state of the row above, reached through the other units: 1450.377 psia is 10
        // MPa and 932 deg F is 500 deg C, both to the digits typed.
        row("p, T in FPS", 0, UnitSystem::FPS, "1450.377", "932", 1450.377 * kPsia,
            FromFahrenheit(932));
        // A unit may be typed after the number when it is the box's own, as here;
        // badInputsSayWhyAndKeepWhatWasTyped has the units that are refused.
        row("p, h in SI, the unit typed", 1, UnitSystem::SI, "3000 kPa", "3000", 3.0, 3000);
        row("p, h in MKS", 1, UnitSystem::MKS, "30", "700", 30 * kKgfPerCm2, 700 * kKcal);
        row("p, s in SI", 2, UnitSystem::SI, "500", "6.5", 0.5, 6.5);
        row("p, s in FPS", 2, UnitSystem::FPS, "100", "1.7", 100 * kPsia, 1.7 * kBtuPerPoundDegF);
        row("h, s in SI", 3, UnitSystem::SI, "2800", "6.5", 2800, 6.5);
        // 650 kcal/kg is 2721.42 kJ/kg and 1.6 kcal/(kg K) is 6.69888 kJ/(kg K).
        row("h, s in MKS", 3, UnitSystem::MKS, "650", "1.6", 650 * kKcal, 1.6 * kKcal);
        row("T, x in SI", 4, UnitSystem::SI, "100", "0.5", Kelvin(100), 0.5);
        row("T, x in FPS", 4, UnitSystem::FPS, "212 degF", "0.25", FromFahrenheit(212), 0.25);
        // This row and the next take the two ends of the quality's range, saturated liquid at 0
        // and saturated vapour at 1.
        row("p, x in SI", 5, UnitSystem::SI, "1000", "0", 1.0, 0.0);
        row("p, x in MKS", 5, UnitSystem::MKS, "10", "1", 10 * kKgfPerCm2, 1.0);
    }

    void eachKindGivesTheEnginesState() {
        QFETCH(int, kind);
        QFETCH(UnitSystem, system);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(double, firstValue);
        QFETCH(double, secondValue);
        // The system before the values, which are typed in its units. For FPS, where init's window
        // already stands, choose returns at once and the units are those it opened with.
        choose("Combo2", QLatin1String(SystemText(system)));
        auto* kinds = control<QComboBox>(QStringLiteral("Combo1"));
        choose("Combo1", kinds->itemText(kind));
        enter(first, second);
        // No rows means that the window refused the input, and its message then says why. Without
        // this check columnFault would find nothing wrong with an empty table.
        QVERIFY2(results()->rowCount() > 0, qPrintable(message()));

        const if97::State expected = EngineState(kind, firstValue, secondValue);
        const QString fault = columnFault(2, expected, UnitsOf(system));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // The values entered lead, as their boxes name them; every other quantity follows.
        QCOMPARE(cell(results(), 0, 0), control<QLabel>("Label3_0")->text().remove(u'&'));
        // The & marks the access key in the label and is no part of the caption.
        QCOMPARE(cell(results(), 1, 0), control<QLabel>("Label3_1")->text().remove(u'&'));
        // The 14 quantities of kQuantityRows, with REGION and PHASE. This is what catches a row
        // that has gone missing.
        QCOMPARE(results()->rowCount(), 16);
        QCOMPARE(title(results(), 2), QStringLiteral("STATE"));
    }

    void processGivesTheEnginesExits_data() {
        QTest::addColumn<QString>("process");
        QTest::addColumn<QString>("kindText");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("exitPressure");
        // The rows hold what is typed. The test repeats the same states as literals in IF97's
        // units, so a row changed here needs its counterpart changed there.
        QTest::addColumn<QString>("efficiency");
        // Flash steam: saturated water at 1 MPa let down to the atmosphere.
        QTest::newRow("valve") << "VALVE (CONSTANT h)"
                               << "p, x"
                               << "1000"
                               << "0"
                               << "101.325"
                               << "";
        QTest::newRow("turbine") << "TURBINE OR PUMP (CONSTANT s)"
                                 << "p, T"
                                 << "10000"
                                 << "500"
                                 << "10"
                                 << "85";
    }

    void processGivesTheEnginesExits() {
        QFETCH(QString, process);
        QFETCH(QString, kindText);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, exitPressure);
        QFETCH(QString, efficiency);
        choose("Combo2", QStringLiteral("SI"));
        choose("Combo1", kindText);
        chooseProcess(qPrintable(process), exitPressure, efficiency);
        enter(first, second);
        QVERIFY2(results()->rowCount() > 0, qPrintable(message()));

        const steam::Units si = UnitsOf(UnitSystem::SI);
        // An empty efficiency marks the valve's row; the ideal exit, its column and its check hang
        // on this.
        const bool valve = efficiency.isEmpty();
        const if97::State inlet = valve ? if97::StateAtPressureQuality(1.0, 0.0)
                                        : if97::StateAtPressureTemperature(10.0, Kelvin(500));
        // The typed values in the engine's units: 101.325 kPa is 0.101325 MPa, 10 kPa is 0.01 MPa,
        // and 85 % is 0.85.
        const if97::Process expected =
            valve ? if97::ThrottleTo(inlet, 0.101325) : if97::IsentropicTo(inlet, 0.01, 0.85);
        QStringList titles{QStringLiteral("STATE"), QStringLiteral("EXIT")};
        // A valve has no ideal exit, so its table has four columns and the turbine's five.
        if (!valve) {
            titles.insert(1, QStringLiteral("IDEAL EXIT"));
        }
        QCOMPARE(results()->columnCount(), 2 + titles.size());
        for (int c = 0; c < titles.size(); ++c) {
            QCOMPARE(title(results(), 2 + c), titles[c]);
        }
        // The exit stands in the last column, 3 for the valve and 4 for the turbine.
        const int exit = results()->columnCount() - 1;
        QString fault = columnFault(2, inlet, si);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        fault = columnFault(exit, expected.exit, si);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("EXIT ") + fault));
        // Quality is an optional, so both exits have to be wet steam for this to be read. They
        // are: the water flashes partly to steam, and the turbine ends below saturated vapour.
        QCOMPARE(rowOf(QStringLiteral("QUALITY"), exit), Shown(*expected.exit.quality));
        // The change belongs to the process and is shown under EXIT. Under STATE the row's cell
        // exists and is empty.
        QCOMPARE(rowOf(kEnthalpyChange, exit), Shown(expected.enthalpyChange));
        QCOMPARE(rowOf(kEnthalpyChange, 2), QString());
        // The ideal exit is an optional too, read just for the turbine.
        if (!valve) {
            fault = columnFault(3, *expected.idealExit, si);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("IDEAL EXIT ") + fault));
        }
    }

    void badInputsSayWhyAndKeepWhatWasTyped_data() {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("kindText");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("efficiency"); // a turbine to 10 kPa where not empty
        // Pieces that must all occur in the message. The wording between them is left free.
        QTest::addColumn<QStringList>("said");
        const auto row = [](const char* name, const char* system, const char* kind,
                            const char* first, const char* second, const char* efficiency,
                            QStringList said) {
            QTest::newRow(name) << QString::fromUtf8(system) << QString::fromUtf8(kind)
                                << QString::fromUtf8(first) << QString::fromUtf8(second)
                                << QString::fromUtf8(efficiency) << said;
        };
        row("not a number", "SI", "p, T", "abc", "500", "", {"PRESSURE \"abc\"", "not a number"});
        // Gauge and absolute pressure differ by the atmosphere, so a typed unit other than the
        // box's is refused and not converted.
        row("psig in a psia box", "FPS", "p, T", "150 psig", "400", "",
            {"PRESSURE \"150 psig\"", "psig is not the unit", "takes psia"});
        row("deg C in a deg F box", "FPS", "p, T", "150", "100 degC", "",
            {"TEMPERATURE \"100 degC\"", "degC is not the unit", "takes degF"});
        row("empty", "SI", "p, T", "10000", "", "", {"TEMPERATURE is empty", "degC"});
        // 200000 kPa is 200 MPa, twice the limit. The message gives the input in the window's
        // units and the limits in IF97's.
        row("outside the domain", "SI", "p, T", "200000", "500", "",
            {"p = 200000 kPa, T = 500 degC:", "IF97's domain", "0 < p <= 100 MPa"});
        row("no state of that h at p", "SI", "p, h", "100", "9000", "",
            {"p = 100 kPa, h = 9000 kJ/kg:", "no state", "at p = 0.1 MPa", "runs from"});
        row("quality above 1", "SI", "p, x", "1000", "1.5", "",
            {"p = 1000 kPa, x = 1.5:", "0 to 1"});
        row("efficiency 0", "SI", "p, T", "10000", "500", "0",
            {"ISENTROPIC EFFICIENCY 0 %", "more than 0 % and at most 100 %"});
        row("efficiency 120", "SI", "p, T", "10000", "500", "120",
            {"ISENTROPIC EFFICIENCY 120 %", "more than 0 % and at most 100 %"});
    }

    void badInputsSayWhyAndKeepWhatWasTyped() {
        QFETCH(QString, system);
        QFETCH(QString, kindText);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, efficiency);
        QFETCH(QStringList, said);
        // A result first, which the refusal must take away.
        calculateTurbine();
        // The turbine was needed just for its result. Left in place, it would apply to the rows
        // that have no efficiency as well.
        choose("Combo5", QStringLiteral("NONE"));
        choose("Combo2", system);
        choose("Combo1", kindText);
        if (!efficiency.isEmpty()) {
            chooseProcess("TURBINE OR PUMP (CONSTANT s)", QStringLiteral("10"), efficiency);
        }
        // The turbine's run is already in the list, so the count to hold is not zero.
        const int runsBefore = runs()->rowCount();
        enter(first, second);

        for (const QString& part : said) {
            QVERIFY2(message().contains(part), qPrintable(message()));
        }
        // A refusal empties the table, and with nothing left to copy COPY is disabled. The list of
        // runs keeps what it had and gains nothing.
        QCOMPARE(results()->rowCount(), 0);
        QVERIFY(!button(4)->isEnabled());
        QCOMPARE(runs()->rowCount(), runsBefore);
        QVERIFY(!HasMessageBox());
        // Compared as text, so "150 psig" has to stay as typed and not be cut to its number.
        QCOMPARE(box(0)->text(), first);
        QCOMPARE(box(1)->text(), second);
        if (!efficiency.isEmpty()) {
            QCOMPARE(box(3)->text(), efficiency);
        }
        // Said in dark red, legibly on the window's background.
        auto* line = control<QLabel>(QStringLiteral("Label1"));
        // Kept first, because the first of the two callbacks below empties the label and the
        // second has to put the message back.
        const QString text = line->text();
        const ui_support::DrawnText drawn = ui_support::GrabText(
            *line, [&] { line->setText(QString()); }, [&] { line->setText(text); });
        QVERIFY2(drawn.contrast >= 4.5, qPrintable(QString::number(drawn.contrast)));
        // Black and the greys fail this, as red equals green in them: for black it asks 0 > 0.
        QVERIFY(drawn.colour.red() > 2 * drawn.colour.green());
    }

    void copyPutsTheResultsForASpreadsheet_data() {
        // One locale with a decimal point and one with a comma, the case a spreadsheet would
        // misread if the copied numbers kept the point.
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("C") << QLocale::c();
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    }

    void copyPutsTheResultsForASpreadsheet() {
        QFETCH(QLocale, locale);
        // init opened the window before this, so it has to look the locale up when it reads and
        // copies, not when it is built.
        QLocale::setDefault(locale);
        // The locale's decimal mark is read too.
        calculateTurbine(locale.toString(85.0, 'f', 1));
        // The engine gets 0.85, so the check after it fails if the typed "85,0" was read as
        // anything else, such as 850.
        const if97::State inlet = if97::StateAtPressureTemperature(10.0, Kelvin(500));
        QCOMPARE(rowOf(QStringLiteral("ENTHALPY"), 4),
                 Shown(if97::IsentropicTo(inlet, 0.01, 0.85).exit.enthalpy));
        // Emptied, so that text left from an earlier copy cannot pass for this one.
        QApplication::clipboard()->clear();
        QTest::mouseClick(button(4), Qt::LeftButton);
        const QString copied = QApplication::clipboard()->text();
        QCOMPARE(copied, window->resultsText());

        // The text ends with a line end, and splitting it there gives an empty last piece.
        const QStringList lines = copied.split(u'\n');
        QCOMPARE(lines.size(), results()->rowCount() + 2); // a header, the rows, the last end
        QCOMPARE(lines.front(), QStringLiteral("QUANTITY\tUNIT\tSTATE\tIDEAL EXIT\tEXIT"));
        QCOMPARE(lines.back(), QString());
        // The entered state first, every value a bare number in the locale's form.
        QVERIFY(lines[1].startsWith(QStringLiteral("PRESSURE\tkPa\t")));
        QVERIFY(lines[2].startsWith(QStringLiteral("TEMPERATURE\tdegC\t")));
        for (int r = 0; r < results()->rowCount(); ++r) {
            // Table row r is on line r + 1, after the header.
            const QStringList cells = lines[r + 1].split(u'\t');
            QCOMPARE(cells.size(), 5);
            for (int c = 2; c < 5; ++c) {
                const QString shown = cell(results(), r, c);
                bool number = false;
                const double value = locale.toDouble(cells[c], &number);
                // Words and empty cells are copied as they are shown; the rest has to read back as
                // a number in the locale.
                if (shown.isEmpty() || cell(results(), r, 0) == QLatin1String("PHASE")) {
                    QCOMPARE(cells[c], shown);
                    continue;
                }
                QVERIFY2(number, qPrintable(cells[c]));
                // Exact equality is fair here: both sides are read from the same digits, and just
                // the decimal mark differs.
                QCOMPARE(value, shown.toDouble());
            }
        }
        // The pressure entered, with seven digits and no grouping. The German form is 10000,00 and
        // not 10.000,00.
        QCOMPARE(lines[1].section(u'\t', 2, 2), locale.decimalPoint() == QStringLiteral(",")
                                                    ? QStringLiteral("10000,00")
                                                    : QStringLiteral("10000.00"));

        // Ctrl+C copies the same with nothing selected, and a selection's cells alone.
        results()->setFocus();
        results()->clearSelection();
        QApplication::clipboard()->clear();
        QTest::keyClick(results(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), copied);
        // Making a cell current selects it too, so Ctrl+C now copies that one cell and a line end,
        // without header, caption or unit.
        results()->setCurrentCell(0, 2);
        QTest::keyClick(results(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), lines[1].section(u'\t', 2, 2) + u'\n');
    }

    void copyRunsPutsTheListNewestFirst() {
        // The temperature below is compared with the text from Shown, which has a decimal point.
        QLocale::setDefault(QLocale::c());
        calculateTurbine();
        choose("Combo5", QStringLiteral("NONE"));
        // The second run is a plain state, so it adds one line to the turbine's three.
        choose("Combo1", QStringLiteral("p, x"));
        type(0, QStringLiteral("101.325"));
        type(1, QStringLiteral("1"));
        // Enter on a choice calculates too.
        QTest::keyClick(control(QStringLiteral("Combo1")), Qt::Key_Return);
        QVERIFY2(runs()->rowCount() == 4, qPrintable(message()));

        QApplication::clipboard()->clear();
        QTest::mouseClick(button(5), Qt::LeftButton);
        const QStringList lines = QApplication::clipboard()->text().split(u'\n');
        // The header, the four lines and the empty piece after the last line end.
        QCOMPARE(lines.size(), 6);
        const QStringList header = lines[0].split(u'\t');
        // The quantities are columns in this list, so each title carries the unit that the results
        // table keeps in a column of its own.
        QCOMPARE(header.mid(0, 5), (QStringList{"RUN", "STATE", "INPUT", "T (degC)", "p (kPa)"}));
        QVERIFY(header.contains(QStringLiteral("h (kJ/kg)")));
        const auto cells = [&](int line) { return lines[line].split(u'\t').mid(0, 3); };
        // The newest run comes first, yet within the turbine's run the order stays STATE, IDEAL
        // EXIT, EXIT. Sorting the lines simply backwards would break that.
        QCOMPARE(cells(1), (QStringList{"2", "STATE", "p = 101.325 kPa, x = 1"}));
        QCOMPARE(cells(2), (QStringList{"1", "STATE", "p = 10000 kPa, T = 500 degC"}));
        QCOMPARE(cells(3), (QStringList{"1", "IDEAL EXIT", "p = 10 kPa, s of STATE"}));
        QCOMPARE(cells(4), (QStringList{"1", "EXIT", "p = 10 kPa, efficiency 85 %"}));
        // Numbers in the window's units: the boiling point at the standard atmosphere.
        QCOMPARE(lines[1].section(u'\t', 3, 3),
                 Shown(if97::StateAtPressureQuality(0.101325, 1).temperature - 273.15));

        // Ctrl+C in the list copies the same.
        runs()->clearSelection();
        // Taken before the clipboard is emptied, to compare the second copy with the first.
        const QString copied = QApplication::clipboard()->text();
        QApplication::clipboard()->clear();
        QTest::keyClick(runs(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), copied);
    }

    void resetEmptiesAllButTheChoices() {
        calculateTurbine();
        // Not the scale SI opens with, so a reset that put the choices back to their defaults
        // would be noticed.
        choose("Combo3", QStringLiteral("degF"));
        QTest::keyClick(window.data(), Qt::Key_R, Qt::AltModifier);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(box(i)->text(), QString());
        }
        // The efficiency goes back to 100 % and not to empty.
        QCOMPARE(box(3)->text(), QStringLiteral("100"));
        QCOMPARE(results()->rowCount(), 0);
        QCOMPARE(runs()->rowCount(), 0);
        QCOMPARE(message(), QString());
        QVERIFY(!button(4)->isEnabled() && !button(5)->isEnabled());
        QCOMPARE(control<QComboBox>("Combo3")->currentText(), QStringLiteral("degF"));
        QCOMPARE(control<QComboBox>("Combo5")->currentText(),
                 QStringLiteral("TURBINE OR PUMP (CONSTANT s)"));
        // The focus is in the first box again, ready for the next input.
        QCOMPARE(QApplication::focusWidget(), box(0));
    }

    void unitsRoundTripTheTypedValues() {
        choose("Combo2", QStringLiteral("SI"));
        choose("Combo1", QStringLiteral("p, T"));
        chooseProcess("VALVE (CONSTANT h)", QStringLiteral("101.325"), {});
        enter(QStringLiteral("10000"), QStringLiteral("500"));
        // Kept to compare at the end, when the units have gone to FPS and kgf/cm2 and come back.
        const QString shownInSi = window->resultsText();

        choose("Combo2", QStringLiteral("FPS"));
        // Converted values are written with up to ten significant digits and no trailing zeros:
        // 10000 kPa / 6.894757 is 1450.377377, while 500 deg C is just 932.
        QCOMPARE(box(0)->text(), QStringLiteral("1450.377377"));
        QCOMPARE(box(1)->text(), QStringLiteral("932"));
        QCOMPARE(box(2)->text(), QStringLiteral("14.69594878"));
        QCOMPARE(cell(results(), 0, 1), QStringLiteral("psia"));
        QCOMPARE(title(runs(), 3), QStringLiteral("T (degF)"));
        // Changes the pressure unit alone and leaves the rest of FPS: 10 MPa / 0.0980665 is
        // 101.9716213.
        choose("Combo4", QStringLiteral("kgf/cm2"));
        QCOMPARE(box(0)->text(), QStringLiteral("101.9716213"));
        choose("Combo2", QStringLiteral("SI"));
        // Two conversions later the typed values are back without stray digits, and choosing SI
        // has also turned kgf/cm2 into kPa again.
        QCOMPARE(box(0)->text(), QStringLiteral("10000"));
        QCOMPARE(box(1)->text(), QStringLiteral("500"));
        QCOMPARE(box(2)->text(), QStringLiteral("101.325"));
        QCOMPARE(window->resultsText(), shownInSi);

        // A value typed over a converted one is read as typed.
        type(1, QStringLiteral("450"));
        // 450 + 273.15. If the window converted the 500 it remembered, 773.15 would appear.
        choose("Combo3", QStringLiteral("degK"));
        QCOMPARE(box(1)->text(), QStringLiteral("723.15"));
        // A change of kind keeps the value of a quantity the new kind has.
        choose("Combo1", QStringLiteral("p, h"));
        QCOMPARE(box(0)->text(), QStringLiteral("10000"));
        // The pressure is kept, but a temperature is no enthalpy, so the second box is emptied.
        QCOMPARE(box(1)->text(), QString());
        QCOMPARE(control<QLabel>("Label3_1")->text().remove(u'&'), QStringLiteral("ENTHALPY"));
        QCOMPARE(control<QLabel>("Label4_1")->text(), QStringLiteral("kJ/kg"));
    }

    void unitsAreKeptAcrossStarts_data() {
        QTest::addColumn<UnitSystem>("mainSystem");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("FPS") << UnitSystem::FPS << QStringList{"FPS", "degF", "psia"};
        QTest::newRow("MKS") << UnitSystem::MKS << QStringList{"MKS", "degC", "kgf/cm2"};
    }

    void unitsAreKeptAcrossStarts() {
        QFETCH(UnitSystem, mainSystem);
        QFETCH(QStringList, opened);
        const auto choices = [this] {
            QStringList texts;
            for (const char* name : {"Combo2", "Combo3", "Combo4"}) {
                texts << control<QComboBox>(QLatin1String(name))->currentText();
            }
            return texts;
        };
        // The first time on the main window's system, with its scale and pressure unit.
        QVERIFY(open(mainSystem));
        // For MKS, init has already opened and dropped a window on FPS. A window whose units
        // nobody touched must therefore not leave them behind as the kept ones.
        QCOMPARE(choices(), opened);
        QCOMPARE(control<QLabel>("Label4_0")->text(), opened[2]);
        // The system goes first, because choosing it resets the scale and the pressure unit that
        // are chosen next.
        choose("Combo2", QStringLiteral("SI"));
        choose("Combo3", QStringLiteral("degK"));
        choose("Combo4", QStringLiteral("barg"));
        // Afterwards on the window's own, whatever the main window's.
        QVERIFY(open(UnitSystem::FPS));
        // All three differ from what a new FPS window shows, so each of them must have come from
        // the settings.
        QCOMPARE(choices(), (QStringList{"SI", "degK", "barg"}));
        QCOMPARE(control<QLabel>("Label4_1")->text(), QStringLiteral("degK"));
    }

    void screenReadersNameEveryBoxByItsCaption() {
        auto* kinds = control<QComboBox>(QStringLiteral("Combo1"));
        QStringList keys;
        const auto collectKeys = [&] {
            QStringList texts;
            for (const QLabel* label : window->findChildren<QLabel*>()) {
                // Labels hidden in the window are left out, as their keys do nothing while they
                // are hidden.
                if (label->buddy() && label->isVisibleTo(window)) {
                    texts << label->text();
                }
            }
            for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
                texts << button->text();
            }
            for (const QString& text : texts) {
                const qsizetype at = text.indexOf(u'&');
                if (at >= 0 && at + 1 < text.size()) {
                    // "&PRESSURE" gives "P in &PRESSURE". The text stays with the letter so that
                    // one caption met again can be told from two captions that share a key.
                    keys << text.mid(at + 1, 1).toUpper() + QStringLiteral(" in ") + text;
                }
            }
        };
        // Changing the kind changes the captions of the input boxes, so names and keys are
        // gathered anew for each.
        for (int k = 0; k < kinds->count(); ++k) {
            choose("Combo1", kinds->itemText(k));
            for (int i = 0; i < 4; ++i) {
                const auto* caption = control<QLabel>(QStringLiteral("Label3_%1").arg(i));
                const auto* unit = control<QLabel>(QStringLiteral("Label4_%1").arg(i));
                QCOMPARE(caption->buddy(), box(i));
                // The spoken name has to follow the caption as the kind changes, without its &
                // mark; the unit is given as the description.
                QCOMPARE(ui_support::Spoken(box(i)), caption->text().remove(u'&'));
                QCOMPARE(ui_support::Spoken(box(i), QAccessible::Description), unit->text());
            }
            collectKeys();
        }
        // A choice is named by its caption as the label that names it: on Linux its name is
        // what it shows.
        for (int i = 1; i <= 5; ++i) {
            auto* choice = control<QComboBox>(QStringLiteral("Combo%1").arg(i));
            auto* caption = control<QLabel>(QStringLiteral("Label5_%1").arg(i));
            QCOMPARE(caption->buddy(), choice);
            QCOMPARE(choice->accessibleName(), caption->text().remove(u'&'));
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(choice);
            QStringList labels;
            // Each relation pairs an interface with its role, and those with the Label role are
            // what a screen reader announces for the choice.
            for (const auto& [other, relation] : face->relations(QAccessible::Label)) {
                labels << other->text(QAccessible::Name);
            }
            QVERIFY2(labels.contains(caption->text().remove(u'&')), qPrintable(labels.join(u',')));
        }
        // No two controls share an access key, whatever the kind shown.
        keys.removeDuplicates();
        // One caption met under several kinds has been reduced to one entry, so a letter that
        // still occurs twice belongs to two different texts. That counts as a clash even when the
        // two belong to different kinds.
        QStringList letters;
        for (const QString& key : keys) {
            letters << key.left(1);
        }
        for (const QString& key : keys) {
            QVERIFY2(letters.count(key.left(1)) == 1, qPrintable(keys.join(u'\n')));
        }
        // An access key takes the focus to its box.
        choose("Combo1", QStringLiteral("p, T"));
        QTest::keyClick(window.data(), Qt::Key_T, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), box(1));
    }

    void tabGoesThroughTheInputsAsLaidOut() {
        calculateTurbine(); // every box and command enabled
        // Combo1 is missing because the walk starts there. A control added to the window has to be
        // put in this list at its place.
        const QStringList expected{"Text1_0",  "Text1_1",  "Combo2",  "Combo3",   "Combo4",
                                   "Combo5",   "Text1_2",  "Text1_3", "Command1", "Command2",
                                   "Command4", "Command5", "Command3"};
        control(QStringLiteral("Combo1"))->setFocus();
        QStringList visited;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            // Sent to whatever has the focus by then, so each step goes on from where the last one
            // really landed.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    void disabledProcessBoxesReadGreyed() {
        // A valve needs an exit pressure and no efficiency, so one box is enabled and the other is
        // not.
        choose("Combo5", QStringLiteral("VALVE (CONSTANT h)"));
        QVERIFY(box(2)->isEnabled());
        QVERIFY(!box(3)->isEnabled());
        auto* caption = control<QLabel>(QStringLiteral("Label3_3"));
        QVERIFY(!caption->isEnabled());
        const QString captionText = caption->text();
        // Judged against the ground behind the text and the black of enabled text. The caption
        // lies on the window's background, the box below on white.
        const QString fault = ui_support::GreyedTextFault(
            ui_support::GrabText(
                *caption, [&] { caption->setText(QString()); },
                [&] { caption->setText(captionText); }),
            window->palette().color(QPalette::Window), QColor(Qt::black));
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("caption: ") + fault));
        const QString boxFault =
            ui_support::GreyedTextFault(ui_support::GrabText(
                                            *box(3), [&] { box(3)->setText(QString()); },
                                            [&] { box(3)->setText(QStringLiteral("100")); }),
                                        QColor(Qt::white), QColor(Qt::black));
        QVERIFY2(boxFault.isEmpty(), qPrintable(QStringLiteral("box: ") + boxFault));
        choose("Combo5", QStringLiteral("NONE"));
        QVERIFY(!box(2)->isEnabled());
    }

    void exitAndEscCloseTheWindow_data() {
        QTest::addColumn<bool>("byEsc");
        QTest::newRow("EXIT") << false;
        QTest::newRow("Esc") << true;
    }

    void exitAndEscCloseTheWindow() {
        QFETCH(bool, byEsc);
        // Text typed and not calculated must not hold the window back.
        type(0, QStringLiteral("100"));
        if (byEsc) {
            QTest::keyClick(box(0), Qt::Key_Escape);
        } else {
            QTest::mouseClick(button(3), Qt::LeftButton);
        }
        QTRY_VERIFY(window.isNull()); // closed, and deleted on close
    }

    void fitsItsScreenWithTheChartBesideTheInputs() {
        calculateTurbine();
        // The part of the screen left free by task bars and docks; the frame with its title bar
        // has to fit in it, not just the contents.
        const QRect room = window->screen()->availableGeometry();
        QTRY_VERIFY2(room.contains(window->frameGeometry()),
                     qPrintable(QStringLiteral("the window %1x%2 on a screen of %3x%4")
                                    .arg(window->frameGeometry().width())
                                    .arg(window->frameGeometry().height())
                                    .arg(room.width())
                                    .arg(room.height())));
        QVERIFY(window->width() >= window->minimumSizeHint().width());
        QVERIFY(window->height() >= window->minimumSizeHint().height());
        QStringList names{"Combo1",   "Combo2",   "Combo3",   "Combo4",   "Combo5",
                          "Command1", "Command2", "Command3", "Command4", "Command5",
                          "Label1",   "Grid1",    "Chart1"};
        for (int i = 0; i < 4; ++i) {
            names << QStringLiteral("Text1_%1").arg(i) << QStringLiteral("Label3_%1").arg(i)
                  << QStringLiteral("Label4_%1").arg(i);
        }
        int inputsRight = 0;
        for (const QString& name : names) {
            QWidget* w = control(name);
            QVERIFY2(w && w->isVisible(), qPrintable(name));
            // In the window's coordinates, whatever the widget's parent is, so that places can be
            // compared with one another.
            const QRect place(w->mapTo(window.data(), QPoint()), w->size());
            QVERIFY2(window->rect().contains(place), qPrintable(name));
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                qobject_cast<QPushButton*>(w)) {
                // A layout short of room can squeeze controls below the height their text needs
                // and still keep them inside the window.
                QVERIFY2(w->height() >= w->minimumSizeHint().height(), qPrintable(name));
                // Ends as the right edge of the widest-reaching box, choice or button, which the
                // chart has to clear.
                inputsRight = std::max(inputsRight, place.right());
            }
        }
        // The chart beside the inputs, level with them.
        QWidget* chart = control(QStringLiteral("Chart1"));
        const QRect chartPlace(chart->mapTo(window.data(), QPoint()), chart->size());
        QVERIFY(chartPlace.left() > inputsRight);
        QVERIFY(chartPlace.top() < box(0)->mapTo(window.data(), QPoint()).y());
        // What the results table cannot show it scrolls to.
        QTableWidget* table = results();
        // The bottom right cell, the farthest from where the table opens, so reaching it takes
        // scrolling both ways where both are needed.
        QTableWidgetItem* last = table->item(table->rowCount() - 1, table->columnCount() - 1);
        // (once the table has laid its rows out and set its scroll bars' range)
        QTRY_VERIFY((table->scrollToItem(last),
                     table->viewport()->rect().contains(table->visualItemRect(last))));

        // A larger window gives the chart and the tables the room.
        // (the tables' column first, where it was short of its width)
        QWidget* tabs = control(QStringLiteral("Tab1"));
        const QSize chartBefore = chart->size();
        const int tableBefore = table->height();
        const int tabsBefore = tabs->width();
        window->resize(window->width() + 120, window->height() + 80);
        // The added 120 pixels have to reappear in the chart and the tables' column together. How
        // they are divided is left open, so the sum is compared.
        QTRY_COMPARE(chart->width() + tabs->width(), chartBefore.width() + tabsBefore + 120);
        QVERIFY(chart->height() > chartBefore.height());
        QVERIFY(table->height() > tableBefore);
    }

    void chartCanBeHidden() {
        // For the benchmark that times CALCULATE without the chart.
        window->setChartShown(false);
        // Hiding it must not stop a calculation: calculateTurbine checks for its five columns with
        // the chart away.
        QVERIFY(!control(QStringLiteral("Chart1"))->isVisible());
        calculateTurbine();
        window->setChartShown(true);
        QVERIFY(control(QStringLiteral("Chart1"))->isVisible());
    }
};

// The .moc file included after this holds the meta-object code of StateWindowTest. It is needed
// because a class with Q_OBJECT is declared in a source file here, and through it QTest finds the
// slots to run.
int main(int argc, char* argv[]) { return ui_support::Run<StateWindowTest>(argc, argv); }

#include "state_window_test.moc"
