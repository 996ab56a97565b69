#include "ui/auxiliary/reference_window.hpp"

#include "ui/auxiliary/reference_rows.hpp"
#include "ui/auxiliary/window_parts.hpp"
#include "ui/common/access_key.hpp"
#include "ui/common/design.hpp"
#include "ui/common/palette.hpp"
#include "ui/common/spreadsheet.hpp"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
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

FRMREFERENCE::FRMREFERENCE(const BoxCaptions& captions, QWidget* parent)
    : QWidget(parent), captions(captions) {
    // fitToTable decides whether it resizes.
    window_parts::SetUpResizableWindow(*this, "FRMREFERENCE", kCaption);

    stateLine = new QLabel(this);
    stateLine->setObjectName(QStringLiteral("Label1"));
    stateLine->setFont(design::TextFont(design::Weight::Bold));
    stateLine->setWordWrap(true);
    stateLine->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* grid =
        new Grid(static_cast<int>(reference::EmptyRows(captions).size()), kColumnCount, this);
    table = grid;
    table->setObjectName(QStringLiteral("Grid1"));
    table->setAccessibleName(QLatin1String(kCaption));
    table->setFont(design::TextFont());
    table->setHorizontalHeaderLabels(Titles());
    table->horizontalHeader()->setFont(design::TextFont(design::Weight::Bold));
    table->horizontalHeader()->setHighlightSections(false);
    design::SetColours(*table->horizontalHeader(), QPalette::Button, palette::kLightBlue,
                       QPalette::ButtonText, palette::kBlack);
    // Rows are named by their quantity for screen readers; on screen the first column says it.
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    table->setTabKeyNavigation(false); // Tab goes on to COPY; the arrows move in the table
    table->setWordWrap(false);
    table->setCornerButtonEnabled(false);
    // A selection reads white on dark blue, in an inactive window too.
    QPalette colours = design::OwnPalette(*table);
    design::SetColour(colours, QPalette::Base, palette::kWhite);
    design::SetColour(colours, QPalette::Text, palette::kBlack);
    design::SetColour(colours, QPalette::Highlight, palette::kNavy);
    design::SetColour(colours, QPalette::HighlightedText, palette::kWhite);
    table->setPalette(colours);
    grid->copy = [this] { copySelection(); };

    copyButton = new QPushButton(QStringLiteral("C&OPY"), this);
    copyButton->setObjectName(QStringLiteral("Command1"));
    copyButton->setFont(design::TextFont());
    copyButton->setAutoDefault(true);
    design::SetColours(*copyButton, QPalette::Button, design::ButtonFace());
    access_key::ClickAtOnce(*copyButton);
    connect(copyButton, &QPushButton::clicked, this, &FRMREFERENCE::copyTable);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copyButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(stateLine);
    layout->addWidget(table, 1);
    layout->addLayout(buttons);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::hide);
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, &FRMREFERENCE::copySelection);

    showNoResult();
    fitToTable();
}

void FRMREFERENCE::showResults(const ShownResults& results) {
    shown = reference::ReferenceOf(results);
    fill(shown->rows);
    setStateLine(shown->stateLine, palette::kBlue);
    copyButton->setEnabled(true);
}

void FRMREFERENCE::showNoResult() {
    fill(reference::EmptyRows(captions));
    setStateLine(QLatin1String(reference::kNoResult), palette::kDarkRed);
    shown.reset();
    copyButton->setEnabled(false);
}

void FRMREFERENCE::fill(const std::vector<reference::Row>& rows) {
    // The cells are made once and only their texts change: a result follows every CALCULATE.
    table->clearSelection();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const QStringList cells = rows[static_cast<std::size_t>(r)].cells();
        for (int c = 0; c < kColumnCount; ++c) {
            QTableWidgetItem* item = table->item(r, c);
            if (!item) {
                item = Cell(QString());
                if (c == kStandardColumn) {
                    item->setForeground(palette::kBlue);
                }
                table->setItem(r, c, item);
            }
            item->setText(cells[c]);
            if (c == kSatsteamColumn) {
                // As the main window marks its results.
                item->setData(Qt::BackgroundRole, cells[c].isEmpty()
                                                      ? QVariant()
                                                      : QVariant(QBrush(palette::kLightCyan)));
            }
        }
        if (QTableWidgetItem* header = table->verticalHeaderItem(r)) {
            header->setText(cells[0]);
        } else {
            table->setVerticalHeaderItem(r, new QTableWidgetItem(cells[0]));
        }
    }
}

