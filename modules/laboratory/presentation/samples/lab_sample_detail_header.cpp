/*
 * Lays out the top of the sample detail view: barcode, status pills, type and container, an
 * optional request line and a button to reprint the label. The constructor builds the parts side
 * by side, and resizeEvent later turns the same layout into a stack and back as the width changes.
 * It does so through row_, reprint_ and sideBySide_, which have to stay in step.
 */
#include "modules/laboratory/presentation/samples/lab_sample_detail_header.h"

#include "modules/laboratory/presentation/samples/lab_sample_detail_layout.h"
#include "modules/laboratory/presentation/samples/lab_sample_detail_parts.h"
#include "modules/laboratory/presentation/samples/lab_sample_label_printing.h"
#include "modules/laboratory/presentation/samples/lab_sample_status_badges.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/localization/localization_extension.h"

#include <QBoxLayout>
#include <QPointer>
#include <QResizeEvent>

namespace nuvra::lab {

// Either the id or the number is enough, so a request without a number still gets its line.
bool labSampleHasRequest(const LabSampleDTO& sample) {
    return !sample.requestUuid.isEmpty() || (sample.requestNumber && !sample.requestNumber->isEmpty());
}

QWidget* labRequestNumberView(const QString& number, const std::function<void()>& onOpenRequest, QWidget* parent) {
    // An empty function means there is nowhere to go, so the number becomes plain semi-bold text
    // instead of a link.
    if (onOpenRequest) return labDetailLink(number, onOpenRequest, parent);
    QLabel* label = labDetailLabel(number, LabTextRole::body, parent);
    QFont font = label->font();
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    return label;
}

LabSampleDetailHeader::LabSampleDetailHeader(const LabSampleDTO& sample, const QString& sampleTypeLabel,
                                             const QString& containerTypeLabel, std::function<void()> onOpenRequest,
                                             QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("lab.sample_detail.header"));
    // A plain QBoxLayout is used because its direction can be changed later. The starting
    // direction has to match the initial sideBySide_, or the first resize could skip a change that
    // is needed.
    row_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(16);

    auto* text = new QWidget(this);
    auto* column = design::flushColumn(text, 6);
    auto* top = new QWidget(text);
    auto* wrap = new design::FlowLayout(top, 4, 4);
    wrap->setContentsMargins(0, 0, 0, 0);
    wrap->addWidget(labDetailLabel(sample.barcode, LabTextRole::headline, top));
    wrap->addWidget(new LabSampleStatusBadges(
        {LabSampleStatus::toWireString(sample.status), sample.testingState, sample.dispositionType(), false, 4, 4}, top));
    column->addWidget(top);
    column->addWidget(labDetailLabel(sampleTypeLabel + QStringLiteral(" • ") + containerTypeLabel, LabTextRole::muted, text));
    if (labSampleHasRequest(sample)) {
        auto* line = new QHBoxLayout;
        line->setSpacing(0);
        line->addWidget(
            labDetailLabel(nuvra::tr("col_related_request", {}, "laboratory") + QStringLiteral(": "), LabTextRole::body, text));
        line->addWidget(labRequestNumberView(sample.displayRequestNumber(), onOpenRequest, text));
        line->addStretch(1);
        column->addLayout(line);
    }
    row_->addWidget(text, 1);

    // The click comes long after the constructor has returned, when the sample reference may be
    // gone, so the callback holds its own copy of the barcode.
    const QString barcode = sample.barcode;
    reprint_ = new design::NuvraButton({nuvra::tr("idv_reprint_title", {}, "platform"),
                                        [this, barcode] {
                                            fireAndForget(LabSampleLabelPrinting::show(this, barcode, barcode),
                                                          QStringLiteral("sample label reprint"));
                                        },
                                        design::NuvraButtonVariant::outlined, QStringLiteral("qr_code")},
                                       this);
    reprint_->setObjectName(QStringLiteral("lab.sample_detail.reprint"));
    row_->addWidget(reprint_, 0, Qt::AlignTop);
}

void LabSampleDetailHeader::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The breakpoint comes from the shared detail bands, judged by the header's own new width and
    // not the window's.
    const bool wide = labSampleDetailBands(event->size().width()).wideFrame;
    // Resizing within one band changes nothing, which spares a new layout pass at each step of a
    // drag.
    if (wide == sideBySide_) return;
    sideBySide_ = wide;
    row_->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // The alignment has to turn with the direction. Side by side, top alignment keeps the button
    // from growing to the height of the text; stacked, leading alignment keeps it from stretching
    // across the full width.
    row_->setAlignment(reprint_, wide ? Qt::AlignTop : Qt::AlignLeading);
}

}  // namespace nuvra::lab
