// The reference window, driven from the main window as a user drives it: its values against
// the engine's IAPWS-IF97 at the state the correlations used, converted here from the units'
// definitions; how it follows the main window; what COPY and Ctrl+C put on the clipboard
// for a spreadsheet, in the desktop's locale; and how it reads, on screen and to a screen
// reader.
#include "engine/if97.hpp"
#include "engine/saturation.hpp"
#include "ui/auxiliary/reference_rows.hpp"
#include "ui/auxiliary/reference_window.hpp"
#include "ui/common/shown_results.hpp"
#include "ui/main/main_window.hpp"
#include "ui_support.hpp"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <cmath>
#include <functional>
#include <vector>

namespace if97 = steam::if97;

namespace {

const QString kNoResult = QStringLiteral("NO RESULT: PRESS CALCULATE IN THE MAIN WINDOW");
const QString kHeader = QStringLiteral("QUANTITY\tUNIT\tSATSTEAM\tIAPWS-IF97\tDEVIATION %");
// The copy's columns of numbers: SATSTEAM, IAPWS-IF97, the deviation in per cent and in degrees.
constexpr int kFirstNumberColumn = 2;

// The default locale, set for a case and put back after it, however the case ends.
class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(before); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    QLocale before; // made before the constructor's body sets the new one
};

// `text` with each number cell's period as `mark`, as a spreadsheet in a locale reads it.
QString WithDecimalMark(const QString& text, QChar mark) {
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        QStringList cells = line.split(u'\t');
        for (qsizetype c = kFirstNumberColumn; c < cells.size(); ++c) {
            cells[c].replace(u'.', mark);
        }
        line = cells.join(u'\t');
    }
    return lines.join(u'\n');
}

// The units of the main window's systems from their definitions, each in IF97's own unit.
constexpr double kFoot = 0.3048;                                 // m
constexpr double kPound = 0.45359237;                            // kg
constexpr double kPoundForce = kPound * 9.80665;                 // N
constexpr double kBtuPerPound = 2.326;                           // kJ/kg, the IT BTU per pound
constexpr double kKcal = 4.1868;                                 // kJ, IT
constexpr double kPsia = kPoundForce / (0.0254 * 0.0254) * 1e-6; // MPa
constexpr double kKgfPerCm2 = 9.80665e4 * 1e-6;                  // MPa
constexpr double kBtuPerPoundDegF = kBtuPerPound * 1.8;          // kJ/(kg K)

using Field = std::function<double(const if97::SaturatedState&)>;

Field Liquid(double if97::Phase::*field) {
    return [field](const if97::SaturatedState& s) { return s.liquid.*field; };
}
Field Vapour(double if97::Phase::*field) {
    return [field](const if97::SaturatedState& s) { return s.vapour.*field; };
}
Field Line(double if97::SaturatedState::*field) {
    return [field](const if97::SaturatedState& s) { return s.*field; };
}

// A row after the computed one: where IF97 keeps it, and one of the window's units in IF97's
// unit, in FPS and in MKS.
struct Expected {
    Field field;
    double fps;
    double mks;
    bool fromCorrelations; // the main window shows it too
};

