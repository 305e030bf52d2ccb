/*
 * Builds a raised card that sums up a request at a glance: status badge, two counts and a column
 * of labelled facts. The constructor does all the work in one pass, from the request to finished
 * labels, and keeps no reference to the request. A changed request therefore needs a new sidebar.
 * metricBox and addFact give the counts and the facts their common look, and every label is
 * translated through the laboratory catalog.
 */
#include "modules/laboratory/presentation/request_detail/request_detail_summary_sidebar.h"

#include "modules/laboratory/presentation/request_detail/lab_request_detail_rules.h"
#include "modules/laboratory/presentation/request_detail/lab_request_presentation_utils.h"
#include "modules/laboratory/presentation/request_detail/request_detail_text.h"
#include "modules/laboratory/presentation/request_status/lab_request_lifecycle_presentation_mapper.h"
#include "modules/laboratory/presentation/request_status/lab_request_status_presentation_mapper.h"
#include "modules/laboratory/presentation/request_status/request_status_badge.h"
#include "modules/laboratory/presentation/samples/lab_sample_detail_parts.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/localization/localization_extension.h"

#include <QBoxLayout>
#include <QLabel>

namespace nuvra::lab {

namespace {

// The given object name goes on the frame, while the number inside has the same name in both
// boxes. To find one particular number, look up its frame first and then the value within it.
QWidget* metricBox(const char* objectName, qint64 value, const char* labelKey, const QColor& colour, QWidget* parent) {
    auto* box = new QFrame(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(box);
    column->setSpacing(2);
    QLabel* number = labDetailLabel(QString::number(value), LabTextRole::headline, box);
    number->setObjectName(QStringLiteral("lab.request_detail.metric_value"));
    QPalette palette = number->palette();
    palette.setColor(QPalette::WindowText, colour);
    number->setPalette(palette);
    number->setAlignment(Qt::AlignCenter);
    column->addWidget(number);
    QLabel* label = labDetailLabel(text(labelKey), LabTextRole::small, box);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    column->addWidget(label);
    return box;
}

// Adds one line with label and value sharing the width 2 to 3, so the values of successive facts
// start at about the same place. Both sides wrap.
void addFact(QVBoxLayout* column, const char* labelKey, const QString& value, QWidget* parent) {
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    QLabel* label = labDetailLabel(text(labelKey) + QStringLiteral(": "), LabTextRole::small, parent);
    label->setWordWrap(true);
    row->addWidget(label, 2);
    QLabel* shown = labDetailLabel(value, LabTextRole::body, parent);
    QFont font = shown->font();
    font.setPixelSize(12);
    font.setWeight(QFont::DemiBold);
    shown->setFont(font);
    shown->setWordWrap(true);
    // The object name is built from the label key, for example
    // lab.request_detail.fact.lbl_facility. Renaming a key also renames the widget.
    shown->setObjectName(QStringLiteral("lab.request_detail.fact.") + QString::fromLatin1(labelKey));
    row->addWidget(shown, 3);
    // Hands the parentless row to the column, which owns it from then on.
    column->addLayout(row);
}

}  // namespace

// Adds up the samples over all items in 64 bits: items expecting 3, 2 and 5 give 10. A request
// without items gives 0.
qint64 RequestDetailSummarySidebar::expectedSamples(const LaboratoryRequestDTO& request) {
    qint64 sum = 0;
    for (const LabRequestItemDTO& item : request.items) sum += item.expectedSamplesCount;
    return sum;
}

RequestDetailSummarySidebar::RequestDetailSummarySidebar(const LaboratoryRequestDTO& request, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("lab.request_detail.summary"));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* body = new QWidget;
    auto* column = design::flushColumn(body, 12);
    auto* top = new QHBoxLayout;
    // The stretch of 1 gives the title all the spare width and pushes the badge to the far edge.
    top->addWidget(labDetailLabel(text("lbl_summary_request"), LabTextRole::title, body), 1);
    // The badge shows the operational status worked out by the lifecycle mapper from the whole
    // request, not a status field read directly here.
    top->addWidget(new RequestStatusBadge(LabRequestLifecyclePresentationMapper::resolveOperationalStatus(request), body));
    column->addLayout(top);
    column->addWidget(labDivider(body));
    auto* metrics = new QHBoxLayout;
    metrics->setSpacing(8);
    // This counts the request's items, one per test, whatever number of samples each expects.
    // Equal stretches keep the two boxes the same width.
    metrics->addWidget(
        metricBox("lab.request_detail.total_tests", qint64(request.items.size()), "lbl_total_tests", theme.primary, body), 1);
    metrics->addWidget(metricBox("lab.request_detail.total_samples", expectedSamples(request), "lbl_total_expected_samples",
                                 theme.secondary, body),
                       1);
    column->addLayout(metrics);
    addFact(column, "requester_type_registered", request.customerOrganizationName, body);
    addFact(column, "lbl_facility", LabRequestPresentationUtils::resolveFacilityName(request), body);
    addFact(column, "section_delivery_mode",
            LabRequestStatusPresentationMapper::getLocalizedDeliveryMode(request.sampleDeliveryMode), body);
    addFact(column, "lbl_request_created_date", LabRequestDetailRules::datePart(request.createdAt), body);
    design::NuvraCardParams card;
    card.style.variant = design::NuvraCardVariant::raised;
    // The sidebar itself holds nothing but the card. All the content sits in body, which is handed
    // to the card once it is complete.
    auto* outer = design::flushColumn(this);
    outer->addWidget(new design::NuvraCard(body, card, this));
}

}  // namespace nuvra::lab
