#include "ui/auxiliary/reference_window.hpp"

#include "ui/auxiliary/reference_rows.hpp"
#include "ui/common/access_key.hpp"
#include "ui/common/design.hpp"
#include "ui/common/palette.hpp"
#include "ui/common/window_role.hpp"
#include "ui/main/main_layout.hpp"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>

namespace satsteam {
namespace {

constexpr const char* kCaption = "IAPWS-IF97 REFERENCE";
constexpr int kColumnCount = static_cast<int>(reference::kHeader.size());
constexpr int kSatsteamColumn = 2;
constexpr int kStandardColumn = 3;
// Room kept for the frame a window manager puts around the window, whose size is known only
// once the window is on screen: a title bar and borders.
constexpr QSize kFrameAllowance(16, 40);

QFont DesignFont(design::Weight weight = design::Weight::Regular) {
    return design::Font({.points = main_layout::kFacePoints, .weight = weight});
}

// The table: as large as all its rows and columns, so that a window that has the room shows
// them without scrolling; and Ctrl+C copies what COPY would, not only the current cell.
class Grid final : public QTableWidget {
public:
    Grid(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent) {}

    std::function<void()> copy;

    QSize sizeHint() const override {
        // A pixel more on each side: at a fractional scale factor the frame and the grid
        // lines round to whole device pixels.
        int width = 2 * frameWidth() + 2;
        for (int c = 0; c < columnCount(); ++c) {
            width += columnWidth(c);
        }
        int height = 2 * frameWidth() + horizontalHeader()->sizeHint().height();
        for (int r = 0; r < rowCount(); ++r) {
            height += rowHeight(r);
        }
        return {width, height};
    }

    QSize minimumSizeHint() const override {
        return {sizeHint().width() / 3, horizontalHeader()->sizeHint().height() * 4};
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy) && copy) {
            copy();
            return;
        }
        QTableWidget::keyPressEvent(event);
    }
};

QStringList Titles() {
    QStringList titles;
    for (const char* title : reference::kHeader) {
        titles << QLatin1String(title);
    }
    return titles;
}

QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled); // read, selected, never edited
    return item;
}

} // namespace

FRMREFERENCE::FRMREFERENCE(QWidget* parent) : QWidget(parent) {
    window_role::Install();
    setObjectName(QStringLiteral("FRMREFERENCE"));
    setWindowTitle(QLatin1String(kCaption));
    // A window of its own, listed in the task bar, that a small screen lets the user resize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(DesignFont());
    design::SetColours(*this, QPalette::Window, design::ButtonFace());

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(DesignFont(design::Weight::Bold));
    Label1->setWordWrap(true);
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* grid = new Grid(static_cast<int>(reference::EmptyRows().size()), kColumnCount, this);
    Grid1 = grid;
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setAccessibleName(QLatin1String(kCaption));
    Grid1->setFont(DesignFont());
    Grid1->setHorizontalHeaderLabels(Titles());
    Grid1->horizontalHeader()->setFont(DesignFont(design::Weight::Bold));
    Grid1->horizontalHeader()->setHighlightSections(false);
    design::SetColours(*Grid1->horizontalHeader(), QPalette::Button, palette::kLightBlue,
                       QPalette::ButtonText, palette::kBlack);
    // Rows are named by their quantity for screen readers; on screen the first column says it.
    Grid1->verticalHeader()->hide();
    Grid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid1->verticalHeader()->setDefaultSectionSize(Grid1->fontMetrics().height() + 8);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Grid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    Grid1->setTabKeyNavigation(false); // Tab goes on to COPY; the arrows move in the table
    Grid1->setWordWrap(false);
    Grid1->setCornerButtonEnabled(false);
    // A selection reads white on dark blue, in an inactive window too.
    QPalette colours = design::OwnPalette(*Grid1);
    design::SetColour(colours, QPalette::Base, palette::kWhite);
    design::SetColour(colours, QPalette::Text, palette::kBlack);
    design::SetColour(colours, QPalette::Highlight, palette::kNavy);
    design::SetColour(colours, QPalette::HighlightedText, palette::kWhite);
    Grid1->setPalette(colours);
    grid->copy = [this] { copySelection(); };

    Command1 = new QPushButton(QStringLiteral("C&OPY"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(DesignFont());
    Command1->setAutoDefault(true);
    design::SetColours(*Command1, QPalette::Button, design::ButtonFace());
    access_key::ClickAtOnce(*Command1);
    connect(Command1, &QPushButton::clicked, this, &FRMREFERENCE::Command1_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Grid1, 1);
    layout->addLayout(buttons);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::hide);
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, &FRMREFERENCE::copySelection);

    showNoResult();
    fitToTable();
}

void FRMREFERENCE::showResults(const ShownResults& results) {
    const reference::Reference shown = reference::ReferenceOf(results);
    fill(shown.rows);
    setLabel(shown.stateLine, palette::kBlue);
    hasResult = true;
    Command1->setEnabled(true);
}

void FRMREFERENCE::showNoResult() {
    fill(reference::EmptyRows());
    setLabel(QLatin1String(reference::kNoResult), palette::kDarkRed);
    hasResult = false;
    Command1->setEnabled(false);
}

