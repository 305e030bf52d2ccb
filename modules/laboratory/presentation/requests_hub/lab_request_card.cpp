/*
 * Builds the card of one request: a header with number, status badge and optional menu, then
 * project, customer, a row of chips and the creation date. The constructor keeps its own copy of
 * the request and lays everything out once, so the card shows the request as it was then. Parts
 * without data are left out instead of shown empty. Last, the finished body is handed to the
 * raised card together with the tap action, and both actions pass the request back to the caller.
 */
#include "modules/laboratory/presentation/requests_hub/lab_request_card.h"

#include "modules/laboratory/presentation/hubs/lab_card_parts.h"
#include "modules/laboratory/presentation/request_status/lab_request_status_presentation_mapper.h"
#include "modules/laboratory/presentation/request_status/request_status_badge.h"
#include "modules/laboratory/presentation/requests_hub/lab_requests_hub_texts.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/localization/localization_extension.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

// Style sheets take colours as text; the alpha is written as a fraction from 0 to 1, not as a
// byte.
QString rgba(const QColor& color) {
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alphaF());
}

}  // namespace

// The order of the tasks comes first and name before code second: a first task with only a code
// wins over a second task that has a name. Empty strings count as missing, so a returned value is
// never empty.
std::optional<QString> labRequestWorkGroup(const LaboratoryRequestDTO& request) {
    for (const SampleCollectionTaskDTO& task : request.collectionTasks) {
        if (task.assignedWorkgroupName && !task.assignedWorkgroupName->isEmpty()) return task.assignedWorkgroupName;
        if (task.assignedWorkgroupCode && !task.assignedWorkgroupCode->isEmpty()) return task.assignedWorkgroupCode;
    }
    return std::nullopt;
}

// Items and tests are alternatives and are not added up: three items and five tests count as
// three. The tests count only when there are no items.
int labRequestCardTestsCount(const LaboratoryRequestDTO& request) {
    return request.items.empty() ? int(request.tests.size()) : int(request.items.size());
}

LabRequestCard::LabRequestCard(LaboratoryRequestDTO request, LabRequestsHubActions actions, QWidget* parent)
    : QWidget(parent), request_(std::move(request)) {
    // The parameter has been moved from at this point, so everything below must read request_.
    setObjectName(QStringLiteral("lab.request_card.") + request_.id);
    const design::ControlTheme theme = design::controlThemeFor(this);
    // Created without a parent; it is passed to labRaisedCardAround at the end, once its content
    // is complete.
    auto* body = new QWidget;
    auto* column = design::flushColumn(body, int(theme.spacing.sm));

    auto* header = new QHBoxLayout;
    auto* square = new design::IconView(body);
    QColor tint = theme.primary;
    tint.setAlphaF(0.12f);
    square->setIcon(QStringLiteral("science_outlined"), 18, theme.primary);
    square->setDisc(tint, 6);
    header->addWidget(square);
    // The stretch of 1 gives the number the spare width and pushes the badge and the menu to the
    // far edge.
    header->addWidget(labCardText(request_.requestNumber, body, 700), 1);
    header->addWidget(new RequestStatusBadge(LabRequestStatusPresentationMapper::displayStatus(request_), body));
    // Without a handler there is no menu button at all, rather than one that does nothing.
    if (actions.assignTask) {
        // The handler is copied into the lambda because `actions` is gone by the time a menu
        // opens.
        auto* menu = labCardMenuButton(
            QStringLiteral("lab.request_card.menu"), hubText("btn_assign_task"),
            [this, assign = actions.assignTask](QMenu& popup) {
                QAction* entry = popup.addAction(hubText("btn_assign_task"));
                // An identifier that stays the same whatever language the entry's text is in.
                entry->setData(QStringLiteral("assign_task"));
                // With the card as context object, Qt drops the connection when the card is
                // destroyed, so request_ is not read after that.
                connect(entry, &QAction::triggered, this, [this, assign] { assign(request_); });
            },
            body);
        header->addWidget(menu);
    }
    column->addLayout(header);
    if (!request_.projectName.isEmpty()) column->addWidget(labCardText(request_.projectName, body, 700, 2));
    if (!request_.customerOrganizationName.isEmpty()) {
        QLabel* customer = labCardText(request_.customerOrganizationName, body);
        customer->setStyleSheet(QStringLiteral("color:%1;").arg(rgba(theme.textSecondary)));
        column->addWidget(customer);
    }

    auto* chips = new QWidget(body);
    auto* flow = new design::FlowLayout(chips, 6, 6);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->addWidget(chip(QStringLiteral("science"), hubCountText(labRequestCardTestsCount(request_), "lbl_test", "lbl_tests"),
                         theme.textSecondary, false));
    // An expected count of zero adds no chip.
    if (const qint64 samples = labRequestExpectedSamples(request_); samples > 0) {
        flow->addWidget(chip(QStringLiteral("inventory_2_outlined"), hubCountText(samples, "lbl_sample", "lbl_samples"),
                             theme.textSecondary, false));
    }
    // An assigned work group takes the place of the delivery mode, so only one of these two chips
    // appears.
    if (const auto group = labRequestWorkGroup(request_)) {
        flow->addWidget(chip(QStringLiteral("groups"), *group, theme.primary, true));
    } else {
        const bool field = request_.sampleDeliveryMode == QLatin1String("FIELD_COLLECTION");
        flow->addWidget(chip(field ? QStringLiteral("airport_shuttle") : QStringLiteral("local_shipping"),
                             LabRequestStatusPresentationMapper::getLocalizedDeliveryMode(request_.sampleDeliveryMode),
                             field ? theme.info : theme.warning, false));
    }
    column->addWidget(chips);

    // The dash serves as a marker: if it comes back, or there is no creation time, the date chip
    // is left out.
    const QString created = nuvra::formatDateTime(request_.createdAt, QStringLiteral("-"));
    if (!request_.createdAt.isEmpty() && created != QLatin1String("-")) {
        column->addWidget(chip(QStringLiteral("schedule"), created, theme.textSecondary, false));
    }
    // Takes up spare height, so the content stays at the top when the card is taller than it
    // needs.
    column->addStretch();

    std::function<void()> onTap;
    // Copies both the handler and the request, so a tap does not depend on the constructor's
    // parameters. With no handler, onTap stays empty.
    if (actions.openDetail) onTap = [open = actions.openDetail, request = request_] { open(request); };
    labRaisedCardAround(this, body, std::move(onTap));
}

// The colour is applied twice: to the text through the style sheet and to the chip through
// labCardChip. The label starts without a parent and is handed to that call.
QWidget* LabRequestCard::chip(const QString& icon, const QString& text, const QColor& color, bool bold) {
    QLabel* label = labCardText(text, nullptr, bold ? 700 : 500);
    label->setStyleSheet(QStringLiteral("color:%1;").arg(rgba(color)));
    return labCardChip(QStringLiteral("lab.request_card.chip"), icon, label, color, this);
}

}  // namespace nuvra::lab
