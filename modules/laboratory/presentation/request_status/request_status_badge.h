#pragma once

#include "modules/laboratory/presentation/hubs/lab_status_pill.h"
#include "platform/design_system/support/control_theme.h"

#include <QString>

namespace nuvra::lab {

// The colour role of a status pill: a theme role, or the fixed sky blue
// of received samples.
enum class RequestStatusTone { success, info, sky, warning, danger, subtle };

struct RequestStatusBadgeStyle {
    QString labelKey;  // namespace "laboratory"
    RequestStatusTone tone = RequestStatusTone::info;
    double tint = 0.12;  // opacity of the background colour
    bool operator==(const RequestStatusBadgeStyle&) const = default;
};

// A request, operational or test status, upper-cased and trimmed, by the
// first matching row of the status table.
RequestStatusBadgeStyle requestStatusBadgeStyle(const QString& status);
// The pill's label and colours under a theme.
LabStatusPillLook requestStatusPillLook(const QString& status, const design::ControlTheme& theme);

// The status pill of requests and tests.
class RequestStatusBadge : public LabStatusPill {
    Q_OBJECT

public:
    explicit RequestStatusBadge(QString status, QWidget* parent = nullptr);
    const QString& status() const { return status_; }

private:
    QString status_;
};

}  // namespace nuvra::lab
