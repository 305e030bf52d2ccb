#pragma once

#include "modules/education/attendance/domain/roster_ordering.h"
#include "modules/education/attendance/domain/teacher_records.h"
#include "modules/education/attendance/presentation/roster_panel_rules.h"
#include "platform/design_system/design_forward.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QListView;
class QStackedWidget;
class QTableView;
class QVBoxLayout;

namespace nuvra::attendance {

class LiveRosterModel;
class RosterCardDelegate;
class RosterSheetDelegate;
class RosterTableDelegate;
class RosterViewToolbar;

// What the host sets at every rebuild; the panel never changes it.
struct LiveRosterPanelInputs {
    LiveSessionRoster roster;
    std::function<void(const LiveRosterStudent&, const QString& status)> onQuickMark;
    std::function<void(const LiveRosterStudent&)> onEditApproved;
    std::function<void(const LiveRosterStudent&)> onOpenStudent;  // optional
    std::function<void()> onMarkAllPresent;
    bool busy = false;  // a mark is in flight: no marking control reacts
};

// The roster card of the live session page: counts, search, status filter,
// order and layout, and taps turned into marks through the host's operations.
// One list model lies under the three layouts; rows are painted by delegates.
class LiveRosterPanel : public QWidget {
    Q_OBJECT
public:
    explicit LiveRosterPanel(LiveRosterPanelInputs inputs, QWidget* parent = nullptr);
    ~LiveRosterPanel() override;

    // A rebuild by the host; search, filter, order and layout stay.
    void setInputs(LiveRosterPanelInputs inputs);

    const QString& query() const { return query_; }
    const QString& statusFilter() const { return statusFilter_; }
    RosterSortMode sortMode() const { return sortMode_; }
    RosterViewMode viewMode() const { return viewMode_; }

    // Parts for the hosts' tests and accessibility.
    LiveRosterModel* model() const { return model_; }
    QListView* sheetView() const { return sheetView_; }
    QTableView* tableView() const { return tableView_; }
    QListView* cardView() const { return cardView_; }
    RosterSheetDelegate* sheetDelegate() const { return sheetDelegate_; }
    RosterTableDelegate* tableDelegate() const { return tableDelegate_; }
    RosterCardDelegate* cardDelegate() const { return cardDelegate_; }
    design::NuvraTextField* searchField() const { return searchField_; }
    const QList<design::NuvraChip*>& filterChips() const { return filterChips_; }
    design::NuvraButton* markAllButton() const { return markAllButton_; }
    design::NuvraProgressBar* progressBar() const { return progress_; }
    RosterViewToolbar* toolbar() const { return toolbar_; }
    QLabel* emptyLabel() const { return empty_; }
    QWidget* sessionBadges() const { return sessionBadges_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void rebuild();
    QWidget* buildSummary();
    QWidget* buildFilters();
    void act(RosterAction action, int row);

    LiveRosterPanelInputs inputs_;
    std::shared_ptr<design::NuvraTextController> searchController_;
    QString query_;
    QString statusFilter_ = QString::fromLatin1(kFilterAll);
    RosterSortMode sortMode_ = RosterSortMode::alphabetical;
    RosterViewMode viewMode_ = RosterViewMode::compactSheet;

    QVBoxLayout* column_ = nullptr;
    QWidget* summary_ = nullptr;
    QWidget* filters_ = nullptr;
    QWidget* sessionBadges_ = nullptr;
    design::NuvraButton* markAllButton_ = nullptr;
    design::NuvraProgressBar* progress_ = nullptr;
    design::NuvraTextField* searchField_ = nullptr;
    QList<design::NuvraChip*> filterChips_;
    RosterViewToolbar* toolbar_ = nullptr;
    QStackedWidget* body_ = nullptr;
    QLabel* empty_ = nullptr;
    LiveRosterModel* model_ = nullptr;
    QListView* sheetView_ = nullptr;
    QTableView* tableView_ = nullptr;
    QListView* cardView_ = nullptr;
    RosterSheetDelegate* sheetDelegate_ = nullptr;
    RosterTableDelegate* tableDelegate_ = nullptr;
    RosterCardDelegate* cardDelegate_ = nullptr;
};

}  // namespace nuvra::attendance
