#pragma once

#include "modules/laboratory/presentation/collection_visits/detail/lab_collection_visit_detail_controller.h"
#include "modules/laboratory/presentation/collection_visits/schedule_visit_dialog.h"
#include "platform/design_system/support/keyed_rows.h"

#include <QCoro/QCoroTask>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QScrollArea;
class QVBoxLayout;

namespace nuvra::lab {

class LabCollectionTaskTimelineCard;

struct LabCollectionVisitDetailScreenInputs {
    CollectionVisitRequestDTO visit;
    std::shared_ptr<ICollectionVisitRepository> repository{};  // none: the REST repository
    std::optional<QString> tenantId{};
    std::optional<QString> facilityId{};
    std::optional<QString> userId{};
    std::function<void()> onVisitUpdated{};  // after a booking or a stage move on the back end
    ScheduleTimePicker pickTime{};           // for the schedule dialog; none: the time dialog
    Clock* clock = nullptr;                  // for the schedule dialog; none: the system clock
};

// One field collection visit: its cards, the stage moves of its task and
// its booking, with an error banner over the cards after a failed move.
// Inside a laboratory shell it has no bar of its own.
class LabCollectionVisitDetailScreen final : public QWidget {
    Q_OBJECT

public:
    explicit LabCollectionVisitDetailScreen(LabCollectionVisitDetailScreenInputs inputs, QWidget* parent = nullptr);
    ~LabCollectionVisitDetailScreen() override;

    LabCollectionVisitDetailController& controller() const { return *controller_; }
    // Another record of the visit; always replaces, whatever its content.
    void setVisit(CollectionVisitRequestDTO visit);

    std::optional<QString> effectiveUserId() const;
    std::optional<QString> effectiveFacilityId() const;
    std::optional<QString> effectiveTenantId() const;

    QCoro::Task<> openScheduleDialog();
    QCoro::Task<> handleStageSelected(QString code);

    bool isWide() const { return wide_; }
    QWidget* errorBanner() const { return banner_; }
    QWidget* appBar() const { return appBar_; }
    LabCollectionTaskTimelineCard* timelineCard() const { return timeline_; }
    QWidget* content() const { return content_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void render();
    void buildContent();
    QWidget* buildBanner(QWidget* parent);
    QWidget* buildAppBar();

    LabCollectionVisitDetailScreenInputs inputs_;
    std::shared_ptr<ICollectionVisitRepository> repository_;
    std::unique_ptr<LabCollectionVisitDetailController> controller_;
    QScrollArea* scroll_ = nullptr;
    QWidget* appBar_ = nullptr;
    QPointer<QWidget> content_;
    QWidget* banner_ = nullptr;
    LabCollectionTaskTimelineCard* timeline_ = nullptr;
    bool wide_ = false;
    bool contentWide_ = false;
    std::unique_ptr<design::KeyedRows> top_;
    std::unique_ptr<design::KeyedRows> left_;
    std::unique_ptr<design::KeyedRows> right_;  // wide only
};

}  // namespace nuvra::lab
