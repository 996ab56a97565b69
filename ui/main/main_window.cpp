#include "ui/main/main_window.hpp"

#include "engine/calculate.hpp"
#include "engine/units.hpp"
#include "ui/common/access_key.hpp"
#include "ui/common/auxiliary_windows.hpp"
#include "ui/common/design.hpp"
#include "ui/common/number_text.hpp"
#include "ui/common/results_feed.hpp"
#include "ui/main/client_area.hpp"
#include "ui/main/control_map.hpp"
#include "ui/main/main_layout.hpp"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include <initializer_list>

namespace satsteam {
namespace {

using steam::TempScale;
using steam::UnitSystem;
namespace layout = main_layout;

constexpr int kResultFirst = 2;
constexpr int kLastBox = 16;

QString WindowText(TempScale scale) {
    return QString::fromLatin1(steam::ScaleText(scale, steam::Spelling::Window));
}

// Scale texts of Combo1, compared exactly: case and blanks count.
const QString kDegF = WindowText(TempScale::DegF);
const QString kDegC = WindowText(TempScale::DegC);
const QString kDegK = WindowText(TempScale::DegK);
const QString kDegR = WindowText(TempScale::DegR);

const QString kPropsTitle = QStringLiteral("PROPS OF WATER AND STEAM");
const QString kEnterEntry =
    QStringLiteral("ENTER TEMPERATURE OR PRESSURE AND THEN PRESS CALCULATE");
const QString kTempTitle = QStringLiteral("TEMP LIMITATION NOTICE");
const QString kPresTitle = QStringLiteral("PRESSURE LIMITATION NOTICE");
const QString kPresFps = QStringLiteral("PRESSURE SHOULD BE BETWEEN 0.092psia AND 396.6058psia");
const QString kPresMks = QStringLiteral("PRESSURE SHOULD BE BETWEEN 0.00625psia AND 26.98psia");

// The conversion takes any text but the three others as deg F, "deg F" included.
TempScale ConversionScale(const QString& text) {
    if (text == kDegC) {
        return TempScale::DegC;
    }
    if (text == kDegK) {
        return TempScale::DegK;
    }
    if (text == kDegR) {
        return TempScale::DegR;
    }
    return TempScale::DegF;
}

// The notice tests in another order and shows the deg R text for any unknown scale text.
QString TempNoticeText(const QString& text) {
    if (text == kDegF) {
        return QStringLiteral(
            "TEMPERATURE SHOULD BE BETWEEN 32 AND 440.3 deg.F, REENTER TEMPERATURE");
    }
    if (text == kDegC) {
        return QStringLiteral(
            "TEMPERATURE SHOULD BE BETWEEN 0 AND 226.833 deg.C, REENTER TEMPERATURE");
    }
    if (text == kDegK) {
        return QStringLiteral(
            "TEMPERATURE SHOULD BE BETWEEN 273 AND 499.833 deg.K, REENTER TEMPERATURE");
    }
    return QStringLiteral("TEMPERATURE SHOULD BE BETWEEN 492 AND 900.3 deg.R, REENTER TEMPERATURE");
}

QColor ToColour(const layout::Colour& colour) {
    switch (colour.paint) {
    case layout::Paint::Rgb:
        return colour.rgb;
    case layout::Paint::SystemWindow:
        return design::SystemWindow();
    case layout::Paint::SystemButtonFace:
        return design::ButtonFace();
    case layout::Paint::Unset:
        break;
    }
    return {};
}

// The window's font; unit texts were fitted to their labels in the design face.
QFont DesignFont(design::Weight weight, bool unitText = false) {
    return design::Font({.points = design::kTextPoints, .weight = weight, .narrowed = unitText});
}

// How a kind of control shows its row: its weight, and which palette roles its colours go in.
struct Look {
    design::Weight weight = design::Weight::Regular;
    QPalette::ColorRole backRole = QPalette::Window;
    QPalette::ColorRole foreRole = QPalette::WindowText;
    bool unitText = false;
    design::Disabled disabled = design::Disabled::KeepsColour;
};

// The font is set on every control, so that none takes the bold of the frame that holds it.
template <class Widget> Widget* Styled(Widget* widget, const layout::Control& row, Look look) {
    widget->setFont(DesignFont(look.weight, look.unitText));
    design::SetColours(*widget, look.backRole, ToColour(row.back), look.foreRole,
                       ToColour(row.fore), look.disabled);
    return widget;
}

QString Caption(const layout::Control& row) {
    return QString::fromLatin1(layout::CaptionText(row.caption));
}

// One function for each kind of control: the widget with its kind's settings and look.

QGroupBox* MakeFrame(const layout::Control& row, QWidget& container) {
    return Styled(new QGroupBox(Caption(row), &container), row, {.weight = design::Weight::Bold});
}

QLineEdit* MakeTextBox(const layout::Control& row, QWidget& container) {
    return Styled(
        new QLineEdit(&container), row,
        {.weight = design::Weight::Bold, .backRole = QPalette::Base, .foreRole = QPalette::Text});
}

QLabel* MakeCaptionLabel(const layout::Control& row, QWidget& container) {
    auto* label = new QLabel(Caption(row), &container);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return Styled(label, row, {});
}

QLabel* MakeUnitLabel(const layout::Control& row, QWidget& container) {
    auto* label = new QLabel(Caption(row), &container);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return Styled(label, row, {.unitText = true});
}

// "OR", drawn disabled: in the greyed text, whatever its own colour.
QLabel* MakePlainLabel(const layout::Control& row, QWidget& container) {
    auto* label = new QLabel(Caption(row), &container);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return Styled(label, row, {.disabled = design::Disabled::Greyed});
}

QComboBox* MakeComboBox(const layout::Control& row, QWidget& container) {
    auto* combo = new QComboBox(&container);
    combo->setEditable(true);
    // The scale text is taken exactly as typed: no completion, no new list entries.
    combo->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems({kDegF, kDegC, kDegK, kDegR});
    combo->setEditText(Caption(row));
    return Styled(combo, row, {});
}

QFrame* MakeLine(const layout::Control& row, QWidget& container) {
    auto* line = new QFrame(&container);
    line->setFrameShape(row.width == 0 ? QFrame::VLine : QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    return Styled(line, row, {});
}

QPushButton* MakeButton(const layout::Control& row, QWidget& container) {
    auto* button = new QPushButton(Caption(row), &container);
    // Enter on a focused button presses it, as on a dialog.
    button->setAutoDefault(true);
    return Styled(button, row, {.backRole = QPalette::Button});
}

QWidget* MakeControl(const layout::Control& row, QWidget& container) {
    switch (row.kind) {
    case layout::Kind::Frame:
        return MakeFrame(row, container);
    case layout::Kind::TextBox:
        return MakeTextBox(row, container);
    case layout::Kind::CaptionLabel:
        return MakeCaptionLabel(row, container);
    case layout::Kind::UnitLabel:
        return MakeUnitLabel(row, container);
    case layout::Kind::PlainLabel:
        return MakePlainLabel(row, container);
    case layout::Kind::ComboBox:
        return MakeComboBox(row, container);
    case layout::Kind::Line:
        return MakeLine(row, container);
    case layout::Kind::Button:
        return MakeButton(row, container);
    }
    qFatal("main window: control \"%s\" of an unknown kind", row.name);
}

// The row's place, and what the control is at start.
void PlaceAndStart(QWidget& widget, const layout::Control& row) {
    // A line is one pixel thick across its own direction.
    QRect geometry = design::TwipsRect(widget, row.left, row.top, row.width, row.height);
    geometry.setSize(geometry.size().expandedTo({1, 1}));
    widget.setGeometry(geometry);

    widget.setEnabled(row.start.enabled);
    if (!row.start.takesFocus) {
        widget.setFocusPolicy(Qt::NoFocus);
    }
    if (row.start.toolTip) {
        widget.setToolTip(QString::fromLatin1(row.start.toolTip));
    }
}

} // namespace

FRMWATERANDSTEAM::FRMWATERANDSTEAM(AuxiliaryWindows& windows, QWidget* parent)
    : QMainWindow(parent), windows(windows) {
    setObjectName(QStringLiteral("FRMWATERANDSTEAM"));
    setWindowTitle(QString::fromLatin1(layout::kCaption));
    // Sizable, with control menu, close box and minimise button, but no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(DesignFont(design::Weight::Regular));
    setAttribute(Qt::WA_DeleteOnClose); // the close box unloads the window

    createControls();
    createMenus();
    connectHandlers();
    // The restored window has the design client area below its menu bar.
    resize(design::Twips(*this, layout::kClientWidth),
           design::Twips(*this, layout::kClientHeight) + menuBar()->sizeHint().height());
    Form_Load();
}

void FRMWATERANDSTEAM::createControls() {
    auto* area = new ClientArea(this);
    setCentralWidget(area);
    QWidget* client = area->controls();

    // Each container comes before what it holds, so every parent is made by then.
    ControlMap controls;
    for (const layout::Control& row : layout::Controls()) {
        QWidget& container =
            row.parent ? *controls.get<QGroupBox>(QLatin1String(row.parent)) : *client;
        QWidget* widget = MakeControl(row, container);
        widget->setObjectName(QLatin1String(row.name));
        PlaceAndStart(*widget, row);
        controls.add(widget->objectName(), widget);
    }
    area->fitToControls();

    for (int i = 0; i <= kLastBox; ++i) {
        Text1[i] = controls.get<QLineEdit>(QStringLiteral("Text1_%1").arg(i));
    }
    Combo1 = controls.get<QComboBox>(QStringLiteral("Combo1"));
    const auto captions = layout::UnitLabelCaptions();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        unitLabels[i] = controls.get<QLabel>(QLatin1String(captions[i].label));
    }
    for (std::size_t i = 0; i < Command.size(); ++i) {
        Command[i] = controls.get<QPushButton>(QStringLiteral("Command%1").arg(i + 1));
    }
    labelBoxes(controls);

