/*
 * Shows the service placements of a PortalStudioState as cards with a visibility switch, or an
 * error panel or empty text in their place. The constructor builds the fixed widgets and renders
 * once; each later render() copies the state into them and rebuilds the cards only when the
 * services differ. A switch writes to the state, which emits changed(). The tab does not connect
 * to that signal itself, so render() has to be called from outside after a change.
 */
#include "modules/facilities/presentation/views/portal_services_tab.h"

#include "modules/facilities/presentation/views/portal_section_load_error.h"
#include "modules/facilities/presentation/views/portal_studio_state.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra::facilities {

QString placementTitle(const PortalServicePlacementDTO& placement) {
    return placement.serviceName.isEmpty() ? QStringLiteral("خدمة منشأة") : placement.serviceName;
}

QString placementSubtitle(const PortalServicePlacementDTO& placement) {
    return QStringLiteral("المعرف: ") + placement.facilityServiceUuid + QStringLiteral(" · زر الإجراء: ") +
           placement.callToActionVariant;
}

// The state is kept by reference and must outlive the tab. The layout in rows_ is built on list_,
// so list_ must stay declared before rows_ in the class.
PortalServicesTab::PortalServicesTab(PortalStudioState& state, std::function<void()> retry, std::function<void()> save,
                                     QWidget* parent)
    : QWidget(parent),
      state_(state),
      saveAction_(std::move(save)),
      header_(design::makePlainLabel({})),
      save_(nullptr),
      body_(new QStackedWidget),
      errorPanel_(new PortalSectionLoadError(servicesLoadErrorText(), std::move(retry))),
      empty_(design::makePlainLabel(QStringLiteral("لا توجد خدمات معروضة حالياً."))),
      list_(new QWidget),
      rows_(new QVBoxLayout(list_)) {
    setObjectName(QStringLiteral("portalServicesTab"));
    auto* column = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    header_->setObjectName(QStringLiteral("portalServicesHeader"));
    QFont bold = header_->font();
    bold.setBold(true);
    header_->setFont(bold);
    top->addWidget(header_, 1);
    // Created bare; render() gives it the label, icon and callback.
    save_ = new design::NuvraButton();
    save_->setObjectName(QStringLiteral("portalServicesSave"));
    top->addWidget(save_);
    column->addLayout(top);

    empty_->setAlignment(Qt::AlignCenter);
    rows_->setContentsMargins(0, 0, 0, 0);
    // This stretch keeps the cards at the top. It stays the last item of the layout for good, and
    // rebuildRows() counts on it.
    rows_->addStretch();
    auto* scroll = design::makeFlatScrollArea();
    scroll->setWidget(list_);
    // The wrapper page with its own stretch keeps the error panel at the top instead of letting it
    // fill the whole body.
    auto* errorPage = new QWidget;
    auto* errorColumn = design::flushColumn(errorPage);
    errorColumn->addWidget(errorPanel_);
    errorColumn->addStretch();
    // The order of these three calls fixes the page numbers used by render() and shownBody(): 0 is
    // the error, 1 the empty text, 2 the list.
    body_->addWidget(errorPage);
    body_->addWidget(empty_);
    body_->addWidget(scroll);
    column->addWidget(body_, 1);
    render();
}

// Gives the inner widget, not the stacked page: the error panel without its wrapper, and the list
// without its scroll area.
QWidget* PortalServicesTab::shownBody() const {
    switch (body_->currentIndex()) {
    case 0: return errorPanel_;
    case 1: return empty_;
    default: return list_;
    }
}

void PortalServicesTab::rebuildRows() {
    // Stops at one item to spare the stretch: with three cards the count is 4, and item 0 is taken
    // three times. takeAt() only detaches the item, so the card and the item are both deleted
    // here.
    while (rows_->count() > 1) {
        QLayoutItem* item = rows_->takeAt(0);
        delete item->widget();
        delete item;
    }
    // These lists still point into the deleted cards, so they are emptied before being filled
    // again in the order of the services.
    switches_.clear();
    titles_.clear();
    subtitles_.clear();
    shownServices_.clear();
    const auto& services = state_.services();
    for (std::size_t i = 0; i < services.size(); ++i) {
        shownServices_ << services[i].facilityServiceUuid;
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        auto* texts = new QVBoxLayout;
        QLabel* title = design::makePlainLabel({});
        title->setObjectName(QStringLiteral("portalServiceTitle"));
        QLabel* subtitle = design::makePlainLabel({});
        subtitle->setObjectName(QStringLiteral("portalServiceSubtitle"));
        texts->addWidget(title);
        texts->addWidget(subtitle);
        line->addLayout(texts, 1);
        auto* toggle = new design::NuvraSwitch;
        toggle->setObjectName(QStringLiteral("portalServiceSwitch"));
        // The row number can be captured because a change in the ids or their order rebuilds the
        // rows, so row i stays service i.
        connect(toggle, &design::NuvraSwitch::toggleRequested, this, [this, i](bool on) { state_.setPlacementVisible(i, on); });
        line->addWidget(toggle);
        design::NuvraCardParams card;
        card.style.variant = design::NuvraCardVariant::raised;
        // Inserts just before the stretch: with two cards the count is 3, and the new card goes to
        // index 2.
        rows_->insertWidget(rows_->count() - 1, new design::NuvraCard(row, card));
        switches_.push_back(toggle);
        titles_.push_back(title);
        subtitles_.push_back(subtitle);
    }
}

void PortalServicesTab::render() {
    const auto& services = state_.services();
    header_->setText(QStringLiteral("الخدمات العامة المعروضة في البوابة (") + QString::number(services.size()) + u')');
    design::NuvraButtonParams button;
    button.label = QStringLiteral("حفظ ترتيب الخدمات");
    button.icon = QStringLiteral("save");
    // A save after a failed load would send an empty list and drop every placement.
    if (!state_.servicesError()) button.onPressed = saveAction_;
    save_->setParams(button);

    QStringList ids;
    for (const PortalServicePlacementDTO& placement : services) ids << placement.facilityServiceUuid;
    // A visibility change leaves the ids equal, so the cards stay. Rebuilding each time would
    // delete the very switch whose toggle led to this render.
    if (ids != shownServices_ || switches_.size() != services.size()) rebuildRows();
    for (std::size_t i = 0; i < services.size(); ++i) {
        titles_[i]->setText(placementTitle(services[i]));
        subtitles_[i]->setText(placementSubtitle(services[i]));
        switches_[i]->setChecked(services[i].isVisible);
    }
    // The error is tested first because failServices() also empties the list; the other way round
    // a failed load would show the empty text.
    body_->setCurrentIndex(state_.servicesError() ? 0 : services.empty() ? 1 : 2);
}

}  // namespace nuvra::facilities
