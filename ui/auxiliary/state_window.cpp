/*
 * Solves a state of water or steam from two typed properties and, if asked, the exit of a valve,
 * turbine or pump, and shows it as a table of results, a list of runs and a chart. CALCULATE reads
 * the boxes into standard units, and calculate returns either a complete run or nothing after an
 * error message. The fields runs, shownRun, units and kind hold what the window knows; the tables
 * and the chart are drawn from them, so a change is made there first and the show methods are
 * called after it. A change of units therefore redraws the stored states without solving them
 * again.
 */
#include "ui/auxiliary/state_window.hpp"

#include "ui/auxiliary/state_chart.hpp"
#include "ui/auxiliary/state_input.hpp"
#include "ui/auxiliary/state_tables.hpp"
#include "ui/auxiliary/window_parts.hpp"
#include "ui/common/access_key.hpp"
#include "ui/common/design.hpp"
#include "ui/common/palette.hpp"

#include "engine/if97_process.hpp"
#include "engine/state_quantities.hpp"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace satsteam {
namespace {

using state_input::kInputKinds;
using state_input::Reading;
using state_rows::Role;
using steam::kStateQuantities;
using steam::PressureUnit;
using steam::Quantity;
using steam::TempScale;
using steam::UnitSystem;

constexpr const char* kCaption = "IAPWS-IF97 STATE";
// Room kept for the frame a window manager puts around the window: a title bar and borders.
constexpr QSize kFrameAllowance(16, 40);
// The rows of a table that its window asks room for: the results of a process.
constexpr int kTableRows = 18;

// The window's settings, kept by QSettings under the program's name.
constexpr const char* kOrganisation = "satsteam";
constexpr const char* kApplication = "satsteam";
constexpr const char* kSettingsGroup = "StateWindow";
constexpr const char* kSystemKey = "system";
constexpr const char* kScaleKey = "scale";
constexpr const char* kPressureKey = "pressure";

// The text is both the item shown in the box and the value saveUnits stores, so rewording one
// makes restoreUnits pass over a choice saved under the old wording.
struct SystemChoice {
    UnitSystem system;
    const char* text;
};
constexpr std::array kSystems{SystemChoice{UnitSystem::SI, "SI"},
                              SystemChoice{UnitSystem::FPS, "FPS"},
                              SystemChoice{UnitSystem::MKS, "MKS"}};
// The box of scales is filled in this order and Combo3_Click takes its index back into this array,
// so the two must keep the same order.
constexpr std::array kScales{TempScale::DegC, TempScale::DegF, TempScale::DegK, TempScale::DegR};

// The values are cast straight from the index of the process box, so they must stand in the order
// of kProcesses, from 0 without gaps.
enum class ProcessChoice { None, Valve, TurbineOrPump };
constexpr std::array<const char*, 3> kProcesses{"NONE", "VALVE (CONSTANT h)",
                                                "TURBINE OR PUMP (CONSTANT s)"};

// The captions of the choices (Combo1 ... Combo5) and of the process's boxes, with their
// access keys, which no other control of the window shares.
constexpr std::array<const char*, 5> kChoiceCaptions{
    "&KIND OF INPUT", "S&YSTEM", "TEMPERATURE SCA&LE", "PRESSURE &UNIT", "PROC&ESS"};
constexpr const char* kExitPressureCaption = "EX&IT PRESSURE";
constexpr const char* kEfficiencyCaption = "ISENTROPIC E&FFICIENCY";
constexpr const char* kDefaultEfficiency = "100";

// The access key of each quantity a value box can hold, by its key in kStateQuantities.
struct AccessLetter {
    std::string_view key;
    QChar letter;
};
// Every key that an entry of kInputKinds names needs a letter here, because labelBoxes uses the
// entry it finds without testing that there is one.
constexpr std::array kValueKeys{AccessLetter{"P", u'P'}, AccessLetter{"T", u'T'},
                                AccessLetter{"h", u'H'}, AccessLetter{"s", u'N'},
                                AccessLetter{"x", u'Q'}};

constexpr std::size_t kPressure = steam::StateQuantityIndex("P");

QString Plain(const QString& caption) { return QString(caption).remove(u'&'); }

// `caption` with its access key marked before the first `letter`.
QString WithAccessKey(const QString& caption, QChar letter) {
    // The search respects case, so the letter must stand in the caption as a capital: N turns
    // "ENTROPY" into "E&NTROPY". A caption without the letter comes back unmarked.
    QString marked = caption;
    const qsizetype at = marked.indexOf(letter);
    return at < 0 ? marked : marked.insert(at, u'&');
}

// The reason an engine's error gives, without the name of the function that gave it.
QString Reason(const std::exception& error) {
    // The pattern is anchored at the start and takes letters and digits up to the first colon and
    // space, so "Solve: out of range" becomes "out of range", while a colon later in the message,
    // or after several words, stays. Being static, it is built once.
    static const QRegularExpression kFunction(QStringLiteral("^[A-Za-z0-9]+: "));
    return QString::fromStdString(error.what()).remove(kFunction);
}

// What a unit box asks for, for messages: "psia", or for a quality a bare fraction.
QString Wanted(Quantity quantity, const QString& unit) {
    return quantity == Quantity::Ratio ? QStringLiteral("a fraction from 0 to 1, without a unit")
                                       : unit;
}

// The numbers follow the path of a process: 1 is the entered state, 2s the exit at constant
// entropy and 2 the exit with the efficiency applied. For a valve there is no 2s.
QString ChartLabel(Role role) {
    switch (role) {
    case Role::IdealExit:
        return QStringLiteral("2s");
    case Role::Exit:
        return QStringLiteral("2");
    case Role::State:
        break;
    }
    return QStringLiteral("1");
}

// With nothing to copy, the clipboard keeps what it held before.
void CopyToClipboard(const QString& text) {
    if (!text.isEmpty()) {
        QApplication::clipboard()->setText(text);
    }
}

} // namespace