    setTabOrder(Text1[0], Combo1);
    setTabOrder(Combo1, Text1[1]);
    setTabOrder(Text1[1], Command[0]);
    setTabOrder(Command[0], Command[1]);
    setTabOrder(Command[1], Command[2]);
}

void FRMWATERANDSTEAM::labelBoxes(const ControlMap& controls) {
    // A screen reader speaks a box by the caption beside it and gives its unit on request.
    for (const layout::BoxLabels& labels : layout::BoxLabelling()) {
        auto* caption = controls.get<QLabel>(QLatin1String(labels.caption));
        Text1[labels.box]->setAccessibleName(caption->text().trimmed());
        caption->setBuddy(Text1[labels.box]);
        if (labels.unit) {
            unitLabelOf[labels.box] = controls.get<QLabel>(QLatin1String(labels.unit));
        }
    }
    // The temperature's unit is the scale; connectHandlers keeps it current.
    Text1[0]->setAccessibleDescription(Combo1->currentText());
    describeBoxes();

    BoxCaptions captions{Text1[0]->accessibleName(), Text1[1]->accessibleName(), {}};
    for (std::size_t k = 0; k < captions.properties.size(); ++k) {
        captions.properties[k] = Text1[kResultFirst + k]->accessibleName();
    }
    results = new ResultsFeed(std::move(captions), this);
}

void FRMWATERANDSTEAM::describeBoxes() {
    for (int i = 1; i <= kLastBox; ++i) {
        if (unitLabelOf[i]) {
            Text1[i]->setAccessibleDescription(unitLabelOf[i]->text());
        }
    }
}

void FRMWATERANDSTEAM::createMenus() {
    const auto addItem = [](auto* container, const char* name, const QString& caption) {
        QAction* action = container->addAction(caption);
        action->setObjectName(QLatin1String(name));
        return action;
    };

    QMenu* units = menuBar()->addMenu(QStringLiteral("&UNITS"));
    units->setObjectName(QStringLiteral("MNUUNITS"));
    units->menuAction()->setObjectName(QStringLiteral("MNUUNITS"));
    MNUFPS = addItem(units, "MNUFPS", QStringLiteral("&FPS"));
    MNUFPS->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    MNUFPS->setCheckable(true);
    MNUMKS = addItem(units, "MNUMKS", QStringLiteral("&MKS"));
    MNUMKS->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    MNUMKS->setCheckable(true);
    MNUEXIT = addItem(units, "MNUEXIT", QStringLiteral("E&XIT"));
    MNUEXIT->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

    // Menu-bar items that act when clicked: each opens an auxiliary window.
    mnuaccuracy = addItem(menuBar(), "mnuaccuracy", QStringLiteral("&ACCURACY"));
    MNUHELP = addItem(menuBar(), "MNUHELP", QStringLiteral("&HELP"));
    MNUABOUT = addItem(menuBar(), "MNUABOUT", QStringLiteral("A&BOUT"));
    MNUIAPWS = addItem(menuBar(), "MNUIAPWS", QStringLiteral("&IAPWS-IF97"));
    MNUSTATE = addItem(menuBar(), "MNUSTATE", QStringLiteral("&STATE"));
}

void FRMWATERANDSTEAM::connectHandlers() {
    connect(Command[0], &QPushButton::clicked, this, &FRMWATERANDSTEAM::Command1_Click);
    connect(Command[1], &QPushButton::clicked, this, &FRMWATERANDSTEAM::Command2_Click);
    connect(Command[2], &QPushButton::clicked, this, &FRMWATERANDSTEAM::Command3_Click);
    // Alt+C, Alt+R and Alt+X do their work before the keys typed behind them are handled.
    for (QPushButton* button : Command) {
        access_key::ClickAtOnce(*button);
    }
    connect(MNUFPS, &QAction::triggered, this, &FRMWATERANDSTEAM::MNUFPS_Click);
    connect(MNUMKS, &QAction::triggered, this, &FRMWATERANDSTEAM::MNUMKS_Click);
    connect(MNUEXIT, &QAction::triggered, this, &FRMWATERANDSTEAM::MNUEXIT_Click);
    connect(mnuaccuracy, &QAction::triggered, this, &FRMWATERANDSTEAM::mnuaccuracy_Click);
    connect(MNUHELP, &QAction::triggered, this, &FRMWATERANDSTEAM::MNUHELP_Click);
    connect(MNUABOUT, &QAction::triggered, this, &FRMWATERANDSTEAM::MNUABOUT_Click);
    connect(MNUIAPWS, &QAction::triggered, this, &FRMWATERANDSTEAM::MNUIAPWS_Click);
    connect(MNUSTATE, &QAction::triggered, this, &FRMWATERANDSTEAM::MNUSTATE_Click);

    // textChanged comes synchronously inside every write that changes the text, and not at
    // all when the text stays the same: exactly when the change rules must run.
    // After them, whoever follows the results hears of a box emptied.
    for (int i = 0; i <= kLastBox; ++i) {
        connect(Text1[i], &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });
        connect(Text1[i], &QLineEdit::textChanged, this, [this, i](const QString& text) {
            if (text.isEmpty()) {
                boxEmptied(i);
            }
        });
    }

