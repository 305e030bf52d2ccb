#pragma once

#include "modules/facilities/models/facility_records.h"
#include "modules/facilities/presentation/facility_loaded_page.h"

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

namespace nuvra::facilities {

// The facility categories with their facility counts. A failed load shows
// its error with a retry rather than passing for an empty list.
class FacilityCategoriesPage : public FacilityLoadedPage {
    Q_OBJECT
public:
    explicit FacilityCategoriesPage(QWidget* parent = nullptr);

    const std::vector<FacilityCategoryDTO>& categories() const { return categories_; }
    QCoro::Task<> loadCategories();

private:
    QCoro::Task<> reload() override { return loadCategories(); }
    QWidget* buildLoaded() const override;

    std::vector<FacilityCategoryDTO> categories_;
};

}  // namespace nuvra::facilities
