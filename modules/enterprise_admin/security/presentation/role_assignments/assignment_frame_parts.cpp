#include "modules/enterprise_admin/security/presentation/role_assignments/assignment_frame_parts.h"

#include "modules/enterprise_admin/security/presentation/role_assignments/role_assignments_state.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::role_assignments {

QScrollArea* fillWithScrollArea(QWidget* owner) {
    auto* outer = new QVBoxLayout(owner);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(owner);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    return scroll;
}

design::NuvraButton* addHeadingWithToggle(QVBoxLayout* column, QLabel* heading, QWidget* parent, const char* toggleName) {
    auto* section = new QHBoxLayout;
    section->addWidget(heading, 1);
    auto* toggle = new design::NuvraButton({}, parent);
    toggle->setObjectName(QString::fromLatin1(toggleName));
    section->addWidget(toggle);
    column->addLayout(section);
    return toggle;
}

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
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    return column;
}

void showToastsOf(RoleAssignmentsState* state, QWidget* host) {
    QObject::connect(state, &RoleAssignmentsState::toastRequested, host,
                     [host](design::NuvraSnackBarType type, const QString& message) {
                         if (host->isVisible()) design::NuvraSnackBar::show(host, type, message);
                     });
}

}  // namespace nuvra::role_assignments
