/*
 * Turns one state and one set of actions into the page that is showing: spinner, error, empty,
 * grouped, table or cards. All six pages are built once in the constructor and stay in a
 * QStackedWidget, so render() fills the chosen page and brings it forward through showBody(), with
 * the pager below. Each branch of render() also records its face_, and showChanges() and
 * showActionRunning() read that to decide whether the grouped page can take a small update. A
 * change on another face needs a full render().
 */
#include "modules/laboratory/presentation/samples_hub/lab_samples_workbench.h"
#include "modules/laboratory/presentation/hubs/lab_pager_params.h"

#include "modules/laboratory/presentation/samples_hub/lab_sample_card.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_grouped_view.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_rules.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/navigation/nuvra_pagination.h"
#include "platform/design_system/components/views/nuvra_responsive_card_grid.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/localization/localization_extension.h"

#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra::lab {

LabSamplesWorkbench::LabSamplesWorkbench(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("lab.samples.workbench"));
    column_ = design::flushColumn(this);
    body_ = new QStackedWidget(this);
    spinner_ = new QWidget;
    auto* spinnerColumn = new QVBoxLayout(spinner_);
    spinnerColumn->addWidget(new design::NuvraSpinner(32), 0, Qt::AlignCenter);
    errorState_ = new design::NuvraEmptyState({});
    errorState_->setObjectName(QStringLiteral("lab.samples.error"));
    empty_ = new design::NuvraEmptyState({});
    empty_->setObjectName(QStringLiteral("lab.samples.empty"));
    grouped_ = new LabSamplesGroupedByRequestView;
    table_ = new LabSamplesTable;
    table_->setObjectName(QStringLiteral("lab.samples.table"));
    links_ = new LabSamplesTableLinks(table_, this);
    grid_ = new design::NuvraResponsiveCardGrid;
    grid_->setObjectName(QStringLiteral("lab.samples.cards"));
    // The casts give the list a single element type, QWidget*, which the loop needs to compile.
    // The spinner goes in first because a QStackedWidget makes its first page current, which
    // matches face_ starting as loading. Adding a page also gives it a parent, and with it an
    // owner.
    for (QWidget* w : {spinner_, static_cast<QWidget*>(errorState_), static_cast<QWidget*>(empty_),
                       static_cast<QWidget*>(grouped_), static_cast<QWidget*>(table_), static_cast<QWidget*>(grid_)}) {
        body_->addWidget(w);
    }
    column_->addWidget(body_, 1);
    pager_ = new design::NuvraPagination({}, this);
    pager_->setObjectName(QStringLiteral("lab.samples.pager"));
    column_->addWidget(pager_);
}