    // The temperature's unit is the scale as it stands, also while it is being typed.
    connect(Combo1, &QComboBox::editTextChanged, Text1[0], &QWidget::setAccessibleDescription);

    // Command1 is the window's default button: Enter in an entry or in the scale runs it.
    for (QLineEdit* entry : {Text1[0], Text1[1], Combo1->lineEdit()}) {
        connect(entry, &QLineEdit::returnPressed, this, &FRMWATERANDSTEAM::Command1_Click);
    }

    // The window's Ctrl shortcuts win over the entry boxes' own (Ctrl+X is Cut there).
    for (QObject* editor :
         std::initializer_list<QObject*>{Text1[0], Text1[1], Combo1, Combo1->lineEdit()}) {
        editor->installEventFilter(this);
    }

    connect(qApp, &QGuiApplication::focusWindowChanged, this, &FRMWATERANDSTEAM::trackFocusWindow);
}

bool FRMWATERANDSTEAM::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* action : {MNUFPS, MNUMKS, MNUEXIT}) {
            if (action->shortcut() == pressed) {
                // Not overridden: the shortcut goes to the window's menu item, and the key
                // never reaches the editor.
                event->ignore();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void FRMWATERANDSTEAM::Form_Load() { setWindowState(Qt::WindowMaximized); }

void FRMWATERANDSTEAM::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        Form_Activate();
    }
    QMainWindow::changeEvent(event);
}

