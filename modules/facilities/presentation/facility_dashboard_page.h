#pragma once

#include "modules/facilities/models/facility_records.h"
#include "modules/facilities/presentation/facility_loaded_page.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace nuvra::facilities {

// The facility figures and the most recent facilities.
class FacilityDashboardPage : public FacilityLoadedPage {
    Q_OBJECT
public:
    explicit FacilityDashboardPage(QWidget* parent = nullptr);

    const std::optional<FacilityStatsDTO>& stats() const { return stats_; }
    // The figures again; keeps the shown view until the answer arrives and
    // applies only the newest answer.
    QCoro::Task<> loadStats();

private:
    QCoro::Task<> reload() override { return loadStats(); }
    QWidget* buildLoaded() const override;

    std::optional<FacilityStatsDTO> stats_;
};

}  // namespace nuvra::facilities
