/*
 * Declares a page that owns its controller and draws itself from it, along with the inputs it can
 * be opened with. The inputs may leave ids open, in which case the page finds them in its
 * surroundings. Views are held as plain pointers and created late, so the accessors for hub
 * widgets can return null. Callers can use face() to learn which state the page is in.
 */
#pragma once

#include "modules/laboratory/presentation/hubs/lab_responsive_card_grid.h"
#include "modules/laboratory/presentation/requests_hub/lab_requests_hub_controller.h"
#include "modules/laboratory/presentation/requests_hub/lab_requests_table.h"

#include <QPointer>
#include <QWidget>

// Forward declarations are enough for the types held only by pointer here; the source file
// includes what it needs to use them.
class QScrollArea;
class QStackedWidget;

namespace nuvra::design {
class NuvraEmptyState;
class NuvraPagination;
class NuvraResponsiveCardGrid;
class NuvraSearchBox;
class NuvraViewModeSelector;
class NuvraWorkbenchToolbar;
template <typename T>
class NuvraDropdown;
}  // namespace nuvra::design

namespace nuvra::lab {

class LabHubDateFilter;

// An id left unset is looked up in the shell and then in the signed-in identity; one that is set
// wins over both. The defaults let a page be created with no inputs at all.
struct LabRequestsHubPageInputs {
    std::optional<QString> tenantId{};
    std::optional<QString> userId{};
    std::optional<QString> facilityId{};
    // Only the starting value: the controller receives it once and holds the current filter from
    // then on.
    LabRequestStatusFilter initialStatusFilter = LabRequestStatusFilter::all;
    LabRequestsHubServices services{};
};

// The laboratory's list of test requests: a table or request cards with
// search, period, status and delivery filters, leading to a request's
// detail, the create form, task assignment and the scanner.
class LabRequestsHubPage : public QWidget {
    Q_OBJECT

public:
    // missingContext and accessDenied replace the whole hub with the panel; the other five each
    // stand for one widget of the content stack.
    enum class Face { missingContext, accessDenied, loading, error, empty, table, cards };

    explicit LabRequestsHubPage(LabRequestsHubPageInputs inputs = {}, QWidget* parent = nullptr);
    ~LabRequestsHubPage() override;

    // The reference is valid only as long as the page, which owns the controller.
    LabRequestsHubController& controller() const { return *controller_; }
    Face face() const { return face_; }
    design::NuvraEmptyState* panel() const { return panel_; }
    design::NuvraWorkbenchToolbar* toolbar() const { return toolbar_; }
    design::NuvraSearchBox* searchBox() const { return search_; }
    LabRequestsTable* table() const { return table_; }
    design::NuvraResponsiveCardGrid* cardGrid() const { return grid_; }
    // The create button of the toolbar; null without the create right.
    QWidget* createButton() const { return create_; }

    // The page's actions, as the views call them.
    void openDetail(const LaboratoryRequestDTO& request);
    // Navigates without checking the create right; the right decides whether the buttons that lead
    // here are offered.
    void openCreate();
    void assignTask(const LaboratoryRequestDTO& request);
    QCoro::Task<> scanRequest();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The outcome of the lookup, kept apart from inputs_ so that the original inputs stay
    // unchanged and each lookup starts afresh.
    struct Ids {
        std::optional<QString> facility, tenant, user;
    };
    Ids effectiveIds() const;
    void refreshContext();
    void buildHub();
    void render();
    void renderContent();
    LabRequestsHubActions actions();
    bool canAssign() const;
    bool can(const char* capability) const;

    LabRequestsHubPageInputs inputs_;
    std::unique_ptr<LabRequestsHubController> controller_;
    // Holds until the constructor's first render, which may replace it with a panel state straight
    // away.
    Face face_ = Face::loading;
    design::NuvraEmptyState* panel_ = nullptr;
    // Null until the first render with a usable facility and the view right. The pointers below it
    // are set together with it, except create_, which also needs the create right.
    QWidget* hub_ = nullptr;
    design::NuvraWorkbenchToolbar* toolbar_ = nullptr;
    design::NuvraSearchBox* search_ = nullptr;
    LabHubDateFilter* dateFilter_ = nullptr;
    design::NuvraDropdown<LabRequestStatusFilter>* statusDropdown_ = nullptr;
    design::NuvraDropdown<LabDeliveryModeFilter>* deliveryDropdown_ = nullptr;
    design::NuvraViewModeSelector* viewSelector_ = nullptr;
    QWidget* create_ = nullptr;
    QStackedWidget* content_ = nullptr;
    QWidget* spinner_ = nullptr;
    design::NuvraEmptyState* errorState_ = nullptr;
    design::NuvraEmptyState* emptyState_ = nullptr;
    LabRequestsTable* table_ = nullptr;
    QScrollArea* cardsScroll_ = nullptr;
    LabResponsiveCardGrid* grid_ = nullptr;
    design::NuvraPagination* cardsPager_ = nullptr;
};

}  // namespace nuvra::lab