void FRMWATERANDSTEAM::trackFocusWindow(QWindow* window) {
    // Judged when the focus arrives, while the window it came from still exists: by the
    // time the main window is active again that one may already be gone.
    if (window != windowHandle()) {
        focusCameFromAuxiliary = isOwnAuxiliaryWindow(window);
    }
}

bool FRMWATERANDSTEAM::isOwnAuxiliaryWindow(const QWindow* window) const {
    if (!window) {
        return false; // another application
    }
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top != this && top->windowHandle() == window) {
            const Qt::WindowType type = top->windowType();
            return top->windowModality() == Qt::NonModal && type != Qt::Popup &&
                   type != Qt::ToolTip && !qobject_cast<const QMessageBox*>(top);
        }
    }
    return false;
}

void FRMWATERANDSTEAM::Form_Activate() {
    if (!activatedBefore) {
        activatedBefore = true;
        Text1[0]->setFocus();
        MNUFPS->setChecked(true);
        return;
    }
    // Back from one of the program's own windows: focus to the temperature entry, but the
    // unit system stays as it is (its labels and boxes agree with it). Back from a message
    // box or from another application: nothing.
    if (focusCameFromAuxiliary) {
        focusCameFromAuxiliary = false;
        Text1[0]->setFocus();
    }
}

