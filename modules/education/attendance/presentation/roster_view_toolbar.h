#pragma once

#include "modules/education/attendance/domain/roster_ordering.h"
#include "platform/design_system/design_forward.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

namespace nuvra::attendance {

struct RosterViewToolbarInputs {
    RosterSortMode sortMode = RosterSortMode::alphabetical;
    std::function<void(RosterSortMode)> onSortChanged;
    std::optional<RosterViewMode> viewMode;
    std::function<void(RosterViewMode)> onViewModeChanged;  // the layout group needs both
    bool showStatusSort = false;
};

// The order and layout chooser of roster screens. It holds no state: a tap
// on any chip, the selected one included, only reports that chip's mode.
class RosterViewToolbar : public QWidget {
public:
    explicit RosterViewToolbar(RosterViewToolbarInputs inputs, QWidget* parent = nullptr);

    QList<design::NuvraChip*> sortChips() const { return sortChips_; }
    QList<design::NuvraChip*> viewChips() const { return viewChips_; }
    // Marks the chip of `mode` chosen, in place (the owner's order changed).
    void showSortMode(RosterSortMode mode);

private:
    QList<design::NuvraChip*> sortChips_;
    QList<RosterSortMode> sortModes_;
    QList<design::NuvraChip*> viewChips_;
};

}  // namespace nuvra::attendance
