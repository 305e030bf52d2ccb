#pragma once

#include "modules/enterprise_admin/document_registry/contracts/document_registry_records.h"
#include "platform/design_system/design_forward.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace nuvra {

// Asked with the binding whose switch was pressed.
using BindingToggle = std::function<void(const DocumentNumberingBindingDTO&)>;

// The scope chip: "FACILITY (Level 4)" in the scope's colour on it at 15 %.
QLabel* makeScopeChip(const DocumentNumberingBindingDTO& binding, const design::ControlTheme& theme, QWidget* parent);

// One row of the rows view: badge, type and scope chip, bound scheme, switch
// and its state chip. Rows are not tappable.
QWidget* buildBindingRow(const DocumentNumberingBindingDTO& binding, const BindingToggle& onToggle, QWidget* parent);
// One card of the cards view: type and switch, scope chip, bound scheme;
// without the state chip.
QWidget* buildBindingCard(const DocumentNumberingBindingDTO& binding, const BindingToggle& onToggle, QWidget* parent);

}  // namespace nuvra
