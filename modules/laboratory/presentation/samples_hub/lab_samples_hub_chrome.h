/*
 * Declares the hub's header widget with the two structs that connect it to its owner: one carries
 * the user's wishes out, the other carries what to show in. The owner passes the callbacks once,
 * at construction, and then calls render() with a full state whenever something changed. The
 * accessors hand out the inner widgets, which stay the same objects for the life of the header.
 */
#pragma once

#include "modules/laboratory/presentation/hubs/lab_hub_date_period.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_controller.h"

#include <QWidget>

#include <functional>

namespace nuvra::design {
class NuvraButton;
class NuvraChip;
class NuvraSearchBox;
class NuvraViewModeSelector;
class NuvraWorkbenchToolbar;
// Declared without its definition, which suffices for the pointers here; code that uses the
// dropdown needs its own header.
template <typename T>
class NuvraDropdown;
}  // namespace nuvra::design

namespace nuvra::lab {

class LabHubDateFilter;

// Each one reports a wish and changes nothing in the header; the owner answers with a new
// render().
struct LabSamplesHubChromeCallbacks {
    std::function<void(SamplesHubTab)> setTab;
    std::function<void(const QString&)> searchChanged;
    std::function<void()> scan;
    std::function<void(LabHubDatePeriod)> setDatePeriod;
    std::function<void(LabSampleStatusFilter)> setStatusFilter;
    std::function<void()> clearFilters;
    // Receives the wanted value, the opposite of the one rendered last.
    std::function<void(bool)> setGroupByRequest;
    std::function<void()> registerSample;
    std::function<void()> refresh;
    std::function<void(NuvraWorkbenchViewMode)> setViewMode;
};

struct LabSamplesHubChromeState {
    SamplesHubTab activeTab = SamplesHubTab::receivedRegistry;
    // Shown beside the tab's label only when above zero.
    int registerCount = 0;
    int receptionCount = 0;
    LabHubDatePeriod datePeriod = LabHubDatePeriod::all;
    LabSampleStatusFilter statusFilter = LabSampleStatusFilter::all;
    NuvraWorkbenchViewMode viewMode = NuvraWorkbenchViewMode::automatic;
    bool groupByRequest = true;
    bool mayRegister = false;
};

// The hub's header: the two tabs with their counts and, on the register
// tab, the search, filters, actions and view switch.
class LabSamplesHubChrome final : public QWidget {
    Q_OBJECT

public:
    // In pixels of the header's own width; exactly 600 still counts as wide.
    static constexpr int kSharedTabsBelow = 600;

    LabSamplesHubChrome(bool mayRegister, LabSamplesHubChromeCallbacks callbacks, QWidget* parent = nullptr);

    void render(const LabSamplesHubChromeState& state);
    design::NuvraSearchBox* searchBox() const { return search_; }
    design::NuvraWorkbenchToolbar* toolbar() const { return toolbar_; }
    design::NuvraButton* tabButton(SamplesHubTab tab) const;
    design::NuvraChip* groupChip() const { return groupChip_; }
    // Null when the header was built without the right to register.
    design::NuvraButton* registerButton() const { return register_; }
    design::NuvraDropdown<LabSampleStatusFilter>* statusDropdown() const { return status_; }
    LabHubDateFilter* dateFilter() const { return dateFilter_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Uses only state_ and the current width, so it can run without a new state.
    void renderTabs();

    LabSamplesHubChromeCallbacks callbacks_;
    // The state of the last render(), kept for resizes and for the grouping chip.
    LabSamplesHubChromeState state_;
    design::NuvraButton* registerTab_;
    design::NuvraButton* receptionTab_;
    QWidget* tabBar_;
    design::NuvraWorkbenchToolbar* toolbar_;
    design::NuvraSearchBox* search_;
    LabHubDateFilter* dateFilter_;
    design::NuvraDropdown<LabSampleStatusFilter>* status_;
    design::NuvraChip* groupChip_;
    // The only widget here that may be missing, hence the default.
    design::NuvraButton* register_ = nullptr;
    design::NuvraViewModeSelector* viewSelector_;
};

}  // namespace nuvra::lab
