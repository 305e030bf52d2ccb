#include "modules/facilities/presentation/create_facility_wizard_page.h"

#include "modules/facilities/integration/facilities_localization_adapter.h"
#include "modules/facilities/presentation/facility_page_states.h"
#include "modules/facilities/presentation/facility_wizard_types.h"
#include "platform/common/async.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::facilities {

using namespace design;

CreateFacilityWizardPage::CreateFacilityWizardPage(QWidget* parent) : QWidget(parent), types_(new FacilityWizardTypes(this)) {
    setObjectName(QStringLiteral("createFacilityWizardPage"));
    root_ = new QVBoxLayout(this);
    connect(types_, &FacilityWizardTypes::changed, this, &CreateFacilityWizardPage::render);
    render();
    fireAndForget(types_->load(), QStringLiteral("facility wizard types"));
}

void CreateFacilityWizardPage::render() {
    if (view_) view_->deleteLater();
    if (types_->isLoading()) {
        view_ = facilityLoadingView();
    } else if (types_->loadError()) {
        view_ = facilityErrorView(*types_->loadError(),
                                  [this] { fireAndForget(types_->load(), QStringLiteral("facility wizard types retry")); });
    } else {
        view_ = new QWidget;
        auto* column = new QVBoxLayout(view_);
        column->addWidget(facilityTextLabel(facTr(QStringLiteral("titleCreateFacility")), 4, true));
        NuvraDropdown<QString>::Params type;
        type.label = facTr(QStringLiteral("lblFacilityType"));
        for (const FacilityWizardTypes::Choice& choice : types_->choices()) type.options.push_back({choice.value, choice.label});
        type.value = types_->selectedType();
        type.onChanged = [this](const QString& chosen) { types_->select(chosen); };
        auto* dropdown = new NuvraDropdown<QString>(type, [](const QString& value) { return value; });
        dropdown->setObjectName(QStringLiteral("wizardFacilityType"));
        column->addWidget(dropdown);
        column->addStretch();
    }
    root_->addWidget(view_);
}

}  // namespace nuvra::facilities
