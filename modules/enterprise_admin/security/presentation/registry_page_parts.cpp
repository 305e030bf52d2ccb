/*
 * Assembles the widgets of a registry page from free functions that keep no state of their own:
 * most build a piece and return it, or a struct of raw pointers to its parts, and the rest later
 * adjust those parts. buildRegistryStates is the outermost builder and stacks the spinner, the
 * failure view and the body, which it gets from the other builders here. The structs own nothing;
 * the widgets belong to their Qt parents, and a piece returned without a parent gets one when the
 * caller puts it in a layout, stack or card. The fit functions, placeViewModeSelector and
 * clearCards work on pieces already built, so the matching builder has to run first.
 */
#include "modules/enterprise_admin/security/presentation/registry_page_parts.h"

#include "modules/enterprise_admin/security/presentation/registry_kit.h"
#include "modules/enterprise_admin/security/presentation/registry_scroll_layout.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/cards/nuvra_skeleton.h"
#include "platform/design_system/components/dashboard/nuvra_kpi_card.h"
#include "platform/design_system/components/details/nuvra_details_drawer.h"
#include "platform/design_system/components/feedback/nuvra_progress_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/components/navigation/nuvra_pagination.h"
#include "platform/design_system/components/workbench/nuvra_view_mode_selector.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/design_system/support/retranslate_hook.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>

#include <algorithm>