// The order matters. layOut places and measures the controls and tables made before it, labelBoxes
// needs the units that restoreUnits sets, and Command2_Click comes last to bring the window to its
// starting state by the same path as the RESET button.
FRMSTATE::FRMSTATE(UnitSystem mainSystem, QWidget* parent) : QWidget(parent) {
    window_parts::SetUpResizableWindow(*this, "FRMSTATE", kCaption);

    createControls();
    createTables();
    layOut();
    restoreUnits(mainSystem);
    labelBoxes();
    enableProcessBoxes();
    connectHandlers();
    Command2_Click();
}

// Construction.

void FRMSTATE::createControls() {
    // `caption` counts from 0 and picks both the text and the slot in choiceCaptions that layOut
    // reads, while the object name counts from 1: caption 0 belongs to Label5_1.
    const auto makeChoice = [this](const char* name, int caption) {
        auto* choice = new QComboBox(this);
        choice->setObjectName(QLatin1String(name));
        auto* label = new QLabel(QLatin1String(kChoiceCaptions[caption]), this);
        label->setObjectName(QStringLiteral("Label5_%1").arg(caption + 1));
        label->setBuddy(choice);
        choice->setAccessibleName(Plain(label->text()));
        choiceCaptions[caption] = label;
        return choice;
    };
    kindChoice = makeChoice("Combo1", 0);
    // The items are added in the order of the array, so that the index of the box can serve as
    // `kind`. The boxes below rely on the same match with their own arrays.
    for (const state_input::InputKind& input : kInputKinds) {
        kindChoice->addItem(QLatin1String(input.text));
    }
    systemChoice = makeChoice("Combo2", 1);
    for (const SystemChoice& system : kSystems) {
        systemChoice->addItem(QLatin1String(system.text));
    }
    scaleChoice = makeChoice("Combo3", 2);
    for (const TempScale scale : kScales) {
        scaleChoice->addItem(QLatin1String(steam::ScaleText(scale)));
    }
    pressureChoice = makeChoice("Combo4", 3);
    for (const PressureUnit unit : steam::kPressureUnits) {
        pressureChoice->addItem(QLatin1String(steam::PressureUnitText(unit)));
    }
    processChoice = makeChoice("Combo5", 4);
    for (const char* process : kProcesses) {
        processChoice->addItem(QLatin1String(process));
    }

    for (int b = 0; b < BoxCount; ++b) {
        ValueBox& box = boxes[static_cast<std::size_t>(b)];
        box.edit = new QLineEdit(this);
        box.edit->setObjectName(QStringLiteral("Text1_%1").arg(b));
        design::SetColours(*box.edit, QPalette::Base, palette::kWhite, QPalette::Text,
                           palette::kBlack, design::Disabled::Greyed);
        box.caption = new QLabel(this);
        box.caption->setObjectName(QStringLiteral("Label3_%1").arg(b));
        box.caption->setBuddy(box.edit);
        box.unit = new QLabel(this);
        box.unit->setObjectName(QStringLiteral("Label4_%1").arg(b));
    }
    // These two captions never change. Those of the first two boxes depend on the kind of input
    // and are written by labelBoxes.
    boxes[ExitPressure].caption->setText(QLatin1String(kExitPressureCaption));
    boxes[Efficiency].caption->setText(QLatin1String(kEfficiencyCaption));

    const auto makeButton = [this](const char* name, const char* caption) {
        auto* button = new QPushButton(QLatin1String(caption), this);
        button->setObjectName(QLatin1String(name));
        // Outside a dialog a push button is not auto-default unless told so, and without it Enter
        // would do nothing on a focused button.
        button->setAutoDefault(true);
        design::SetColours(*button, QPalette::Button, design::ButtonFace());
        access_key::ClickAtOnce(*button);
        return button;
    };
    calculateButton = makeButton("Command1", "&CALCULATE");
    // In a plain widget this does not make Enter work from the other controls; keyPressEvent does
    // that.
    calculateButton->setDefault(true);
    resetButton = makeButton("Command2", "&RESET");
    exitButton = makeButton("Command3", "E&XIT");
    copyButton = makeButton("Command4", "C&OPY");
    copyRunsButton = makeButton("Command5", "COPY RUN&S");

    message = new QLabel(this);
    message->setObjectName(QStringLiteral("Label1"));
    message->setFont(design::TextFont(design::Weight::Bold));
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Two lines kept for it, so that a message does not move the tables.
    message->setMinimumHeight(2 * message->fontMetrics().lineSpacing());
    message->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);

    chart = new StateChart(this);
    chart->setObjectName(QStringLiteral("Chart1"));
    chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void FRMSTATE::createTables() {
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("Tab1"));
    auto* resultGrid = new state_tables::Grid("Grid1", "RESULTS", kTableRows, tabs);
    // The lambda looks up `results` when the keys are pressed, not now, so it may be set before
    // the pointer is. The same holds for `runList` below.
    resultGrid->copy = [this] { CopyToClipboard(state_tables::SelectionText(*results)); };
    results = resultGrid;
    auto* runGrid = new state_tables::Grid("Grid2", "RUNS", kTableRows, tabs);
    runGrid->copy = [this] { CopyToClipboard(state_tables::SelectionText(*runList)); };
    runList = runGrid;
    for (QTableWidget* table : {results, runList}) {
        tabs->addTab(table, table->accessibleName());
    }
}

