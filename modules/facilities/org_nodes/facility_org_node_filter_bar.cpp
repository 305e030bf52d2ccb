/*
 * Connects a search box, a type list, an active-only switch and a tree/table selector to a
 * registry service that holds the filter and the view mode. User input goes to the service; its
 * `changed` signal leads to render(), which sets the type, switch and view controls from the
 * service's state. retranslate() refills the texts and ends in render(), while resizing only
 * rearranges the layouts.
 */
#include "modules/facilities/org_nodes/facility_org_node_filter_bar.h"

#include "modules/facilities/integration/facilities_localization_adapter.h"
#include "modules/facilities/org_nodes/org_node_types.h"
#include "modules/facilities/services/facility_org_node_registry_ui_service.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>

namespace nuvra {

using facilities::facTr;

// The service may be null: the controls are still built and labelled, but using them changes
// nothing.
FacilityOrgNodeFilterBar::FacilityOrgNodeFilterBar(FacilityOrgNodeRegistryUiService* service, QWidget* parent)
    : QWidget(parent), service_(service) {
    search_ = new design::NuvraSearchBox({}, this);
    search_->setObjectName(QStringLiteral("facility_node_search_field"));
    type_ = new QComboBox(this);
    type_->setObjectName(QStringLiteral("facility_node_type_filter"));
    activeLabel_ = new QLabel(this);
    active_ = new design::NuvraSwitch(this);
    active_->setObjectName(QStringLiteral("facility_node_active_toggle"));
    view_ = new design::NuvraSegmentedControl({}, this);
    view_->setObjectName(QStringLiteral("facility_node_view_mode_segmented"));

    controls_ = new QWidget(this);
    controlsRow_ = design::flushRow(controls_);
    controlsRow_->addWidget(type_);
    controlsRow_->addSpacing(12);
    controlsRow_->addWidget(activeLabel_);
    controlsRow_->addWidget(active_);
    controlsRow_->addStretch(1);
    controlsRow_->addWidget(view_);
    rows_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->addWidget(search_, 1);
    rows_->addWidget(controls_);

    // `activated` fires only for a choice made by the user, so the index set in render() does not
    // come back here as a new filter.
    connect(type_, &QComboBox::activated, this, [this](int index) {
        if (!service_) return;
        const QString code = type_->itemData(index).toString();
        // The first entry, for all types, carries an empty code, which clears the filter.
        service_->setNodeTypeFilter(code.isEmpty() ? std::nullopt : std::optional<QString>(code));
    });
    // On asks for active units only; off again shows every unit.
    connect(active_, &design::NuvraSwitch::toggleRequested, this, [this](bool on) {
        if (service_) service_->setActiveFilter(on ? std::optional<bool>(true) : std::nullopt);
    });
    if (service_) connect(service_, &FacilityOrgNodeRegistryUiService::changed, this, &FacilityOrgNodeFilterBar::render);
    retranslate();
}

void FacilityOrgNodeFilterBar::retranslate() {
    design::NuvraSearchBoxParams search;
    search.hint = facTr(QStringLiteral("facility_node_search_hint"));
    // The query travels one way: render() does not write it back into the search box.
    search.onChanged = [this](const QString& text) {
        if (service_) service_->setSearchQuery(text);
    };
    search_->setParams(std::move(search));
    activeLabel_->setText(facTr(QStringLiteral("facility_node_active_only")));
    active_->setAccessibleName(activeLabel_->text());
    {
        // Clearing and refilling moves the current index, so signals are held back meanwhile. The
        // selection is lost here and restored from the service by render() below.
        const QSignalBlocker blocker(type_);
        type_->clear();
        type_->addItem(facTr(QStringLiteral("facility_node_type_all")), QString());
        for (const QString& code : orgNodeTypeCodes()) type_->addItem(orgNodeTypeLabel(code), code);
    }
    render();
}

void FacilityOrgNodeFilterBar::render() {
    if (!service_) return;
    const auto& filter = service_->filter();
    {
        const QSignalBlocker blocker(type_);
        // findData() gives -1 for a code that is not in the list; the list then shows entry 0, all
        // types, while the service's filter stays as it is.
        type_->setCurrentIndex(std::max(0, filter.nodeType ? type_->findData(*filter.nodeType) : 0));
    }
    {
        const QSignalBlocker blocker(active_);
        // The switch shows off both for no filter and for a filter on inactive units.
        active_->setChecked(filter.isActive.value_or(false));
    }
    const bool tree = service_->viewMode() == FacilityOrgNodeViewMode::tree;
    design::NuvraSegmentedControlParams view;
    // The order is fixed by the indexes used below: 0 is the tree, 1 the table.
    view.segments = {
        {QStringLiteral("view_mode_tree"), QStringLiteral("account_tree"), facTr(QStringLiteral("view_mode_tree"))},
        {QStringLiteral("view_mode_table"), QStringLiteral("table_chart"), facTr(QStringLiteral("view_mode_table"))}};
    view.selected = tree ? 0 : 1;
    view.onTapped = [this](int index) {
        if (service_) service_->setViewMode(index == 0 ? FacilityOrgNodeViewMode::tree : FacilityOrgNodeViewMode::table);
    };
    // `changed` also arrives for filter edits, so the control is rebuilt only when the selection
    // or the language of the first label differs. The count is tested before segments[0] is read,
    // because the control starts without segments.
    if (view_->params().selected != view.selected || view_->segmentCount() == 0 ||
        view_->params().segments[0].text != view.segments[0].text) {
        view_->setParams(std::move(view));
    }
}

// Switches the direction of the existing layouts instead of rebuilding them. Below both 220 and
// kOneLineWidth the type list takes the whole width, so 180 gives 180, and the controls stack; a
// width of 0 still gives the list 1.
void FacilityOrgNodeFilterBar::arrange(int width) {
    const bool oneLine = width >= kOneLineWidth;
    type_->setFixedWidth(!oneLine && width < 220 ? std::max(1, width) : kTypeFilterWidth);
    oneLine_ = oneLine;
    rows_->setDirection(oneLine ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // A narrow bar lets the controls wrap below one another.
    controlsRow_->setDirection(width < 220 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

void FacilityOrgNodeFilterBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange(event->size().width());
}

void FacilityOrgNodeFilterBar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The type labels are stored as item texts, so a new language needs the list refilled, not
    // just repainted.
    if (event->type() == QEvent::LanguageChange) retranslate();
}

}  // namespace nuvra
