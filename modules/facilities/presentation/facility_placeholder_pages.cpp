/*
 * Builds a page showing an empty state with a translated title and a fixed "not available"
 * message, plus a portal studio entry that supplies its own title key and object name.
 */
#include "modules/facilities/presentation/facility_placeholder_pages.h"

#include "modules/facilities/integration/facilities_localization_adapter.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"

#include <QVBoxLayout>

namespace nuvra::facilities {

// The facility id is only stored for facilityId(); nothing on the page shows it. titleKey is a
// translation key, not display text.
FacilityPlaceholderPage::FacilityPlaceholderPage(const QString& titleKey, std::optional<QString> facilityId, QWidget* parent)
    : QWidget(parent), facilityId_(std::move(facilityId)) {
    auto* column = new QVBoxLayout(this);
    design::NuvraEmptyStateParams params;
    params.title = facTr(titleKey);
    params.message = facTr(QStringLiteral("msgFacilityPageNotAvailable"));
    params.icon = QStringLiteral("construction");
    column->addWidget(new design::NuvraEmptyState(params));
}

FacilityPortalStudioEntryPage::FacilityPortalStudioEntryPage(std::optional<QString> facilityId, QWidget* parent)
    : FacilityPlaceholderPage(QStringLiteral("titlePortalStudio"), std::move(facilityId), parent) {
    setObjectName(QStringLiteral("facilityPortalStudioEntryPage"));
}

}  // namespace nuvra::facilities
