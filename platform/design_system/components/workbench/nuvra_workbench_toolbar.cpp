/*
 * Arranges a search box, filters, actions and a view mode selector for the width at hand. Each
 * resize computes a Shape from the inner width, and only a changed Shape leads to arrange(), which
 * parks the controls, drops the old containers and calls one of the three builders. The controls
 * themselves are never rebuilt, only moved between the parking area, the containers and the filter
 * sheet. On mobile the filters stay parked until the trigger opens the sheet, and they return to
 * parking when it finishes.
 */
#include "platform/design_system/components/workbench/nuvra_workbench_toolbar.h"

#include "platform/design_system/components/buttons/nuvra_fixed_control_height.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/components/workbench/filter_trigger.h"
#include "platform/design_system/components/workbench/nuvra_filter_sheet.h"
#include "platform/design_system/components/workbench/nuvra_view_mode_selector.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace nuvra::design {

namespace {

// A single line of `widgets` that scrolls sideways when too long, without bars.
QScrollArea* scrollingLine(QWidget* owner, const std::vector<QWidget*>& widgets, int spacing, bool alignEnd) {
    auto* area = new QScrollArea(owner);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    area->viewport()->setAutoFillBackground(false);
    auto* line = new QWidget;
    line->setAutoFillBackground(false);
    auto* row = design::flushRow(line, spacing);
    // The stretch takes the spare width: placed first it pushes the widgets to the end, placed
    // last it keeps them at the start.
    if (alignEnd) row->addStretch(1);
    for (QWidget* w : widgets) {
        row->addWidget(w);
        w->show();
    }
    if (!alignEnd) row->addStretch(1);
    area->setWidget(line);
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Taken once the row is filled, since the hint comes from the widgets in it; the area does not
    // follow later changes of their height.
    area->setFixedHeight(line->sizeHint().height());
    return area;
}

// Puts spacing between the widgets only, none before the first or after the last, so callers add
// the outer gaps themselves. An empty list adds nothing.
void addAll(QBoxLayout* row, const std::vector<QWidget*>& widgets, int spacing) {
    for (size_t i = 0; i < widgets.size(); ++i) {
        if (i > 0) row->addSpacing(spacing);
        row->addWidget(widgets[i]);
        widgets[i]->show();
    }
}

// The tablet and mobile arrangements: lines in a column, the first starting
// with the search box, which takes the free width.
struct ToolbarLines {
    QVBoxLayout* column;
    QHBoxLayout* first;
};

// The first line is returned outside the column, so the caller can still append to it; it must
// then be passed to column->addLayout(), which also gives its widgets their parent.
ToolbarLines linesUnderSearch(QWidget* content, QWidget* searchBox) {
    auto* column = design::flushColumn(content, 0);
    auto* first = new QHBoxLayout;
    first->setSpacing(0);
    first->addWidget(searchBox, 1);
    searchBox->show();
    return {column, first};
}

}  // namespace

NuvraWorkbenchToolbar::NuvraWorkbenchToolbar(NuvraWorkbenchToolbarParams params, QWidget* parent)
    : QWidget(parent), params_(std::move(params)) {
    setObjectName(QStringLiteral("nuvra_workbench_toolbar"));
    // A hidden parent for controls that have no place in the current arrangement: they stay alive
    // and owned, but out of sight.
    parking_ = new QWidget(this);
    parking_->hide();
    auto* outer = design::paddedColumn(this, params_.padding);
    auto* marker = new NuvraFixedControlHeight(nullptr, this);
    outer->addWidget(marker);
    content_ = new QWidget(marker);
    marker->layout()->addWidget(content_);
    trigger_ = new FilterTrigger(parking_);
    trigger_->setActiveCount(params_.activeFilterCount);
    connect(trigger_, &QAbstractButton::clicked, this, &NuvraWorkbenchToolbar::openFilterSheet);
    auto park = [this](QWidget* w) {
        if (w) w->setParent(parking_);
    };
    park(params_.searchBox);
    park(params_.viewModeSelector);
    for (QWidget* w : params_.filters) park(w);
    for (QWidget* w : params_.actions) {
        park(w);
        auto* button = qobject_cast<NuvraButton*>(w);
        // One entry per action, empty for widgets that are not a NuvraButton, so an index into
        // ownParams_ always matches the same index in params_.actions.
        ownParams_.push_back(button ? std::optional(button->params()) : std::nullopt);
    }
    arrange(shapeFor(arrangedWidth_));
}

NuvraWorkbenchToolbar::~NuvraWorkbenchToolbar() {
    // The sheet is a child of the window, not of the toolbar, so it would otherwise outlive it.
    if (sheet_) sheet_->deleteLater();
}

