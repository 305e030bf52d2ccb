#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <Qt>

#include <functional>
#include <optional>
#include <vector>

namespace nuvra::design {

class NuvraTableLayoutController;

// A column's declared width: a share of the room left, or logical pixels.
struct NuvraColumnWidth {
    enum class Kind { flex, fixed };
    Kind kind = Kind::flex;
    double value = 1;
    static NuvraColumnWidth flex(double factor) { return {Kind::flex, factor}; }
    static NuvraColumnWidth fixed(double pixels) { return {Kind::fixed, pixels}; }
};

struct TableWidthColumn {
    NuvraColumnWidth declared{};
    std::optional<double> stored{};  // the layout's width for the column
    double fallback = 140;           // with custom widths but none stored
    double floor = 0;                // never narrower: its widest cell must fit
};

struct TableWidths {
    std::vector<double> columns;
    double tableWidth = 0;
};

inline constexpr double kFallbackColumnWidth = 140;
inline constexpr double kFallbackActionsWidth = 160;
inline constexpr double kMinColumnWidth = 56;
inline constexpr double kMaxColumnWidth = 1200;

// The inset on both sides and the frame's two borders.
double tableInset(double spacingMd);

// Widths for an offered width W: the table is at least minTableWidth wide;
// with custom widths the last column takes what is left, and a table wider
// than its room keeps its width (it scrolls). No column is narrower than its
// floor; flex columns pinned at their floor leave the rest to the others.
TableWidths resolveTableWidths(const std::vector<TableWidthColumn>& columns, bool customWidths, double offered,
                               double minTableWidth, double inset);

// One step of a resize drag: outwards always widens, so right-to-left
// reading negates the pointer's movement.
double resizeDragStep(double pointerDx, Qt::LayoutDirection direction);
double clampColumnWidth(double width, double minWidth = kMinColumnWidth, double maxWidth = kMaxColumnWidth);

// The start of a resize of `columnId`. Before the first stored width, every
// column in `freezeIds` is fixed at its measured width so nothing jumps.
double beginColumnResize(NuvraTableLayoutController& controller, const QString& columnId, const QStringList& freezeIds,
                         const std::function<std::optional<double>(const QString&)>& measure);

}  // namespace nuvra::design