namespace nuvra::registry_kit {

QLabel* mutedLabel(const QString& shown, QWidget* parent) {
    QLabel* label = design::makePlainLabel(shown, parent);
    design::watchRestyle(label, [label] {
        label->setStyleSheet(QStringLiteral("color:%1;").arg(design::controlThemeFor(label).textSecondary.name()));
    });
    return label;
}

// With `pixels` at 0, the default, the label keeps the size its font already has; setPixelSize
// accepts only sizes above zero.
QLabel* boldLabel(const QString& shown, QWidget* parent, int pixels) {
    QLabel* label = design::makePlainLabel(shown, parent);
    QFont font = label->font();
    font.setBold(true);
    if (pixels > 0) font.setPixelSize(pixels);
    label->setFont(font);
    return label;
}

QWidget* buildSpinnerState() {
    auto* spinner = new QWidget;
    auto* column = new QVBoxLayout(spinner);
    column->setAlignment(Qt::AlignCenter);
    column->addWidget(new design::NuvraSpinner(32, spinner), 0, Qt::AlignCenter);
    return spinner;
}

// The text starts empty and the caller writes the failure into `state.text` before showing the
// view. The view has no parent until it is added to a stack.
RegistryErrorState buildErrorState(const QString& prefix, const QString& retryLabel, std::function<void()> onRetry) {
    RegistryErrorState state;
    state.view = new QWidget;
    auto* column = new QVBoxLayout(state.view);
    column->setAlignment(Qt::AlignCenter);
    state.text = design::makePlainLabel(QString(), state.view);
    state.text->setObjectName(prefix + QStringLiteral("Error"));
    state.text->setWordWrap(true);
    state.text->setAlignment(Qt::AlignCenter);
    // The capture copies the label pointer, not `state`, because `state` is a local that is
    // returned by value and the hook runs long after this function has ended.
    design::watchRestyle(state.text, [label = state.text] {
        label->setStyleSheet(QStringLiteral("color:%1;").arg(design::controlThemeFor(label).error.name()));
    });
    column->addWidget(state.text);
    design::NuvraButtonParams retry;
    retry.label = retryLabel;
    retry.icon = QStringLiteral("refresh");
    retry.onPressed = std::move(onRetry);
    state.retry = new design::NuvraButton(retry, state.view);
    state.retry->setObjectName(prefix + QStringLiteral("Retry"));
    column->addWidget(state.retry, 0, Qt::AlignCenter);
    return state;
}

// Every section but the last goes into the column at its own height, and the last is wrapped in a
// scroll area. With no sections there is no results area, so `body.layout` stays null and the
// column holds only the pager.
RegistryBody buildRegistryBody(const QString& prefix, int margin, std::initializer_list<QWidget*> sections) {
    RegistryBody body;
    body.scroll = design::makeFlatScrollArea();
    body.scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* column = new QWidget;
    auto* layout = design::paddedColumn(column, QMargins(margin, margin, margin, margin), margin);
    // Counts the sections still to come. With four sections it falls to 3, 2 and 1 for the first
    // three, which are added as they are, and reaches 0 on the fourth, which becomes the results.
    // A single section goes straight to the results.
    qsizetype left = qsizetype(sections.size());
    QScrollArea* results = nullptr;
    for (QWidget* section : sections) {
        if (--left > 0) {
            layout->addWidget(section);
            continue;
        }
        // The last section, the results, scrolls by itself while the chrome is fixed.
        results = design::makeFlatScrollArea(column, prefix + QStringLiteral("ResultsScroll"));
        results->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        results->setWidget(section);
        // The stretch of 1 gives the results the spare height, which keeps the pager, added after
        // them, at the bottom.
        layout->addWidget(results, 1);
    }
    body.pagination = new design::NuvraPagination(design::NuvraPaginationParams{}, column);
    body.pagination->setObjectName(prefix + QStringLiteral("Pagination"));
    layout->addWidget(body.pagination);
    body.scroll->setWidget(column);
    if (results != nullptr) body.layout = new RegistryScrollLayout(body.scroll, results, body.scroll);
    // The host wraps the whole scroll area, so it is the host and not `body.scroll` that has to be
    // placed in the page.
    body.host = new RegistryDrawerHost(body.scroll);
    return body;
}

// Joins the top-level entries only. For example {"count": 3, "id": "a1"} becomes {count: 3, id:
// a1}, and an empty object becomes {}.
QString payloadText(const Json& payload) {
    QStringList entries;
    for (const auto& [key, value] : payload.items()) {
        // Strings are taken out directly because dump() would put them in quotes. Other values,
        // nested objects and arrays among them, are dumped as JSON, so strings inside those do
        // keep their quotes.
        entries << QString::fromStdString(key) + QStringLiteral(": ") +
                       (value.is_string() ? QString::fromStdString(value.get<std::string>())
                                          : QString::fromStdString(value.dump()));
    }
    return QLatin1Char('{') + entries.join(QStringLiteral(", ")) + QLatin1Char('}');
}

// The view is created blank and gets its icon and texts from the callback alone. The callback
// holds its own copies of `icon`, `title` and `message` since it is called again after this
// function returns, and what the two functions capture must live as long as the view.
design::NuvraEmptyState* emptyStateView(const QString& icon, std::function<QString()> title, std::function<QString()> message) {
    return design::retranslated(new design::NuvraEmptyState({}),
                                [icon, title = std::move(title), message = std::move(message)](design::NuvraEmptyState* view) {
                                    design::NuvraEmptyStateParams params;
                                    params.icon = icon;
                                    params.title = title();
                                    params.message = message();
                                    view->setParams(params);
                                });
}

// Writes each new tile into the caller's `cards`, which only refers to it; the row owns the tiles.
// The loop stops at the shorter of the two spans, and slots beyond that keep what they held.
QWidget* buildKpiRow(const QString& prefix, std::span<const char* const> names, std::span<design::NuvraKpiCard*> cards) {
    auto* row = new QWidget;
    row->setObjectName(prefix + QStringLiteral("Kpis"));
    // The layout installs itself on `row`, so no pointer is kept and the loop reaches it through
    // row->layout().
    new design::FlowLayout(row, kRegistryGap, kRegistryGap);
    for (size_t i = 0; i < names.size() && i < cards.size(); ++i) {
        cards[i] = new design::NuvraKpiCard({}, row);
        cards[i]->setObjectName(prefix + QStringLiteral("Kpi:") + QLatin1String(names[i]));
        row->layout()->addWidget(cards[i]);
    }
    return row;
}

// Builds two lines in one card: the flowing row with all the controls, and a hidden row that can
// take the view choice. The callbacks for editing and clearing are called without a check, so both
// must be set.
RegistryFilterBar buildRegistryFilterBar(RegistryFilterBarParams params, QObject* receiver) {
    RegistryFilterBar bar;
    auto* body = new QWidget;
    auto* column = design::flushColumn(body, kRegistryGap);
    auto* inner = new QWidget(body);
    bar.filterRow = inner;
    column->addWidget(inner);
    bar.selectorRow = new QWidget(body);
    auto* selectorLine = design::flushRow(bar.selectorRow);
    // The stretch comes first in the row, so a selector added later sits at its end.
    selectorLine->addStretch();
    bar.selectorRow->hide();
    column->addWidget(bar.selectorRow);
    auto* flow = new design::FlowLayout(inner, kRegistryGap, kRegistryGap);
    bar.heading = boldLabel(params.heading, inner);
    flow->addWidget(bar.heading);
    design::NuvraSearchBoxParams search;
    search.hint = params.searchHint;
    bar.search = new design::NuvraSearchBox(search, inner);
    bar.search->setObjectName(params.prefix + QStringLiteral("Search"));
    // textEdited fires for typing only, not for changes made by code, so setting or clearing the
    // box elsewhere does not start a search. Using `receiver` as the context ends the connection
    // when it is destroyed.
    QObject::connect(bar.search->lineEdit(), &QLineEdit::textEdited, receiver,
                     [onEdited = params.onSearchEdited](const QString& typed) { onEdited(typed); });
    flow->addWidget(bar.search);
    const auto textOf = [](const QString& value) { return value; };
    for (const QString& name : params.dropdownNames) {
        // The dropdowns start without options for the page to fill. They are stored in the order
        // of `dropdownNames`, and fitFilterControls hands out its widths by that same order.
        auto* box = new design::NuvraDropdown<QString>({}, textOf, inner);
        box->setObjectName(params.prefix + name + QStringLiteral("Filter"));
        flow->addWidget(box);
        bar.dropdowns.push_back(box);
    }
    design::NuvraIconButtonParams clear;
    clear.icon = QStringLiteral("filter_alt_off");
    clear.tooltip = params.clearTooltip;
    clear.onPressed = [search = bar.search, onClear = params.onClear] {
        // Clearing the box from code raises no textEdited, so `onSearchEdited` is not called here.
        // `onClear` therefore has to drop the search text as well as the filters.
        search->lineEdit()->clear();
        onClear();
    };
    bar.clear = new design::NuvraIconButton(clear, inner);
    bar.clear->setObjectName(params.prefix + QStringLiteral("ClearFilters"));
    flow->addWidget(bar.clear);
    design::NuvraViewModeSelectorParams modes;
    modes.selected = params.viewMode;
    modes.modes = {NuvraWorkbenchViewMode::table, NuvraWorkbenchViewMode::cards, NuvraWorkbenchViewMode::automatic};
    modes.onChanged = params.onViewModeChanged;
    bar.selector = new design::NuvraViewModeSelector(modes, inner);
    bar.selector->setObjectName(params.prefix + QStringLiteral("ViewMode"));
    flow->addWidget(bar.selector);
    bar.card = new design::NuvraCard(body);
    bar.card->setObjectName(params.prefix + QStringLiteral("FilterBar"));
    return bar;
}

void retranslateFilterBar(const RegistryFilterBar& bar, const QString& heading, const QString& searchHint,
                          const QString& clearTooltip) {
    bar.heading->setText(heading);
    // The search box gets fresh parameters holding just the hint, as the builder gave it. The
    // clear button below starts from its current parameters instead, because they also carry its
    // icon and its action.
    design::NuvraSearchBoxParams search;
    search.hint = searchHint;
    bar.search->setParams(search);
    design::NuvraIconButtonParams clear = bar.clear->iconParams();
    clear.tooltip = clearTooltip;
    bar.clear->setIconParams(clear);
}

void relabel(design::NuvraButton* button, const QString& label) {
    // Starts from the button's present parameters so that the icon, the variant and onPressed
    // survive the change of label.
    design::NuvraButtonParams params = button->params();
    params.label = label;
    button->setParams(params);
}

// Keeps one rule: the extra row is visible exactly when it holds the selector. The builder starts
// out that way, with the selector in the filter row and the extra row hidden.
void placeViewModeSelector(const RegistryFilterBar& bar, bool onOwnRow) {
    QWidget* target = onOwnRow ? bar.selectorRow : bar.filterRow;
    // The selector's parent tells where it is, so no flag is needed, and repeated calls during a
    // resize do nothing until the place really changes.
    if (bar.selector->parentWidget() == target) return;
    // The old layout has to let go of the selector before the new one takes it; adding it there
    // also makes the target row its parent.
    bar.selector->parentWidget()->layout()->removeWidget(bar.selector);
    target->layout()->addWidget(bar.selector);
    bar.selectorRow->setVisible(onOwnRow);
    // Qt hides a widget when it gets a new parent, so without this the selector would vanish after
    // each move.
    bar.selector->show();
}

// The order of the addWidget calls fixes the stack's indexes: the spinner is 0, `between` follows
// from 1, then the failure, then the registry. With one widget in `between` the failure is 2 and
// the registry 3; with none they are 1 and 2. Code that switches states depends on this order.
RegistryStates buildRegistryStates(const QString& prefix, QWidget* watcher, std::function<QString()> retryLabel,
                                   std::function<void()> onRetry, std::initializer_list<QWidget*> between,
                                   std::initializer_list<QWidget*> sections) {
    RegistryStates made;
    made.states = new QStackedWidget(watcher);
    made.states->addWidget(buildSpinnerState());
    for (QWidget* state : between) made.states->addWidget(state);
    // The label is asked for once here for the first text, and again by the callback below
    // whenever the texts are renewed.
    const RegistryErrorState error = buildErrorState(prefix, retryLabel(), std::move(onRetry));
    made.errorText = error.text;
    design::retranslated(error.retry, [retryLabel](design::NuvraButton* retry) { relabel(retry, retryLabel()); });
    made.states->addWidget(error.view);
    const RegistryBody body = buildRegistryBody(prefix, kRegistryMargin, sections);
    made.scroll = body.scroll;
    made.pagination = body.pagination;
    made.host = body.host;
    // `watcher` has to handle these events in its eventFilter, where resizesBody picks out the
    // ones that matter. Both widgets are watched because a scroll bar can change the viewport's
    // width while the host keeps its size.
    made.scroll->viewport()->installEventFilter(watcher);
    made.host->installEventFilter(watcher);
    made.states->addWidget(made.host);
    return made;
}

bool resizesBody(const RegistryStates& states, const QObject* watched, const QEvent* event) {
    // The filters are installed before the caller has received the finished struct, so an event
    // can arrive while `scroll` is still null, and the next line reads the viewport through it.
    if (event->type() != QEvent::Resize || states.scroll == nullptr) return false;
    return watched == states.scroll->viewport() || watched == states.host;
}

RegistryHeader buildRegistryHeader(RegistryHeaderParams params) {
    RegistryHeader header;
    header.view = new QWidget;
    // The layout is handed back in the header so that a caller can switch its direction and stack
    // the button under the titles.
    header.layout = new QBoxLayout(QBoxLayout::LeftToRight, header.view);
    header.layout->setContentsMargins(0, 0, 0, 0);
    header.layout->setSpacing(kRegistryGap);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto* title = design::retranslated(boldLabel(QString(), header.view, 22),
                                       [text = params.title](QLabel* label) { label->setText(text()); });
    title->setObjectName(params.prefix + QStringLiteral("Title"));
    titles->addWidget(title);
    auto* subtitle = design::retranslated(mutedLabel(QString(), header.view),
                                          [text = params.subtitle](QLabel* label) { label->setText(text()); });
    subtitle->setWordWrap(true);
    titles->addWidget(subtitle);
    // The stretch gives the titles the spare width and pushes the button to the far end.
    header.layout->addLayout(titles, 1);
    // Without `createLabel` the icon, the action and the alignment go unused.
    if (!params.createLabel) return header;
    design::NuvraButtonParams create;
    create.label = params.createLabel();
    create.icon = params.createIcon;
    // The action can be moved because it is used once, while `createLabel` is copied into the
    // callback after giving the first text. relabel keeps this action when the language changes.
    create.onPressed = std::move(params.onCreate);
    auto* button = design::retranslated(new design::NuvraButton(create, header.view),
                                        [text = params.createLabel](design::NuvraButton* made) { relabel(made, text()); });
    button->setObjectName(params.prefix + QStringLiteral("Create"));
    header.layout->addWidget(button, 0, params.createAlignment);
    return header;
}

// The stack must hold the table at 0, the cards at 1 and the empty view at 2, since showResultRows
// selects them by an enum in that order. `table` and `empty` become children of the stack.
RegistryResultsArea buildResultsArea(const QString& prefix, QWidget* table, QWidget* empty) {
    RegistryResultsArea area;
    area.view = new QWidget;
    auto* column = design::flushColumn(area.view, 4);
    area.refreshBar = new design::NuvraProgressBar(area.view);
    area.refreshBar->setObjectName(prefix + QStringLiteral("RefreshBar"));
    // The bar gets no value, as nothing here measures how far a refresh has come.
    area.refreshBar->setValue(std::nullopt);
    column->addWidget(area.refreshBar);
    area.stack = new QStackedWidget(area.view);
    area.stack->addWidget(table);
    area.cards = new QWidget;
    area.cards->setObjectName(prefix + QStringLiteral("Cards"));
    new design::FlowLayout(area.cards, kRegistryGap, kRegistryGap);
    area.stack->addWidget(area.cards);
    area.stack->addWidget(empty);
    column->addWidget(area.stack, 1);
    return area;
}

void clearCards(QWidget* cards) {
    // findChildren returns a list of its own, so taking cards out of the parent during the loop
    // does not disturb it.
    for (QWidget* card : cards->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        card->hide();
        // Detaching takes the card out of the container at once, so fitCards and the layout no
        // longer count it even though it is deleted later.
        card->setParent(nullptr);
        // A plain delete could destroy a card whose own button is still in the middle of its click
        // handler; deleteLater waits for the event loop.
        card->deleteLater();
    }
}

// At a width of 1000 there are 1000 / 320 = 3 columns with two gaps of 12, so each card is (1000 -
// 24) / 3 = 325 wide. Rounding down keeps the row within the width: 3 * 325 + 24 = 999. A width of
// 300 still gives one column, 300 wide. Only cards already present are sized, so this has to run
// again after new ones are added.
void fitCards(QWidget* cards, int width) {
    const int columns = std::clamp(width / 320, 1, 4);
    const int cardWidth = (width - (columns - 1) * kRegistryGap) / columns;
    for (QWidget* card : cards->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) card->setFixedWidth(cardWidth);
}

// The tiles must exist already, so buildKpiRow comes first. With 4 columns in 900 each tile is
// (900 - 36) / 4 = 216 wide. With 4 columns in 400 the share would be 91, which is raised to 120,
// and four such tiles no longer fit on one line.
void fitKpiTiles(std::span<design::NuvraKpiCard* const> tiles, int width) {
    const int columns = kpiColumns(width);
    const int tileWidth = (width - (columns - 1) * kRegistryGap) / columns;
    for (auto* tile : tiles) tile->setFixedWidth(std::max(tileWidth, 120));
}

// The figures are narrowed from 64 bits to int for the pager, so they have to stay within the
// range of int.
design::NuvraPaginationParams registryPaging(qint64 currentPage, qint64 totalPages, qint64 totalCount, qint64 pageSize,
                                             std::function<void(int)> onPage, std::function<void(int)> onPageSize) {
    design::NuvraPaginationParams paging;
    paging.currentPage = int(currentPage);
    paging.totalPages = int(totalPages);
    paging.totalItems = int(totalCount);
    paging.pageSize = int(pageSize);
    paging.pageSizeOptions = {10, 20, 50, 100};
    paging.onPageChanged = std::move(onPage);
    paging.onPageSizeChanged = std::move(onPageSize);
    return paging;
}

void addAuditSection(QVBoxLayout* column, QWidget* content, const QString& name, const QString& heading, bool loading,
                     std::vector<design::NuvraTimelineItem> items) {
    column->addWidget(boldLabel(heading, content));
    // Loading is tested before the items because openDrawerNewestWins empties the events when it
    // starts, and an empty list would otherwise read as no events. A load that failed ends with no
    // events and loading off, so it reaches the last branch too.
    if (loading) {
        column->addWidget(new design::NuvraSkeleton(300, 100, 4, content), 0, Qt::AlignHCenter);
    } else if (!items.empty()) {
        auto* timeline = new design::NuvraTimelineView(std::move(items), content);
        timeline->setObjectName(name + QStringLiteral("AuditTimeline"));
        column->addWidget(timeline);
    } else {
        auto* none = design::makePlainLabel(QStringLiteral("No outbox audit events recorded yet."), content);
        none->setObjectName(name + QStringLiteral("AuditEmpty"));
        column->addWidget(new design::NuvraCard(none));
    }
}

QVBoxLayout* cardColumn(QWidget* body) {
    auto* column = design::flushColumn(body, 8);
    return column;
}

void addCardDivider(QVBoxLayout* column, QWidget* body) {
    auto* divider = new QFrame(body);
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);
}

