/*
 * Turns a status string into the label, colours and background opacity of a pill. The string is
 * first matched against a table of exact names, then against two fragments, and otherwise gets the
 * submitted style, so every input has a look. The style names a colour role rather than a colour,
 * and the role is resolved only when a theme is given. The badge widget keeps the status and
 * supplies its look through a function that joins these steps.
 */
#include "modules/laboratory/presentation/request_status/request_status_badge.h"

#include "platform/localization/localization_extension.h"

#include <QEvent>

namespace nuvra::lab {

namespace {

// The initializer_list only refers to its array of names. Initializing the rows in place in a
// static table keeps those arrays alive with it; copying a Row elsewhere would not carry them
// along.
struct Row {
    std::initializer_list<const char*> statuses;
    RequestStatusBadgeStyle style;
};

// Scales the alpha the colour already has: an alpha of 0.5 with an opacity of 0.12 gives 0.06.
QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

}  // namespace

RequestStatusBadgeStyle requestStatusBadgeStyle(const QString& status) {
    using T = RequestStatusTone;
    static const Row kRows[] = {
        {{"COMPLETED", "REPORTED"}, {"status_completed", T::success, 0.15}},
        {{"IN_PROGRESS", "RESULT_RECORDED"}, {"status_in_progress", T::info, 0.15}},
        {{"SAMPLES_RECEIVED", "RECEIVED", "SAMPLES_COLLECTED"}, {"status_samples_received", T::sky, 0.15}},
        {{"APPROVED"}, {"status_request_accepted", T::success, 0.12}},
        {{"IN_TESTING"}, {"status_request_in_testing", T::info, 0.12}},
        {{"AWAITING_SAMPLES"}, {"status_awaiting_samples", T::warning, 0.12}},
        {{"REJECTED"}, {"status_rejected", T::danger, 0.12}},
        {{"CANCELLED"}, {"status_cancelled", T::subtle, 0.15}},
        {{"PENDING_APPROVAL", "PENDING_LABORATORY_APPROVAL", "REQUESTED", "PENDING"},
         {"status_pending_approval", T::warning, 0.12}},
        {{"PENDING_ORGANIZATION_APPROVAL"}, {"status_pending_organization_approval", T::warning, 0.12}},
        {{"SUBMITTED"}, {"status_submitted", T::info, 0.12}},
        {{"DRAFT"}, {"status_draft", T::subtle, 0.12}},
    };
    const QString s = status.toUpper().trimmed();
    for (const Row& row : kRows) {
        for (const char* name : row.statuses) {
            if (s == QLatin1String(name)) return row.style;
        }
    }
    // Runs after the exact names, so PENDING_ORGANIZATION_APPROVAL keeps its own label and only
    // unlisted strings such as PRE_REQ are caught by a fragment.
    if (s.contains(QLatin1String("PEND")) || s.contains(QLatin1String("REQ"))) {
        return {QStringLiteral("status_pending_approval"), T::warning, 0.12};
    }
    return {QStringLiteral("status_submitted"), T::info, 0.12};
}

LabStatusPillLook requestStatusPillLook(const QString& status, const design::ControlTheme& theme) {
    const RequestStatusBadgeStyle style = requestStatusBadgeStyle(status);
    LabStatusPillLook look;
    look.text = nuvra::tr(style.labelKey, {}, u"laboratory");
    QColor background;
    // Most roles use one theme colour for both tone and background. Sky has two fixed colours that
    // ignore the theme, and subtle takes its background from the muted role.
    switch (style.tone) {
    case RequestStatusTone::success: look.tone = background = theme.success; break;
    case RequestStatusTone::info: look.tone = background = theme.info; break;
    case RequestStatusTone::sky:
        look.tone = QColor::fromRgba(0xFF0369A1);
        background = QColor::fromRgba(0xFF0284C7);
        break;
    case RequestStatusTone::warning: look.tone = background = theme.warning; break;
    case RequestStatusTone::danger: look.tone = background = theme.danger; break;
    case RequestStatusTone::subtle:
        look.tone = theme.subtle;
        background = theme.muted;
        break;
    }
    look.background = withOpacity(background, style.tint);
    return look;
}

RequestStatusBadge::RequestStatusBadge(QString status, QWidget* parent) : LabStatusPill({}, parent), status_(std::move(status)) {
    setObjectName(QStringLiteral("lab.request_status_badge"));
    // The function reads the theme on each call, so the look is not tied to the theme at
    // construction. It captures this, and status_ is already set when the constructor body runs.
    followLook([this] { return requestStatusPillLook(status_, design::controlThemeFor(this)); });
}

}  // namespace nuvra::lab
