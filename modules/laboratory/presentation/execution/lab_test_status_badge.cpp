/*
 * Turns a test status into the look of its pill and keeps a badge showing that look for the status
 * it was given.
 */
#include "modules/laboratory/presentation/execution/lab_test_status_badge.h"

#include "modules/laboratory/presentation/execution/lab_execution_presentation.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/control_theme.h"

#include <QEvent>

namespace nuvra::lab {

LabStatusPillLook labTestStatusPillLook(LabTestStatus::Value status, const design::ControlTheme& theme) {
    const LabTestStatusStyle style = labTestStatusStyle(theme, status);
    LabStatusPillLook look;
    look.text = labTranslate({style.labelKey});
    look.tone = style.color;
    look.background = design::withOpacity(style.color, 0.12);
    look.icon = style.icon;
    return look;
}

LabTestStatusBadge::LabTestStatusBadge(LabTestStatus::Value status, QWidget* parent)
    : LabStatusPill({}, parent), status_(status) {
    setObjectName(QStringLiteral("lab.test_status_badge"));
    // The look is built when this runs, from status_ and the badge's theme at that time. The base
    // constructor runs before status_ is set, so it gets an empty look.
    followLook([this] { return labTestStatusPillLook(status_, design::controlThemeFor(this)); });
}

}  // namespace nuvra::lab