void FRMREFERENCE::setStateLine(const QString& text, const QColor& colour) {
    stateLine->setText(text);
    design::SetColours(*stateLine, QPalette::Window, QColor(), QPalette::WindowText, colour);
}

void FRMREFERENCE::fitToTable() {
    // Each column as wide as the widest text it can hold, so that no result changes the size.
    const QFontMetrics cells(table->font());
    const QFontMetrics titles(table->horizontalHeader()->font());
    const int headerMargin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, table);
    for (int c = 0; c < kColumnCount; ++c) {
        int width = titles.horizontalAdvance(QLatin1String(reference::kHeader[c])) + headerMargin;
        for (const QString& text : reference::WidestTexts(static_cast<std::size_t>(c), captions)) {
            width = std::max(width, cells.horizontalAdvance(text));
        }
        table->setColumnWidth(c, width + 2 * cells.averageCharWidth());
    }
    stateLine->setMinimumWidth(table->sizeHint().width());

    QSize wanted = layout()->sizeHint();
    const QScreen* screen = this->screen();
    const QSize room = screen ? screen->availableGeometry().size() - kFrameAllowance : wanted;
    if (wanted.height() > room.height() || wanted.width() > room.width()) {
        // The rows scroll, and their scroll bar takes its width beside the columns; the
        // user may make the window as large as the screen lets it be.
        if (wanted.height() > room.height()) {
            wanted.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
        }
        resize(wanted.boundedTo(room));
        return;
    }
    // All of it in view: a larger window would only add empty space, so it keeps its size,
    // without a maximise button, and a window manager draws no resize handle along its foot.
    setFixedSize(wanted);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
}

void FRMREFERENCE::placeBeside(const QWidget& mainWindow, const QRect& controls) {
    const QScreen* screen = mainWindow.screen();
    if (!screen) {
        return;
    }
    const QRect room = screen->availableGeometry();
    const int besideControls = controls.x() + controls.width() + 8;
    const int x =
        std::clamp(besideControls, room.left(),
                   std::max(room.left(), room.right() + 1 - width() - kFrameAllowance.width()));
    const int y =
        std::clamp(controls.y(), room.top(),
                   std::max(room.top(), room.bottom() + 1 - height() - kFrameAllowance.height()));
    move(x, y);
}

QString FRMREFERENCE::tableText() const { return shown ? reference::CopyText(*shown) : QString(); }

void FRMREFERENCE::copyTable() { QApplication::clipboard()->setText(tableText()); }

void FRMREFERENCE::copySelection() {
    if (!shown) {
        return;
    }
    const QList<QTableWidgetSelectionRange> ranges = table->selectedRanges();
    if (ranges.isEmpty()) {
        copyTable(); // nothing selected: the whole table
        return;
    }
    // The cells selected, in the rectangle that holds them all; others there stay empty.
    int top = table->rowCount(), bottom = -1, left = kColumnCount, right = -1;
    for (const QTableWidgetSelectionRange& range : ranges) {
        top = std::min(top, range.topRow());
        bottom = std::max(bottom, range.bottomRow());
        left = std::min(left, range.leftColumn());
        right = std::max(right, range.rightColumn());
    }
    // Each cell as the whole copy has it, a number bare, without a header line to name units.
    const QLocale locale;
    std::vector<QStringList> lines;
    for (int r = top; r <= bottom; ++r) {
        const QStringList copied =
            shown->rows[static_cast<std::size_t>(r)].spreadsheetCells(locale);
        QStringList cells;
        for (int c = left; c <= right; ++c) {
            const QTableWidgetItem* item = table->item(r, c);
            cells << (item && item->isSelected() ? copied[c] : QString());
        }
        lines.push_back(cells);
    }
    QApplication::clipboard()->setText(spreadsheet::TabSeparated(lines));
}

} // namespace satsteam
