/*
 * Fallback rules for naming columns and colouring rows: each function takes the caller's own value
 * first and derives a default where there is none.
 */
#include "platform/design_system/components/tables/material_table_rules.h"

namespace nuvra::design {

QString materialColumnId(int position, const std::optional<QStringList>& ids) {
    // The list may be shorter than the table: with ids {"a"}, position 0 gives "a" and position 1
    // gives "c1".
    if (ids && position < ids->size()) return ids->at(position);
    return QStringLiteral("c") + QString::number(position);
}

QString materialColumnLabel(int position, const std::optional<QStringList>& labels, const std::optional<QString>& labelText) {
    if (labels && position < labels->size()) return labels->at(position);
    // An empty text falls through, so position 2 gives "#3", while an empty entry in `labels` is
    // returned as it is.
    if (labelText && !labelText->isEmpty()) return *labelText;
    return QStringLiteral("#") + QString::number(position + 1);
}

QColor materialRowColor(int row, NuvraRowStates states, const std::function<std::optional<QColor>(NuvraRowStates)>& own,
                        const TableLook& look) {
    if (own) {
        if (const auto color = own(states)) return *color;
    }
    if (states.selected) return look.rowSelected;
    if (states.hovered) return look.rowHover;
    return row % 2 ? look.rowOdd : look.rowEven;
}

}  // namespace nuvra::design
