#pragma once

#include "modules/facilities/models/facility_records.h"

#include <QWidget>

#include <QCoro/QCoroTask>

#include <optional>

class QVBoxLayout;

namespace nuvra::facilities {

// The facility figures and the most recent facilities.
class FacilityDashboardPage : public QWidget {
    Q_OBJECT
public:
    explicit FacilityDashboardPage(QWidget* parent = nullptr);

    bool isLoading() const { return loading_; }
    const std::optional<FacilityStatsDTO>& stats() const { return stats_; }
    const std::optional<QString>& loadError() const { return loadError_; }
    // The figures again; keeps the shown view until the answer arrives and
    // applies only the newest answer.
    QCoro::Task<> loadStats();

private:
    void render();
    QWidget* buildFigures() const;

    std::optional<FacilityStatsDTO> stats_;
    bool loading_ = true;
    std::optional<QString> loadError_;
    quint64 generation_ = 0;
    QVBoxLayout* root_;
    QWidget* view_ = nullptr;
};

}  // namespace nuvra::facilities
