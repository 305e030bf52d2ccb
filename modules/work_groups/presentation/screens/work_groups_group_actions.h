#pragma once

#include "modules/work_groups/data/work_group_records.h"
#include "platform/design_system/design_forward.h"

#include <QString>

#include <functional>

class QToolButton;
class QWidget;

namespace nuvra {

// What a row or card asks the screen to do: "MEMBERS", "ACTIVATE",
// "SUSPEND", "ARCHIVE" or "DELETE".
using GroupActionHandler = std::function<void(const WorkGroupDTO& group, const QString& action)>;

// The delete button of a row or card (danger colour).
design::NuvraIconButton* groupDeleteButton(const WorkGroupDTO& group, const GroupActionHandler& onAction, QWidget* parent);
// The vertical-dots button whose menu offers the group's entries; each
// action's object name is its entry value.
QToolButton* groupMenuButton(const WorkGroupDTO& group, const GroupActionHandler& onAction, QWidget* parent);

}  // namespace nuvra
