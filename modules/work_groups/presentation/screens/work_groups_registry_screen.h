/*
 * A Qt widget that loads one facility's work groups and shows them as a table or as cards. Loads
 * run as coroutines that fill the facility, group and error fields, while the setters change the
 * search, status, view mode and sort. body() tells which page is up, and the read accessors let a
 * caller look at the state without touching widgets. Loading is asynchronous, so wait for
 * hasStarted() with both loading flags down before relying on the lists.
 */
#pragma once

#include "modules/facilities/services/facility_service.h"
#include "modules/work_groups/data/work_group_facade_service.h"
#include "modules/work_groups/presentation/screens/work_groups_registry_rules.h"

#include <QPointer>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <memory>

class QGridLayout;
class QLabel;
class QStackedWidget;

namespace nuvra::design {
class NuvraButton;
class NuvraFacilitySelector;
class NuvraIconButton;
class NuvraSearchBox;
class NuvraViewModeSelector;
template <typename T>
class NuvraDropdown;
}  // namespace nuvra::design

namespace nuvra {

class WorkGroupsCardsView;
class WorkGroupsTableView;

// The work groups of one facility: the facility context and selector,
// search, status filter, table or cards, and the group actions and dialogs.
class WorkGroupsRegistryScreen : public QWidget {
    Q_OBJECT
public:
    // A search that matches nothing also leads to empty, even when groups were loaded.
    enum class Body { loading, error, table, cards, empty };

    explicit WorkGroupsRegistryScreen(std::optional<QString> facilityId = std::nullopt, QWidget* parent = nullptr);
    // Over services the caller gives (tests and other clients).
    WorkGroupsRegistryScreen(std::optional<QString> facilityId, WorkGroupFacadeService groups,
                             std::shared_ptr<FacilityService> facilities, QWidget* parent = nullptr);

    // Only the newest load's answer is applied.
    QCoro::Task<> loadWorkGroups();
    QCoro::Task<> loadFacilities();
    // Outer blanks and letter case don't count, and the result shows at once in displayedGroups()
    // and body().
    void setSearchQuery(const QString& query);
    // "ALL" lifts the filter; a change loads the groups again.
    void setStatusFilter(const QString& status);
    // In automatic mode the width decides: a 660 pixel window gets cards.
    void setViewMode(NuvraWorkbenchViewMode mode);
    void setTableSort(std::optional<design::NuvraTableSort> sort);
    // An id the caller may not use ends in errorText() and Body::error; choosing a usable facility
    // afterwards clears both.
    void chooseFacility(const QString& id);
    // A group action: "MEMBERS", "ACTIVATE", "SUSPEND", "ARCHIVE", "DELETE".
    QCoro::Task<> runAction(WorkGroupDTO group, QString action);
    QCoro::Task<> openCreateDialog();

    const work_groups_registry::FacilityContext& facilityContext() const { return context_; }
    const std::vector<FacilityDTO>& facilities() const { return facilities_; }
    // Refers to the live list, so copy an item before starting anything that reloads it.
    const std::vector<WorkGroupDTO>& groups() const { return groups_; }
    std::vector<WorkGroupDTO> displayedGroups() const;
    bool isLoadingFacilities() const { return loadingFacilities_; }
    bool isLoadingGroups() const { return loadingGroups_; }
    // Needed beside the loading flags, because both are false before the first load as well.
    bool hasStarted() const { return started_; }
    const std::optional<QString>& errorText() const { return error_; }
    const QString& statusFilter() const { return status_; }
    const std::optional<design::NuvraTableSort>& tableSort() const { return sort_; }
    Body body() const;
    WorkGroupsTableView* table() const { return table_; }
    WorkGroupsCardsView* cards() const { return cards_; }
    design::NuvraButton* createButton() const { return create_; }
    bool isHeaderNarrow() const;
    bool isToolbarNarrow() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<> start();
    void build();
    QWidget* buildHeader();
    QWidget* buildToolbar();
    QWidget* buildBody();
    void arrangeHeader();
    void arrangeToolbar();
    void render();
    static QString text(const char* key);

    WorkGroupFacadeService service_;
    std::shared_ptr<FacilityService> facilityService_;
    std::optional<QString> argument_;
    work_groups_registry::FacilityContext context_;
    std::vector<FacilityDTO> facilities_;
    bool loadingFacilities_ = false;
    std::vector<WorkGroupDTO> groups_;
    bool loadingGroups_ = false;
    bool started_ = false;
    std::optional<QString> error_;
    QString search_;
    QString status_ = QStringLiteral("ALL");
    NuvraWorkbenchViewMode viewMode_ = NuvraWorkbenchViewMode::automatic;
    std::optional<design::NuvraTableSort> sort_ = design::NuvraTableSort{QStringLiteral("name")};
    // Serves the rule that a late answer from an older load must not replace a newer one.
    quint64 loadGeneration_ = 0;
    // Empty until a layout has been chosen, so the first comparison differs from both true and
    // false.
    std::optional<bool> headerNarrow_;
    std::optional<bool> toolbarNarrow_;

    // The widget pointers start null, and this class declares no destructor that would delete
    // them.
    QGridLayout* headerGrid_ = nullptr;
    QWidget* titleBlock_ = nullptr;
    QLabel* subtitle_ = nullptr;
    design::NuvraFacilitySelector* facilitySelector_ = nullptr;
    design::NuvraViewModeSelector* viewModeSelector_ = nullptr;
    design::NuvraButton* create_ = nullptr;
    QGridLayout* toolbarGrid_ = nullptr;
    design::NuvraSearchBox* searchBox_ = nullptr;
    design::NuvraDropdown<QString>* statusDropdown_ = nullptr;
    design::NuvraIconButton* refresh_ = nullptr;
    QStackedWidget* body_ = nullptr;
    QLabel* errorLabel_ = nullptr;
    WorkGroupsTableView* table_ = nullptr;
    WorkGroupsCardsView* cards_ = nullptr;
    design::NuvraButton* emptyCreate_ = nullptr;
};

}  // namespace nuvra
