/*
 * Shows the person registry: a header, KPI tiles, a search and view-mode toolbar, the list itself
 * and a pagination bar. User input goes to the service as a filter, page or save request; the
 * service answers with changed, and render() redraws from its state. arrange() then applies the
 * width rules and picks one page of the content stack, and it also runs alone when the width or
 * the view mode changes. Creating and editing open a modal whose callbacks start coroutines that
 * may outlive the screen.
 */
#include "modules/person/registry/person_registry_screen.h"

#include "modules/person/registry/person_card_tile.h"
#include "modules/person/registry/person_details_sheet.h"
#include "modules/person/registry/person_form_modal.h"
#include "modules/person/registry/person_registry_labels.h"
#include "modules/person/registry/person_registry_layout.h"
#include "modules/person/registry/person_registry_texts.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/dashboard/nuvra_kpi_card.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/components/workbench/nuvra_view_mode_selector.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/localization/localization_extension.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra {

using namespace person_registry;
using design::NuvraSnackBar;
using design::NuvraSnackBarType;

namespace {
// kpiTileWidth() has this same 12 built in, so changing the gap here alone would make a row of
// tiles too wide or too narrow.
constexpr int kGap = 12;
constexpr int kMargin = 16;

// A centred column in a page of the content stack.
QVBoxLayout* centredColumn(QWidget* page) {
    auto* column = new QVBoxLayout(page);
    column->setAlignment(Qt::AlignCenter);
    column->setSpacing(kGap);
    return column;
}

QString failureText(const std::optional<QString>& message, const char* fallback) {
    return message ? *message : QString::fromUtf8(fallback);
}
}  // namespace

// The build methods fill in the member pointers that render() and arrange() use without null
// checks, so all five have to run before the first render().
PersonRegistryScreen::PersonRegistryScreen(std::shared_ptr<PersonApiClient> client, QWidget* parent)
    : QWidget(parent), client_(std::move(client)) {
    setObjectName(QStringLiteral("PersonRegistryScreen"));
    auto* outer = design::flushColumn(this);
    scroll_ = design::makeFlatScrollArea(this, QStringLiteral("personRegistryScroll"));
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll_);

    auto* column = new QWidget;
    auto* layout = design::paddedColumn(column, QMargins(kMargin, kMargin, kMargin, kMargin), kMargin);
    layout->addWidget(buildHeader());
    layout->addWidget(buildKpis());
    layout->addWidget(buildToolbar());
    layout->addWidget(buildContent(), 1);
    layout->addWidget(buildPagination());
    // The scroll area takes ownership of the column here; until then it has no parent.
    scroll_->setWidget(column);
    scroll_->viewport()->installEventFilter(this);

    // The service starts its first load as it is made: listen before.
    service_ = new PersonRegistryUiService(client_, this);
    connect(service_, &PersonRegistryUiService::changed, this, &PersonRegistryScreen::render);
    // A change announced while the service was being constructed came before the connection, so
    // the starting state is drawn by hand.
    render();
}