// Measures from the parameters saved at construction, not the button's present ones. A primary
// button already shrunk to its icon would otherwise report its shrunken form, and the choice of
// shape would depend on the shape before it.
std::vector<ToolbarActionMeasure> NuvraWorkbenchToolbar::measureActions() const {
    const ControlTheme theme = controlThemeFor(this);
    std::vector<ToolbarActionMeasure> out;
    for (size_t i = 0; i < params_.actions.size(); ++i) {
        ToolbarActionMeasure m;
        if (const auto& own = ownParams_[i]) {
            m.isButton = true;
            m.isPrimary = own->variant == NuvraButtonVariant::primary;
            m.labelWidth = measureButtonLabel(own->label, own->isCompact, theme, layoutDirection());
            m.hasIcon = !own->icon.isEmpty();
            m.isCompact = own->isCompact;
            m.isIconOnly = own->showsIconOnly();
        }
        out.push_back(m);
    }
    return out;
}

// Decides the arrangement without touching any widget, so resizeEvent can call it freely and
// compare. Fields that belong to another arrangement keep their defaults; a tablet shape, for
// instance, carries no primary index.
NuvraWorkbenchToolbar::Shape NuvraWorkbenchToolbar::shapeFor(double width) const {
    const ControlTheme theme = controlThemeFor(this);
    const int modes = params_.viewModeSelector ? params_.viewModeSelector->modeCount() : 0;
    const std::vector<ToolbarActionMeasure> actions = measureActions();
    Shape s;
    s.arrangement = toolbarArrangementFor(width, params_.desktopBreakpoint, theme);
    if (s.arrangement == ToolbarArrangement::desktop) {
        s.searchMaxWidth = desktopToolbarMetrics(width, theme).searchMaxWidth;
        s.filtersWrap = !filtersFitBesideSearch(width);
    }
    if (s.arrangement == ToolbarArrangement::tablet) {
        s.actionsFit = tabletActionsFitFirstRow(width, estimateActionsWidth(actions, modes, theme), theme);
    }
    if (s.arrangement == ToolbarArrangement::mobile) {
        s.primary = mobilePrimaryIndex(actions);
        if (s.primary) s.primaryIconOnly = mobilePrimaryIconOnly(width, actions, *s.primary, modes, theme);
    }
    return s;
}

bool NuvraWorkbenchToolbar::filtersFitBesideSearch(double width) const {
    if (params_.filters.empty()) return true;
    const DesktopToolbarMetrics m = desktopToolbarMetrics(width, controlThemeFor(this));
    const auto room = [](const QWidget* w) {
        // The largest of the three, because a widget's explicit minimum can exceed its hints. A
        // missing widget takes no room.
        return w ? double(std::max({w->sizeHint().width(), w->minimumSizeHint().width(), w->minimumWidth()})) : 0.0;
    };
    double filters = 0;
    for (const QWidget* w : params_.filters) filters += room(w) + m.itemGap;
    double rest = m.searchMinWidth + 2 * m.searchGap + room(params_.viewModeSelector);
    for (const QWidget* w : params_.actions) rest += room(w) + m.itemGap;
    // The loop adds a gap after each filter, one too many, so one is taken off. Say the item gap
    // is 8, the search minimum 240 and the search gap 12: two filters of 100 need 216 - 8 = 208,
    // while a selector of 90 and one action of 120 make rest 240 + 24 + 90 + 128 = 482. They then
    // fit from a width of 690.
    return filters - m.itemGap <= width - rest;
}

// Forgets the controls without deleting them. The flag makes arrange() return at once from then
// on, which matters because the builders use the search box unchecked. ownParams_ is emptied
// together with the actions to keep the indexes matched.
void NuvraWorkbenchToolbar::releaseControls() {
    released_ = true;
    params_.searchBox = nullptr;
    params_.filters.clear();
    params_.actions.clear();
    params_.viewModeSelector = nullptr;
    ownParams_.clear();
}

void NuvraWorkbenchToolbar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const double inner = event->size().width() - params_.padding.left() - params_.padding.right();
    const Shape next = shapeFor(inner);
    // With the same shape the existing layouts absorb the new width, and nothing is reparented.
    if (next == shape_) return;
    // Set before arrange(), since buildDesktop() takes its metrics from this width.
    arrangedWidth_ = inner;
    arrange(next);
}