design::NuvraCard* resultCard(QWidget* body, QWidget* parent, const char* name, int minHeight) {
    auto* card = new design::NuvraCard(body, {}, parent);
    card->setObjectName(QString::fromLatin1(name));
    if (minHeight > 0) card->setMinimumHeight(minHeight);
    return card;
}

design::NuvraIconButton* cardIconButton(QWidget* parent, const QString& name, const char* icon, const QString& tooltip,
                                        std::function<void()> onPressed) {
    design::NuvraIconButtonParams params;
    params.icon = QString::fromLatin1(icon);
    params.tooltip = tooltip;
    params.onPressed = std::move(onPressed);
    auto* button = new design::NuvraIconButton(params, parent);
    button->setObjectName(name);
    return button;
}

QVBoxLayout* drawerColumn(QWidget* content) {
    // The layout installs itself on `content`, which must not have one yet. Only the spacing is
    // set, so the margins stay at the style's default, unlike in cardColumn.
    auto* column = new QVBoxLayout(content);
    column->setSpacing(kRegistryGap);
    return column;
}

// The rows are turned into widgets during the call and the list is not kept, so it can be a
// temporary. An empty list gives an empty card.
design::NuvraCard* drawerMetaCard(std::initializer_list<std::pair<QString, QString>> rows) {
    auto* holder = new QWidget;
    auto* column = design::flushColumn(holder);
    for (const auto& [label, value] : rows) column->addWidget(buildDrawerMetaRow(label, value, holder));
    return new design::NuvraCard(holder);
}

