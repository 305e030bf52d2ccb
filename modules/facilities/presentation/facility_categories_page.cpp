#include "modules/facilities/presentation/facility_categories_page.h"

#include "modules/facilities/integration/facilities_facade.h"
#include "modules/facilities/presentation/facility_page_states.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/cards/nuvra_card.h"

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

FacilityCategoriesPage::FacilityCategoriesPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("facilityCategoriesPage"));
    root_ = new QVBoxLayout(this);
    render();
    fireAndForget(loadCategories(), QStringLiteral("facility categories"));
}

QCoro::Task<> FacilityCategoriesPage::loadCategories() {
    QPointer<FacilityCategoriesPage> self(this);
    const quint64 generation = ++generation_;
    std::optional<std::vector<FacilityCategoryDTO>> loaded;
    QString failure;
    try {
        auto fetching = FacilitiesFacade::instance().facilityService().getCategories();
        loaded = co_await std::move(fetching);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    if (!self || generation != generation_) co_return;
    if (loaded) {
        categories_ = std::move(*loaded);
        loadError_.reset();
    } else {
        loadError_ = failure;
    }
    loading_ = false;
    render();
}

void FacilityCategoriesPage::render() {
    discardView(view_);
    if (loading_) {
        view_ = facilityLoadingView();
    } else if (loadError_) {
        view_ = facilityErrorView(*loadError_,
                                  [this] { fireAndForget(loadCategories(), QStringLiteral("facility categories retry")); });
    } else {
        view_ = buildList();
    }
    root_->addWidget(view_);
}

QWidget* FacilityCategoriesPage::buildList() const {
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->addWidget(wrappedTextLabel(facTr(QStringLiteral("titleFacilityCategories")), 6, true));
    auto* list = new QWidget;
    auto* lines = new QVBoxLayout(list);
    for (const FacilityCategoryDTO& category : categories_) {
        auto* line = new QWidget;
        line->setObjectName(QStringLiteral("facilityCategory"));
        auto* row = new QHBoxLayout(line);
        auto* texts = new QVBoxLayout;
        texts->addWidget(wrappedTextLabel(category.name, 0, true));
        texts->addWidget(wrappedTextLabel(category.description));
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
