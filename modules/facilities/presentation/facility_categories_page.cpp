/*
 * Loads the facility categories and lays them out as one card with a line per category. The
 * constructor starts the first load and reload() repeats it through the same loadCategories(). The
 * base class's loadWith drives the request, the result lands in categories_, and buildLoaded()
 * turns that member into widgets.
 */
#include "modules/facilities/presentation/facility_categories_page.h"

#include "modules/facilities/integration/facilities_facade.h"
#include "modules/facilities/presentation/facility_page_states.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/flat_scroll_area.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::facilities {

using namespace design;

namespace {

QLabel* wrappedTextLabel(const QString& text, int pointDelta = 0, bool bold = false) {
    QLabel* label = facilityTextLabel(text, pointDelta, bold);
    label->setWordWrap(true);
    return label;
}

}  // namespace

FacilityCategoriesPage::FacilityCategoriesPage(QWidget* parent)
    : FacilityLoadedPage(QStringLiteral("facilityCategoriesPage"), QStringLiteral("facility categories retry"), parent) {
    // A constructor cannot await, so the task is started detached and the constructor returns
    // before the categories have to be there.
    fireAndForget(loadCategories(), QStringLiteral("facility categories"));
}

// Not a coroutine itself: it returns the task of loadWith. The first callable makes the request,
// the second replaces the stored list as a whole, so a repeated load does not append to the old
// entries.
QCoro::Task<> FacilityCategoriesPage::loadCategories() {
    return loadWith<std::vector<FacilityCategoryDTO>>(
        [] { return FacilitiesFacade::instance().facilityService().getCategories(); },
        [this](std::vector<FacilityCategoryDTO> loaded) { categories_ = std::move(loaded); });
}

// Creates a fresh widget tree from categories_ on each call and returns it without a parent,
// leaving placement to the caller. An empty list still yields the title and an empty card.
QWidget* FacilityCategoriesPage::buildLoaded() const {
    auto* scroll = design::makeFlatScrollArea();
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->addWidget(wrappedTextLabel(facTr(QStringLiteral("titleFacilityCategories")), 6, true));
    auto* list = new QWidget;
    auto* lines = new QVBoxLayout(list);
    // Lines follow the order of the loaded list, with no sorting or merging; they all share one
    // object name, so a lookup by name finds several.
    for (const FacilityCategoryDTO& category : categories_) {
        auto* line = new QWidget;
        line->setObjectName(QStringLiteral("facilityCategory"));
        auto* row = new QHBoxLayout(line);
        auto* texts = new QVBoxLayout;
        texts->addWidget(wrappedTextLabel(category.name, 0, true));
        texts->addWidget(wrappedTextLabel(category.description));
        // The stretch of 1 gives spare width to the texts and keeps the count at the row's far
        // edge.
        row->addLayout(texts, 1);
        row->addWidget(wrappedTextLabel(QString::number(category.facilitiesCount), 0, true));
        lines->addWidget(line);
    }
    NuvraCardParams card;
    card.style.variant = NuvraCardVariant::raised;
    column->addWidget(new NuvraCard(list, card));
    column->addStretch();
    scroll->setWidget(body);
    return scroll;
}

}  // namespace nuvra::facilities
