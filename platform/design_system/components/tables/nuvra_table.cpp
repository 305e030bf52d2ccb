/*
 * Lays the caller's cell widgets out in a grid and paints everything behind them: shadow, surface,
 * row bands, divider lines and outline. setParams fills the grid and sets the column widths,
 * restyle caches the theme and the margins, and paintEvent reads the finished geometry back from
 * the grid. Row n of the params is therefore always grid row n, and bands and lines follow the
 * cells without measurements of their own.
 */
#include "platform/design_system/components/tables/nuvra_table.h"

#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/design_system/support/shadow_painter.h"

#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace nuvra::design {

namespace {

// Pixels left free around the body for the shadow. restyle and paintEvent both use it, so the
// cells and the painted body move together.
constexpr int kShadowRoom = 4;

}  // namespace

// Row 0 gets the header colour, row 1 the odd stripe, row 2 the even one. A box without a colour
// takes the computed one, so a returned box always has its colour set; paintEvent dereferences it
// on that ground. A brush passes through unchanged.
NuvraRowDecoration nuvraTableRowDecoration(int index, const std::optional<NuvraRowDecoration>& own, const ControlTheme& theme) {
    const QColor computed = index == 0 ? theme.tableHeaderBackground : (index % 2 ? theme.tableRowOdd : theme.tableRowEven);
    if (!own) return NuvraBoxDecoration{computed};
    if (const auto* box = std::get_if<NuvraBoxDecoration>(&*own)) {
        NuvraBoxDecoration kept = *box;
        if (!kept.color) kept.color = computed;
        return kept;
    }
    return *own;
}

NuvraTable::NuvraTable(NuvraTableParams params, QWidget* parent) : QFrame(parent), grid_(new QGridLayout(this)) {
    setObjectName(QStringLiteral("nuvra_table"));
    grid_->setSpacing(0);
    watchRestyle(this, [this] { restyle(); });
    setParams(std::move(params));
}

// The table owns its cells: one that is in the old rows but not in the new ones is deleted, one
// that is in both is reused. The comparison needs the old rows, so it has to run before params_ is
// replaced. A null cell leaves its grid place empty.
void NuvraTable::setParams(NuvraTableParams params) {
    for (const auto& row : params_.rows) {
        for (QWidget* cell : row.cells) {
            bool kept = false;
            for (const auto& next : params.rows) kept = kept || next.cells.contains(cell);
            if (!kept && cell) cell->deleteLater();
        }
    }
    clearLayout(grid_, TakenWidgets::kept);
    params_ = std::move(params);
    int columns = 0;
    for (int r = 0; r < params_.rows.size(); ++r) {
        const auto& row = params_.rows[r];
        columns = std::max(columns, int(row.cells.size()));
        for (int c = 0; c < row.cells.size(); ++c) {
            QWidget* cell = row.cells[c];
            if (!cell) continue;
            cell->setParent(this);
            grid_->addWidget(cell, r, c, params_.defaultVerticalAlignment);
            // Qt hides a widget when it gets a new parent, so it has to be shown again.
            cell->show();
        }
    }
    for (int c = 0; c < columns; ++c) {
        const NuvraColumnWidth width = params_.columnWidths.value(c, NuvraColumnWidth::flex(1));
        if (width.kind == NuvraColumnWidth::Kind::fixed) {
            grid_->setColumnMinimumWidth(c, int(std::lround(width.value)));
            grid_->setColumnStretch(c, 0);
        } else {
            grid_->setColumnMinimumWidth(c, 0);
            // Stretch factors are integers; the factor of 100 keeps two decimals, so flex 1.5
            // becomes 150 against 100 for the default flex 1.
            grid_->setColumnStretch(c, int(std::lround(width.value * 100)));
        }
    }
    update();
}

// The band spans the full content width, while top and height come from the grid cell in column 0.
// A row outside the grid gives a null rectangle.
QRect NuvraTable::rowRect(int row) const {
    const QRect inner = contentsRect();
    if (row < 0 || row >= grid_->rowCount()) return {};
    const QRect cells = grid_->cellRect(row, 0);
    return {inner.left(), cells.top(), inner.width(), cells.height()};
}

void NuvraTable::restyle() {
    theme_ = controlThemeFor(this);
    // The extra pixel keeps the cells clear of a one pixel outline: the body starts at 4, the
    // cells at 5.
    const int inset = kShadowRoom + 1;
    setContentsMargins(inset, inset, inset, inset);
    update();
}

void NuvraTable::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double radius = theme_.radius.md;
    const QRectF body = QRectF(rect()).adjusted(kShadowRoom, kShadowRoom, -kShadowRoom, -kShadowRoom);
    paintElevationShadow(p, body, radius, theme_.elevation, withOpacity(theme_.shadow.value_or(Qt::black), 0.2));
    QPainterPath clip;
    clip.addRoundedRect(body, radius, radius);
    p.fillPath(clip, theme_.surface);
    p.save();
    // The clip cuts bands and inner lines off at the rounded corners. It is lifted before the
    // outline is drawn, which would otherwise be trimmed along its edge.
    p.setClipPath(clip);
    for (int r = 0; r < params_.rows.size(); ++r) {
        const NuvraRowDecoration decoration = nuvraTableRowDecoration(r, params_.rows[r].decoration, theme_);
        const QRect band = rowRect(r);
        if (const auto* box = std::get_if<NuvraBoxDecoration>(&decoration)) {
            p.fillRect(band, *box->color);
        } else {
            p.fillRect(band, std::get<QBrush>(decoration));
        }
    }
    const NuvraTableBorder border = params_.border.value_or(NuvraTableBorder{theme_.border, theme_.tableDivider, 1, radius});
    // Inner lines between rows and between columns.
    for (int r = 1; r < params_.rows.size(); ++r) {
        const QRect band = rowRect(r);
        p.fillRect(QRectF(body.left(), band.top(), body.width(), border.width), border.inner);
    }
    for (int c = 1; c < grid_->columnCount(); ++c) {
        const QRect cell = grid_->cellRect(0, c);
        // In a right-to-left layout a column begins at its right edge. QRect::right() is the last
        // pixel inside, hence the 1: a cell at 100 with width 50 has right() 149 and its line at
        // 150.
        const int x = layoutDirection() == Qt::RightToLeft ? cell.right() + 1 : cell.left();
        p.fillRect(QRectF(x, body.top(), border.width, body.height()), border.inner);
    }
    p.restore();
    p.setPen(QPen(border.outer, border.width));
    p.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so moving the path in by half the width keeps the stroke
    // inside the body.
    const double half = border.width / 2;
    p.drawRoundedRect(body.adjusted(half, half, -half, -half), border.radius, border.radius);
}

}  // namespace nuvra::design