QWidget* PersonRegistryScreen::buildHeader() {
    auto* header = new QWidget;
    headerLayout_ = new QBoxLayout(QBoxLayout::LeftToRight, header);
    headerLayout_->setContentsMargins(0, 0, 0, 0);
    headerLayout_->setSpacing(kGap);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(kGap);
    auto* badge = new design::IconView(header);
    // The colour is looked up inside the hook, not once at construction, so that each restyle
    // picks up the current theme.
    design::watchRestyle(badge, [badge] { badge->setIcon(QStringLiteral("badge"), 32, design::controlThemeFor(badge).primary); });
    titleRow->addWidget(badge, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto* title = plainLabel(nuvra::tr("eaNavPeopleRegistry"), header);
    title->setObjectName(QStringLiteral("personRegistryTitle"));
    QFont titleFont = title->font();
    titleFont.setPixelSize(22);
    titleFont.setBold(true);
    title->setFont(titleFont);
    titles->addWidget(title);
    auto* subtitle = plainLabel(QString::fromUtf8(kSubtitle), header);
    subtitle->setWordWrap(true);
    design::watchRestyle(subtitle, [subtitle] {
        subtitle->setStyleSheet(QStringLiteral("color:%1;").arg(design::controlThemeFor(subtitle).textSecondary.name()));
    });
    titles->addWidget(subtitle);
    titleRow->addLayout(titles, 1);
    headerLayout_->addLayout(titleRow, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    design::NuvraIconButtonParams refresh;
    refresh.icon = QStringLiteral("refresh");
    refresh.tooltip = QString::fromUtf8(kRefreshTooltip);
    refresh.onPressed = [this] { fireAndForget(service_->loadPersons(), QStringLiteral("person registry refresh")); };
    auto* refreshButton = new design::NuvraIconButton(refresh, header);
    refreshButton->setObjectName(QStringLiteral("personRegistryRefresh"));
    buttons->addWidget(refreshButton);
    design::NuvraButtonParams create;
    create.label = QString::fromUtf8(kRegisterPerson);
    create.icon = QStringLiteral("person_add");
    create.onPressed = [this] { openCreatePersonModal(); };
    auto* createButton = new design::NuvraButton(create, header);
    createButton->setObjectName(QStringLiteral("personRegistryCreate"));
    buttons->addWidget(createButton);
    headerLayout_->addLayout(buttons);
    return header;
}

QWidget* PersonRegistryScreen::buildKpis() {
    kpiRow_ = new QWidget;
    kpiRow_->setObjectName(QStringLiteral("personRegistryKpis"));
    // The layout installs itself on kpiRow_ and is owned by it, which is why no pointer is kept
    // and the loop goes through layout().
    new design::FlowLayout(kpiRow_, kGap, kGap);
    // Cards start with empty parameters; render() supplies their label, value and tap handler. The
    // reference matters, as it stores each new card in kpis_.
    for (auto& card : kpis_) {
        card = new design::NuvraKpiCard({}, kpiRow_);
        kpiRow_->layout()->addWidget(card);
    }
    return kpiRow_;
}

QWidget* PersonRegistryScreen::buildToolbar() {
    auto* toolbar = new QWidget;
    toolbarLayout_ = new QBoxLayout(QBoxLayout::LeftToRight, toolbar);
    toolbarLayout_->setContentsMargins(0, 0, 0, 0);
    toolbarLayout_->setSpacing(kGap);
    design::NuvraSearchBoxParams search;
    search.hint = QString::fromUtf8(kSearchHint);
    search_ = new design::NuvraSearchBox(search, toolbar);
    search_->setObjectName(QStringLiteral("personRegistrySearch"));
    // Typing only shows or hides the clear button; Enter searches.
    connect(search_->lineEdit(), &QLineEdit::textEdited, this, [this] { updateSearchClear(); });
    connect(search_->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { service_->setSearchQuery(search_->lineEdit()->text().trimmed()); });
    toolbarLayout_->addWidget(search_, 1);
    design::NuvraViewModeSelectorParams modes;
    modes.selected = viewMode_;
    modes.modes = {NuvraWorkbenchViewMode::table, NuvraWorkbenchViewMode::cards, NuvraWorkbenchViewMode::automatic};
    // A new view mode needs no reload: the rows are already in the service, so arranging again is
    // enough.
    modes.onChanged = [this](NuvraWorkbenchViewMode mode) {
        viewMode_ = mode;
        arrange();
    };
    selector_ = new design::NuvraViewModeSelector(modes, toolbar);
    selector_->setObjectName(QStringLiteral("personRegistryViewMode"));
    toolbarLayout_->addWidget(selector_, 0, Qt::AlignTrailing);
    return toolbar;
}

// Rebuilds the search box's parameters, with a clear handler only while there is text. The hint
// has to be repeated because the whole parameter set is replaced.
void PersonRegistryScreen::updateSearchClear() {
    design::NuvraSearchBoxParams params;
    params.hint = QString::fromUtf8(kSearchHint);
    if (!search_->lineEdit()->text().isEmpty()) {
        params.onClear = [this] {
            // Clearing from code does not emit textEdited, so the connection made in
            // buildToolbar() stays silent and the button has to be updated explicitly below.
            search_->lineEdit()->clear();
            service_->setSearchQuery(QString());
            // Not from inside the button's own callback, which this replaces.
            QMetaObject::invokeMethod(
                this, [this] { updateSearchClear(); }, Qt::QueuedConnection);
        };
    }
    search_->setParams(std::move(params));
}

// Adds the pages in the order spinner, error, empty, table, cards. arrange() and content() convert
// between Content and the stack index by a plain cast, so a page added or moved here needs the
// same change in that enum.
QWidget* PersonRegistryScreen::buildContent() {
    stack_ = new QStackedWidget;
    stack_->setObjectName(QStringLiteral("personRegistryContent"));

    auto* spinnerPage = new QWidget;
    centredColumn(spinnerPage)->addWidget(new design::NuvraSpinner(32, spinnerPage), 0, Qt::AlignCenter);
    stack_->addWidget(spinnerPage);

    auto* errorPage = new QWidget;
    auto* errorColumn = centredColumn(errorPage);
    auto* errorIcon = new design::IconView(errorPage);
    errorText_ = plainLabel(QString(), errorPage);
    errorText_->setObjectName(QStringLiteral("personRegistryError"));
    errorText_->setWordWrap(true);
    errorText_->setAlignment(Qt::AlignCenter);
    // One hook on the page recolours both the icon and the text. The label is captured by value,
    // so the hook does not depend on the screen's this pointer.
    design::watchRestyle(errorPage, [errorIcon, label = errorText_] {
        const QColor color = design::controlThemeFor(label).error;
        errorIcon->setIcon(QStringLiteral("error_outline"), 48, color);
        label->setStyleSheet(QStringLiteral("color:%1;").arg(color.name()));
    });
    errorColumn->addWidget(errorIcon, 0, Qt::AlignCenter);
    errorColumn->addWidget(errorText_);
    design::NuvraButtonParams retry;
    retry.label = QString::fromUtf8(kRetry);
    retry.variant = design::NuvraButtonVariant::outlined;
    retry.onPressed = [this] { fireAndForget(service_->loadPersons(), QStringLiteral("person registry retry")); };
    auto* retryButton = new design::NuvraButton(retry, errorPage);
    retryButton->setObjectName(QStringLiteral("personRegistryRetry"));
    errorColumn->addWidget(retryButton, 0, Qt::AlignCenter);
    stack_->addWidget(errorPage);

    design::NuvraEmptyStateParams empty;
    empty.icon = QStringLiteral("person_search");
    empty.title = QString::fromUtf8(kNoMatchTitle);
    empty.message = QString::fromUtf8(kNoMatchMessage);
    auto* emptyPage = new design::NuvraEmptyState(empty);
    emptyPage->setObjectName(QStringLiteral("personRegistryEmpty"));
    stack_->addWidget(emptyPage);

    // Starts with no rows and no actions; renderRows() replaces both once a load has brought
    // persons.
    table_ = new design::NuvraDataTable<PersonDTO>(personTableParams({}, {}));
    table_->setObjectName(QStringLiteral("personRegistryTable"));
    table_->setMinimumHeight(320);
    stack_->addWidget(table_);

    cards_ = new QWidget;
    cards_->setObjectName(QStringLiteral("personRegistryCards"));
    cardFlow_ = new design::FlowLayout(cards_, kGap, kGap);
    stack_->addWidget(cards_);
    return stack_;
}

QWidget* PersonRegistryScreen::buildPagination() {
    auto* bar = new QWidget;
    auto* row = design::flushRow(bar);
    pageText_ = plainLabel(QString(), bar);
    pageText_->setObjectName(QStringLiteral("personRegistryPageText"));
    row->addWidget(pageText_);
    row->addStretch();
    // Both buttons are blank until render() gives them an icon for the layout direction and, where
    // there is a page to go to, a handler.
    previous_ = new design::NuvraIconButton({}, bar);
    previous_->setObjectName(QStringLiteral("personRegistryPrevious"));
    next_ = new design::NuvraIconButton({}, bar);
    next_->setObjectName(QStringLiteral("personRegistryNext"));
    row->addWidget(previous_);
    row->addWidget(next_);
    return bar;
}

PersonRegistryScreen::Content PersonRegistryScreen::content() const { return Content(stack_->currentIndex()); }

// Redraws everything that depends on the service's data. It can run at any time, including during
// a load or after a failure, so the rows are touched only when there are valid ones to show.
void PersonRegistryScreen::render() {
    const PersonRegistryUiService& s = *service_;
    const std::array<std::tuple<KpiTile, const char*, const char*, design::NuvraKpiAccent>, 4> tiles = {{
        {KpiTile::total, kTotalPersons, "people", design::NuvraKpiAccent::primary},
        {KpiTile::active, kActivePersons, "check_circle", design::NuvraKpiAccent::success},
        {KpiTile::linked, kLinkedPersons, "link", design::NuvraKpiAccent::info},
        {KpiTile::withoutAccount, kWithoutAccount, "person_off", design::NuvraKpiAccent::warning},
    }};
    for (const auto& [tile, label, icon, accent] : tiles) {
        design::NuvraKpiCardParams params;
        params.label = QString::fromUtf8(label);
        params.value = QString::number(kpiValue(s, tile));
        params.icon = QString::fromLatin1(icon);
        params.accent = accent;
        params.highlighted = kpiHighlighted(s.filter(), tile);
        // The init-capture copies the tile into the handler, which runs long after the loop
        // variable is gone.
        params.onTap = [this, tile = tile] { tapKpi(*service_, tile); };
        // The enum value is the slot in kpis_, so the number and order of KpiTile values must fit
        // that array.
        kpis_[size_t(tile)]->setParams(std::move(params));
    }

    const auto& page = s.pagination();
    pageText_->setText(QStringLiteral("الصفحة %1 من %2 (إجمالي %3 شخص)")
                           .arg(page.page)
                           .arg(std::max<qint64>(page.totalPages, 1))
                           .arg(page.totalCount));
    // In a right-to-left layout the previous page lies to the right, so the two chevrons swap.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    design::NuvraIconButtonParams previous;
    previous.icon = QString::fromLatin1(rtl ? "chevron_right" : "chevron_left");
    // On the first page the handler stays unset. When set, it reads the page number at the time of
    // the press, not the one from this redraw.
    if (page.page > 1) previous.onPressed = [this] { service_->setPage(service_->pagination().page - 1); };
    previous_->setIconParams(previous);
    design::NuvraIconButtonParams next;
    next.icon = QString::fromLatin1(rtl ? "chevron_left" : "chevron_right");
    if (page.page < page.totalPages) next.onPressed = [this] { service_->setPage(service_->pagination().page + 1); };
    next_->setIconParams(next);

    // Has to come before arrange(): it discards the old cards, and arrange() then builds new ones
    // if the cards are to be shown. During a load the old rows stay in the table behind the
    // spinner.
    if (!s.isLoading() && !s.errorMessage() && !s.persons().empty()) renderRows();
    arrange();
}

// The table and the cards share these handlers, so both views open the same sheet and the same
// form.
PersonActions PersonRegistryScreen::rowActions() {
    return {.showDetails = [this](const PersonDTO& p) { openPersonDetailsSheet(p); },
            .edit = [this](const PersonDTO& p) { openEditPersonModal(p); }};
}

void PersonRegistryScreen::renderRows() {
    table_->setParams(personTableParams(service_->persons(), rowActions()));
    // showCards(true) keeps tiles that already exist, so without this the cards would go on
    // showing the previous persons.
    showCards(false);
}

void PersonRegistryScreen::showCards(bool shown) {
    // The tiles exist only while the cards are shown: the stack is as tall
    // as its tallest page, and the cards would stretch the spinner, error
    // and empty views. Deleting a tile takes it out of the flow.
    const auto tiles = cards_->findChildren<PersonCardTile*>(Qt::FindDirectChildrenOnly);
    if (!shown) {
        qDeleteAll(tiles);
        return;
    }
    // Already built for the current rows, for instance when only the window was resized; arrange()
    // has set their widths by then.
    if (!tiles.isEmpty()) return;
    const PersonActions actions = rowActions();
    const int width = cardTileWidth(scroll_->viewport()->width() - 2 * kMargin, kGap);
    for (const PersonDTO& person : service_->persons()) {
        auto* tile = new PersonCardTile(person, actions, cards_);
        tile->setFixedWidth(width);
        cardFlow_->addWidget(tile);
    }
}

// Applies everything that depends on the width, the view mode or the load state, without reading
// new data into the table. Repeating it with nothing changed has no further effect, which lets
// resizes, mode changes and render() all call it freely.
void PersonRegistryScreen::arrange() {
    // The width inside the margins, not the viewport's: a viewport of 1112 leaves 1080, just
    // enough for four KPI tiles of 261.
    const int width = scroll_->viewport()->width() - 2 * kMargin;
    const int tileWidth = kpiTileWidth(width);
    for (auto* card : kpis_) card->setFixedWidth(tileWidth);
    headerLayout_->setDirection(headerStacksButtons(width) ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    toolbarLayout_->setDirection(toolbarStacksSelector(width) ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    const int cardWidth = cardTileWidth(width, kGap);
    for (auto* tile : cards_->findChildren<PersonCardTile*>(Qt::FindDirectChildrenOnly)) tile->setFixedWidth(cardWidth);

    const PersonRegistryUiService& s = *service_;
    Content shown = Content::cards;
    // The order sets the priority: loading hides an earlier error, and an error hides both rows
    // and the empty message. Cards are what remains when no other case applies.
    if (s.isLoading()) {
        shown = Content::spinner;
    } else if (s.errorMessage()) {
        shown = Content::error;
        errorText_->setText(*s.errorMessage());
    } else if (s.persons().empty()) {
        shown = Content::empty;
    } else if (showsTable(viewMode_, width)) {
        shown = Content::table;
    }
    stack_->setCurrentIndex(int(shown));
    showCards(shown == Content::cards);
    // The table fills the height left; the cards scroll with the whole screen.
    // (The table keeps its minimum height: a short window still scrolls.)
    QWidget* column = scroll_->widget();
    // Takes the full viewport width, because the column's layout already counts its own margins.
    const int needed = column->layout()->heightForWidth(scroll_->viewport()->width());
    // With a viewport of 700 and 560 needed, the cap is 700 and the table gets the spare 140; with
    // 900 needed, the cap is 900 and the screen scrolls. Other pages must lift the cap, or the one
    // set for the table would cut off a long list of cards.
    column->setMaximumHeight(shown == Content::table ? std::max(scroll_->viewport()->height(), needed) : QWIDGETSIZE_MAX);
}

bool PersonRegistryScreen::eventFilter(QObject* watched, QEvent* event) {
    // The width rules follow the scroll area's viewport, which is resized
    // after the screen itself when the screen was laid out while hidden.
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize) arrange();
    // The event is only observed, so it is passed on for the viewport to handle as usual.
    return QWidget::eventFilter(watched, event);
}

void PersonRegistryScreen::openPersonDetailsSheet(const PersonDTO& person) {
    fireAndForget(design::openDialog(new PersonDetailsSheet(person, this)), QStringLiteral("person details"));
}

// The form takes one callback for creating and one for editing. With no person given only the
// first applies, so the second does nothing.
void PersonRegistryScreen::openCreatePersonModal() {
    auto* form = new PersonFormModal(
        std::nullopt,
        [this](PersonCreateDTO person) { fireAndForget(create(std::move(person)), QStringLiteral("person create")); },
        [](QString, PersonUpdateDTO) {}, this);
    fireAndForget(design::openDialog(form), QStringLiteral("person form"));
}

void PersonRegistryScreen::openEditPersonModal(const PersonDTO& person) {
    // The back end refuses changes to a person with an account (PERSON_LINKED_READ_ONLY), so the
    // user is told before filling in a form that could not be saved.
    if (person.hasUserAccount) {
        NuvraSnackBar::show(this, NuvraSnackBarType::warning, QString::fromUtf8(kLinkedReadOnly));
        return;
    }
    auto* form = new PersonFormModal(
        person, [](PersonCreateDTO) {},
        [this](QString id, PersonUpdateDTO changes) {
            fireAndForget(update(std::move(id), std::move(changes)), QStringLiteral("person update"));
        },
        this);
    fireAndForget(design::openDialog(form), QStringLiteral("person form"));
}

// Saves a new person and reports a failure. The screen can be closed while the request runs, and
// service_ goes with it as its child, so after the wait no member may be touched until self has
// been checked. The person is taken by value because a reference could dangle once the coroutine
// is suspended.
QCoro::Task<> PersonRegistryScreen::create(PersonCreateDTO person) {
    QPointer<PersonRegistryScreen> self(this);
    auto client = client_;  // outlives the screen while the request runs
    auto saving = service_->createPerson(std::move(person));
    const bool saved = co_await std::move(saving);
    // Success needs no message here, since the service refreshes its own list; a closed screen has
    // nowhere to show one.
    if (!self || saved) co_return;
    // The service's own message is preferred, and the fixed text is used only when it has none.
    NuvraSnackBar::show(this, NuvraSnackBarType::error, failureText(service_->errorMessage(), kFailedToCreate));
}

// Follows the same pattern as create(): by-value parameters, a guarded pointer and a client kept
// alive across the wait. A change to the lifetime handling in one belongs in the other too.
QCoro::Task<> PersonRegistryScreen::update(QString personId, PersonUpdateDTO person) {
    QPointer<PersonRegistryScreen> self(this);
    auto client = client_;
    auto saving = service_->updatePerson(std::move(personId), std::move(person));
    const bool saved = co_await std::move(saving);
    if (!self || saved) co_return;
    NuvraSnackBar::show(this, NuvraSnackBarType::error, failureText(service_->errorMessage(), kFailedToUpdate));
}

}  // namespace nuvra