std::vector<Expected> PropertyRows() {
    using P = if97::Phase;
    const double volume = kFoot * kFoot * kFoot / kPound; // m3/kg per ft3/lb
    const double viscosity = kPound / (3600 * kFoot);     // Pa s per lb/(h ft)
    const double conductivity = kBtuPerPound * 1e3 * kPound / (3600 * kFoot / 1.8); // W/(m K)
    return {
        {Liquid(&P::specificVolume), volume, 1, true},
        {Liquid(&P::density), 1 / volume, 1, true},
        {Vapour(&P::specificVolume), volume, 1, true},
        {Vapour(&P::density), 1 / volume, 1, true},
        {Liquid(&P::enthalpy), kBtuPerPound, kKcal, true},
        {Vapour(&P::enthalpy), kBtuPerPound, kKcal, true},
        {Line(&if97::SaturatedState::enthalpyOfVaporization), kBtuPerPound, kKcal, true},
        {Liquid(&P::isobaricHeatCapacity), kBtuPerPoundDegF, kKcal, true},
        {Vapour(&P::isobaricHeatCapacity), kBtuPerPoundDegF, kKcal, true},
        {Liquid(&P::viscosity), viscosity, 1.0 / 3600, true},
        {Vapour(&P::viscosity), viscosity, 1.0 / 3600, true},
        {Liquid(&P::thermalConductivity), conductivity, kKcal * 1e3 / 3600, true},
        {Vapour(&P::thermalConductivity), conductivity, kKcal * 1e3 / 3600, true},
        {Liquid(&P::prandtlNumber), 1, 1, true},
        {Vapour(&P::prandtlNumber), 1, 1, true},
        {Liquid(&P::entropy), kBtuPerPoundDegF, kKcal, false},
        {Vapour(&P::entropy), kBtuPerPoundDegF, kKcal, false},
        {Liquid(&P::internalEnergy), kBtuPerPound, kKcal, false},
        {Vapour(&P::internalEnergy), kBtuPerPound, kKcal, false},
        {Liquid(&P::isochoricHeatCapacity), kBtuPerPoundDegF, kKcal, false},
        {Vapour(&P::isochoricHeatCapacity), kBtuPerPoundDegF, kKcal, false},
        {Liquid(&P::speedOfSound), kFoot, 1, false},
        {Vapour(&P::speedOfSound), kFoot, 1, false},
        {Line(&if97::SaturatedState::surfaceTension), kPoundForce / kFoot, 9.80665, false},
    };
}

// The significant digits of a number's text: those of its mantissa from the first that is
// not 0.
qsizetype SignificantDigits(const QString& text) {
    QString mantissa = text.section(u'E', 0, 0).remove(u'-').remove(u'.');
    while (mantissa.startsWith(u'0')) {
        mantissa.remove(0, 1);
    }
    return mantissa.size();
}

// Whether `text` is `expected` to exactly nine significant digits, in the main window's form.
bool NineDigits(const QString& text, double expected) {
    bool read = false;
    const double value = text.toDouble(&read);
    static const QRegularExpression form(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?(E[-+][0-9]+)?$"));
    return read && form.match(text).hasMatch() && SignificantDigits(text) == 9 &&
           std::abs(value - expected) <= 5.000001e-9 * std::abs(expected);
}

// Whether `text` is the deviation of `shown` from `standard` to three significant digits:
// per cent of it, or a difference in degrees followed by `unit`.
bool IsDeviation(const QString& text, double shown, double standard, const QString& unit = {}) {
    QString number = text;
    if (!unit.isEmpty()) {
        if (!number.endsWith(u' ' + unit)) {
            return false;
        }
        number.chop(unit.size() + 1);
    }
    const double expected = unit.isEmpty() ? 100 * (shown - standard) / standard : shown - standard;
    bool read = false;
    const double value = number.toDouble(&read);
    return read && SignificantDigits(number) == 3 &&
           std::abs(value - expected) <= 0.005 * std::abs(expected) + 1e-12;
}

// The name of the first of `cells`. Qt makes header cells new for each question and keeps
// no hold on them: registered, they are its cache's to delete.
QString FirstName(const QList<QAccessibleInterface*>& cells) {
    const QString name = cells.isEmpty() ? QString() : cells.front()->text(QAccessible::Name);
    for (QAccessibleInterface* cell : cells) {
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(cell));
    }
    return name;
}

struct State {
    if97::SaturatedState standard;
    bool fromTemperature;
    bool fps;
    float psia; // the correlations' saturation pressure
};

} // namespace

