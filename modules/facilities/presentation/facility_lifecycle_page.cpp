#include "modules/facilities/presentation/facility_lifecycle_page.h"

#include "modules/facilities/integration/facilities_localization_adapter.h"
#include "modules/facilities/presentation/facility_page_states.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::facilities {

FacilityLifecyclePage::FacilityLifecyclePage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("enterprise.facilities.lifecycle"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(24);
    QLabel* title = facilityTextLabel(facTr(QStringLiteral("titleGlobalLifecycleAudit")), 6, true);
    title->setObjectName(QStringLiteral("lifecycleTitle"));
    column->addWidget(title);
    auto* body = new QWidget;
    auto* inner = new QVBoxLayout(body);
    inner->setContentsMargins(16, 16, 16, 16);
    QLabel* instruction = facilityTextLabel(facTr(QStringLiteral("msgLifecycleEventsInstruction")));
    instruction->setObjectName(QStringLiteral("lifecycleInstruction"));
    instruction->setWordWrap(true);
    inner->addWidget(instruction);
    column->addWidget(facilityRaisedCard(body));
    column->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
}

}  // namespace nuvra::facilities