void NuvraWorkbenchToolbar::setPrimaryIconOnly(std::optional<int> primary, bool iconOnly) {
    for (size_t i = 0; i < params_.actions.size(); ++i) {
        auto* button = qobject_cast<NuvraButton*>(params_.actions[i]);
        if (!button || !ownParams_[i]) continue;
        const bool shrink = iconOnly && primary && *primary == int(i);
        // Starts from the saved parameters, so a button shrunk earlier gets its label back as soon
        // as it is no longer the icon-only primary.
        NuvraButtonParams p = *ownParams_[i];
        // Without its label the button needs another way to name itself, so the label becomes the
        // tooltip unless one was given.
        if (shrink) p = p.copyWith({.tooltip = p.tooltip.value_or(p.label), .isIconOnly = true});
        // A button that is neither to be shrunk nor icon-only at present is left alone.
        if (shrink != button->params().isIconOnly || shrink) button->setParams(p);
    }
}

void NuvraWorkbenchToolbar::arrange(const Shape& shape) {
    if (released_) return;
    shape_ = shape;
    built_ = true;
    ++builds_;
    // Park every control, then drop the old containers.
    for (QWidget* w : params_.filters) w->setParent(parking_);
    for (QWidget* w : params_.actions) w->setParent(parking_);
    if (params_.searchBox) params_.searchBox->setParent(parking_);
    if (params_.viewModeSelector) params_.viewModeSelector->setParent(parking_);
    trigger_->setParent(parking_);
    // Must come after the parking above: the scroll areas and flow boxes deleted next would take
    // any control still inside them along. The layout has to go too, as a widget holds only one
    // and the builder installs its own on content_.
    delete content_->layout();
    for (QWidget* child : content_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete child;
    setPrimaryIconOnly(shape.primary, shape.primaryIconOnly);
    // Lifts the width limits that buildDesktop() sets, so the other arrangements can let the
    // search box fill its line.
    if (params_.searchBox) {
        params_.searchBox->setMinimumWidth(0);
        params_.searchBox->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    switch (shape.arrangement) {
    case ToolbarArrangement::desktop: buildDesktop(shape); break;
    case ToolbarArrangement::tablet: buildTablet(shape); break;
    case ToolbarArrangement::mobile: buildMobile(shape); break;
    }
}

void NuvraWorkbenchToolbar::buildDesktop(const Shape& shape) {
    const ControlTheme theme = controlThemeFor(this);
    // The width the shape was chosen for: the widget may not have its size yet.
    const DesktopToolbarMetrics m = desktopToolbarMetrics(arrangedWidth_, theme);
    QBoxLayout* row = nullptr;
    QVBoxLayout* column = nullptr;
    if (shape.filtersWrap) {
        column = design::flushColumn(content_, 0);
        // Created loose here and added to the column further down, whereas the unwrapped row is
        // installed on content_ directly.
        row = new QHBoxLayout;
        row->setSpacing(0);
    } else {
        row = design::flushRow(content_, 0);
    }
    params_.searchBox->setMinimumWidth(int(m.searchMinWidth));
    params_.searchBox->setMaximumWidth(int(m.searchMaxWidth));
    // The search box takes its full width first; the filters line what is left.
    row->addWidget(params_.searchBox, 100);
    params_.searchBox->show();
    row->addSpacing(int(m.searchGap));
    if (shape.filtersWrap) {
        // Beside the search box's stretch of 100 this takes little until the box reaches its
        // maximum width; then it absorbs the rest and keeps the actions at the far end.
        row->addStretch(1);
    } else if (!params_.filters.empty()) {
        row->addWidget(scrollingLine(content_, params_.filters, int(m.itemGap), false), 1);
        row->addSpacing(int(m.searchGap));
    } else {
        // With no filters, the blank space has the same stretch as the search box, so the two
        // share the free width until the box reaches its maximum.
        row->addStretch(100);
    }
    addAll(row, params_.actions, int(m.itemGap));
    if (!params_.actions.empty()) row->addSpacing(int(m.itemGap));
    if (params_.viewModeSelector) {
        row->addWidget(params_.viewModeSelector);
        params_.viewModeSelector->show();
    }
    if (!shape.filtersWrap) return;
    // Filters too many for the line wrap under it, each whole and reachable.
    column->addLayout(row);
    column->addSpacing(int(theme.spacing.sm));
    auto* flowBox = new QWidget(content_);
    flowBox->setObjectName(QStringLiteral("workbench_toolbar_filters"));
    auto* flow = new FlowLayout(flowBox, int(m.itemGap), int(theme.spacing.sm));
    flow->setContentsMargins(0, 0, 0, 0);
    flow->setCentredAcross(true);
    for (QWidget* w : params_.filters) {
        w->setParent(flowBox);
        flow->addWidget(w);
        w->show();
    }
    column->addWidget(flowBox);
}

// When the actions fit, they and the selector share the search line and only the filters go below.
// Otherwise the filters, actions and selector wrap together, in that order, in one centred flow.
void NuvraWorkbenchToolbar::buildTablet(const Shape& shape) {
    const ControlTheme theme = controlThemeFor(this);
    const int sm = int(theme.spacing.sm);
    const auto [column, first] = linesUnderSearch(content_, params_.searchBox);
    if (shape.actionsFit) {
        first->addSpacing(sm);
        addAll(first, params_.actions, sm);
        if (!params_.actions.empty()) first->addSpacing(sm);
        if (params_.viewModeSelector) {
            first->addWidget(params_.viewModeSelector);
            params_.viewModeSelector->show();
        }
    }
    column->addLayout(first);
    // Skipped when there is nothing to put under the search line, which also avoids a stray gap.
    if (!params_.filters.empty() || !shape.actionsFit) {
        column->addSpacing(sm);
        auto* flowBox = new QWidget(content_);
        flowBox->setObjectName(QStringLiteral("workbench_toolbar_flow"));
        auto* flow = new FlowLayout(flowBox, sm, sm);
        flow->setContentsMargins(0, 0, 0, 0);
        flow->setCentredAlong(true);
        std::vector<QWidget*> items = params_.filters;
        if (!shape.actionsFit) {
            items.insert(items.end(), params_.actions.begin(), params_.actions.end());
            items.push_back(params_.viewModeSelector);
        }
        for (QWidget* w : items) {
            w->setParent(flowBox);
            flow->addWidget(w);
            w->show();
        }
        column->addWidget(flowBox);
    }
}

// The trigger stands beside the search box in place of the filters. The second line has three
// forms: without a primary action everything scrolls; an icon-only primary stays fixed at the
// start while the others scroll beside it; a labelled primary stretches and the others keep their
// own width.
void NuvraWorkbenchToolbar::buildMobile(const Shape& shape) {
    const ControlTheme theme = controlThemeFor(this);
    const int xs = int(theme.spacing.xs);
    const auto [column, first] = linesUnderSearch(content_, params_.searchBox);
    if (!params_.filters.empty()) {
        first->addSpacing(xs);
        first->addWidget(trigger_);
        trigger_->show();
    }
    column->addLayout(first);
    column->addSpacing(xs);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(0);
    std::vector<QWidget*> rest;
    for (size_t i = 0; i < params_.actions.size(); ++i) {
        // The primary is left out here because it is placed separately, ahead of the others.
        if (!shape.primary || *shape.primary != int(i)) rest.push_back(params_.actions[i]);
    }
    if (!shape.primary) {
        std::vector<QWidget*> line = params_.actions;
        line.push_back(params_.viewModeSelector);
        actions->addWidget(scrollingLine(content_, line, xs, true), 1);
    } else if (shape.primaryIconOnly) {
        QWidget* primary = params_.actions[size_t(*shape.primary)];
        actions->addWidget(primary);
        primary->show();
        actions->addSpacing(xs);
        rest.push_back(params_.viewModeSelector);
        actions->addWidget(scrollingLine(content_, rest, xs, true), 1);
    } else {
        QWidget* primary = params_.actions[size_t(*shape.primary)];
        actions->addWidget(primary, 1);
        primary->show();
        rest.push_back(params_.viewModeSelector);
        for (QWidget* w : rest) {
            actions->addSpacing(xs);
            actions->addWidget(w);
            w->show();
        }
    }
    column->addLayout(actions);
}

void NuvraWorkbenchToolbar::openFilterSheet() {
    // One sheet at a time: a further click while it is open does nothing.
    if (sheet_) return;
    for (QWidget* w : params_.filters) w->setParent(nullptr);
    auto* sheet = new NuvraFilterSheet(params_.filters, params_.onClearFilters, window());
    sheet_ = sheet;
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<NuvraWorkbenchToolbar> self(this);
    // Runs for accept and reject alike. Delete on close is deferred to the event loop, so the
    // filters are back in parking before the sheet is destroyed with whatever children it still
    // has.
    connect(sheet, &QDialog::finished, this, [this, self] {
        if (!self) return;
        // The filters stay the toolbar's; they wait in the parking area.
        for (QWidget* w : params_.filters) w->setParent(parking_);
    });
    sheet->open();
}

QSize NuvraWorkbenchToolbar::sizeHint() const { return QWidget::sizeHint(); }

}  // namespace nuvra::design
