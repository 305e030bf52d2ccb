/*
 * Keeps the fetched facility types and the selected one, where load() and select() change the
 * state and announce it through changed(), and choices() derives the value and label pairs from
 * whatever the last load left.
 */
#include "modules/facilities/presentation/facility_wizard_types.h"

#include "modules/facilities/integration/facilities_facade.h"
#include "platform/common/error_text.h"

#include <QPointer>

namespace nuvra::facilities {

void FacilityWizardTypes::select(const QString& type) {
    selectedType_ = type;
    emit changed();
}

std::vector<FacilityWizardTypes::Choice> FacilityWizardTypes::choices() const {
    std::vector<Choice> shown;
    if (loadError_) return shown;
    if (types_.empty()) {
        return {{QStringLiteral("HEALTHCARE"), facTr(QStringLiteral("lblTypeHealthcare"))},
                {QStringLiteral("LABORATORY"), facTr(QStringLiteral("lblTypeLaboratory"))}};
    }
    for (const FacilityTypeDTO& type : types_) shown.push_back({type.id, type.name});
    return shown;
}

QCoro::Task<> FacilityWizardTypes::load() {
    QPointer<FacilityWizardTypes> self(this);
    const quint64 generation = ++generation_;
    loading_ = true;
    emit changed();
    std::optional<std::vector<FacilityTypeDTO>> loaded;
    QString failure;
    try {
        auto fetching = FacilitiesFacade::instance().facilityService().getFacilityTypes();
        loaded = co_await std::move(fetching);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    // self is tested first because generation_ may not be read once the object is gone. With two
    // loads running, the first holds 1 and generation_ is 2, so its answer is dropped and the
    // second clears loading_.
    if (!self || generation != generation_) co_return;
    if (loaded) {
        types_ = std::move(*loaded);
        loadError_.reset();
        if (!types_.empty()) selectedType_ = types_.front().id;
    } else {
        loadError_ = failure;
    }
    loading_ = false;
    emit changed();
}

}  // namespace nuvra::facilities