void FRMREFERENCE::fill(const std::vector<reference::Row>& rows) {
    // The cells are made once and only their texts change: a result follows every CALCULATE.
    Grid1->clearSelection();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const QStringList cells = rows[static_cast<std::size_t>(r)].cells();
        for (int c = 0; c < kColumnCount; ++c) {
            QTableWidgetItem* item = Grid1->item(r, c);
            if (!item) {
                item = Cell(QString());
                if (c == kStandardColumn) {
                    item->setForeground(palette::kBlue);
                }
                Grid1->setItem(r, c, item);
            }
            item->setText(cells[c]);
            if (c == kSatsteamColumn) {
                // As the main window marks its results.
                item->setData(Qt::BackgroundRole, cells[c].isEmpty()
                                                      ? QVariant()
                                                      : QVariant(QBrush(palette::kLightCyan)));
            }
        }
        if (QTableWidgetItem* header = Grid1->verticalHeaderItem(r)) {
            header->setText(cells[0]);
        } else {
            Grid1->setVerticalHeaderItem(r, new QTableWidgetItem(cells[0]));
        }
    }
}

void FRMREFERENCE::setLabel(const QString& text, const QColor& colour) {
    Label1->setText(text);
    design::SetColours(*Label1, QPalette::Window, QColor(), QPalette::WindowText, colour);
}

void FRMREFERENCE::fitToTable() {
    // Each column as wide as the widest text it can hold, so that no result changes the size.
    const QFontMetrics cells(Grid1->font());
    const QFontMetrics titles(Grid1->horizontalHeader()->font());
    const int headerMargin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, Grid1);
    for (int c = 0; c < kColumnCount; ++c) {
        int width = titles.horizontalAdvance(QLatin1String(reference::kHeader[c])) + headerMargin;
        for (const QString& text : reference::WidestTexts(static_cast<std::size_t>(c))) {
            width = std::max(width, cells.horizontalAdvance(text));
        }
        Grid1->setColumnWidth(c, width + 2 * cells.averageCharWidth());
    }
    Label1->setMinimumWidth(Grid1->sizeHint().width());

    QSize wanted = layout()->sizeHint();
    if (const QScreen* screen = this->screen()) {
        const QSize room = screen->availableGeometry().size() - kFrameAllowance;
        if (wanted.height() > room.height()) {
            // The rows scroll, and their scroll bar takes its width beside the columns.
            wanted.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Grid1);
        }
        wanted = wanted.boundedTo(room);
    }
    resize(wanted);
}

void FRMREFERENCE::placeBeside(const QWidget& mainWindow) {
    const QScreen* screen = mainWindow.screen();
    if (!screen) {
        return;
    }
    const QRect room = screen->availableGeometry();
    // The main window's controls lie at the top left of its client area, below its menu bar.
    QPoint client = mainWindow.mapToGlobal(QPoint(0, 0));
    if (const auto* main = qobject_cast<const QMainWindow*>(&mainWindow);
        main && main->centralWidget()) {
        client = main->centralWidget()->mapToGlobal(QPoint(0, 0));
    }
    const int besideControls =
        client.x() + design::Twips(mainWindow, main_layout::kClientWidth) + 8;
    const int x =
        std::clamp(besideControls, room.left(),
                   std::max(room.left(), room.right() + 1 - width() - kFrameAllowance.width()));
    const int y =
        std::clamp(client.y(), room.top(),
                   std::max(room.top(), room.bottom() + 1 - height() - kFrameAllowance.height()));
    move(x, y);
}

QString FRMREFERENCE::tableText() const {
    std::vector<QStringList> lines{Titles()};
    for (int r = 0; r < Grid1->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < kColumnCount; ++c) {
            const QTableWidgetItem* item = Grid1->item(r, c);
            cells << (item ? item->text() : QString());
        }
        lines.push_back(cells);
    }
    return reference::TabSeparated(lines);
}

void FRMREFERENCE::Command1_Click() { QApplication::clipboard()->setText(tableText()); }

void FRMREFERENCE::copySelection() {
    if (!hasResult) {
        return;
    }
    const QList<QTableWidgetSelectionRange> ranges = Grid1->selectedRanges();
    if (ranges.isEmpty()) {
        Command1_Click(); // nothing selected: the whole table
        return;
    }
    // The cells selected, in the rectangle that holds them all; others there stay empty.
    int top = Grid1->rowCount(), bottom = -1, left = kColumnCount, right = -1;
    for (const QTableWidgetSelectionRange& range : ranges) {
        top = std::min(top, range.topRow());
        bottom = std::max(bottom, range.bottomRow());
        left = std::min(left, range.leftColumn());
        right = std::max(right, range.rightColumn());
    }
    std::vector<QStringList> lines;
    for (int r = top; r <= bottom; ++r) {
        QStringList cells;
        for (int c = left; c <= right; ++c) {
            const QTableWidgetItem* item = Grid1->item(r, c);
            cells << (item && item->isSelected() ? item->text() : QString());
        }
        lines.push_back(cells);
    }
    QApplication::clipboard()->setText(reference::TabSeparated(lines));
}

} // namespace satsteam