void LabSamplesWorkbench::showBody(QWidget* page) {
    // Only the page shown asks for room: a long list left on another page
    // would otherwise hold the whole hub's height.
    for (int i = 0; i < body_->count(); ++i) {
        QWidget* each = body_->widget(i);
        each->setSizePolicy(each == page ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                            each == page ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    }
    body_->setCurrentWidget(page);
}

bool LabSamplesWorkbench::showChanges(const QList<LabSampleDTO>& samples, const QStringList& selectedIds) {
    // The face is tested first, so a grouped page that is hidden and may still hold samples of an
    // earlier render is not touched; the caller gets false and renders.
    return face_ == Face::grouped && grouped_->showChanges(samples, selectedIds);
}

void LabSamplesWorkbench::showActionRunning(bool running) {
    if (face_ == Face::grouped) grouped_->showActionRunning(running);
}

void LabSamplesWorkbench::render(LabSamplesWorkbenchState state, LabSamplesViewActions actions) {
    // Cards without a scrolling body take their natural height: no stretch and a Maximum policy,
    // so the body does not grow past its size hint. In other cases the body fills what the column
    // has left.
    const bool natural = state.viewMode == NuvraWorkbenchViewMode::cards && !state.bodyScrolls;
    column_->setStretchFactor(body_, natural ? 0 : 1);
    body_->setSizePolicy(QSizePolicy::Preferred, natural ? QSizePolicy::Maximum : QSizePolicy::Expanding);
    // Visibility follows totalCount, not the samples at hand: with totalCount 40 and an empty page
    // the pager stays, so another page can still be chosen.
    pager_->setVisible(!state.loading && !state.error && state.totalCount > 0);
    pager_->setParams(labPagerParams(state.page, state.totalPages, state.totalCount, state.pageSize, actions.pageChanged,
                                     actions.pageSizeChanged, samplesHubText("lbl_items_per_page")));
    // A grid of cards left from cards mode would hold the page's height.
    if (state.loading || state.error || state.samples.isEmpty() || state.groupByRequest ||
        state.viewMode == NuvraWorkbenchViewMode::table) {
        grid_->setCards({}, {});
    }
    // The order of the tests from here on sets the precedence: loading hides an error, an error
    // hides the empty page, and grouping wins over the view mode. Each branch returns, so one face
    // is set per render.
    if (state.loading) {
        face_ = Face::loading;
        showBody(spinner_);
        return;
    }
    if (state.error) {
        face_ = Face::error;
        errorState_->setParams({samplesHubText("lbl_error"), samplesHubText("msg_generic_load_error"),
                                QStringLiteral("error_outline"), samplesHubText("btn_retry"), actions.retry});
        showBody(errorState_);
        return;
    }
    if (state.samples.isEmpty()) {
        face_ = Face::empty;
        design::NuvraEmptyStateParams params =
            state.activeFilters
                ? design::NuvraEmptyStateParams{samplesHubText("filtered_empty_samples_title"),
                                                samplesHubText("filtered_empty_samples_desc"), QStringLiteral("search_off")}
                : design::NuvraEmptyStateParams{samplesHubText("empty_samples_title"), samplesHubText("empty_samples_desc"),
                                                QStringLiteral("science")};
        // Independent of the filters: the register button can appear under either text.
        if (state.mayRegisterFromEmpty) {
            params.actionLabel = samplesHubText("btn_register_sample");
            params.onAction = actions.registerSample;
        }
        empty_->setParams(std::move(params));
        showBody(empty_);
        return;
    }
    if (state.groupByRequest) {
        face_ = Face::grouped;
        // A copy, so that the callbacks cleared below are missing for the grouped page alone.
        LabSamplesViewActions groupedActions = actions;
        // The grouped view offers only accepting, receiving and execution per sample.
        groupedActions.reject = groupedActions.retain = groupedActions.consume = groupedActions.dispose = {};
        groupedActions.assignTask = {};
        // Filled by position. actionRunning and bodyScrolls are both bool and stand side by side,
        // so swapping them would still compile.
        grouped_->render(
            {state.samples, state.capabilities, state.selectedIds, state.actionRunning, state.bodyScrolls, state.viewMode},
            std::move(groupedActions));
        showBody(grouped_);
        return;
    }
    if (state.viewMode == NuvraWorkbenchViewMode::table) {
        face_ = Face::table;
        design::NuvraDataTableParams<LabSampleDTO> params =
            labSamplesTableParams(state.samples, state.capabilities, state.sort, actions);
        // The table keeps the handler below beyond this call, so it holds a QPointer, which turns
        // null if the links object is destroyed first.
        QPointer<LabSamplesTableLinks> links(links_);
        // The capture takes the handler from labSamplesTableParams() before the assignment
        // replaces it, so the new handler wraps the old one and does not call itself.
        params.onRowTap = [links, tap = params.onRowTap](const LabSampleDTO& sample) {
            // A press claimed by a link ends here, so the same click does not also run the row's
            // own action.
            if (links && links->takeLinkPress()) return;
            if (tap) tap(sample);
        };
        links_->setState(state.capabilities, actions.openRequest);
        table_->setParams(std::move(params));
        showBody(table_);
        return;
    }
    face_ = Face::cards;
    design::NuvraResponsiveCardGridConfig config;
    config.itemHeight = kLabSampleCardHeight;
    config.scrollable = state.bodyScrolls;
    config.takesScrollGestures = state.bodyScrolls;
    // A card is built again only when what it shows or offers changes.
    QStringList granted(state.capabilities.begin(), state.capabilities.end());
    // A QSet has no fixed order. Unsorted, the same capabilities could give "a,b" once and "b,a"
    // the next time, and cards would be built again for nothing.
    granted.sort();
    // Part of every card's content string, for example "a,b|assign". Gaining or losing assignTask
    // therefore changes all the strings, even when no sample changed.
    const QString shared = granted.join(u',') + (actions.assignTask ? QStringLiteral("|assign") : QString());
    QList<design::NuvraKeyedCard> cards;
    cards.reserve(state.samples.size());
    for (const LabSampleDTO& sample : state.samples) {
        // The uuid identifies the card and the string, the sample's JSON plus the shared part,
        // tells whether its content changed. The builder captures copies because it can run after
        // this call, when state and the loop variable are gone.
        cards.append({sample.uuid, QString::fromStdString(sample.toJson().dump()) + shared,
                      [sample, capabilities = state.capabilities, actions](QWidget* parent) -> QWidget* {
                          return new LabSampleCard(sample, capabilities, actions, parent);
                      }});
    }
    grid_->setCards(config, cards);
    showBody(grid_);
}

}  // namespace nuvra::lab
