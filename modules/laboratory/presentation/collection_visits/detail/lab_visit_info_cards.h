#pragma once

#include "modules/laboratory/contracts/collection_visits/collection_visit_records.h"
#include "modules/laboratory/presentation/collection_visits/detail/lab_detail_card.h"
#include "platform/design_system/design_forward.h"

#include <functional>
#include <optional>

namespace nuvra::lab {

class LabInfoGrid;

// The appointment date, the assigned team and its members; without an
// appointment or task, a call to schedule the visit.
class LabVisitAppointmentAndTeamCard final : public LabDetailCard {
    Q_OBJECT

public:
    LabVisitAppointmentAndTeamCard(const CollectionVisitRequestDTO& visit,
                                   const std::optional<SampleCollectionTaskDTO>& activeTask, std::function<void()> onSchedule,
                                   QWidget* parent = nullptr);
    bool hasSchedule() const { return hasSchedule_; }
    design::NuvraButton* scheduleButton() const { return scheduleButton_; }

private:
    bool hasSchedule_;
    design::NuvraButton* scheduleButton_ = nullptr;
};

// The tests to sample, with the number of samples expected.
class LabVisitTargetTestsCard final : public LabDetailCard {
    Q_OBJECT

public:
    explicit LabVisitTargetTestsCard(const std::vector<LabTargetTestDTO>& targetTests, QWidget* parent = nullptr);
};

// The site address, coordinates, contact and access notes, with the map link.
class LabVisitSiteLocationCard final : public LabDetailCard {
    Q_OBJECT

public:
    explicit LabVisitSiteLocationCard(const CollectionVisitRequestDTO& visit, QWidget* parent = nullptr);
    LabInfoGrid* grid() const { return grid_; }
    QWidget* mapButton() const { return mapButton_; }
    // Copies the map address and says so; opens nothing.
    void copyMapUrl();

private:
    QString mapUrl_;
    LabInfoGrid* grid_;
    QWidget* mapButton_ = nullptr;
};

// The laboratory request, project and customer the visit belongs to.
class LabVisitRequestContextCard final : public LabDetailCard {
    Q_OBJECT

public:
    explicit LabVisitRequestContextCard(const CollectionVisitRequestDTO& visit, QWidget* parent = nullptr);
};

}  // namespace nuvra::lab