class ReferenceWindowTest : public ui_support::MainWindowFixture {
    Q_OBJECT

private:
    QLineEdit* box(int i) const {
        return window->findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(i));
    }
    static QWidget* reference() { return ui_support::Form(QStringLiteral("FRMREFERENCE")); }
    static QTableWidget* grid() { return reference()->findChild<QTableWidget*>("Grid1"); }
    static QLabel* stateLine() { return reference()->findChild<QLabel*>("Label1"); }
    static QPushButton* copyButton() { return reference()->findChild<QPushButton*>("Command1"); }
    static QString cell(int row, int column) {
        const QTableWidgetItem* item = grid()->item(row, column);
        return item ? item->text() : QStringLiteral("<no item>");
    }
    static QStringList rowCells(int row) {
        QStringList cells;
        for (int c = 0; c < grid()->columnCount(); ++c) {
            cells << cell(row, c);
        }
        return cells;
    }

    // Opens the reference window from the menu bar, as a user clicks it.
    bool openReference() {
        ui_support::ChooseMenuBarCommand(*window, "MNUIAPWS");
        return reference() && QTest::qWaitForWindowActive(reference());
    }
    void calculate(int entry, const QString& text) {
        box(entry)->clear();
        QTest::mouseClick(box(entry), Qt::LeftButton);
        QTest::keyClicks(box(entry), text);
        QTest::keyClick(box(entry), Qt::Key_Return);
    }
    void chooseMks() { QTest::keyClick(window.data(), Qt::Key_M, Qt::ControlModifier); }
    bool showsNoResult() const {
        for (int r = 0; r < grid()->rowCount(); ++r) {
            for (int c = 1; c < grid()->columnCount(); ++c) {
                if (!cell(r, c).isEmpty()) {
                    return false;
                }
            }
        }
        return stateLine()->text() == kNoResult && !copyButton()->isEnabled();
    }

    // Every row of the table against the standard at `state` and the main window's boxes.
    void checkRows(const State& state) {
        QCOMPARE(grid()->rowCount(), 25);
        QCOMPARE(grid()->columnCount(), 5);
        for (int c = 0; c < 5; ++c) {
            QCOMPARE(grid()->horizontalHeaderItem(c)->text(), kHeader.section(u'\t', c, c));
        }

        // The computed one of the pair, in the main window's unit and with its caption.
        const int computedBox = state.fromTemperature ? 1 : 0;
        QCOMPARE(cell(0, 0), state.fromTemperature ? QStringLiteral("PRESSURE")
                                                   : QStringLiteral("TEMPERATURE"));
        QCOMPARE(cell(0, 2), box(computedBox)->text());
        const QString unit = state.fromTemperature
                                 ? window->findChild<QLabel*>(QStringLiteral("LBLPR"))->text()
                                 : (state.fps ? QStringLiteral("deg F") : QStringLiteral("deg C"));
        QCOMPARE(cell(0, 1), unit);
        const double shown = box(computedBox)->text().toDouble();
        if (state.fromTemperature) {
            const double pressure = state.standard.pressure / (state.fps ? kPsia : kKgfPerCm2);
            QVERIFY2(NineDigits(cell(0, 3), pressure), qPrintable(cell(0, 3)));
            // Pressures are compared in one unit, whatever the correlations' MKS unit.
            QVERIFY2(IsDeviation(cell(0, 4), state.psia * kPsia, state.standard.pressure),
                     qPrintable(cell(0, 4)));
        } else {
            const double celsius = state.standard.temperature - 273.15;
            const double temperature = state.fps ? celsius * 1.8 + 32 : celsius;
            QVERIFY2(NineDigits(cell(0, 3), temperature), qPrintable(cell(0, 3)));
            QVERIFY2(IsDeviation(cell(0, 4), shown, temperature, unit), qPrintable(cell(0, 4)));
        }

        // The properties: the fifteen the main window shows, then the standard's own.
        const std::vector<Expected> rows = PropertyRows();
        for (int r = 1; r < 25; ++r) {
            const Expected& expected = rows[static_cast<std::size_t>(r - 1)];
            const double value =
                expected.field(state.standard) / (state.fps ? expected.fps : expected.mks);
            const QStringList cells = rowCells(r);
            const QString where = QStringLiteral("row %1: %2").arg(r).arg(cells.join(u'|'));
            QVERIFY2(NineDigits(cells[3], value), qPrintable(where));
            if (expected.fromCorrelations) {
                QLineEdit* result = box(r + 1);
                QCOMPARE(cells[0], result->accessibleName().simplified());
                QCOMPARE(cells[2], result->text());
                QVERIFY2(IsDeviation(cells[4], result->text().toDouble(), value),
                         qPrintable(where));
            } else {
                QVERIFY2(cells[2].isEmpty() && cells[4].isEmpty() && !cells[0].isEmpty() &&
                             !cells[1].isEmpty(),
                         qPrintable(where));
            }
        }
        QVERIFY(copyButton()->isEnabled());
    }