QWidget* detailsDrawer(QWidget* content, design::NuvraDetailsDrawerParams params, const char* name) {
    auto* drawer = new design::NuvraDetailsDrawer(content, std::move(params));
    drawer->setObjectName(QString::fromLatin1(name));
    return drawer;
}

design::NuvraButton* drawerButton(const QString& label, const char* icon, design::NuvraButtonVariant variant,
                                  std::function<void()> onPressed, const char* name) {
    design::NuvraButtonParams params;
    params.label = label;
    params.icon = QString::fromLatin1(icon);
    params.variant = variant;
    params.onPressed = std::move(onPressed);
    // The button has no parent until the caller adds it to a layout or a widget.
    auto* button = new design::NuvraButton(params);
    if (name) button->setObjectName(QString::fromLatin1(name));
    return button;
}

// `width` includes the page margins, which are taken off first: 600 leaves 568. Two half-wide
// dropdowns are then (568 - 12) / 2 = 278 each and fill the line exactly with their gap. The
// stacking tests get the full `width`, not the reduced one. Each call sets fixed widths again, so
// it can follow every resize.
void fitFilterControls(const RegistryFilterBar& bar, int width, int searchWidth, std::initializer_list<int> dropdownWidths) {
    const int barWidth = width - 2 * kRegistryMargin;
    const bool stacked = filterBarStacks(width);
    bar.heading->setVisible(stacked);
    if (stacked) {
        bar.search->setFixedWidth(barWidth);
        const int dropdown = filterDropdownFullWidth(width) ? barWidth : (barWidth - kRegistryGap) / 2;
        for (QWidget* box : bar.dropdowns) box->setFixedWidth(std::max(dropdown, 80));
        return;
    }
    bar.search->setFixedWidth(searchWidth);
    size_t index = 0;
    // Widths are matched to dropdowns by position, so `dropdownWidths` must not be longer than
    // `bar.dropdowns`. With a shorter list the remaining dropdowns keep the width they had.
    for (const int boxWidth : dropdownWidths) bar.dropdowns[index++]->setFixedWidth(boxWidth);
}

}  // namespace nuvra::registry_kit
