#pragma once

#include "platform/design_system/design_forward.h"

#include <QString>

#include <functional>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace nuvra {
class RoleAssignmentsState;
}

// The frame the role page and the role holders dialog build alike.
namespace nuvra::role_assignments {

// A frameless scroll area filling `owner` edge to edge.
QScrollArea* fillWithScrollArea(QWidget* owner);

// The assignments heading with, at its end, the empty button that opens and
// closes the form, named `toggleName`.
design::NuvraButton* addHeadingWithToggle(QVBoxLayout* column, QLabel* heading, QWidget* parent, const char* toggleName);

// The toggle while the form is `open` ("close" and a minus) or shut ("open"
// and a plus); a press opens or shuts it.
void renderFormToggle(design::NuvraButton* toggle, bool open, const QString& openLabel, const QString& closeLabel,
                      std::function<void()> onPressed);

// The form's column in `body`: no margins, 12 between its fields.
QVBoxLayout* formColumn(QWidget* body);

// The toasts `state` asks for, shown over `host` while it is visible.
void showToastsOf(RoleAssignmentsState* state, QWidget* host);

}  // namespace nuvra::role_assignments
