/*
 * Shows the home screen from two sources, the controller's projection and the platform context,
 * which summary() merges and render() puts on screen. The controller's changed signal and
 * setPlatformContext both lead to render(), which rebuilds the header or the cards only when their
 * inputs differ from those last shown. Theme and language changes forget those inputs to force a
 * rebuild, while the parts made in the constructor are updated in place. Searching never rebuilds:
 * it hides and shows existing cards. Routes leave through the callbacks in the params, and
 * facility portals through the opener.
 */
#include "platform/onboarding/nuvra_home_launcher_screen.h"

#include "core/config/nuvra_app_config.h"
#include "platform/common/api_path.h"
#include "platform/common/async.h"
#include "platform/common/ui/desktop_external_opener.h"
#include "platform/common/url_safety.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/icons.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/logging/nuvra_logger.h"
#include "platform/onboarding/home_view_support.h"
#include "platform/onboarding/model/home_json.h"
#include "platform/onboarding/model/home_search.h"
#include "platform/onboarding/nuvra_home_hero_header.h"
#include "platform/onboarding/nuvra_home_org_card.h"
#include "platform/onboarding/nuvra_home_top_bar.h"
#include "platform/routing/service/platform_routing_service.h"

#include <QAction>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace nuvra {

namespace {

// The values are matched to the fields by position, and the neighbouring counts share a type, so a
// swapped order would still compile. The application count is the number of assignments, and a
// facility can be created once at least one organization is manageable.
NuvraHomeHeroHeaderFacts heroFacts(const HomeSummary& s) {
    return {s.displayName,
            s.emailMasked,
            s.userInitials,
            s.avatarUrl,
            s.organizationCount,
            s.facilityCount,
            s.assignmentCount,
            qint64(s.invitations.size()),
            !s.manageableOrganizations.empty()};
}

// The key serves three times: as object name, as style selector and as translation key. The
// selector must name the box, because QLabel is itself a QFrame and a bare QFrame rule would also
// paint the message inside.
QWidget* emptyState(const QString& key, const design::ControlTheme& theme, QWidget* parent) {
    auto* box = new QFrame(parent);
    box->setObjectName(key);
    box->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border-radius: 12px; }")
                           .arg(key, theme.cardBackground.name(QColor::HexArgb)));
    auto* column = design::paddedColumn(box, QMargins(24, 32, 24, 32), 12);
    auto* icon = new design::IconView(box);
    icon->setIcon(QStringLiteral("business"), 48, theme.muted);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    auto* message = homeLabel(nuvra::tr(key), homeFont(theme, 14), theme.muted, box);
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    column->addWidget(message);
    return box;
}

}  // namespace