namespace {

// Wide enough for a process's results, its widest caption and unit beside three states'
// numbers, without scrolling sideways.
int ResultsWidth(const QTableWidget& table) {
    // The texts are samples for measuring and are not shown. Three numbers are allowed for because
    // a turbine or pump has the most states: entered, ideal exit and exit. The twelve average
    // characters leave room around the cells, and the last term leaves room for a vertical scroll
    // bar. A longer number format or unit needs longer samples here.
    const QFontMetrics cells(table.font());
    return cells.horizontalAdvance(QLatin1String(state_rows::kEnthalpyChange)) +
           cells.horizontalAdvance(QStringLiteral("BTU/(h ft degF)")) +
           3 * cells.horizontalAdvance(QStringLiteral("-8.888888E-08")) +
           12 * cells.averageCharWidth() +
           table.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &table);
}

// The window's left column: as wide as it asks to be, where the window has the room.
class Column final : public QWidget {
public:
    Column(int width, QWidget* parent) : QWidget(parent), width(width) {}
    // Only the width is fixed; the height still comes from the layout inside. The layout of the
    // window can go below this width, down to the minimum that layOut sets.
    QSize sizeHint() const override { return {width, QWidget::sizeHint().height()}; }

private:
    int width;
};

} // namespace

void FRMSTATE::layOut() {
    auto* inputs = new QGridLayout;
    inputs->setVerticalSpacing(4);
    // `span` is the number of columns the box covers. The process box takes two, its own and the
    // unit column, as its texts are the longest and it has no unit beside it.
    const auto addChoice = [&](int row, QComboBox* choice, int caption, int span) {
        inputs->addWidget(choiceCaptions[static_cast<std::size_t>(caption)], row, 0);
        inputs->addWidget(choice, row, 1, 1, span);
    };
    const auto addBox = [&](int row, int box) {
        const ValueBox& value = boxes[static_cast<std::size_t>(box)];
        inputs->addWidget(value.caption, row, 0);
        inputs->addWidget(value.edit, row, 1);
        inputs->addWidget(value.unit, row, 2);
    };
    // The state, the units and the process, each a group of rows with a gap between.
    constexpr int kGap = 8;
    addChoice(0, kindChoice, 0, 1);
    addBox(1, First);
    addBox(2, Second);
    // Row 3, like row 7 below, holds no control; its minimum height is what makes the gap between
    // the groups.
    inputs->setRowMinimumHeight(3, kGap);
    addChoice(4, systemChoice, 1, 1);
    addChoice(5, scaleChoice, 2, 1);
    addChoice(6, pressureChoice, 3, 1);
    inputs->setRowMinimumHeight(7, kGap);
    addChoice(8, processChoice, 4, 2);
    addBox(9, ExitPressure);
    addBox(10, Efficiency);
    // The unit column as wide as the widest unit, so that a change of units moves nothing.
    int unitWidth = 0;
    // The loop goes through the quantities by number, so it counts on the enumeration running from
    // 0 without gaps up to Difference; one added after that would not be measured.
    for (int q = 0; q <= static_cast<int>(Quantity::Difference); ++q) {
        for (const SystemChoice& system : kSystems) {
            unitWidth =
                std::max(unitWidth, fontMetrics().horizontalAdvance(QLatin1String(
                                        steam::UnitText(static_cast<Quantity>(q), system.system))));
        }
    }
    inputs->setColumnMinimumWidth(2, unitWidth);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button :
         {calculateButton, resetButton, copyButton, copyRunsButton, exitButton}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();

    auto* panel = new QHBoxLayout;
    panel->addLayout(inputs);
    panel->addSpacing(kGap);
    panel->addLayout(buttons);
    panel->addStretch(); // the boxes keep their width in a wider column

    // The inputs, the message and the tables in a column as wide as a process's results, and
    // the chart beside them, as high as the window, taking the rest.
    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->addLayout(panel);
    left->addWidget(message);
    left->addWidget(tabs, 1);
    // On a small screen the column gives up room, down to the inputs' width.
    const int columnWidth = std::max(panel->sizeHint().width(), ResultsWidth(*results));
    // The width is the larger of the two needs, so the minimum set below can never exceed the
    // maximum. The maximum sends any extra width of the window to the chart.
    auto* column = new Column(columnWidth, this);
    column->setLayout(left);
    column->setMinimumWidth(panel->sizeHint().width());
    column->setMaximumWidth(columnWidth);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(column);
    layout->addWidget(chart, 1);

    // A size that shows the results of a process whole beside a chart at 4:3, within the
    // screen's room.
    const int height = panel->sizeHint().height() + message->minimumHeight() +
                       tabs->sizeHint().height() + 2 * left->spacing();
    // Height is settled first and the chart's width follows from it. With a height of 600, a
    // column of 500 and a spacing of 6, the chart gets 600 * 4 / 3 = 800, and the window asks for
    // 8 + 500 + 6 + 800 + 8 = 1322 by 8 + 600 + 8 = 616. The column's spacing counts twice in the
    // height, for the two gaps between its three parts.
    const QSize wanted(layout->contentsMargins().left() + columnWidth + layout->spacing() +
                           height * 4 / 3 + layout->contentsMargins().right(),
                       layout->contentsMargins().top() + height +
                           layout->contentsMargins().bottom());
    const QScreen* screen = this->screen();
    // An available area of 1920 by 1040 leaves 1904 by 1000 for the window itself. Without a
    // screen the wanted size is its own limit, so nothing is cut.
    const QSize room = screen ? screen->availableGeometry().size() - kFrameAllowance : wanted;
    // The minimum is applied last and so wins: on a screen too small for the layout the window is
    // larger than the room rather than squeezed below what its controls need.
    resize(wanted.boundedTo(room).expandedTo(layout->minimumSize()));
}

