/*
 * Builds a static page once, in the constructor: a heading and a word-wrapped note on a raised
 * card, stacked in a scroll area that fills the page.
 */
#include "modules/facilities/presentation/facility_lifecycle_page.h"

#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"

#include "modules/facilities/integration/facilities_localization_adapter.h"
#include "modules/facilities/presentation/facility_page_states.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::facilities {

FacilityLifecyclePage::FacilityLifecyclePage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("enterprise.facilities.lifecycle"));
    // Starts without a parent. setWidget below hands it to the scroll area, which then owns it
    // together with the labels and the card laid out inside.
    auto* content = new QWidget;
    auto* column = design::paddedColumn(content, QMargins(24, 24, 24, 24), 24);
    QLabel* title = facilityTextLabel(facTr(QStringLiteral("titleGlobalLifecycleAudit")), 6, true);
    title->setObjectName(QStringLiteral("lifecycleTitle"));
    column->addWidget(title);
    auto* body = new QWidget;
    auto* inner = design::paddedColumn(body, QMargins(16, 16, 16, 16));
    QLabel* instruction = facilityTextLabel(facTr(QStringLiteral("msgLifecycleEventsInstruction")));
    instruction->setObjectName(QStringLiteral("lifecycleInstruction"));
    instruction->setWordWrap(true);
    inner->addWidget(instruction);
    column->addWidget(facilityRaisedCard(body));
    // The stretch takes up the spare height, so the heading and the card stay at the top of a tall
    // page.
    column->addStretch();
    auto* scroll = design::makeFlatScrollArea();
    scroll->setWidget(content);
    auto* outer = design::flushColumn(this);
    outer->addWidget(scroll);
}

}  // namespace nuvra::facilities
