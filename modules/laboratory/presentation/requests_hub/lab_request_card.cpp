#include "modules/laboratory/presentation/requests_hub/lab_request_card.h"

#include "modules/laboratory/presentation/request_status/lab_request_status_presentation_mapper.h"
#include "modules/laboratory/presentation/request_status/request_status_badge.h"
#include "modules/laboratory/presentation/requests_hub/lab_requests_hub_texts.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/localization/localization_extension.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

QLabel* textLabel(const QString& text, QWidget* parent, int weight = 400, int lines = 1) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(lines > 1);
    QFont font = label->font();
    font.setWeight(QFont::Weight(weight));
    label->setFont(font);
    if (lines > 1) label->setMaximumHeight(label->fontMetrics().lineSpacing() * lines + 2);
    return label;
}

QString rgba(const QColor& color) {
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alphaF());
}

}  // namespace

std::optional<QString> labRequestWorkGroup(const LaboratoryRequestDTO& request) {
    for (const SampleCollectionTaskDTO& task : request.collectionTasks) {
        if (task.assignedWorkgroupName && !task.assignedWorkgroupName->isEmpty()) return task.assignedWorkgroupName;
        if (task.assignedWorkgroupCode && !task.assignedWorkgroupCode->isEmpty()) return task.assignedWorkgroupCode;
    }
    return std::nullopt;
}

int labRequestCardTestsCount(const LaboratoryRequestDTO& request) {
    return request.items.empty() ? int(request.tests.size()) : int(request.items.size());
}

LabRequestCard::LabRequestCard(LaboratoryRequestDTO request, LabRequestsHubActions actions, QWidget* parent)
    : QWidget(parent), request_(std::move(request)) {
    setObjectName(QStringLiteral("lab.request_card.") + request_.id);
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(int(theme.spacing.sm));

    auto* header = new QHBoxLayout;
    auto* square = new design::IconView(body);
    QColor tint = theme.primary;
    tint.setAlphaF(0.12f);
    square->setIcon(QStringLiteral("science_outlined"), 18, theme.primary);
    square->setDisc(tint, 6);
    header->addWidget(square);
    header->addWidget(textLabel(request_.requestNumber, body, 700), 1);
    header->addWidget(new RequestStatusBadge(LabRequestStatusPresentationMapper::displayStatus(request_), body));
    if (actions.assignTask) {
        auto* menu = new design::NuvraIconButton({}, body);
        menu->setObjectName(QStringLiteral("lab.request_card.menu"));
        design::NuvraIconButtonParams menuParams;
        menuParams.icon = QStringLiteral("more_vert");
        menuParams.tooltip = hubText("btn_assign_task");
        menuParams.onPressed = [this, menu, assign = actions.assignTask] {
            auto* popup = new QMenu(menu);
            popup->setAttribute(Qt::WA_DeleteOnClose);
            QAction* entry = popup->addAction(hubText("btn_assign_task"));
            entry->setData(QStringLiteral("assign_task"));
            connect(entry, &QAction::triggered, this, [this, assign] { assign(request_); });
            popup->popup(menu->mapToGlobal(QPoint(0, menu->height())));
        };
        menu->setIconParams(std::move(menuParams));
        header->addWidget(menu);
    }
    column->addLayout(header);
    if (!request_.projectName.isEmpty()) column->addWidget(textLabel(request_.projectName, body, 700, 2));
    if (!request_.customerOrganizationName.isEmpty()) {
        QLabel* customer = textLabel(request_.customerOrganizationName, body);
        customer->setStyleSheet(QStringLiteral("color:%1;").arg(rgba(theme.textSecondary)));
        column->addWidget(customer);
    }

    auto* chips = new QWidget(body);
    auto* flow = new design::FlowLayout(chips, 6, 6);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->addWidget(chip(QStringLiteral("science"), hubCountText(labRequestCardTestsCount(request_), "lbl_test", "lbl_tests"),
                         theme.textSecondary, false));
    if (const qint64 samples = labRequestExpectedSamples(request_); samples > 0) {
        flow->addWidget(chip(QStringLiteral("inventory_2_outlined"), hubCountText(samples, "lbl_sample", "lbl_samples"),
                             theme.textSecondary, false));
    }
    if (const auto group = labRequestWorkGroup(request_)) {
        flow->addWidget(chip(QStringLiteral("groups"), *group, theme.primary, true));
    } else {
        const bool field = request_.sampleDeliveryMode == QLatin1String("FIELD_COLLECTION");
        flow->addWidget(chip(field ? QStringLiteral("airport_shuttle") : QStringLiteral("local_shipping"),
                             LabRequestStatusPresentationMapper::getLocalizedDeliveryMode(request_.sampleDeliveryMode),
                             field ? theme.info : theme.warning, false));
    }
    column->addWidget(chips);

    const QString created = nuvra::formatDateTime(request_.createdAt, QStringLiteral("-"));
    if (!request_.createdAt.isEmpty() && created != QLatin1String("-")) {
        column->addWidget(chip(QStringLiteral("schedule"), created, theme.textSecondary, false));
    }
    column->addStretch();

    design::NuvraCardParams params;
    params.style.variant = design::NuvraCardVariant::raised;
    if (actions.openDetail) params.onTap = [open = actions.openDetail, request = request_] { open(request); };
    auto* card = new design::NuvraCard(body, std::move(params), this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
}

QWidget* LabRequestCard::chip(const QString& icon, const QString& text, const QColor& color, bool bold) {
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("lab.request_card.chip"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(8, 3, 8, 3);
    row->setSpacing(4);
    auto* glyph = new design::IconView(box);
    glyph->setIcon(icon, 14, color);
    row->addWidget(glyph);
    QLabel* label = textLabel(text, box, bold ? 700 : 500);
    label->setStyleSheet(QStringLiteral("color:%1;").arg(rgba(color)));
    row->addWidget(label);
    QColor fill = color;
    fill.setAlphaF(0.10f);
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("#lab\\.request_card\\.chip{background:%1;border-radius:10px;}").arg(rgba(fill)));
    return box;
}

}  // namespace nuvra::lab
