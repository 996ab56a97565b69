// The main window: the two entries with the temperature scale, the fifteen result boxes,
// CALCULATE, RESET and EXIT, and the UNITS menu. Handlers are named after the events they
// handle; each reads and writes the controls directly, in the order the design fixes,
// because the change rules run nested inside every write of an entry box's text.
#pragma once

#include "engine/calculate.hpp"
#include "engine/saturation.hpp"

#include <QMainWindow>
#include <QtGlobal>

#include <array>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWindow;

namespace satsteam {

class AuxiliaryWindows;
class ControlMap;
class ResultsFeed;

class FRMWATERANDSTEAM : public QMainWindow {
    Q_OBJECT

public:
    /// The window opens `windows` from its menus and its EXIT; they outlive it.
    explicit FRMWATERANDSTEAM(AuxiliaryWindows& windows, QWidget* parent = nullptr);

    /// Lengths of the entry texts as the last CALCULATE recorded them (0 before any).
    qint16 recordedTempLength() const { return TEMPLEN; }
    qint16 recordedPresLength() const { return PRESLEN; }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction, in outline.
    void createControls();
    void labelBoxes(const ControlMap& controls);
    void createMenus();
    void connectHandlers();
    void Form_Load();

    // Handlers.
    void Form_Activate();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Text1_Change(int index);
    void MNUFPS_Click();
    void MNUMKS_Click();
    void MNUEXIT_Click();
    void MNUHELP_Click();
    void mnuaccuracy_Click();
    void MNUABOUT_Click();
    void MNUIAPWS_Click();
    void MNUSTATE_Click();

    // CALCULATE's private procedures.
    void TempLimitNotice();
    void FillPropsFps();
    void FillPropsMks();
    void FillProps();

    void showNotice(const QString& text, const QString& title);
    void setBackColour(int index, const QColor& colour);
    void setUnitCaptions(steam::UnitSystem system);
    void describeBoxes();
    void emptyBoxesFrom(int first);
    void recordLengths();
    void trackFocusWindow(QWindow* window);
    bool isOwnAuxiliaryWindow(const QWindow* window) const;
    void announceResults(const steam::Entry& entry, const steam::Calculation& result);
    void boxEmptied(int index);
    QRect controlsOnScreen() const;

    AuxiliaryWindows& windows;

    std::array<QLineEdit*, 17> Text1{};
    std::array<QLabel*, 14> unitLabels{};  // in the order of the UNITS menu's captions
    std::array<QLabel*, 17> unitLabelOf{}; // by box; null where a box has no unit label
    std::array<QPushButton*, 3> Command{}; // Command1 ... Command3
    QComboBox* Combo1 = nullptr;
    QAction* MNUFPS = nullptr;
    QAction* MNUMKS = nullptr;
    QAction* MNUEXIT = nullptr;
    QAction* mnuaccuracy = nullptr;
    QAction* MNUHELP = nullptr;
    QAction* MNUABOUT = nullptr;
    QAction* MNUIAPWS = nullptr;
    QAction* MNUSTATE = nullptr;

    // Window state shared by the handlers.
    float TEMP = 0.0f;
    float PRES = 0.0f;
    steam::SatProps PROPS{};
    qint16 TEMPLEN = 0;
    qint16 PRESLEN = 0;

    ResultsFeed* results = nullptr; // for the reference window, which follows them

    bool activatedBefore = false;
    bool focusCameFromAuxiliary = false; // the window focused before this one was ours
};

} // namespace satsteam