// The order matters: render() uses the search box, the two host layouts and the progress bar
// without checking them, so the first load is started only after all of them exist.
NuvraHomeLauncherScreen::NuvraHomeLauncherScreen(NuvraHomeLauncherScreenParams params, QWidget* parent)
    : QWidget(parent), params_(std::move(params)) {
    setObjectName(QStringLiteral("NuvraHomeLauncherScreen"));
    // Filled in here so that openPortal can use the opener without a check.
    if (!params_.opener) params_.opener = std::make_shared<DesktopExternalOpener>();
    controller_ = new HomeLauncherController(params_.apiClient.value_or(PlatformApiClient()), this);
    controller_->setOnApplicationLaunched(params_.onApplicationLaunched);
    // The controller reports a translation key, which is turned into text when the error is shown.
    controller_->setOnError([this](const QString& key) { showErrorMessage(nuvra::tr(key)); });
    connect(controller_, &HomeLauncherController::changed, this, &NuvraHomeLauncherScreen::render);

    const design::ControlTheme theme = homeTheme(parent);
    auto* outer = design::flushColumn(this, 0);
    NuvraHomeTopBarParams bar;
    // Unlike refreshByPull, this asks for the context without waiting for the projection to
    // finish.
    bar.onRefresh = [this] {
        fireAndForget(controller_->loadProjection(), QStringLiteral("home projection"));
        if (params_.onRefreshContext) params_.onRefreshContext();
    };
    bar.onOpenNotifications = [this] { navigate(QStringLiteral("/notifications")); };
    bar.onOpenProfile = [this] { navigate(QStringLiteral("/profile")); };
    bar.onLogout = [this] {
        if (params_.onLogout) params_.onLogout();
    };
    // Gives the bar a name and picture before the first load; render() later replaces them through
    // setUser.
    const HomeSummary initial = summary();
    bar.displayName = initial.displayName;
    bar.avatarUrl = initial.avatarUrl;
    topBar_ = new NuvraHomeTopBar(bar, controller_->apiClient(), this);
    outer->addWidget(topBar_);

    auto* scroll = design::makeFlatScrollArea(this, QStringLiteral("homeScroll"));
    canvas_ = new QWidget;
    // Placed while it is still empty: a filled widget moved into the scroll
    // area would be restyled whole.
    scroll->setWidget(canvas_);
    canvas_->setObjectName(QStringLiteral("homeCanvas"));
    canvas_->setAutoFillBackground(true);
    setHomePaletteColor(canvas_, QPalette::Window, theme.canvas);
    auto* centring = design::paddedRow(
        canvas_, QMargins(int(theme.spacing.md), int(theme.spacing.md), int(theme.spacing.md), int(theme.spacing.md)));
    auto* content = new QWidget(canvas_);
    // On a wide window the content stops at this width and the two zero-stretch spacers split what
    // is left, which centres it. On a narrow one the content's stretch of 1 takes the whole row.
    content->setMaximumWidth(kMaxContentWidth);
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    centring->addStretch(0);
    centring->addWidget(content, 1);
    centring->addStretch(0);
    auto* column = design::flushColumn(content, int(theme.spacing.md));
    heroHost_ = new QVBoxLayout;
    heroHost_->setSpacing(int(theme.spacing.md));
    column->addLayout(heroHost_);

    searchRow_ = new QWidget(content);
    auto* headerFlow = new design::FlowLayout(searchRow_, int(theme.spacing.md), int(theme.spacing.sm));
    headerFlow->setSpaceBetween(true);
    sectionTitle_ = homeLabel(nuvra::tr(u"sectionOrganizations"), homeFont(theme, 16, 700), theme.muted, searchRow_);
    sectionTitle_->setObjectName(QStringLiteral("sectionOrganizations"));
    headerFlow->addWidget(sectionTitle_);
    search_ = new QLineEdit(searchRow_);
    search_->setObjectName(QStringLiteral("homeSearch"));
    search_->setFixedWidth(280);
    search_->setPlaceholderText(nuvra::tr(u"homeSearchHint"));
    searchIcon_ = search_->addAction(design::themedIcon(QStringLiteral("search"), 18, theme.muted), QLineEdit::LeadingPosition);
    auto* clear =
        search_->addAction(design::themedIcon(QStringLiteral("close_rounded"), 18, theme.muted), QLineEdit::TrailingPosition);
    clearSearch_ = clear;
    clear->setObjectName(QStringLiteral("homeSearchClear"));
    clear->setVisible(false);
    // textEdited fires for typing only, not for changes made by code. The query is kept in
    // searchQuery_, so a rebuilt list can be filtered again without reading the box.
    connect(search_, &QLineEdit::textEdited, this, [this, clear](const QString& text) {
        searchQuery_ = text;
        clear->setVisible(!searchQuery_.isEmpty());
        applySearch();
    });
    // Clearing the box in code emits no textEdited, so the query, the button and the filter are
    // reset here by hand.
    connect(clear, &QAction::triggered, this, [this, clear] {
        search_->clear();
        searchQuery_.clear();
        clear->setVisible(false);
        applySearch();
    });
    headerFlow->addWidget(search_);
    column->addWidget(searchRow_);

    listHost_ = new QVBoxLayout;
    listHost_->setSpacing(0);
    column->addLayout(listHost_);
    progress_ = new QProgressBar(content);
    progress_->setObjectName(QStringLiteral("homeLoading"));
    // An empty range turns the bar into a busy indicator, as the load has no known length.
    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    progress_->setFixedSize(160, 4);
    column->addWidget(progress_, 0, Qt::AlignHCenter);
    // Takes up spare height, so a short list stays at the top.
    column->addStretch(1);
    outer->addWidget(scroll, 1);

    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(f5, &QShortcut::activated, this, [this] { fireAndForget(refreshByPull(), QStringLiteral("home refresh")); });

    // A new theme reaches the cards through render; they hold no input.
    connect(design::ControlThemeNotifier::instance(), &design::ControlThemeNotifier::changed, this, [this] {
        // These widgets outlive every render, so they are recoloured in place; the header and
        // cards pick up the new theme by being rebuilt.
        restyleFixedParts();
        renderAfresh();
    });

    // The back end names organizations, facilities and applications in the
    // interface language: a new one reads them again (once home shows).
    connect(PlatformLocalizationEngine::notifier(), &LocalizationNotifier::currentLanguageChanged, this, [this] {
        // Set before the visibility check, so a hidden screen remembers it until showEvent.
        // Several language changes while hidden end in a single reload.
        namesInOldLanguage_ = true;
        if (isVisible()) readNamesAgain();
    });

    NuvraLogger::info(QStringLiteral("[HOME_LAUNCHER] Screen initialized — appCode: ") + QString::fromLatin1(kApplicationCode));
    // The projection is requested first; the load renders the screen in its loading state.
    fireAndForget(controller_->loadProjection(), QStringLiteral("home projection"));
}