private slots:
    void opensOnceByMenuAndAltIAndHidesByEscAndCloseBox() {
        QVERIFY(openReference());
        QWidget* opened = reference();
        QCOMPARE(opened->windowTitle(), QStringLiteral("IAPWS-IF97 REFERENCE"));
        QVERIFY(showsNoResult());

        activateMain();
        QTest::keyClick(window.data(), Qt::Key_I, Qt::AltModifier);
        QVERIFY(QTest::qWaitForWindowActive(opened));
        QCOMPARE(ui_support::Forms(QStringLiteral("FRMREFERENCE")).size(), 1);

        QTest::keyClick(grid(), Qt::Key_Escape);
        QVERIFY(!opened->isVisible());
        QVERIFY(openReference());
        QCOMPARE(reference(), opened); // hidden, not unloaded
        opened->close();
        QVERIFY(!opened->isVisible());
        QVERIFY(openReference());
        QCOMPARE(reference(), opened);
    }

    void showsTheStandardBesideEveryResult_data() {
        QTest::addColumn<bool>("mks");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stateLine");
        QTest::newRow("212 deg F in FPS")
            << false << 0 << "212"
            << "TEMPERATURE ENTERED: 212 deg F. IAPWS-IF97 AT 373.15 K.";
        QTest::newRow("100 deg C in MKS")
            << true << 0 << "100"
            << "TEMPERATURE ENTERED: 100 deg C. IAPWS-IF97 AT 373.15 K.";
        QTest::newRow("14.7 psia in FPS")
            << false << 1 << "14.7"
            << "PRESSURE ENTERED: 14.7 psia. IAPWS-IF97 AT 0.101352931 MPa.";
        QTest::newRow("10 in MKS, 147 psia")
            << true << 1 << "10"
            << "PRESSURE ENTERED: 10 Kgf / SQ.Cm abs (147 psia). IAPWS-IF97 AT 1.01352932 MPa.";
    }

    void showsTheStandardBesideEveryResult() {
        QFETCH(bool, mks);
        QFETCH(int, entry);
        QFETCH(QString, text);
        QFETCH(QString, stateLine);
        if (mks) {
            chooseMks();
        }
        calculate(entry, text);
        QVERIFY(openReference());
        QCOMPARE(this->stateLine()->text(), stateLine);
        // The state the correlations used: their deg F or psia single, converted exactly.
        const double value = text.toDouble();
        const float tempF =
            steam::ToDegF(value, mks ? steam::TempScale::DegC : steam::TempScale::DegF);
        const float psia =
            mks ? steam::MksToPsia(static_cast<float>(value)) : static_cast<float>(value);
        const State state =
            entry == 0 ? State{if97::SaturatedAtTemperature(
                                   (static_cast<double>(tempF) - 32.0) / 1.8 + 273.15),
                               true, !mks, steam::SatPressure(tempF)}
                       : State{if97::SaturatedAtPressure(static_cast<double>(psia) * kPsia), false,
                               !mks, psia};
        checkRows(state);
    }

    // The deviation of a pressure compares the same two pressures in either system; the
    // properties' compare the values shown, in the units shown.
    void pressureDeviationIsTheSameInBothSystems() {
        calculate(0, QStringLiteral("212"));
        QVERIFY(openReference());
        const double fps = cell(0, 4).toDouble();
        QCOMPARE(cell(0, 4), QStringLiteral("-0.580"));

        activateMain();
        chooseMks();
        auto* scale = window->findChild<QComboBox*>(QStringLiteral("Combo1"));
        for (const QString& text : {QStringLiteral("deg F"), QStringLiteral("deg C")}) {
            scale->lineEdit()->selectAll();
            QTest::keyClicks(scale, text);
            calculate(0, text == QLatin1String("deg F") ? QStringLiteral("212")
                                                        : QStringLiteral("100"));
            QCOMPARE(cell(0, 1), QStringLiteral("Kgf / SQ.Cm abs"));
            QVERIFY2(std::abs(cell(0, 4).toDouble() - fps) <= 0.001,
                     qPrintable(text + u' ' + cell(0, 4)));
            QCOMPARE(rowCells(1).mid(1),
                     (QStringList{"Cu.M / Kg", box(2)->text(), "0.00104345546", "0.885"}));
        }
    }

    // The main window can show results with the computed box emptied (the change rules run
    // nested in CALCULATE's writes): that row then has no satsteam value, and no deviation.
    void noDeviationBesideAnEmptyBox() {
        for (const steam::Entry::Kind entered :
             {steam::Entry::Kind::Temperature, steam::Entry::Kind::Pressure}) {
            satsteam::ShownResults results{};
            results.entered = entered;
            results.value = 212.0;
            results.scale = steam::TempScale::DegF;
            results.system = steam::UnitSystem::MKS;
            results.tempF = 212.0f;
            results.psia = steam::SatPressure(212.0f);
            const bool fromTemperature = entered == steam::Entry::Kind::Temperature;
            results.computed = {
                fromTemperature ? QStringLiteral("PRESSURE") : QStringLiteral("TEMPERATURE"),
                QString(),
                fromTemperature ? QStringLiteral("Kgf / SQ.Cm abs") : QStringLiteral("deg C")};
            const satsteam::reference::Reference shown = satsteam::reference::ReferenceOf(results);
            const satsteam::reference::Row& first = shown.rows.front();
            QVERIFY(!first.standard.isEmpty());
            QCOMPARE(first.deviation, QString());
        }
    }

    void boilingPointDeviationIsInTheScalesDegrees() {
        calculate(1, QStringLiteral("14.7"));
        QVERIFY(openReference());
        const double standard = (if97::SaturationTemperature(14.7f * kPsia) - 273.15) * 1.8 + 32;
        QVERIFY(
            IsDeviation(cell(0, 4), box(0)->text().toDouble(), standard, QStringLiteral("deg F")));
    }

    // Below COPY the window keeps the margin it keeps at its sides; and a window that shows
    // all of its table keeps its size, so that a window manager draws no resize handle along
    // its foot either (screen_fit_test sees that one).
    void noStripAtTheFoot() {
        calculate(0, QStringLiteral("212"));
        QVERIFY(openReference());
        QWidget* shown = reference();
        const QRect copy(copyButton()->mapTo(shown, QPoint()), copyButton()->size());
        const QRect table(grid()->mapTo(shown, QPoint()), grid()->size());
        const int below = shown->height() - 1 - copy.bottom();
        QCOMPARE(below, shown->width() - 1 - copy.right());
        QCOMPARE(below, table.left());
        const bool wholeTable = !grid()->verticalScrollBar()->isVisible();
        QCOMPARE(shown->minimumSize() == shown->maximumSize(), wholeTable);
        QCOMPARE(bool(shown->windowFlags() & Qt::WindowMaximizeButtonHint), !wholeTable);
    }

    void followsTheMainWindow_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("RESET") << "RESET";
        QTest::newRow("FPS") << "FPS";
        QTest::newRow("MKS") << "MKS";
        QTest::newRow("shortening the temperature") << "shorten";
        QTest::newRow("a refused entry") << "refused";
    }

    void followsTheMainWindow() {
        QFETCH(QString, how);
        QVERIFY(openReference());
        QVERIFY(showsNoResult());
        activateMain();
        calculate(0, QStringLiteral("212"));
        QCOMPARE(cell(0, 2), box(1)->text());
        const QString at212 = cell(0, 3);

        // A new CALCULATE refills it at once, without going through no result.
        QTest::keyClick(box(0), Qt::Key_End);
        QTest::keyClicks(box(0), QStringLiteral(".5"));
        QCOMPARE(cell(0, 2), QStringLiteral("14.62406")); // not emptied by the longer entry
        QTest::keyClick(box(0), Qt::Key_Return);
        QCOMPARE(cell(0, 2), box(1)->text());
        QVERIFY(cell(0, 3) != at212);

        if (how == QLatin1String("RESET")) {
            QTest::mouseClick(window->findChild<QPushButton*>("Command2"), Qt::LeftButton);
        } else if (how == QLatin1String("FPS")) {
            QTest::keyClick(window.data(), Qt::Key_F, Qt::ControlModifier);
        } else if (how == QLatin1String("MKS")) {
            chooseMks();
        } else if (how == QLatin1String("shorten")) {
            QTest::keyClick(box(0), Qt::Key_Backspace);
        } else {
            // 9212.5: no shorter, but out of range.
            QTest::keyClick(box(0), Qt::Key_Home);
            QTest::keyClicks(box(0), QStringLiteral("9"));
            const auto seen = messageBoxes.expect([&] { QTest::keyClick(box(0), Qt::Key_Return); });
            QVERIFY(seen && seen->title == QLatin1String("TEMP LIMITATION NOTICE"));
        }
        QVERIFY2(showsNoResult(), qPrintable(stateLine()->text() + u' ' + rowCells(0).join(u'|')));
        for (int r = 1; r < grid()->rowCount(); ++r) {
            QVERIFY(!cell(r, 0).isEmpty()); // the quantities stay
        }
    }

    void copyPutsTheTableOnTheClipboard_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("COPY clicked") << "click";
        QTest::newRow("Alt+O") << "alt";
        QTest::newRow("Ctrl+C in the table") << "ctrl-table";
        QTest::newRow("Ctrl+C on COPY") << "ctrl-button";
    }

    void copyPutsTheTableOnTheClipboard() {
        QFETCH(QString, how);
        const DefaultLocale c(QLocale::c());
        calculate(0, QStringLiteral("212"));
        QVERIFY(openReference());
        QApplication::clipboard()->setText(QStringLiteral("before"));
        if (how == QLatin1String("click")) {
            QTest::mouseClick(copyButton(), Qt::LeftButton);
        } else if (how == QLatin1String("alt")) {
            QTest::keyClick(grid(), Qt::Key_O, Qt::AltModifier);
        } else if (how == QLatin1String("ctrl-table")) {
            grid()->setFocus();
            QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
        } else {
            copyButton()->setFocus();
            QTest::keyClick(copyButton(), Qt::Key_C, Qt::ControlModifier);
        }
        const QString text = QApplication::clipboard()->text();
        QCOMPARE(text, qobject_cast<satsteam::FRMREFERENCE*>(reference())->tableText());
        const QStringList lines = text.split(u'\n');
        // The header, the entered state, 25 rows and the end of the last line.
        QCOMPARE(lines.size(), 28);
        QCOMPARE(lines.front(), kHeader + QStringLiteral("\tDEVIATION deg F"));
        QVERIFY(lines.back().isEmpty());
        // No boiling point among the rows: every deviation is a per cent.
        for (int r = 0; r < 25; ++r) {
            QCOMPARE(lines[r + 2], rowCells(r).join(u'\t') + u'\t');
        }
        QCOMPARE(lines[2].section(u'\t', 0, 2), QStringLiteral("PRESSURE\tpsia\t14.62406"));
    }

    void copyStartsWithTheEnteredStateAndHasBareNumbers_data() {
        QTest::addColumn<bool>("mks");
        QTest::addColumn<QString>("scale"); // typed into the main window's scale, if any
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("entered"); // the copy's line after the header
        QTest::newRow("212 deg F in FPS") << false << "" << 0 << "212"
                                          << "TEMPERATURE ENTERED\tdeg F\t212\t212.000000\t\t";
        QTest::newRow("100 deg C in MKS") << true << "" << 0 << "100"
                                          << "TEMPERATURE ENTERED\tdeg C\t100\t100.000000\t\t";
        // The window reads deg K as deg C + 273: not the standard's kelvin.
        QTest::newRow("373 deg K in FPS") << false << "deg K" << 0 << "373"
                                          << "TEMPERATURE ENTERED\tdeg K\t373\t\t\t";
        // The standard's input is the correlations' psia single.
        QTest::newRow("14.7 psia in FPS") << false << "" << 1 << "14.7"
                                          << "PRESSURE ENTERED\tpsia\t14.7\t14.6999998\t\t";
        // The correlations' MKS pressure, psia / 14.7, is not the standard's kgf/cm2.
        QTest::newRow("10 in MKS") << true << "" << 1 << "10"
                                   << "PRESSURE ENTERED\tKgf / SQ.Cm abs\t10\t\t\t";
    }

    void copyStartsWithTheEnteredStateAndHasBareNumbers() {
        QFETCH(bool, mks);
        QFETCH(QString, scale);
        QFETCH(int, entry);
        QFETCH(QString, text);
        QFETCH(QString, entered);
        const DefaultLocale c(QLocale::c());
        if (mks) {
            chooseMks();
        }
        if (!scale.isEmpty()) {
            auto* combo = window->findChild<QComboBox*>(QStringLiteral("Combo1"));
            combo->lineEdit()->selectAll();
            QTest::keyClicks(combo, scale);
        }
        calculate(entry, text);
        QVERIFY(openReference());
        QTest::mouseClick(copyButton(), Qt::LeftButton);
        const QStringList lines = QApplication::clipboard()->text().split(u'\n');
        QCOMPARE(lines.size(), 28);
        const QString degrees = mks ? QStringLiteral("deg C") : QStringLiteral("deg F");
        QCOMPARE(lines[0], kHeader + QStringLiteral("\tDEVIATION ") + degrees);
        QCOMPARE(lines[1], entered);

        static const QRegularExpression bare(
            QStringLiteral("^-?([0-9]+\\.?[0-9]*|\\.[0-9]+)(E[-+][0-9]+)?$"));
        for (int r = 0; r < 25; ++r) {
            const QStringList cells = lines[r + 2].split(u'\t');
            QCOMPARE(cells.size(), 6);
            for (int c = kFirstNumberColumn; c < 6; ++c) {
                QVERIFY2(cells[c].isEmpty() || bare.match(cells[c]).hasMatch(),
                         qPrintable(lines[r + 2]));
            }
            // A boiling point's deviation in degrees, the rest in per cent.
            const bool boilingPoint = r == 0 && entry == 1;
            QString shown = cell(r, 4);
            QVERIFY(!boilingPoint || shown.endsWith(u' ' + degrees));
            if (boilingPoint) {
                shown.chop(degrees.size() + 1);
                QVERIFY(!shown.isEmpty());
            }
            QCOMPARE(cells[4], boilingPoint ? QString() : shown);
            QCOMPARE(cells[5], boilingPoint ? shown : QString());
        }
    }

    // A spreadsheet reads a number by the decimal mark of its locale, the desktop's: the
    // copy gives it that mark, the digits unchanged and no group separators (German groups
    // by the period that the other locales take as the decimal mark).
    void copyTakesTheLocalesDecimalMark_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QChar>("mark");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << QChar(u'.');
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QChar(u',');
    }

    void copyTakesTheLocalesDecimalMark() {
        QFETCH(QLocale, locale);
        QFETCH(QChar, mark);
        calculate(1, QStringLiteral("14.7"));
        QVERIFY(openReference());
        auto* shown = qobject_cast<satsteam::FRMREFERENCE*>(reference());
        QString periods;
        {
            const DefaultLocale c(QLocale::c());
            periods = shown->tableText();
        }
        const DefaultLocale desktop(locale);
        QTest::mouseClick(copyButton(), Qt::LeftButton);
        const QString text = QApplication::clipboard()->text();
        QCOMPARE(text, WithDecimalMark(periods, mark));
        QCOMPARE(
            text.section(u'\n', 1, 1),
            QStringLiteral("PRESSURE ENTERED\tpsia\t14.7\t14.6999998\t\t").replace(u'.', mark));

        // A selection too: the standard's boiling point and its deviation, bare.
        grid()->setCurrentCell(0, 3);
        QTest::keyClick(grid(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 QString(cell(0, 3) + u'\t' + cell(0, 4).section(u' ', 0, 0) + u'\n')
                     .replace(u'.', mark));
    }

    void selectedCellsAreCopied() {
        const DefaultLocale c(QLocale::c());
        calculate(0, QStringLiteral("212"));
        QVERIFY(openReference());
        // By the keyboard: from SATSTEAM of the first property, one down and one right.
        grid()->setCurrentCell(1, 2);
        QTest::keyClick(grid(), Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(grid(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(
            QApplication::clipboard()->text(),
            QStringLiteral("%1\t%2\n%3\t%4\n").arg(cell(1, 2), cell(1, 3), cell(2, 2), cell(2, 3)));

        // By the mouse: a click, then a click with Ctrl on a cell apart from it.
        QWidget* viewport = grid()->viewport();
        const auto centre = [&](int r, int c) {
            return grid()->visualItemRect(grid()->item(r, c)).center();
        };
        QTest::mouseClick(viewport, Qt::LeftButton, {}, centre(3, 0));
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, centre(4, 3));
        QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("%1\t\t\t\n\t\t\t%2\n").arg(cell(3, 0), cell(4, 3)));
    }

    void exitClosesIt() {
        QVERIFY(openReference());
        activateMain();
        QTest::mouseClick(window->findChild<QPushButton*>("Command3"), Qt::LeftButton);
        QVERIFY(reference() == nullptr);
        QWidget* farewell = ui_support::Form(QStringLiteral("FRMENDME"));
        QVERIFY(farewell && farewell->isVisible());
    }

    void screenReadersReadEachCellWithItsHeaders() {
        calculate(0, QStringLiteral("212"));
        QVERIFY(openReference());
        QCOMPARE(QAccessible::queryAccessibleInterface(reference())->role(), QAccessible::Window);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid());
        QVERIFY(table && table->tableInterface());
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("IAPWS-IF97 REFERENCE"));
        QCOMPARE(ui_support::Spoken(copyButton()), QStringLiteral("COPY"));
        for (const auto& [row, column] : {std::pair{0, 2}, std::pair{7, 3}, std::pair{24, 3}}) {
            QAccessibleInterface* face = table->tableInterface()->cellAt(row, column);
            QVERIFY(face && face->tableCellInterface());
            QCOMPARE(face->text(QAccessible::Name), cell(row, column));
            QCOMPARE(FirstName(face->tableCellInterface()->columnHeaderCells()),
                     kHeader.section(u'\t', column, column));
            QCOMPARE(FirstName(face->tableCellInterface()->rowHeaderCells()), cell(row, 0));
        }
    }

    void textsReadAtLeastFourAndAHalfToOne() {
        calculate(0, QStringLiteral("212"));
        QVERIFY(openReference());
        QWidget* viewport = grid()->viewport();
        // One cell of each look: a quantity, a correlation's result on cyan, the standard's
        // value in blue, a deviation; each measured on the drawn pixels.
        for (const auto& [row, column] :
             {std::pair{1, 0}, std::pair{1, 2}, std::pair{1, 3}, std::pair{1, 4}}) {
            QTableWidgetItem* item = grid()->item(row, column);
            const QString text = item->text();
            const ui_support::DrawnText drawn = ui_support::GrabText(
                *viewport, [&] { item->setText(QString()); }, [&] { item->setText(text); });
            QVERIFY2(drawn.pixels > 0 && drawn.contrast >= 4.5,
                     qPrintable(QStringLiteral("cell %1,%2 reads at %3:1")
                                    .arg(row)
                                    .arg(column)
                                    .arg(drawn.contrast)));
        }
        // The state line in either colour, and COPY enabled and greyed.
        for (bool result : {true, false}) {
            const QString line = stateLine()->text();
            const ui_support::DrawnText drawn = ui_support::GrabText(
                *stateLine(), [&] { stateLine()->setText(QString()); },
                [&] { stateLine()->setText(line); });
            QVERIFY2(drawn.contrast >= 4.5, qPrintable(line));
            const ui_support::DrawnText button = ui_support::GrabText(
                *copyButton(), [&] { copyButton()->setText(QString()); },
                [&] { copyButton()->setText(QStringLiteral("C&OPY")); });
            QVERIFY2(button.contrast >= 4.5, result ? "COPY" : "COPY greyed");
            activateMain();
            QTest::mouseClick(window->findChild<QPushButton*>("Command2"), Qt::LeftButton);
        }
        // The header.
        QHeaderView* header = grid()->horizontalHeader();
        const ui_support::DrawnText drawn = ui_support::GrabText(
            *header, [&] { grid()->horizontalHeaderItem(0)->setText(QString()); },
            [&] { grid()->horizontalHeaderItem(0)->setText(QStringLiteral("QUANTITY")); });
        QVERIFY2(drawn.pixels > 0 && drawn.contrast >= 4.5, "the header");
    }
};

int main(int argc, char* argv[]) { return ui_support::Run<ReferenceWindowTest>(argc, argv); }

#include "reference_window_test.moc"
