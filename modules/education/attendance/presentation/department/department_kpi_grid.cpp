/*
 * Lays out equally tall tiles by hand, without a QLayout. The column count follows from the width
 * and sets both the reported height and each tile's place, so the two calculations must use the
 * same column rule and gaps. That rule must return at least 1, because both divide by it.
 */
#include "modules/education/attendance/presentation/department/department_kpi_grid.h"

#include "modules/education/attendance/presentation/department/department_overview_rules.h"

#include <QStyle>

namespace nuvra::attendance {

DepartmentKpiGrid::DepartmentKpiGrid(QList<QWidget*> tiles, QWidget* parent) : QWidget(parent), tiles_(std::move(tiles)) {
    setObjectName(QStringLiteral("dept_kpi_grid"));
    // Parenting makes the grid own the tiles and delete them with itself.
    for (QWidget* tile : tiles_) tile->setParent(this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int DepartmentKpiGrid::columns() const { return overviewKpiColumns(width()); }

int DepartmentKpiGrid::heightForWidth(int width) const {
    const int columns = overviewKpiColumns(width);
    // Rounds up: 7 tiles in 3 columns give (7 + 2) / 3 = 3 rows. No tiles give 0 rows and height
    // 0.
    const int rows = (int(tiles_.size()) + columns - 1) / columns;
    return rows <= 0 ? 0 : rows * kOverviewTileHeight + (rows - 1) * kOverviewTileGap;
}

void DepartmentKpiGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int columns = overviewKpiColumns(width());
    // Integer division can leave a few unused pixels after the last column.
    const int tileWidth = (width() - (columns - 1) * kOverviewTileGap) / columns;
    for (int i = 0; i < tiles_.size(); ++i) {
        const int column = i % columns;
        const int row = i / columns;
        const int x = column * (tileWidth + kOverviewTileGap);
        const QRect cell(x, row * (kOverviewTileHeight + kOverviewTileGap), tileWidth, kOverviewTileHeight);
        // Cells are computed left to right; visualRect mirrors them for right-to-left layouts.
        tiles_[i]->setGeometry(QStyle::visualRect(layoutDirection(), rect(), cell));
    }
    setMinimumHeight(heightForWidth(width()));
}

}  // namespace nuvra::attendance