// The new map replaces the old one whole; nothing is merged. Header and cards stay in place where
// the derived values come out equal.
void NuvraHomeLauncherScreen::setPlatformContext(Json context) {
    params_.platformContext = std::move(context);
    render();
}

// Derived anew on each call and not cached, so callers outside render(), such as
// handleCreateFacility, work with current data. A null pointer stands for a source that has not
// arrived.
HomeSummary NuvraHomeLauncherScreen::summary() const {
    const std::optional<Json>& projection = controller_->projection();
    return deriveHomeSummary(projection ? &*projection : nullptr, params_.platformContext ? &*params_.platformContext : nullptr,
                             PlatformRoutingService::activeFacilityId());
}

// The screen may be destroyed while the load is awaited. The guard lives in the coroutine and must
// be tested before params_, which would be gone with the screen.
QCoro::Task<> NuvraHomeLauncherScreen::refreshByPull() {
    QPointer<NuvraHomeLauncherScreen> self(this);
    auto loading = controller_->loadProjection();
    co_await std::move(loading);
    if (self && params_.onRefreshContext) params_.onRefreshContext();
}

void NuvraHomeLauncherScreen::render() {
    const HomeSummary s = summary();
    if (topBar_ != nullptr) topBar_->setUser(s.displayName, s.avatarUrl);
    NuvraHomeHeroHeaderFacts header = heroFacts(s);
    // An empty shownHeader_ differs from any facts, so the first render and the one after
    // renderAfresh always build the header.
    if (header != shownHeader_) {
        rebuildHeader(s);
        shownHeader_ = std::move(header);
    }
    search_->setVisible(showsHomeSearch(s));
    // The launch state is included because each card is given it when made. The last flag covers a
    // load that ends with no organizations: the list is equally empty before and after, but the
    // flag turns from false to true and brings up the empty state.
    ListInputs list{s.organizations, s.activeFacilityId, controller_->isLaunching(), controller_->launchingAssignmentId(),
                    s.organizations.empty() && !controller_->isLoading()};
    if (list == shownList_) {
        // The cards can stay, but the loading state may have changed, and the no-results message
        // depends on it.
        applySearch();
    } else {
        rebuildList(s);
        shownList_ = std::move(list);
    }
    progress_->setVisible(controller_->isLoading());
}

// With nothing recorded as shown, render() finds both parts different and rebuilds them, even if
// the data is the same.
void NuvraHomeLauncherScreen::renderAfresh() {
    shownList_.reset();
    shownHeader_.reset();
    render();
}

