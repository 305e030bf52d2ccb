#pragma once

#include "modules/laboratory/contracts/collection_visits/collection_visit_records.h"
#include "modules/laboratory/presentation/collection_visits/detail/lab_detail_card.h"
#include "platform/design_system/design_forward.h"

#include <functional>

namespace nuvra::lab {

// The visit number, its status, the request and project it belongs to, and
// the schedule or reschedule button (below the rest when compact).
class LabVisitHeroHeaderCard final : public LabDetailCard {
    Q_OBJECT

public:
    LabVisitHeroHeaderCard(CollectionVisitRequestDTO visit, std::function<void()> onSchedule, QWidget* parent = nullptr);

    bool isCompact() const { return compact_; }
    design::NuvraButton* scheduleButton() const { return button_; }
    QWidget* requestNumberLink() const { return requestLink_; }
    // Copies the request number and says so.
    void copyRequestNumber();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void build(bool compact);

    CollectionVisitRequestDTO visit_;
    std::function<void()> onSchedule_;
    bool compact_ = false;
    bool built_ = false;
    QWidget* content_ = nullptr;
    design::NuvraButton* button_ = nullptr;
    QWidget* requestLink_ = nullptr;
};

}  // namespace nuvra::lab