void FRMWATERANDSTEAM::showNotice(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, this);
    box.button(QMessageBox::Ok)->setIcon(QIcon()); // no icon anywhere, the style's included
    box.exec();
}

void FRMWATERANDSTEAM::setBackColour(int index, const QColor& colour) {
    QLineEdit* box = Text1[index];
    QPalette palette = box->palette();
    design::SetColour(palette, QPalette::Base, colour);
    // Setting a palette costs even when it equals the one in place (it is resolved against
    // the inherited one and announced to the box); a box already in the colour keeps it.
    if (palette == box->palette() && palette.resolveMask() == box->palette().resolveMask()) {
        return;
    }
    box->setPalette(palette);
}

void FRMWATERANDSTEAM::emptyBoxesFrom(int first) {
    // Box by box, the text first: emptying it may run the change rules, which empty further
    // boxes; the colour is reset here for every box all the same.
    for (int i = first; i <= kLastBox; ++i) {
        Text1[i]->setText(QString());
        setBackColour(i, design::SystemWindow());
    }
}

void FRMWATERANDSTEAM::recordLengths() {
    // An entry holds at most 32,767 characters (QLineEdit's limit), so a length fits.
    TEMPLEN = static_cast<qint16>(Text1[0]->text().size());
    PRESLEN = static_cast<qint16>(Text1[1]->text().size());
}

void FRMWATERANDSTEAM::Command1_Click() {
    const QString temperature = Text1[0]->text();
    if (Text1[1]->text().isEmpty() && temperature.isEmpty()) {
        showNotice(kEnterEntry, kPropsTitle);
        Text1[0]->setFocus();
        recordLengths();
        return;
    }

    const UnitSystem system = MNUFPS->isChecked() ? UnitSystem::FPS : UnitSystem::MKS;
    if (!temperature.isEmpty()) {
        const steam::Entry entry{steam::Entry::Kind::Temperature, ReadNumber(temperature),
                                 ConversionScale(Combo1->currentText()), system};
        const steam::Calculation result = steam::Calculate(entry, system);
        TEMP = result.tempF;
        if (!result.inRange) {
            TempLimitNotice();
            emptyBoxesFrom(0);
            Text1[0]->setFocus();
            return; // the lengths of the previous calculation stand
        }
        PRES = result.pressure;
        PROPS = result.props;
        Text1[1]->setText(SingleText(PRES));
        system == UnitSystem::FPS ? FillPropsFps() : FillPropsMks();
        recordLengths();
        announceResults(entry, result);
        return;
    }

    const steam::Entry entry{steam::Entry::Kind::Pressure, ReadNumber(Text1[1]->text()),
                             TempScale::DegF, system};
    const steam::Calculation result = steam::Calculate(entry, system);
    PRES = result.pressure;
    if (!result.inRange) {
        showNotice(system == UnitSystem::FPS ? kPresFps : kPresMks, kPresTitle);
        Text1[1]->setText(QString());
        Text1[1]->setFocus();
        recordLengths();
        return;
    }
    TEMP = result.tempF;
    PRES = result.psia;
    PROPS = result.props;
    // In MKS the boiling point is shown in deg C; the properties are at TEMP in deg F.
    Text1[0]->setText(SingleText(steam::ShownTemperature(TEMP, system)));
    if (system == UnitSystem::FPS) {
        Combo1->setEditText(kDegF);
        FillPropsFps();
    } else {
        Combo1->setEditText(kDegC);
        FillPropsMks();
    }
    recordLengths();
    announceResults(entry, result);
}

void FRMWATERANDSTEAM::announceResults(const steam::Entry& entry,
                                       const steam::Calculation& result) {
    const auto boxOf = [this](int index) {
        const QLabel* unit = index == 0 ? nullptr : unitLabelOf[index];
        return ShownResults::Box{Text1[index]->accessibleName(), Text1[index]->text(),
                                 index == 0 ? Combo1->currentText()
                                 : unit     ? unit->text()
                                            : QString()};
    };
    ShownResults results{entry.kind,
                         entry.value,
                         entry.scale,
                         entry.pressureSystem,
                         result.tempF,
                         result.psia,
                         unitLabelOf[1]->text(),
                         boxOf(entry.kind == steam::Entry::Kind::Temperature ? 1 : 0),
                         {}};
    for (std::size_t k = 0; k < results.properties.size(); ++k) {
        results.properties[k] = boxOf(kResultFirst + static_cast<int>(k));
    }
    this->results->announce(std::move(results));
}

