#pragma once

#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/services/workbench_view_mode.h"

#include <functional>
#include <vector>

namespace nuvra::design {

struct NuvraViewModeSelectorParams {
    NuvraWorkbenchViewMode selected = NuvraWorkbenchViewMode::automatic;
    std::function<void(NuvraWorkbenchViewMode)> onChanged{};  // every tap, the selected mode's too
    std::vector<NuvraWorkbenchViewMode> modes{};              // display order
};

// The icon strip that switches a list screen between its views.
class NuvraViewModeSelector : public NuvraSegmentedControl {
    Q_OBJECT
public:
    explicit NuvraViewModeSelector(NuvraViewModeSelectorParams params = {}, QWidget* parent = nullptr);
    void setSelectorParams(NuvraViewModeSelectorParams params);
    const NuvraViewModeSelectorParams& selectorParams() const { return selector_; }
    int modeCount() const { return int(selector_.modes.size()); }

protected:
    void changeEvent(QEvent* event) override;

private:
    NuvraSegmentedControlParams segmentParams() const;

    NuvraViewModeSelectorParams selector_;
};

}  // namespace nuvra::design
