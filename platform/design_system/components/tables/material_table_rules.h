#pragma once

#include "platform/design_system/components/tables/table_look.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace nuvra::design {

// The states a material table row can be drawn in.
struct NuvraRowStates {
    bool selected = false;
    bool hovered = false;
};

// "c0", "c1" ... unless `ids` names the position.
QString materialColumnId(int position, const std::optional<QStringList>& ids);
// The given label, else the label view's plain text, else "#1", "#2" ...
QString materialColumnLabel(int position, const std::optional<QStringList>& labels, const std::optional<QString>& labelText);
// A row's own colour for its state, else selected, hover, then odd and even stripes.
QColor materialRowColor(int row, NuvraRowStates states, const std::function<std::optional<QColor>(NuvraRowStates)>& own,
                        const TableLook& look);

}  // namespace nuvra::design
