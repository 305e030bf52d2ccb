/*
 * Provides layout pieces and a toast connection that keep no state of their own between calls. The
 * form toggle takes two steps: addHeadingWithToggle creates it blank, then renderFormToggle gives
 * it label, icon and action, and has to run again whenever the form opens or shuts.
 */
#include "modules/enterprise_admin/security/presentation/role_assignments/assignment_frame_parts.h"

#include "modules/enterprise_admin/security/presentation/role_assignments/role_assignments_state.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::role_assignments {

QScrollArea* fillWithScrollArea(QWidget* owner) {
    auto* outer = design::flushColumn(owner);
    auto* scroll = design::makeFlatScrollArea(owner);
    outer->addWidget(scroll);
    return scroll;
}

design::NuvraButton* addHeadingWithToggle(QVBoxLayout* column, QLabel* heading, QWidget* parent, const char* toggleName) {
    auto* section = new QHBoxLayout;
    // Stretch 1 lets the heading take the spare width, which keeps the toggle at the far end.
    section->addWidget(heading, 1);
    auto* toggle = new design::NuvraButton({}, parent);
    toggle->setObjectName(QString::fromLatin1(toggleName));
    section->addWidget(toggle);
    column->addLayout(section);
    return toggle;
}

// Builds a complete new set of params each time, so `onPressed` must be passed on every call. With
// `open` true the button reads `closeLabel` and shows "remove".
void renderFormToggle(design::NuvraButton* toggle, bool open, const QString& openLabel, const QString& closeLabel,
                      std::function<void()> onPressed) {
    design::NuvraButtonParams params;
    params.label = open ? closeLabel : openLabel;
    params.icon = open ? QStringLiteral("remove") : QStringLiteral("add");
    params.variant = design::NuvraButtonVariant::outlined;
    params.onPressed = std::move(onPressed);
    toggle->setParams(params);
}

QVBoxLayout* formColumn(QWidget* body) {
    auto* column = design::flushColumn(body, 12);
    return column;
}

// `host` is also the context of the connection, so Qt drops it when the host is destroyed and the
// lambda cannot run on a dead widget.
void showToastsOf(RoleAssignmentsState* state, QWidget* host) {
    QObject::connect(state, &RoleAssignmentsState::toastRequested, host,
                     [host](design::NuvraSnackBarType type, const QString& message) {
                         // A toast requested while the host is hidden is dropped, not kept for
                         // later.
                         if (host->isVisible()) design::NuvraSnackBar::show(host, type, message);
                     });
}

}  // namespace nuvra::role_assignments
