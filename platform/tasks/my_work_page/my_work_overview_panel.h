/*
 * Carries the search, filter, sort and view-mode controls above the work list, taking its contents
 * from outside and reporting edits outward. The page hands a whole MyWorkOverviewState to
 * setState, and edits leave through the functions in MyWorkOverviewCallbacks, so the state kept
 * here is a copy and the page's controller stays the authority. The layout side is separate: an
 * Arrangement value holds what the control row's shape depends on, and two of them can be compared
 * to tell whether the row has to change.
 */
#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/services/workbench_view_mode.h"
#include "platform/tasks/my_work/my_work_item_presentation.h"
#include "platform/tasks/my_work_page/my_work_layout_rules.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QPropertyAnimation;

namespace nuvra {

class MyWorkFilterToggle;
class MyWorkMetricStrip;

// What the overview panel shows; all of it comes from the page.
struct MyWorkOverviewState {
    bool includeCompleted = false;
    bool includeVoided = false;
    QString scope = QStringLiteral("ALL");
    bool overdueOnly = false;
    // An optional, so having no provider filter is a state of its own and not an empty string.
    std::optional<QString> provider;
    QString sort = QStringLiteral("default");
    NuvraWorkbenchViewMode viewMode = NuvraWorkbenchViewMode::automatic;
    bool loading = false;
    MyWorkFacetsModel facets;
    std::vector<WorkProviderStateModel> providerStates;
    // Follows the page's scroll position through its headerCollapsed_; the filter toggle's own
    // state is filtersExpanded_ below.
    bool collapsed = false;
};

// The page binds the filter functions to controller calls that run as detached coroutines, so a
// function may return before its load is done. The resulting values come back with a later
// setState.
struct MyWorkOverviewCallbacks {
    std::function<void(const QString&)> onSearchChanged;
    std::function<void(bool)> onIncludeCompletedChanged;
    std::function<void(bool)> onIncludeVoidedChanged;
    std::function<void(const QString&)> onScopeChanged;
    std::function<void(bool)> onOverdueOnlyChanged;
    std::function<void(const std::optional<QString>&)> onProviderChanged;
    std::function<void(const QString&)> onSortChanged;
    std::function<void(NuvraWorkbenchViewMode)> onViewModeChanged;
    // Stays empty on a page with its own app bar, so test it before use: calling an empty
    // std::function throws.
    std::function<void()> onRefresh;  // embedded pages only
};

// The metric strip and, unless folded away while scrolled, the control
// row: search, filters, actions and the view switch. The row is arranged
// again only when its width class or its set of filters changes.
class MyWorkOverviewPanel : public QWidget {
public:
    static const std::vector<NuvraWorkbenchViewMode>& viewModes();

    // Both widgets are created by the page. newTaskButton is null when the page shows that button
    // in its app bar.
    MyWorkOverviewPanel(MyWorkTranslate translate, MyWorkOverviewCallbacks callbacks, QWidget* savedViewsMenu,
                        QWidget* newTaskButton, QWidget* parent = nullptr);
    ~MyWorkOverviewPanel() override;

    // The page calls this at every render, often with values equal to the last ones.
    void setState(const MyWorkOverviewState& state);
    // Puts the page's text in the search field without reporting it.
    void setSearchText(const QString& text);
    void retranslate();

    int activeFiltersCount() const;
    QString currentProviderValue() const;
    bool filtersExpanded() const { return filtersExpanded_; }
    bool isControlRowShown() const { return !rowCollapsed_; }
    MyWorkLayoutRules::ControlRowWidth widthClass() const { return widthClass_; }
    QStringList filterKeys() const;

    MyWorkMetricStrip* metricStrip() const { return strip_; }
    design::NuvraSearchBox* searchBox() const { return search_; }
    design::NuvraWorkbenchToolbar* toolbar() const { return toolbar_; }
    MyWorkFilterToggle* filterToggle() const { return toggle_; }
    design::NuvraDropdown<QString>* providerDropdown() const { return providerDropdown_; }
    design::NuvraDropdown<QString>* sortDropdown() const { return sortDropdown_; }
    design::NuvraChip* completedChip() const { return completed_; }
    design::NuvraChip* voidedChip() const { return voided_; }
    design::NuvraViewModeSelector* viewModeSelector() const { return selector_; }
    design::NuvraIconButton* refreshButton() const { return refresh_; }
    // The filter sheet's clear: source, completed, voided and sort.
    void clearSheetFilters() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Arrangement {
        MyWorkLayoutRules::ControlRowWidth width = MyWorkLayoutRules::ControlRowWidth::wide;
        bool providerShown = false;
        bool filtersShown = true;
        int activeCount = 0;
        // Compares member by member, so a field added to Arrangement joins the comparison by
        // itself. An activeCount going from 1 to 2 is enough to make two values unequal.
        bool operator==(const Arrangement&) const = default;
    };
    Arrangement arrangementFor(double width) const;
    void rearrange(bool force = false);
    void updateControls();
    void updateCollapse();
    void park(QWidget* control);

    MyWorkTranslate translate_;
    MyWorkOverviewCallbacks callbacks_;
    MyWorkOverviewState state_;
    bool filtersExpanded_ = false;
    bool rowCollapsed_ = false;
    MyWorkLayoutRules::ControlRowWidth widthClass_ = MyWorkLayoutRules::ControlRowWidth::wide;
    // Empty until a first arrangement is stored; an empty optional equals no Arrangement, not even
    // a default one.
    std::optional<Arrangement> arranged_;

    // The pointers here without an initialiser have no defined value until the constructor sets
    // them, so nothing may read them earlier.
    MyWorkMetricStrip* strip_;
    QWidget* rowHolder_;
    QWidget* parking_;
    design::NuvraWorkbenchToolbar* toolbar_ = nullptr;
    design::NuvraSearchBox* search_;
    design::NuvraDropdown<QString>* providerDropdown_;
    design::NuvraChip* completed_;
    design::NuvraChip* voided_;
    design::NuvraDropdown<QString>* sortDropdown_;
    MyWorkFilterToggle* toggle_;
    // A QPointer turns null when its widget is deleted, which matters for widgets made outside
    // this class.
    QPointer<QWidget> savedViews_;
    design::NuvraIconButton* refresh_ = nullptr;
    QPointer<QWidget> newTask_;
    design::NuvraViewModeSelector* selector_;
    std::optional<NuvraWorkbenchViewMode> selectorMode_;
    QPropertyAnimation* heightAnimation_;
};

}  // namespace nuvra
