#pragma once

#include "modules/facilities/models/facility_records.h"

#include <QWidget>

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

class QVBoxLayout;

namespace nuvra::facilities {

// The facility categories with their facility counts. A failed load shows
// its error with a retry rather than passing for an empty list.
class FacilityCategoriesPage : public QWidget {
    Q_OBJECT
public:
    explicit FacilityCategoriesPage(QWidget* parent = nullptr);

    bool isLoading() const { return loading_; }
    const std::vector<FacilityCategoryDTO>& categories() const { return categories_; }
    const std::optional<QString>& loadError() const { return loadError_; }
    QCoro::Task<> loadCategories();

private:
    void render();
    QWidget* buildList() const;

    std::vector<FacilityCategoryDTO> categories_;
    bool loading_ = true;
    std::optional<QString> loadError_;
    quint64 generation_ = 0;
    QVBoxLayout* root_;
    QWidget* view_ = nullptr;
};

}  // namespace nuvra::facilities