void FRMSTATE::connectHandlers() {
    // `activated` is sent when the user picks an item, not when code sets the index. That lets
    // showUnitChoices set the boxes from inside changeUnits without starting it again. It is also
    // sent when the item already shown is picked again, which the handlers must bear.
    connect(kindChoice, &QComboBox::activated, this, &FRMSTATE::Combo1_Click);
    connect(systemChoice, &QComboBox::activated, this, &FRMSTATE::Combo2_Click);
    connect(scaleChoice, &QComboBox::activated, this, &FRMSTATE::Combo3_Click);
    connect(pressureChoice, &QComboBox::activated, this, &FRMSTATE::Combo4_Click);
    connect(processChoice, &QComboBox::activated, this, &FRMSTATE::Combo5_Click);
    connect(calculateButton, &QPushButton::clicked, this, &FRMSTATE::Command1_Click);
    connect(resetButton, &QPushButton::clicked, this, &FRMSTATE::Command2_Click);
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
    connect(copyButton, &QPushButton::clicked, this, &FRMSTATE::Command4_Click);
    connect(copyRunsButton, &QPushButton::clicked, this, &FRMSTATE::Command5_Click);
    // Tab goes through the inputs as they are laid out, then the commands.
    const std::array<QWidget*, 14> order{kindChoice,
                                         boxes[First].edit,
                                         boxes[Second].edit,
                                         systemChoice,
                                         scaleChoice,
                                         pressureChoice,
                                         processChoice,
                                         boxes[ExitPressure].edit,
                                         boxes[Efficiency].edit,
                                         calculateButton,
                                         resetButton,
                                         copyButton,
                                         copyRunsButton,
                                         exitButton};
    // Each call puts the second widget right after the first, so the pairs have to be linked from
    // front to back to give one chain.
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void FRMSTATE::restoreUnits(UnitSystem mainSystem) {
    // The starting point is the main window's system with its own scale and pressure unit. A
    // setting that is missing, or matches no choice, leaves what stood before it.
    units = {mainSystem, steam::ShownScale(mainSystem), steam::PressureUnitOf(mainSystem)};
    QSettings settings{QLatin1String(kOrganisation), QLatin1String(kApplication)};
    settings.beginGroup(QLatin1String(kSettingsGroup));
    const QString system = settings.value(QLatin1String(kSystemKey)).toString();
    const QString scale = settings.value(QLatin1String(kScaleKey)).toString();
    const QString pressure = settings.value(QLatin1String(kPressureKey)).toString();
    // Each saved choice is taken only as one of those offered now.
    for (const SystemChoice& choice : kSystems) {
        // The system has to come before the other two, since it sets all three units. Saved FPS
        // with a saved Celsius scale gives FPS first and then replaces its scale alone; the other
        // way round the scale would be lost.
        if (system == QLatin1String(choice.text)) {
            units = {choice.system, steam::ShownScale(choice.system),
                     steam::PressureUnitOf(choice.system)};
        }
    }
    for (const TempScale choice : kScales) {
        if (scale == QLatin1String(steam::ScaleText(choice))) {
            units.scale = choice;
        }
    }
    for (const PressureUnit choice : steam::kPressureUnits) {
        if (pressure == QLatin1String(steam::PressureUnitText(choice))) {
            units.pressure = choice;
        }
    }
    showUnitChoices();
    chart->setUnits(units);
}

// The quantities and units of the boxes.

std::size_t FRMSTATE::keyIndexOf(int box) const {
    // The first two boxes change quantity with the kind of input; the exit box always holds a
    // pressure. The efficiency has no entry in kStateQuantities, so quantityOf and typedInput test
    // for it before they use this index.
    if (box == First || box == Second) {
        return steam::StateQuantityIndex(kInputKinds[kind].keys[static_cast<std::size_t>(box)]);
    }
    return kPressure;
}

Quantity FRMSTATE::quantityOf(int box) const {
    return box == Efficiency ? Quantity::Percent : kStateQuantities[keyIndexOf(box)].quantity;
}

QString FRMSTATE::unitOf(int box) const { return state_input::OwnUnit(quantityOf(box), units); }

// To be called after each change of `kind` or `units`, as captions, units and the names for screen
// readers all depend on them.
void FRMSTATE::labelBoxes() {
    for (int b = 0; b < BoxCount; ++b) {
        ValueBox& box = boxes[static_cast<std::size_t>(b)];
        if (b == First || b == Second) {
            const std::size_t q = keyIndexOf(b);
            const auto letter =
                std::find_if(kValueKeys.cbegin(), kValueKeys.cend(), [&](const AccessLetter& key) {
                    return key.key == kStateQuantities[q].key;
                });
            box.caption->setText(WithAccessKey(state_rows::Caption(q), letter->letter));
        }
        box.unit->setText(unitOf(b));
        // A screen reader would take the access key's mark as part of the name, so it is removed.
        box.edit->setAccessibleName(Plain(box.caption->text()));
        box.edit->setAccessibleDescription(unitOf(b));
    }
}

// Valve needs an exit pressure, turbine or pump an efficiency too, and NONE neither, which is how
// calculate reads them. A disabled box keeps its text for when its process is chosen again.
void FRMSTATE::enableProcessBoxes() {
    const auto process = static_cast<ProcessChoice>(processChoice->currentIndex());
    const auto enable = [this](int b, bool enabled) {
        const ValueBox& box = boxes[static_cast<std::size_t>(b)];
        for (QWidget* control :
             {static_cast<QWidget*>(box.caption), static_cast<QWidget*>(box.edit),
              static_cast<QWidget*>(box.unit)}) {
            control->setEnabled(enabled);
        }
    };
    enable(ExitPressure, process != ProcessChoice::None);
    enable(Efficiency, process == ProcessChoice::TurbineOrPump);
}

// Brings the three boxes into line with `units`. An index is found by position in the array that
// filled the box, so `units` must hold values from those arrays.
void FRMSTATE::showUnitChoices() {
    for (int i = 0; i < static_cast<int>(kSystems.size()); ++i) {
        if (kSystems[static_cast<std::size_t>(i)].system == units.system) {
            systemChoice->setCurrentIndex(i);
        }
    }
    scaleChoice->setCurrentIndex(static_cast<int>(
        std::find(kScales.cbegin(), kScales.cend(), units.scale) - kScales.cbegin()));
    pressureChoice->setCurrentIndex(
        static_cast<int>(std::find(std::cbegin(steam::kPressureUnits),
                                   std::cend(steam::kPressureUnits), units.pressure) -
                         std::cbegin(steam::kPressureUnits)));
}

void FRMSTATE::changeUnits(const steam::Units& next) {
    // The values typed are given in the new units, where the unit of their box changes.
    for (int b = First; b <= ExitPressure; ++b) {
        ValueBox& box = boxes[static_cast<std::size_t>(b)];
        const Quantity quantity = quantityOf(b);
        // The unit texts are compared, not the systems, so a change of scale alone leaves a typed
        // pressure exactly as it was.
        if (state_input::OwnUnit(quantity, units) == state_input::OwnUnit(quantity, next)) {
            continue;
        }
        const QString text = box.edit->text();
        std::optional<double> standard;
        // `standard` is the value behind a text this method wrote. While the user has not changed
        // that text, it is used instead of reading the rounded text back, so going to and fro
        // between units does not let rounding build up. Once edited, the text is read afresh in
        // the old units. If it is empty or cannot be read, it stays as typed.
        if (box.standard && text == box.written) {
            standard = box.standard;
        } else if (const Reading read = state_input::ReadValue(text, quantity, units);
                   read.outcome == Reading::Outcome::Number) {
            standard = steam::FromUnits(read.value, quantity, units);
        }
        if (standard) {
            box.written = state_input::BoxNumber(steam::InUnits(*standard, quantity, next));
            box.standard = standard;
            box.edit->setText(box.written);
        }
    }
    // Only now may the new units take effect: the loop above reads the boxes in the old ones. What
    // follows uses the new ones, and showUnitChoices must come before saveUnits, which takes the
    // system's name from its box.
    units = next;
    showUnitChoices();
    labelBoxes();
    saveUnits();
    // A hidden chart is passed over; setChartShown gives it the current units when it appears.
    if (chartShown) {
        chart->setUnits(units);
    }
    showResults();
    showAllRuns();
}

// Stores texts, not indices, so a saved choice keeps its meaning if the arrays are put in another
// order.
void FRMSTATE::saveUnits() const {
    QSettings settings{QLatin1String(kOrganisation), QLatin1String(kApplication)};
    settings.beginGroup(QLatin1String(kSettingsGroup));
    settings.setValue(QLatin1String(kSystemKey), systemChoice->currentText());
    settings.setValue(QLatin1String(kScaleKey), QLatin1String(steam::ScaleText(units.scale)));
    settings.setValue(QLatin1String(kPressureKey),
                      QLatin1String(steam::PressureUnitText(units.pressure)));
}

// Handlers.

void FRMSTATE::Combo1_Click() {
    const auto next = static_cast<std::size_t>(kindChoice->currentIndex());
    // Picking the same kind again must not touch what is typed.
    if (next == kind) {
        return;
    }
    // A value stays with its quantity, in whichever box that now is; the others empty.
    struct Kept {
        QString text;
        QString written;
        std::optional<double> standard;
    };
    // Both boxes are saved before either is written, because a quantity may move from one to the
    // other and would otherwise be overwritten first.
    std::array<Kept, 2> before;
    for (int b = First; b <= Second; ++b) {
        const ValueBox& box = boxes[static_cast<std::size_t>(b)];
        before[static_cast<std::size_t>(b)] = {box.edit->text(), box.written, box.standard};
    }
    const std::array<std::string_view, 2> was = kInputKinds[kind].keys;
    kind = next;
    for (int b = First; b <= Second; ++b) {
        ValueBox& box = boxes[static_cast<std::size_t>(b)];
        const std::string_view key = kInputKinds[kind].keys[static_cast<std::size_t>(b)];
        // If the keys go from P, T to P, h, P is found at 0 and keeps its text, and h is not
        // found, so the second box empties. If they went to h, P, the text of P would move to the
        // second box.
        const auto same = std::find(was.cbegin(), was.cend(), key);
        const Kept kept =
            same == was.cend() ? Kept{} : before[static_cast<std::size_t>(same - was.cbegin())];
        box.edit->setText(kept.text);
        // The written text and its exact value move along with the text, so that changeUnits still
        // knows the value as its own and converts it without loss.
        box.written = kept.written;
        box.standard = kept.standard;
    }
    labelBoxes();
}

void FRMSTATE::Combo2_Click() {
    const UnitSystem system =
        kSystems[static_cast<std::size_t>(systemChoice->currentIndex())].system;
    // A system brings its own scale and pressure unit, so picking one, even the one already shown,
    // drops any scale or pressure unit chosen separately.
    changeUnits({system, steam::ShownScale(system), steam::PressureUnitOf(system)});
}

void FRMSTATE::Combo3_Click() {
    steam::Units next = units;
    next.scale = kScales[static_cast<std::size_t>(scaleChoice->currentIndex())];
    changeUnits(next);
}

void FRMSTATE::Combo4_Click() {
    steam::Units next = units;
    next.pressure = steam::kPressureUnits[static_cast<std::size_t>(pressureChoice->currentIndex())];
    changeUnits(next);
}

void FRMSTATE::Combo5_Click() { enableProcessBoxes(); }

void FRMSTATE::Command1_Click() {
    // When nothing comes back, calculate has already shown the reason and the list stays as it
    // was. A failed calculation therefore uses up no run number.
    if (std::optional<state_rows::Run> run = calculate()) {
        runs.push_back(*run);
        showRun(runs.back());
    }
}

void FRMSTATE::Command2_Click() {
    for (int b = First; b <= ExitPressure; ++b) {
        boxes[static_cast<std::size_t>(b)].edit->clear();
        // Without `standard` the text remembered in `written` has no effect in changeUnits, so it
        // need not be cleared.
        boxes[static_cast<std::size_t>(b)].standard.reset();
    }
    boxes[Efficiency].edit->setText(QLatin1String(kDefaultEfficiency));
    shownRun.reset();
    // Run numbers come from the size of this list, so the next run is number 1 again. The kind of
    // input, the units and the process are left as chosen.
    runs.clear();
    message->clear();
    showResults();
    showAllRuns();
    boxes[First].edit->setFocus();
}

void FRMSTATE::Command4_Click() { CopyToClipboard(resultsText()); }

void FRMSTATE::Command5_Click() { CopyToClipboard(runsText()); }

void FRMSTATE::keyPressEvent(QKeyEvent* event) {
    // Enter in a box or on a choice calculates, as the default button does in a dialog.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* focus = QApplication::focusWidget();
    // A line edit and a closed choice box pass Enter on to their parents, so it arrives here.
    // Other keys, and Enter elsewhere, get the usual handling.
    if (enter && (qobject_cast<QLineEdit*>(focus) || qobject_cast<QComboBox*>(focus))) {
        calculateButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// CALCULATE.

std::optional<double> FRMSTATE::readBox(int box) {
    // Returns the value in standard units. Otherwise it shows the fault, puts the focus on the box
    // and returns nothing, so a caller has only to stop.
    const ValueBox& value = boxes[static_cast<std::size_t>(box)];
    const Quantity quantity = quantityOf(box);
    const QString name = Plain(value.caption->text());
    const QString unit = unitOf(box);
    const Reading read = state_input::ReadValue(value.edit->text(), quantity, units);
    const QString typed = value.edit->text().trimmed();
    QString fault;
    switch (read.outcome) {
    case Reading::Outcome::Number:
        // The number is kept as text without its unit, so that calculate can quote the input
        // through typedInput as it was entered and not as converted.
        lastNumbers[static_cast<std::size_t>(box)] = read.number;
        return steam::FromUnits(read.value, quantity, units);
    case Reading::Outcome::Empty:
        // For a pressure in psia the message ends "type a value in psia"; for a quality it asks
        // for a fraction, which has no unit to name.
        fault = QStringLiteral("%1 is empty: type %2")
                    .arg(name, quantity == Quantity::Ratio ? Wanted(quantity, unit)
                                                           : QStringLiteral("a value in ") + unit);
        break;
    case Reading::Outcome::NotANumber:
        // Both texts go into one call of arg, which fills all places in a single pass. With
        // chained calls, a typed "%2" would be taken for a place to fill.
        fault = QStringLiteral("%1 \"%2\" is not a number").arg(name, typed);
        break;
    case Reading::Outcome::TooLarge:
        fault = QStringLiteral("%1 \"%2\" is too large a number").arg(name, typed);
        break;
    case Reading::Outcome::OtherUnit:
        fault = QStringLiteral("%1 \"%2\": %3 is not the unit of this box, which takes %4")
                    .arg(name, typed, read.unit, Wanted(quantity, unit));
        break;
    }
    // showError comes before the focus is set. The whole text is then selected, so that typing
    // replaces it.
    showError(fault);
    value.edit->setFocus();
    value.edit->selectAll();
    return std::nullopt;
}

QString FRMSTATE::typedInput(int box, const QString& number) const {
    const QString unit = unitOf(box);
    // A quality is given as the bare number and an efficiency without a symbol; the others read as
    // symbol, equals sign, number and unit.
    const QString value = quantityOf(box) == Quantity::Ratio ? number : number + u' ' + unit;
    return box == Efficiency
               ? value
               : QStringLiteral("%1 = %2").arg(state_rows::Symbol(keyIndexOf(box)), value);
}

std::optional<state_rows::Run> FRMSTATE::calculate() {
    // The boxes are read one at a time, so the first faulty one is reported and gets the focus.
    // Nothing here changes `runs`: a run is returned whole or not at all.
    const std::optional<double> first = readBox(First);
    if (!first) {
        return std::nullopt;
    }
    const std::optional<double> second = readBox(Second);
    if (!second) {
        return std::nullopt;
    }
    const QString input = typedInput(First, lastNumbers[First]) + QStringLiteral(", ") +
                          typedInput(Second, lastNumbers[Second]);
    // The number is the place the run will take once Command1_Click appends it: with three runs
    // kept, this is 4.
    state_rows::Run run{
        static_cast<int>(runs.size()) + 1, {keyIndexOf(First), keyIndexOf(Second)}, {}};
    try {
        // The values go to the solver in the order of the kind's two keys, already in standard
        // units.
        run.states.push_back({Role::State, kInputKinds[kind].solve(*first, *second), input});
    } catch (const steam::EngineError& error) {
        showError(input + QStringLiteral(": ") + Reason(error));
        return std::nullopt;
    }

    const auto process = static_cast<ProcessChoice>(processChoice->currentIndex());
    if (process == ProcessChoice::None) {
        return run;
    }
    const std::optional<double> exitPressure = readBox(ExitPressure);
    if (!exitPressure) {
        return std::nullopt;
    }
    const QString to = typedInput(ExitPressure, lastNumbers[ExitPressure]);
    // This refers into run.states, and adding a state may move the elements there. It must
    // therefore be used before the next push_back, as both process calls below do.
    const steam::if97::State& inlet = run.states.front().state;
    const QString processInput = processChoice->currentText() + QStringLiteral(" to ") + to;
    double efficiency = 1.0;
    if (process == ProcessChoice::TurbineOrPump) {
        const std::optional<double> percent = readBox(Efficiency);
        if (!percent) {
            return std::nullopt;
        }
        // Written as a negated range so that a value that is not a number fails too. 0 is refused,
        // since the range is open there, and 100 is accepted.
        if (!(*percent > 0.0 && *percent <= 100.0)) {
            showError(QStringLiteral("%1 %2: an isentropic efficiency is more than 0 % and at "
                                     "most 100 %")
                          .arg(Plain(boxes[Efficiency].caption->text()),
                               typedInput(Efficiency, lastNumbers[Efficiency])));
            boxes[Efficiency].edit->setFocus();
            boxes[Efficiency].edit->selectAll();
            return std::nullopt;
        }
        // The engine takes a fraction: 85 % becomes 0.85.
        efficiency = *percent / 100.0;
    } else if (*exitPressure > inlet.pressure) {
        // NONE has already returned, so this branch is for the valve alone; a turbine or pump may
        // go either way in pressure. An exit equal to the inlet passes. The inlet pressure is held
        // in standard units and is converted for the message.
        showError(
            QStringLiteral("%1: a valve only lets the pressure down, from %2")
                .arg(processInput,
                     typedInput(ExitPressure, state_input::BoxNumber(steam::InUnits(
                                                  inlet.pressure, Quantity::Pressure, units)))));
        return std::nullopt;
    }
    try {
        if (process == ProcessChoice::Valve) {
            const steam::if97::Process valve = steam::if97::ThrottleTo(inlet, *exitPressure);
            run.states.push_back({Role::Exit, valve.exit, to + QStringLiteral(", h of STATE")});
        } else {
            const steam::if97::Process machine =
                steam::if97::IsentropicTo(inlet, *exitPressure, efficiency);
            // The ideal exit is added before the real one, and this order gives the chart its
            // points 1, 2s, 2.
            run.states.push_back(
                {Role::IdealExit, *machine.idealExit, to + QStringLiteral(", s of STATE")});
            run.states.push_back({Role::Exit, machine.exit,
                                  to + QStringLiteral(", efficiency ") +
                                      typedInput(Efficiency, lastNumbers[Efficiency])});
        }
    } catch (const steam::EngineError& error) {
        // A process that cannot be solved drops the whole run, even though its entered state was
        // found.
        showError(processInput + QStringLiteral(": ") + Reason(error));
        return std::nullopt;
    }
    return run;
}

void FRMSTATE::showError(const QString& text) {
    // The results are emptied so that an error never stands beside the numbers of an earlier
    // calculation. The list of runs is kept.
    shownRun.reset();
    showResults();
    message->setText(text);
    design::SetColours(*message, QPalette::Window, QColor(), QPalette::WindowText,
                       palette::kDarkRed);
}

void FRMSTATE::showRun(const state_rows::Run& run) {
    shownRun = run;
    showResults();
    // Adds just this run's rows, so it must happen once for each run; showAllRuns is the one that
    // starts from an empty list.
    insertRunRows(run);
    message->setText(QStringLiteral("RUN %1: %2").arg(run.number).arg(run.states.front().input));
    design::SetColours(*message, QPalette::Window, QColor(), QPalette::WindowText, palette::kBlue);
}

// The tables and the chart.

void FRMSTATE::showResults() {
    // A selection left from the old rows would make Ctrl+C copy part of the new table instead of
    // all of it.
    results->clearSelection();
    if (!shownRun) {
        results->setRowCount(0);
        state_tables::SetTitles(*results, state_rows::NoResultTitles());
        copyButton->setEnabled(false);
        if (chartShown) {
            chart->clearStates();
        }
        return;
    }
    const std::vector<QStringList> rows = state_rows::ResultRows(*shownRun, units);
    // Titles go first: they set the number of columns, which follows the states of the run, and
    // the starting widths that SetRow then widens.
    state_tables::SetTitles(*results, state_rows::ResultTitles(*shownRun));
    results->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        state_tables::SetRow(*results, r, rows[static_cast<std::size_t>(r)]);
    }
    copyButton->setEnabled(true);
    if (chartShown) {
        showStatesOnChart();
    }
}

void FRMSTATE::showAllRuns() {
    // Rebuilds the whole list, as the titles and all numbers depend on the units. Runs are taken
    // oldest first and each goes in at the top, so runs 1, 2, 3 end up as 3, 2, 1.
    runList->clearSelection();
    runList->setRowCount(0);
    state_tables::SetTitles(*runList, state_rows::RunTitles(units));
    for (const state_rows::Run& run : runs) {
        insertRunRows(run);
    }
    copyRunsButton->setEnabled(!runs.empty());
}

void FRMSTATE::insertRunRows(const state_rows::Run& run) {
    // Newest first: the run's rows go in at the top, its entered state first.
    const std::vector<QStringList> rows = state_rows::RunRows(run, units);
    // Each row is inserted at the top and pushes the others down, so the last goes first: rows A,
    // B, C are inserted as C, B, A and read A, B, C.
    for (int r = static_cast<int>(rows.size()) - 1; r >= 0; --r) {
        runList->insertRow(0);
        state_tables::SetRow(*runList, 0, rows[static_cast<std::size_t>(r)]);
    }
    copyRunsButton->setEnabled(true);
}

void FRMSTATE::showStatesOnChart() {
    // showResults has dealt with this case before it calls, but setChartShown may come here with
    // no run to show.
    if (!shownRun) {
        chart->clearStates();
        return;
    }
    std::vector<ChartPoint> points;
    for (const state_rows::ShownState& shown : shownRun->states) {
        points.push_back({shown.state, ChartLabel(shown.role)});
    }
    // The flag is true when the run has a process, which gives it two or three points; a single
    // state gives false.
    chart->showStates(points, points.size() > 1);
}

// While hidden, the chart is told of neither new units nor new states, so both are brought up to
// date here, the units first.
void FRMSTATE::setChartShown(bool shown) {
    chartShown = shown;
    chart->setVisible(shown);
    if (shown) {
        chart->setUnits(units);
        showStatesOnChart();
    }
}

// The text is taken from the table as it stands, so it has the units now shown. The buttons copy
// the whole table; Ctrl+C in a table copies its selection.
QString FRMSTATE::resultsText() const { return state_tables::TableText(*results); }

QString FRMSTATE::runsText() const { return state_tables::TableText(*runList); }

} // namespace satsteam