void NuvraHomeLauncherScreen::rebuildHeader(const HomeSummary& s) {
    const design::ControlTheme theme = homeTheme(this);
    design::clearLayout(heroHost_, design::TakenWidgets::deleted, design::NestedLayouts::emptied);
    NuvraHomeHeroHeaderParams hero;
    // Assigns only the facts part of the params; the callbacks are separate and set below.
    static_cast<NuvraHomeHeroHeaderFacts&>(hero) = heroFacts(s);
    hero.onCreateOrganization = [this] { navigate(QStringLiteral("/organization/create")); };
    hero.onCreateFacility = [this] { handleCreateFacility(); };
    hero.onOpenInvitations = [this] { navigate(QStringLiteral("/platform/invitations")); };
    hero.onOpenProfile = [this] { navigate(QStringLiteral("/profile")); };
    // Made in the widget the layout places it in, so it is not restyled by a move.
    heroHost_->addWidget(new NuvraHomeHeroHeader(hero, heroHost_->parentWidget()));

    // The old banner went with the cleared layout, so returning here is enough to remove it.
    if (s.invitations.empty()) return;
    auto* banner = new QFrame(heroHost_->parentWidget());
    banner->setObjectName(QStringLiteral("homeInvitationsBanner"));
    banner->setStyleSheet(
        QStringLiteral("QFrame#homeInvitationsBanner { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(withAlpha(theme.warning, 28).name(QColor::HexArgb), withAlpha(theme.warning, 90).name(QColor::HexArgb)));
    auto* row = design::paddedRow(
        banner, QMargins(int(theme.spacing.md), int(theme.spacing.sm), int(theme.spacing.md), int(theme.spacing.sm)),
        int(theme.spacing.md));
    auto* icon = new design::IconView(banner);
    icon->setIcon(QStringLiteral("mark_email_unread_outlined"), 24, theme.warning);
    row->addWidget(icon);
    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    text->addWidget(homeLabel(nuvra::tr(u"pendingInvitationsTitle"), homeFont(theme, 14, 700), theme.onSurface, banner));
    text->addWidget(
        homeLabel(nuvra::tr(u"pendingInvitationsCount", {{QStringLiteral("count"), QString::number(s.invitations.size())}}),
                  homeFont(theme, 12), theme.muted, banner));
    row->addLayout(text, 1);
    design::NuvraButtonParams review;
    review.label = nuvra::tr(u"btnReviewAndAccept");
    review.variant = design::NuvraButtonVariant::outlined;
    review.isCompact = true;
    review.onPressed = [this] { navigate(QStringLiteral("/platform/invitations")); };
    auto* button = new design::NuvraButton(review, banner);
    button->setObjectName(QStringLiteral("btnReviewAndAccept"));
    row->addWidget(button);
    heroHost_->addWidget(banner);
}

// Replaces all cards and ends in one of two states: the empty state alone with noSearchResults_
// null, or the cards followed by a no-results box that applySearch shows or hides.
void NuvraHomeLauncherScreen::rebuildList(const HomeSummary& s) {
    const design::ControlTheme theme = homeTheme(this);
    design::clearLayout(listHost_, design::TakenWidgets::deleted, design::NestedLayouts::emptied);
    // These are plain pointers to widgets the layout just gave up for deletion. They must be
    // dropped before applySearch runs again, or it would use dead cards.
    cards_.clear();
    noSearchResults_ = nullptr;
    // While a load is running, an empty list falls through instead: no cards, the no-results box
    // hidden, and only the progress bar to see.
    if (s.organizations.empty() && !controller_->isLoading()) {
        listHost_->addWidget(emptyState(QStringLiteral("emptyNoOrganizations"), theme, listHost_->parentWidget()));
        return;
    }
    if (s.organizations.is_array()) {
        for (const Json& organization : s.organizations) {
            // An entry that is not an object gets no card; the others are still shown.
            if (!organization.is_object()) continue;
            NuvraHomeOrgCardParams card;
            card.organizationData = organization;
            card.activeFacilityId = s.activeFacilityId;
            card.isLaunching = controller_->isLaunching();
            card.launchingAssignmentId = controller_->launchingAssignmentId();
            card.onManageOrganization = [this](const QString& id) {
                navigateWithId(QStringLiteral("/enterprise/admin?org_id="), id);
            };
            card.onCreateFacility = [this](const QString& id) { navigateWithId(QStringLiteral("/facility/create?org_id="), id); };
            // Only starts the launch. Its outcome comes back through the controller callbacks set
            // in the constructor and through changed.
            card.onLaunch = [this](const HomeLaunchRequest& request) {
                fireAndForget(controller_->launchApplication(request), QStringLiteral("home launch"));
            };
            card.onOpenPortal = [this](const QString& slug) { openPortal(slug); };
            card.opensApplication = params_.opensApplication;
            cards_.push_back(new NuvraHomeOrgCard(card, listHost_->parentWidget()));
            listHost_->addWidget(cards_.back());
        }
    }
    noSearchResults_ = emptyState(QStringLiteral("emptyNoSearchResults"), theme, listHost_->parentWidget());
    listHost_->addWidget(noSearchResults_);
    // Applies the current query to the new cards, so a refresh does not undo a search in progress.
    applySearch();
}

void NuvraHomeLauncherScreen::applySearch() {
    // Null before the first list is built and while the empty state is shown; in both cases there
    // is nothing to filter.
    if (noSearchResults_ == nullptr) return;
    const QString query = normalizedHomeQuery(searchQuery_);
    bool anyShown = false;
    for (NuvraHomeOrgCard* card : cards_) {
        // Every card must be filtered, so the call stands on its own line. Folded into the ||
        // below, it would be skipped after the first match.
        const bool shown = card->applyFilter(query);
        card->setVisible(shown);
        anyShown = anyShown || shown;
    }
    // During a load the message is held back, since matching organizations may still arrive.
    noSearchResults_->setVisible(!anyShown && !controller_->isLoading());
}

// Takes one of three ways by the number of manageable organizations: none leads to creating an
// organization, one goes straight to its facility form, and two or more open a chooser.
void NuvraHomeLauncherScreen::handleCreateFacility() {
    // Copied out, because the summary it comes from is a temporary that ends with this statement.
    const Json manageable = summary().manageableOrganizations;
    if (manageable.empty()) {
        navigate(QStringLiteral("/organization/create"));
        return;
    }
    if (manageable.size() == 1) {
        const QString id = textOrEmpty(manageable[0], "id");
        navigateWithId(QStringLiteral("/facility/create?org_id="), id);
        return;
    }
    const design::ControlTheme theme = homeTheme(this);
    auto* dialog = new QDialog(this);
    // Valid only while the dialog is open. The dialog deletes itself on close, so the finished
    // handler below resets this pointer.
    chooser_ = dialog;
    dialog->setObjectName(QStringLiteral("selectOrgForFacility"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(nuvra::tr(u"selectOrgForFacilityTitle"));
    dialog->setFixedWidth(360);
    auto* column = new QVBoxLayout(dialog);
    column->addWidget(homeLabel(nuvra::tr(u"selectOrgForFacilityTitle"), homeFont(theme, 16, 700), theme.onSurface));
    // Shared by the entry buttons and the finished handler, because this method returns while the
    // dialog is still open. It stays empty when the user cancels.
    auto chosen = std::make_shared<QString>();
    for (const Json& organization : manageable) {
        const QString id = textOrEmpty(organization, "id");
        design::NuvraButtonParams entry;
        entry.label = firstNonEmptyText(organization, {"display_name", "name"});
        entry.icon = QStringLiteral("business");
        entry.variant = design::NuvraButtonVariant::text;
        entry.isExpanded = true;
        // The id is stored before accept(), which emits finished, whose handler reads it.
        entry.onPressed = [dialog, chosen, id] {
            *chosen = id;
            dialog->accept();
        };
        auto* button = new design::NuvraButton(entry);
        button->setObjectName(QStringLiteral("chooseOrg:") + id);
        column->addWidget(button);
    }
    design::NuvraButtonParams cancel;
    cancel.label = nuvra::tr(u"cancel");
    cancel.variant = design::NuvraButtonVariant::text;
    cancel.onPressed = [dialog] { dialog->reject(); };
    auto* cancelButton = new design::NuvraButton(cancel);
    cancelButton->setObjectName(QStringLiteral("chooseOrgCancel"));
    column->addWidget(cancelButton, 0, Qt::AlignRight);
    QPointer<NuvraHomeLauncherScreen> self(this);
    // Runs for accepting and rejecting alike, so chooser_ is reset either way. Navigation waits
    // until the choice is finished, and an empty id leads nowhere.
    connect(dialog, &QDialog::finished, this, [self, chosen](int) {
        if (!self) return;
        self->chooser_ = nullptr;
        if (!chosen->isEmpty()) self->navigateWithId(QStringLiteral("/facility/create?org_id="), *chosen);
    });
    // open() returns at once instead of blocking like exec(), which is why the result is handled
    // in finished.
    dialog->open();
}

void NuvraHomeLauncherScreen::showErrorMessage(const QString& message) {
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, message);
}

void NuvraHomeLauncherScreen::navigate(const QString& route) {
    if (params_.onNavigate) params_.onNavigate(route);
}

// Ids go into routes encoded, so none can add to or cut the query.
void NuvraHomeLauncherScreen::navigateWithId(const QString& route, const QString& id) {
    try {
        // segment throws before navigate is called, so an unusable id opens no route and leaves
        // only a log entry.
        navigate(route + ApiPath::segment(id));
    } catch (const InvalidPathSegment&) {
        NuvraLogger::warning(QStringLiteral("[HOME_LAUNCHER] An organization without a usable id cannot be opened"));
    }
}

// A slug of " north " is trimmed and opens "/portal/north/" under the base URL. A blank or
// unusable slug is dropped without a message.
void NuvraHomeLauncherScreen::openPortal(const QString& slug) {
    if (slug.trimmed().isEmpty()) return;
    QString segment;
    try {
        segment = ApiPath::segment(slug.trimmed());
    } catch (const InvalidPathSegment&) {
        return;
    }
    // The facility's public portal on the platform's web origin; only web
    // addresses ever reach the browser.
    const QUrl url(NuvraAppConfig::apiBaseUrl() + QStringLiteral("/portal/") + segment + QLatin1Char('/'));
    if (isHttpUrl(url)) params_.opener->openUrl(url);
}

// Covers only the texts made in the constructor. Header and cards are translated when renderAfresh
// makes them again.
void NuvraHomeLauncherScreen::retranslateFixedTexts() {
    sectionTitle_->setText(nuvra::tr(u"sectionOrganizations"));
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // AlignAbsolute stops Qt from mirroring left and right by itself, so the side has to be chosen
    // here from the layout direction.
    sectionTitle_->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft));
    search_->setPlaceholderText(nuvra::tr(u"homeSearchHint"));
}

void NuvraHomeLauncherScreen::restyleFixedParts() {
    const design::ControlTheme theme = homeTheme(this);
    setHomePaletteColor(canvas_, QPalette::Window, theme.canvas);
    setHomePaletteColor(sectionTitle_, QPalette::WindowText, theme.muted);
    // The colour is part of the icon when it is made, so a new theme needs new icons rather than a
    // palette change.
    searchIcon_->setIcon(design::themedIcon(QStringLiteral("search"), 18, theme.muted));
    clearSearch_->setIcon(design::themedIcon(QStringLiteral("close_rounded"), 18, theme.muted));
}

void NuvraHomeLauncherScreen::readNamesAgain() {
    // Cleared before the load starts, so a showEvent during it does not start a second one.
    namesInOldLanguage_ = false;
    fireAndForget(refreshByPull(), QStringLiteral("home in the new language"));
}

void NuvraHomeLauncherScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Catches up on a language change that came while the screen was hidden.
    if (namesInOldLanguage_) readNamesAgain();
}

void NuvraHomeLauncherScreen::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Handles the fixed and rebuilt interface texts at once. Names supplied by the back end follow
    // separately, through the language notifier and readNamesAgain.
    if (event->type() != QEvent::LanguageChange) return;
    retranslateFixedTexts();
    renderAfresh();
}

}  // namespace nuvra
