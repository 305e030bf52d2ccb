/*
 * Builds the whole sample detail page once from a sample it holds by value, inside a scroll area.
 * The constructor resolves the type labels and decides whether the related request may be opened,
 * then passes the same callback to the header and the overview. Later resizes change only the
 * margins and spacing here, as the sections rearrange themselves by their own widths.
 */
#include "modules/laboratory/presentation/samples/lab_sample_detail_screen.h"

#include "modules/laboratory/presentation/samples/lab_sample_allocated_tests_card.h"
#include "modules/laboratory/presentation/samples/lab_sample_custody_section.h"
#include "modules/laboratory/presentation/samples/lab_sample_detail_header.h"
#include "modules/laboratory/presentation/samples/lab_sample_detail_layout.h"
#include "modules/laboratory/presentation/samples/lab_sample_detail_overview.h"
#include "modules/laboratory/presentation/samples/lab_sample_reception_presentation.h"
#include "modules/laboratory/presentation/samples/lab_sample_type_resolver.h"
#include "modules/laboratory/presentation/shell/state/lab_request_opener.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/identity/platform_identity_runtime.h"

#include <QBoxLayout>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>

namespace nuvra::lab {

namespace {

constexpr int kNarrowSpacing = 8;  // sm
constexpr int kWideSpacing = 16;   // md

}  // namespace

// The parameter is moved from in the initialiser list, so everything below must read sample_, not
// `sample`.
LabSampleDetailScreen::LabSampleDetailScreen(LabSampleDTO sample, QWidget* parent) : QWidget(parent), sample_(std::move(sample)) {
    setObjectName(QStringLiteral("lab.sample_detail"));
    const QString sampleTypeLabel = LabSampleTypeResolver::resolve(sample_.sampleTypeCode);
    const QString containerTypeLabel = LabContainerTypeResolver::resolve(sample_.containerTypeCode);
    // Has to come before the header and overview are built, since they are given the callback in
    // their constructors. Left empty, the request number shows as plain text.
    if (canViewRequest()) {
        // The sections hold copies of this callback; the QPointer turns a call into a no-op once
        // the screen is gone.
        onOpenRequest_ = [self = QPointer<LabSampleDetailScreen>(this)] {
            if (self) self->openRelatedRequest();
        };
    }

    auto* outer = design::flushColumn(this);
    auto* scroll = design::makeFlatScrollArea(this);
    outer->addWidget(scroll);
    auto* content = new QWidget;
    // Starts with the narrow spacing because wide_ starts false; resizeEvent acts only when the
    // band differs from that flag.
    column_ =
        design::paddedColumn(content, QMargins(kNarrowSpacing, kNarrowSpacing, kNarrowSpacing, kNarrowSpacing), kNarrowSpacing);
    header_ = new LabSampleDetailHeader(sample_, sampleTypeLabel, containerTypeLabel, onOpenRequest_, content);
    column_->addWidget(header_);
    overview_ = new LabSampleDetailOverview(sample_, LabSampleReceptionPresentation::fromSample(sample_), sampleTypeLabel,
                                            containerTypeLabel, onOpenRequest_, content);
    column_->addWidget(overview_);
    column_->addWidget(new LabSampleAllocatedTestsCard(sample_, content));
    column_->addWidget(new LabSampleCustodySection(sample_.custodyLogs, content));
    // Takes up spare height, so short content stays at the top instead of spreading out.
    column_->addStretch(1);
    // The scroll area takes ownership of `content`, which was created without a parent.
    scroll->setWidget(content);
}

// Needs a request UUID that is not blank, a current identity context, and either the view
// permission or the "*" wildcard. It is asked once, in the constructor, so a later change of
// permissions does not alter an open screen.
bool LabSampleDetailScreen::canViewRequest() const {
    if (sample_.requestUuid.trimmed().isEmpty()) return false;
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    if (!context) return false;
    const QStringList& permissions = context->authorization.effectivePermissions;
    return permissions.contains(QStringLiteral("laboratory.request.view")) || permissions.contains(QStringLiteral("*"));
}

void LabSampleDetailScreen::openRelatedRequest() { openLabRequestDetail(this, sample_.requestUuid); }

void LabSampleDetailScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // This is the screen's full width, while the sections see what the margins leave. A screen
    // 1100 wide leaves the overview about 1100 - 32 = 1068, so its cards are still stacked.
    const bool wide = labSampleDetailBands(event->size().width()).wideFrame;
    if (wide == wide_) return;
    wide_ = wide;
    const int spacing = wide ? kWideSpacing : kNarrowSpacing;
    column_->setContentsMargins(spacing, spacing, spacing, spacing);
    column_->setSpacing(spacing);
}

}  // namespace nuvra::lab
