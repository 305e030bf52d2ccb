/*
 * Shows cards in equal columns inside a scroll area and creates their widgets only as scrolling
 * reaches them. reset starts afresh with an empty content widget and a column count for the
 * current width; fill then appends rows until the view is covered, and updateTail sizes a
 * placeholder for the rest so the scroll bar reflects the whole list. Resizes and scrolls lead
 * back to fill. Built rows stay until the next reset, and with shrinkWrap fill builds them all and
 * fixes the grid's height.
 */
#include "platform/design_system/components/views/nuvra_fluid_card_grid.h"

#include "platform/design_system/components/views/card_grid_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace nuvra::design {

namespace {

int heightAt(QWidget* widget, int width) {
    return widget->hasHeightForWidth() ? widget->heightForWidth(width) : widget->sizeHint().height();
}

}  // namespace

NuvraFluidCardGrid::NuvraFluidCardGrid(NuvraFluidCardGridParams params, QWidget* parent)
    : QScrollArea(parent), params_(std::move(params)) {
    setObjectName(QStringLiteral("nuvra_fluid_card_grid"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    reset();
}

void NuvraFluidCardGrid::setParams(NuvraFluidCardGridParams params) {
    params_ = std::move(params);
    reset();
}

int NuvraFluidCardGrid::resolveColumns(int maxColumns, double availableWidth, double minItemWidth, double spacing) {
    return cardgrid::resolveColumns(maxColumns, availableWidth, minItemWidth, spacing);
}

double NuvraFluidCardGrid::spacing() const { return params_.spacing.value_or(controlThemeFor(this).spacing.md); }

// Rebuilds from nothing, so the card widgets and the state they hold are lost. rows_, content_,
// column_ and tail_ are replaced before setWidget, which deletes the previous content and can move
// the scroll bar, calling fill through scrollContentsBy; fill must then find only the new widgets.
void NuvraFluidCardGrid::reset() {
    setVerticalScrollBarPolicy(params_.shrinkWrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    const double inner = viewport()->width() - params_.padding.left() - params_.padding.right();
    columns_ = cardgrid::resolveColumns(params_.maxColumns, inner, params_.minItemWidth, spacing());
    rows_.clear();
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("fluid_grid_content"));
    content_->setAutoFillBackground(false);
    column_ = design::paddedColumn(content_, params_.padding, int(spacing()));
    tail_ = new QWidget(content_);
    tail_->setFixedHeight(0);
    column_->addWidget(tail_);
    column_->addStretch(1);
    setWidget(content_);
    // Nothing is built before the grid knows its width.
    if (sized_) fill();
}

void NuvraFluidCardGrid::buildRow(int index) {
    auto* row = new QWidget(content_);
    row->setObjectName(QStringLiteral("fluid_grid_row_%1").arg(index));
    auto* cells = design::flushRow(row, int(spacing()));
    for (const std::optional<int>& card : cardgrid::rowCells(index, columns_, params_.itemCount)) {
        auto* cell = new QWidget(row);
        // Ignoring the content's width hint and giving every cell stretch 1 keeps the columns
        // equal, however wide a card would like to be.
        cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        cell->setMinimumHeight(int(params_.minItemHeight));
        auto* holder = design::flushColumn(cell);
        if (card && params_.itemBuilder) {
            cell->setObjectName(QStringLiteral("fluid_grid_cell_%1").arg(*card));
            if (QWidget* view = params_.itemBuilder(cell, *card)) holder->addWidget(view);
        } else {
            cell->setObjectName(QStringLiteral("fluid_grid_empty_cell"));
        }
        cells->addWidget(cell, 1);
    }
    // Inserting at the row count puts the row after the built ones and before the tail.
    column_->insertWidget(int(rows_.size()), row);
    rows_.push_back(row);
}

void NuvraFluidCardGrid::fill() {
    const int total = cardgrid::rowCount(params_.itemCount, columns_);
    const int width = std::max(1, viewport()->width() - params_.padding.left() - params_.padding.right());
    const int gap = int(spacing());
    int bottom = params_.padding.top();
    for (QWidget* row : rows_) bottom += heightAt(row, width) + gap;
    const int needed = verticalScrollBar()->value() + viewport()->height();
    // bottom is where the next row would start. With rows of 100, a gap of 16, no padding and a
    // 600-pixel view at the top, rows start at 0, 116 and so on; the sixth starts at 580 and is
    // built, the seventh at 696 is not.
    while (int(rows_.size()) < total && (params_.shrinkWrap || bottom <= needed)) {
        buildRow(int(rows_.size()));
        bottom += heightAt(rows_.back(), width) + gap;
    }
    updateTail();
    // The loop adds a gap after every row, the last included, so one is taken off.
    if (params_.shrinkWrap) setFixedHeight(bottom - (rows_.empty() ? 0 : gap) + params_.padding.bottom());
}

void NuvraFluidCardGrid::updateTail() {
    const int total = cardgrid::rowCount(params_.itemCount, columns_);
    const int remaining = total - int(rows_.size());
    // With no rows the average below would divide by zero. A hidden tail takes no spacing in the
    // column either.
    if (remaining <= 0 || rows_.empty()) {
        tail_->setFixedHeight(0);
        tail_->hide();
        return;
    }
    const int width = std::max(1, viewport()->width() - params_.padding.left() - params_.padding.right());
    int built = 0;
    for (QWidget* row : rows_) built += heightAt(row, width);
    const int average = built / int(rows_.size());
    tail_->show();
    // The column already puts one gap before the tail: 10 rows averaging 100 with a gap of 16 need
    // 10 * 116 - 16 = 1144.
    tail_->setFixedHeight(remaining * (average + int(spacing())) - int(spacing()));
}

void NuvraFluidCardGrid::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    if (!sized_) {
        sized_ = true;
        reset();
        return;
    }
    const double inner = viewport()->width() - params_.padding.left() - params_.padding.right();
    // A new column count changes which cards each row holds, so the existing rows can't be kept;
    // with the same count only rows for added room are built.
    if (cardgrid::resolveColumns(params_.maxColumns, inner, params_.minItemWidth, spacing()) != columns_) {
        reset();
    } else {
        fill();
    }
}

void NuvraFluidCardGrid::scrollContentsBy(int dx, int dy) {
    QScrollArea::scrollContentsBy(dx, dy);
    if (sized_) fill();
}

void NuvraFluidCardGrid::wheelEvent(QWheelEvent* event) {
    if (params_.shrinkWrap) {
        event->ignore();  // handed on to the scrolling view around the grid
        return;
    }
    QScrollArea::wheelEvent(event);
}

QSize NuvraFluidCardGrid::sizeHint() const {
    if (!params_.shrinkWrap || !content_) return QScrollArea::sizeHint();
    return {QScrollArea::sizeHint().width(), height()};
}

}  // namespace nuvra::design
