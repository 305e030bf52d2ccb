/*
 * Turns a sample's status, testing state and disposition into coloured pills. A face comes from
 * the badge rule functions, labSampleBadgeLook paints it in the colours of a widget's theme, and
 * the small badge classes differ just in the rule function that feeds their shared base.
 * labSampleBadgeRow decides which pills belong in the row. The face list and the row widget both
 * ask it and then add in the order status, testing state, disposition, so a change to one must be
 * made in the other.
 */
#include "modules/laboratory/presentation/samples/lab_sample_status_badges.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/localization/localization_extension.h"
#include "platform/theme/applier/visual_theme_applier.h"

#include <QEvent>

namespace nuvra::lab {

namespace {

QColor toneColour(LabSampleBadgeTone tone, const QWidget* widget) {
    const design::ControlTheme theme = design::controlThemeFor(widget);
    switch (tone) {
    case LabSampleBadgeTone::success: return theme.success;
    case LabSampleBadgeTone::warning: return theme.warning;
    case LabSampleBadgeTone::info: return theme.info;
    case LabSampleBadgeTone::danger: return theme.danger;
    case LabSampleBadgeTone::muted: return theme.subtle;
    // This accent is held as packed ARGB. fromRgba keeps its alpha, which QColor's own QRgb
    // constructor would drop.
    case LabSampleBadgeTone::laboratory: return QColor::fromRgba(theme::nuvraThemeFor(widget)->laboratory.argb32());
    }
    // Reached only by a value outside the listed tones, which then looks muted.
    return theme.subtle;
}

}  // namespace

LabSampleBadge::LabSampleBadge(std::optional<LabSampleBadgeFace> face, QWidget* parent)
    : LabStatusPill({}, parent), face_(std::move(face)) {
    setObjectName(QStringLiteral("lab.sample_badge"));
    // An explicit hide, so showing the parent later does not bring a faceless badge back.
    setVisible(face_.has_value());
    // The look function dereferences face_, so it is handed over only when there is a face. It
    // reads the member because the constructor's argument has been moved from.
    if (face_) followLook([this] { return labSampleBadgeLook(*face_, this); });
}

LabStatusPillLook labSampleBadgeLook(const LabSampleBadgeFace& face, const QWidget* widget) {
    LabStatusPillLook look;
    look.text = nuvra::tr(face.labelKey, {}, u"laboratory");
    look.tone = toneColour(face.tone, widget);
    look.background = look.tone;
    // Just the copy in background becomes translucent, at 12% opacity; the tone, and a border
    // taken from it, keep their own alpha.
    look.background.setAlphaF(0.12f);
    look.icon = face.icon;
    if (face.bordered) look.border = look.tone;
    return look;
}

QList<LabSampleBadgeFace> labSampleBadgeFaces(const QString& status, const std::optional<QString>& testingState,
                                              const QString& dispositionType) {
    const LabSampleBadgeRow row = labSampleBadgeRow(status, testingState, dispositionType);
    QList<LabSampleBadgeFace> faces;
    if (row.status) {
        // A status without a face is left out even when the row asks for it, so the list can be
        // shorter than the row's flags suggest.
        if (auto face = labSampleStatusFace(status)) faces.push_back(*face);
    }
    if (row.testingState) faces.push_back(labSampleTestingStateFace(testingState));
    if (row.disposition) {
        if (auto face = labSampleDispositionFace(dispositionType)) faces.push_back(*face);
    }
    return faces;
}

SampleStatusBadge::SampleStatusBadge(const QString& status, QWidget* parent)
    : LabSampleBadge(labSampleStatusFace(status), parent) {}

SampleTestingStateBadge::SampleTestingStateBadge(const std::optional<QString>& testingState, QWidget* parent)
    : LabSampleBadge(labSampleTestingStateFace(testingState), parent) {}

SampleDispositionBadge::SampleDispositionBadge(const QString& dispositionType, QWidget* parent)
    : LabSampleBadge(labSampleDispositionFace(dispositionType), parent) {}

LabSampleStatusBadges::LabSampleStatusBadges(LabSampleStatusBadgesParams params, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("lab.sample_status_badges"));
    auto* flow = new design::FlowLayout(this, params.spacing, params.lineSpacing);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->setCentredAlong(params.centred);
    const LabSampleBadgeRow row = labSampleBadgeRow(params.status, params.testingState, params.dispositionType);
    // The order of adding is the order on screen. A badge without a face still enters the layout,
    // but hidden.
    if (row.status) flow->addWidget(new SampleStatusBadge(params.status, this));
    if (row.testingState) flow->addWidget(new SampleTestingStateBadge(params.testingState, this));
    if (row.disposition) flow->addWidget(new SampleDispositionBadge(params.dispositionType, this));
}

QList<LabSampleBadge*> LabSampleStatusBadges::badges() const {
    QList<LabSampleBadge*> shown;
    for (int i = 0; i < layout()->count(); ++i) {
        // The cast gives null for a layout item that holds no badge. The face is tested rather
        // than isVisible(), which is false for every child until its window is shown.
        auto* badge = qobject_cast<LabSampleBadge*>(layout()->itemAt(i)->widget());
        if (badge && badge->face()) shown << badge;
    }
    return shown;
}

}  // namespace nuvra::lab
