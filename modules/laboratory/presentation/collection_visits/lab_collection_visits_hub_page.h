#pragma once

#include "modules/laboratory/presentation/collection_visits/collection_visits_hub_controller.h"
#include "modules/laboratory/presentation/collection_visits/collection_visits_layout.h"
#include "modules/laboratory/presentation/collection_visits/collection_visits_side_panels.h"
#include "modules/laboratory/presentation/collection_visits/schedule_visit_dialog.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace nuvra::lab {

class CollectionVisitsTimelinePanel;
class CollectionVisitsCardsView;
class LabCollectionVisitDetailScreen;
class CollectionVisitsTableView;
class CollectionVisitsToolbar;

struct LabCollectionVisitsHubPageInputs {
    std::optional<QString> tenantId{};  // none or a placeholder: the runtime context's
    std::optional<QString> facilityId{};
    CollectionVisitsHubServices services{};
    ScheduleTimePicker pickTime{};  // for the schedule dialog; none: the time dialog
    // Outside a laboratory shell: shows the visit's detail and completes when it
    // closes, after which the hub reloads. None: the detail opens in a window.
    std::function<QCoro::Task<>(CollectionVisitRequestDTO)> pushDetail{};
};

// The planning screen of field collection visits: the toolbar over the
// planner panels laid out by width, or a table or cards of every visit.
class LabCollectionVisitsHubPage final : public QWidget {
    Q_OBJECT

public:
    enum class Face { loading, error, desktop, tablet, mobile, table, cards };

    explicit LabCollectionVisitsHubPage(LabCollectionVisitsHubPageInputs inputs = {}, QWidget* parent = nullptr);
    ~LabCollectionVisitsHubPage() override;

    CollectionVisitsHubController& controller() const { return *controller_; }
    CollectionVisitsToolbar* toolbar() const { return toolbar_; }
    QWidget* body() const { return body_; }
    Face face() const { return face_; }
    CollectionVisitsTableView* tableView() const { return table_; }
    CollectionVisitsCardsView* cardsView() const { return cards_; }
    UnscheduledVisitsPanel* unscheduledPanel() const { return unscheduled_; }

    // Trimmed ids; the shell's placeholders fall back to the runtime context.
    std::optional<QString> tenantId() const;
    std::optional<QString> facilityId() const;
    std::optional<QString> userId() const;

    void reload();
    void openDetail(const CollectionVisitRequestDTO& visit);
    // Outside a shell without a pushDetail: the detail screen in its own window.
    LabCollectionVisitDetailScreen* showDetailWindow(const CollectionVisitRequestDTO& visit);
    QCoro::Task<> openScheduleDialog(CollectionVisitRequestDTO visit);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();
    Face faceFor(int width) const;
    void renderPlanner(Face face);
    QWidget* buildPanels(Face face);
    QWidget* buildPanel(CollectionVisitsPanel panel);
    QWidget* buildError();
    void replaceBody(QWidget* body);
    template <typename View, typename Open>
    void showVisits(View*& view, const Open& open);

    LabCollectionVisitsHubPageInputs inputs_;
    std::unique_ptr<CollectionVisitsHubController> controller_;
    QVBoxLayout* column_;
    CollectionVisitsToolbar* toolbar_;
    QPointer<QWidget> body_;
    CollectionVisitsTableView* table_ = nullptr;
    CollectionVisitsCardsView* cards_ = nullptr;
    QPointer<QWidget> planner_;
    QString plannerArrangement_;
    QPointer<UnscheduledVisitsPanel> unscheduled_;
    QPointer<TodayVisitsPanel> locations_;
    QPointer<CollectionVisitsTimelinePanel> timeline_;
    Face face_ = Face::loading;
    bool loadScheduled_ = false;
};

}  // namespace nuvra::lab