void FRMWATERANDSTEAM::boxEmptied(int index) {
    // Whatever empties a box of the results shown takes them all away from the windows
    // that follow them: the main window's own rules empty the rest at once.
    const ShownResults* shown = results->current();
    if (!shown) {
        return;
    }
    const int computed = shown->entered == steam::Entry::Kind::Temperature ? 1 : 0;
    if (index >= kResultFirst || index == computed) {
        results->withdraw();
    }
}

void FRMWATERANDSTEAM::TempLimitNotice() {
    showNotice(TempNoticeText(Combo1->currentText()), kTempTitle);
}

// The properties of the calculation, PROPS, are in the units of the system in force.
void FRMWATERANDSTEAM::FillPropsFps() { FillProps(); }

void FRMWATERANDSTEAM::FillPropsMks() { FillProps(); }

void FRMWATERANDSTEAM::FillProps() {
    const QColor highlight = ToColour(layout::kResultHighlight);
    for (int i = 1; i <= kLastBox; ++i) {
        setBackColour(i, highlight);
    }
    for (std::size_t k = 0; k < std::size(steam::kSatPropsOrder); ++k) {
        Text1[kResultFirst + k]->setText(SingleText(PROPS.*steam::kSatPropsOrder[k]));
    }
}

void FRMWATERANDSTEAM::Text1_Change(int index) {
    // Lengths only, never contents; each run keeps its own loop index, since every emptying
    // below may run these rules again before it returns.
    switch (index) {
    case 0:
        if (Text1[0]->text().size() < TEMPLEN) {
            for (int i = 1; i <= kLastBox; ++i) {
                Text1[i]->setText(QString());
            }
        }
        break;
    case 1:
        if (Text1[1]->text().size() < PRESLEN) {
            Text1[0]->setText(QString());
            for (int i = kResultFirst; i <= kLastBox; ++i) {
                Text1[i]->setText(QString());
            }
        }
        break;
    default:
        break; // result boxes
    }
}

void FRMWATERANDSTEAM::Command2_Click() {
    emptyBoxesFrom(0);
    Text1[0]->setFocus();
}

void FRMWATERANDSTEAM::MNUFPS_Click() {
    emptyBoxesFrom(1); // the temperature entry is left as it is
    MNUMKS->setChecked(false);
    MNUFPS->setChecked(true);
    Combo1->setEditText(kDegF);
    setUnitCaptions(UnitSystem::FPS);
}

void FRMWATERANDSTEAM::MNUMKS_Click() {
    emptyBoxesFrom(0);
    MNUFPS->setChecked(false);
    MNUMKS->setChecked(true);
    Combo1->setEditText(kDegC);
    setUnitCaptions(UnitSystem::MKS);
}

void FRMWATERANDSTEAM::setUnitCaptions(UnitSystem system) {
    const auto captions = layout::UnitLabelCaptions();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const char* caption = steam::UnitText(captions[i].quantity, system, captions[i].spelling);
        unitLabels[i]->setText(QString::fromLatin1(caption));
    }
    describeBoxes();
}

void FRMWATERANDSTEAM::Command3_Click() { windows.ExitSequence(*this); }

void FRMWATERANDSTEAM::MNUEXIT_Click() { Command3_Click(); }

void FRMWATERANDSTEAM::MNUHELP_Click() { windows.ShowHelp(); }

void FRMWATERANDSTEAM::mnuaccuracy_Click() { windows.ShowAccuracy(); }

void FRMWATERANDSTEAM::MNUABOUT_Click() { windows.ShowAbout(); }

void FRMWATERANDSTEAM::MNUIAPWS_Click() {
    windows.ShowReference(*this, controlsOnScreen(), *results);
}

void FRMWATERANDSTEAM::MNUSTATE_Click() {
    windows.ShowState(MNUFPS->isChecked() ? UnitSystem::FPS : UnitSystem::MKS);
}

QRect FRMWATERANDSTEAM::controlsOnScreen() const {
    // At the top left of the client area, below the menu bar, as large as the design's.
    return {centralWidget()->mapToGlobal(QPoint(0, 0)),
            QSize(design::Twips(*this, layout::kClientWidth),
                  design::Twips(*this, layout::kClientHeight))};
}

} // namespace satsteam
