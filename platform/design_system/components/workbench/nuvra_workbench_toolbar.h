#pragma once

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/workbench/toolbar_layout.h"

#include <QMargins>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace nuvra::design {

class FilterTrigger;
class NuvraFilterSheet;
class NuvraSearchBox;
class NuvraViewModeSelector;

struct NuvraWorkbenchToolbarParams {
    NuvraSearchBox* searchBox = nullptr;  // required
    std::vector<QWidget*> filters{};
    std::vector<QWidget*> actions{};
    NuvraViewModeSelector* viewModeSelector = nullptr;  // required
    QMargins padding{};
    int activeFilterCount = 0;
    std::function<void()> onClearFilters{};  // required
    std::optional<double> desktopBreakpoint{};
};

// The strip above a list screen's views: search, filters, actions and the
// view switch, arranged for desktop, tablet or mobile widths. It takes the
// controls it is given as its children.
class NuvraWorkbenchToolbar : public QWidget {
    Q_OBJECT
public:
    explicit NuvraWorkbenchToolbar(NuvraWorkbenchToolbarParams params, QWidget* parent = nullptr);
    ~NuvraWorkbenchToolbar() override;

    ToolbarArrangement arrangement() const { return shape_.arrangement; }
    bool actionsOnFirstRow() const { return shape_.actionsFit; }
    FilterTrigger* filterTrigger() const { return trigger_; }
    NuvraFilterSheet* filterSheet() const { return sheet_; }
    // Opens the filter sheet (mobile); it lives until it is closed.
    void openFilterSheet();
    // How many times the arrangement was built (re-arranging only on change).
    int buildCount() const { return builds_; }
    // Lets go of the search box, filters, actions and selector, which the owner has
    // taken back: a toolbar being replaced must not move them again before it goes.
    void releaseControls();

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Shape {
        ToolbarArrangement arrangement = ToolbarArrangement::desktop;
        double searchMaxWidth = 0;
        bool actionsFit = true;
        std::optional<int> primary;
        bool primaryIconOnly = false;
        // Desktop: the filters take a line of their own under the search.
        bool filtersWrap = false;
        bool operator==(const Shape&) const = default;
    };
    Shape shapeFor(double width) const;
    bool filtersFitBesideSearch(double width) const;
    std::vector<ToolbarActionMeasure> measureActions() const;
    void arrange(const Shape& shape);
    void buildDesktop(const Shape& shape);
    void buildTablet(const Shape& shape);
    void buildMobile(const Shape& shape);
    void setPrimaryIconOnly(std::optional<int> primary, bool iconOnly);

    NuvraWorkbenchToolbarParams params_;
    std::vector<std::optional<NuvraButtonParams>> ownParams_;  // the actions as given
    QWidget* content_ = nullptr;
    QWidget* parking_ = nullptr;  // holds controls while the arrangement is rebuilt
    FilterTrigger* trigger_ = nullptr;
    QPointer<NuvraFilterSheet> sheet_;
    Shape shape_;
    double arrangedWidth_ = 1400;  // the inner width shape_ was chosen for
    bool built_ = false;
    bool released_ = false;
    int builds_ = 0;
};

}  // namespace nuvra::design
