/*
 * Lists theme packages under five tabs and runs the actions of their tiles. Each change of search,
 * sort or tab goes through reload, which starts a numbered load; the newest load fills loaded_,
 * and drawTiles narrows that to the current tab and builds the tiles. A tile reports back to
 * handleAction, which opens another page or starts a coroutine, and a successful change ends in a
 * new reload. The coroutines hold a guarded pointer to the page and their own share of the
 * service, because the page can be deleted while they wait.
 */
#include "modules/enterprise_admin/theme/presentation/theme_marketplace_page.h"

#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/flush_layouts.h"

#include "modules/enterprise_admin/theme/presentation/shared/theme_state_panes.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_studio_scaffold.h"
#include "modules/enterprise_admin/theme/presentation/theme_marketplace_tile.h"
#include "modules/enterprise_admin/theme/services/theme_studio_service.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/theme/provider/theme_provider.h"
#include "platform/theme/provider/theme_provider_scope.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>

namespace nuvra {

namespace {

// What a failed action says, by action name.
QString failurePrefix(const QString& action) {
    // The keys are the names used after handleAction has turned clone into duplicate. An unknown
    // action yields an empty string, which handleAction takes as the sign to ignore it, so a new
    // action needs an entry here as well as a branch in runAction.
    static const QHash<QString, QString> prefixes{{QStringLiteral("install"), QStringLiteral("Failed to install: ")},
                                                  {QStringLiteral("duplicate"), QStringLiteral("Failed to clone: ")},
                                                  {QStringLiteral("archive"), QStringLiteral("Failed to archive: ")},
                                                  {QStringLiteral("export"), QStringLiteral("Failed to export: ")},
                                                  {QStringLiteral("apply"), QStringLiteral("Failed to apply: ")}};
    return prefixes.value(action);
}

}  // namespace

// The tabs overlap, as each looks at one flag only. An enterprise clone that is installed appears
// under Enterprise, Imported and Installed, while an item with no flag set appears nowhere.
bool themeMarketplaceTabKeeps(const ThemeMarketplaceItemViewModel& item, ThemeMarketplaceTab tab) {
    switch (tab) {
    case ThemeMarketplaceTab::official: return item.isOfficial;
    case ThemeMarketplaceTab::enterprise: return item.isEnterprise;
    case ThemeMarketplaceTab::community: return item.isCommunity;
    case ThemeMarketplaceTab::imported: return item.isDerived;
    case ThemeMarketplaceTab::installed: return item.isInstalled;
    }
    return false;
}

ThemeMarketplacePage::ThemeMarketplacePage(std::shared_ptr<ThemeStudioService> studio, QWidget* parent)
    : ThemeWidthAwarePage(parent), studio_(std::move(studio)) {
    setObjectName(QStringLiteral("enterprise.studios.theme.marketplace"));
    auto* content = new QWidget;
    auto* column = design::flushColumn(content, 0);

    tabs_ = new QTabBar(content);
    tabs_->setObjectName(QStringLiteral("theme_marketplace_tabs"));
    tabs_->setUsesScrollButtons(true);
    tabs_->setExpanding(false);
    // The labels follow the order of ThemeMarketplaceTab, because a tab's index is cast to that
    // enum and back.
    for (const char* label : {"Official", "Enterprise", "Community", "Imported", "Installed"})
        tabs_->addTab(QString::fromLatin1(label));
    column->addWidget(tabs_);

    toolbar_ = new QWidget(content);
    auto* toolbarLine = new QBoxLayout(QBoxLayout::LeftToRight, toolbar_);
    toolbarLine->setContentsMargins(16, 16, 16, 16);
    design::NuvraSearchBoxParams searchParams;
    searchParams.hint = QStringLiteral("Search marketplace...");
    searchParams.onChanged = [this](const QString& text) {
        filter_ = filter_.copyWith(text);
        reload();
    };
    search_ = new design::NuvraSearchBox(searchParams, toolbar_);
    search_->setObjectName(QStringLiteral("theme_marketplace_search"));
    toolbarLine->addWidget(search_, 1);
    // The dropdown starts without options; drawSort fills it at the end of the constructor.
    sortChoice_ = new design::NuvraDropdown<ThemeSortField>(
        {}, [](ThemeSortField field) { return QString::fromLatin1(kThemeSortFieldNames[int(field)]); }, toolbar_);
    sortChoice_->setObjectName(QStringLiteral("theme_marketplace_sort"));
    toolbarLine->addWidget(sortChoice_);
    column->addWidget(toolbar_);

    listStack_ = new QStackedWidget(content);
    // The stack holds four panes: loading, failed, empty and the list. One shows at a time, so the
    // code switches panes instead of hiding widgets.
    loading_ = addStudioLoadingPane(listStack_, 32, StudioPanePlace::top);
    const StudioFailurePane failure = addStudioFailurePane(listStack_, QStringLiteral("theme_marketplace"), [this] { reload(); },
                                                           {.place = StudioPanePlace::top});
    failed_ = failure.pane;
    errorText_ = failure.text;
    emptyText_ = makeCentredStudioText(listStack_, QStringLiteral("theme_marketplace_empty"),
                                       QStringLiteral("No marketplace items found."));
    listStack_->addWidget(emptyText_);
    listScroll_ = design::makeFlatScrollArea(listStack_, QStringLiteral("theme_marketplace_list"));
    list_ = new QWidget;
    listColumn_ = design::paddedColumn(list_, QMargins(16, 0, 16, 16), 0);
    listScroll_->setWidget(list_);
    listStack_->addWidget(listScroll_);
    column->addWidget(listStack_, 1);

    bodyScroll_ = design::makeFlatScrollArea(nullptr, QStringLiteral("theme_marketplace_body"));
    // The content widget was created without a parent, and the scroll area takes ownership of it
    // here.
    bodyScroll_->setWidget(content);

    // Connected after the tabs were added, because the first addTab moves the current index from
    // -1 to 0 and would start a load on a half-built page. Only the Installed tab, index 4, asks
    // the service for installed items; drawTiles does the narrowing for the others.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        filter_ = filter_.copyWith(std::nullopt, std::nullopt, std::nullopt, index == int(ThemeMarketplaceTab::installed));
        reload();
    });
    auto* importButton = makeThemeActionButton(
        QStringLiteral("upload"), QStringLiteral("Import"),
        [this] { openThemeStudioPage(this, QStringLiteral("enterprise.studios.theme.import_export")); }, false);
    importButton->setObjectName(QStringLiteral("theme_marketplace_import"));
    // The button stays hidden while the page it opens is not built.
    importButton->setVisible(isThemeStudioPageBuilt(QStringLiteral("enterprise.studios.theme.import_export")));

    mountInStudioScaffold(this, QStringLiteral("themeMarketplaceTitle"), bodyScroll_, {importButton}, [this] { restyle(); });
    drawSort();
    arrangeFor(width());
    // The load comes last: its coroutine runs at once up to its first real wait and may reach
    // drawTiles, which needs the widgets and the width mode in place.
    reload();
}

ThemeMarketplacePage::~ThemeMarketplacePage() = default;

// Reads the tiles from the list's direct children, so there is no second list to keep in step with
// the layout.
std::vector<ThemeMarketplaceTile*> ThemeMarketplacePage::tiles() const {
    std::vector<ThemeMarketplaceTile*> found;
    for (auto* tile : list_->findChildren<ThemeMarketplaceTile*>(Qt::FindDirectChildrenOnly)) found.push_back(tile);
    return found;
}

void ThemeMarketplacePage::drawSort() {
    design::NuvraDropdown<ThemeSortField>::Params params;
    for (const ThemeSortField field : {ThemeSortField::name, ThemeSortField::category, ThemeSortField::installCount})
        params.options.push_back({field, QString::fromLatin1(kThemeSortFieldNames[int(field)])});
    // The parameters are built afresh each time, so the current field has to be passed in again
    // for the box to show it.
    params.value = sort_.field;
    QPointer<ThemeMarketplacePage> self(this);
    params.onChanged = [self](const ThemeSortField& field) {
        if (!self) return;
        // Redrawing the choice replaces this very handler: it goes last, on a copy.
        const QPointer<ThemeMarketplacePage> page = self;
        // Only the field is replaced, so the direction stays descending: sorted by name,
        // ocean-teal comes before night-indigo.
        page->sort_ = page->sort_.copyWith(field);
        page->reload();
        page->drawSort();
    };
    sortChoice_->setParams(std::move(params));
}

// content_ keeps the outcome of the last load while a new one runs; a load in progress shows in
// isSettled, which turns false as soon as the generation is raised.
void ThemeMarketplacePage::reload() {
    // The tabs and the toolbar stay; only the list waits.
    listStack_->setCurrentWidget(loading_);
    // Raising the number makes every load still under way outdated, which load checks after its
    // wait.
    fireAndForget(load(++generation_), QStringLiteral("theme marketplace load"));
}

// Fetches the items for the current filter and sort, and touches the page only if it still exists
// and no newer load has begun.
QCoro::Task<> ThemeMarketplacePage::load(quint64 generation) {
    QPointer<ThemeMarketplacePage> self(this);
    std::shared_ptr<ThemeStudioService> studio = studio_;
    std::optional<std::vector<ThemeMarketplaceItemViewModel>> items;
    QString failure;
    try {
        auto listing = studio->listMarketplace(filter_, sort_);
        items = co_await std::move(listing);
    } catch (const std::exception& error) {
        // items stays empty after an exception, and that marks the failure. An empty listing is a
        // success and still sets the optional.
        failure = nuvra::errorText(error);
    }
    if (!self) co_return;
    // Loads can end out of order, so the highest number is kept: if load 5 ends before load 4, the
    // value stays 5. It is recorded before the check for outdated loads.
    self->loadsEnded_ = std::max(self->loadsEnded_, generation);
    // The result of an outdated load is dropped, or a slow answer to an earlier search would
    // replace the newer list.
    if (generation != self->generation_) co_return;
    if (!items) {
        self->content_ = Content::failed;
        self->errorText_->setText(QStringLiteral("Failed to load themes: ") + failure);
        self->listStack_->setCurrentWidget(self->failed_);
        co_return;
    }
    self->content_ = Content::done;
    self->loaded_ = std::move(*items);
    self->drawTiles();
}

// Rebuilds the tiles from loaded_ without asking the service, so a change of layout can call it
// too.
void ThemeMarketplacePage::drawTiles() {
    // currentIndex is -1 when there is no current tab; that counts as the first one.
    const auto tab = ThemeMarketplaceTab(std::max(0, tabs_->currentIndex()));
    shown_.clear();
    for (const ThemeMarketplaceItemViewModel& item : loaded_)
        if (themeMarketplaceTabKeeps(item, tab)) shown_.push_back(item);
    design::clearLayout(listColumn_);
    if (shown_.empty()) {
        listStack_->setCurrentWidget(emptyText_);
        return;
    }
    QPointer<ThemeMarketplacePage> self(this);
    // Whether a theme can be applied is read while drawing. A provider installed later enables the
    // buttons only at the next redraw.
    const bool canApply = theme::ThemeProviderScope::of() != nullptr;
    for (const ThemeMarketplaceItemViewModel& item : shown_) {
        listColumn_->addWidget(new ThemeMarketplaceTile(
            item, isCompact(), canApply,
            [self](const ThemeMarketplaceItemViewModel& entry, const QString& action) {
                if (self) self->handleAction(entry, action);
            },
            list_));
    }
    // The stretch takes up the height left over, so that a few tiles stay at the top.
    listColumn_->addStretch(1);
    listStack_->setCurrentWidget(listScroll_);
    // In compact mode the list must be as tall as its content, since the outer area does the
    // scrolling; a hint of 900 gives a minimum of 900. The value depends on the tiles, so it is
    // set after each rebuild, and 0 gives the wide layout its freedom back.
    listScroll_->setMinimumHeight(isCompact() ? list_->sizeHint().height() : 0);
}

// Actions that open a page are settled first, then those with a failure prefix run as a coroutine.
// Anything else is ignored.
void ThemeMarketplacePage::handleAction(const ThemeMarketplaceItemViewModel& item, const QString& action) {
    static const QHash<QString, QString> pages{{QStringLiteral("preview"), QStringLiteral("enterprise.studios.theme.preview")},
                                               {QStringLiteral("assign"), QStringLiteral("enterprise.studios.theme.assignment")}};
    if (const auto page = pages.constFind(action); page != pages.constEnd()) {
        openThemeStudioPage(this, *page);
        return;
    }
    // Tiles say clone while the rest of the page says duplicate; either name is accepted here.
    const QString name = action == QLatin1String("clone") ? QStringLiteral("duplicate") : action;
    if (failurePrefix(name).isEmpty()) return;
    fireAndForget(runAction(item, name), QStringLiteral("theme marketplace ") + name);
}

// The item and the action are taken by value, since the caller's references may point into a tile
// that a redraw destroys while the coroutine waits.
QCoro::Task<> ThemeMarketplacePage::runAction(ThemeMarketplaceItemViewModel item, QString action) {
    QPointer<ThemeMarketplacePage> self(this);
    std::shared_ptr<ThemeStudioService> studio = studio_;
    // Applying does not change the listing, so it returns without a reload, and applyLive reports
    // its own outcome.
    if (action == QLatin1String("apply")) {
        auto applying = applyLive(item);
        co_await std::move(applying);
        co_return;
    }
    try {
        if (action == QLatin1String("install")) {
            // Installing a theme means publishing it; the reload at the end then shows its new
            // state.
            auto publishing = studio->publishTheme(item.id);
            co_await std::move(publishing);
        } else if (action == QLatin1String("duplicate")) {
            auto duplicating = studio->duplicateTheme(item.id);
            co_await std::move(duplicating);
        } else if (action == QLatin1String("archive")) {
            auto archiving = studio->archiveTheme(item.id);
            co_await std::move(archiving);
        } else if (action == QLatin1String("export")) {
            auto exporting = studio->exportPackage(item.id);
            const QString json = co_await std::move(exporting);
            // If the page has gone during the wait, the clipboard is left as it was.
            if (!self) co_return;
            QGuiApplication::clipboard()->setText(json);
            design::NuvraSnackBar::show(self, design::NuvraSnackBarType::success,
                                        QStringLiteral("Exported ") + item.name + QStringLiteral(" to the clipboard"));
            co_return;
        }
    } catch (const std::exception& error) {
        if (self)
            design::NuvraSnackBar::show(self, design::NuvraSnackBarType::error, failurePrefix(action) + nuvra::errorText(error));
        // After a failure the list stays as it is and nothing is loaded again.
        co_return;
    }
    if (self) self->reload();
}

// Activates a theme in the running provider. The studio service is used only to load the package.
QCoro::Task<> ThemeMarketplacePage::applyLive(ThemeMarketplaceItemViewModel item) {
    QPointer<ThemeMarketplacePage> self(this);
    std::shared_ptr<ThemeStudioService> studio = studio_;
    try {
        auto loading = studio->loadTheme(item.id);
        const std::optional<theme::ThemePackage> package = co_await std::move(loading);
        if (!self || !package) co_return;
        // The provider is looked up after the wait, because another one may have been installed or
        // the old one removed in the meantime.
        theme::ThemeProvider* provider = theme::ThemeProviderScope::of();
        if (!provider) co_return;
        provider->activate(package->metadata);
    } catch (const std::exception& error) {
        if (self)
            design::NuvraSnackBar::show(self, design::NuvraSnackBarType::error,
                                        failurePrefix(QStringLiteral("apply")) + nuvra::errorText(error));
        co_return;
    }
    design::NuvraSnackBar::show(self, design::NuvraSnackBarType::success, QStringLiteral("Applied theme: ") + item.name);
}

void ThemeMarketplacePage::arrange(bool compact) {
    // Wide: the list scrolls by itself under the tabs and the toolbar. Compact:
    // one scrolling column with the list at full length.
    auto* toolbarLine = static_cast<QBoxLayout*>(toolbar_->layout());
    toolbarLine->setDirection(compact ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    toolbarLine->setSpacing(compact ? 8 : 12);
    emptyText_->setContentsMargins(compact ? QMargins(32, 32, 32, 32) : QMargins(16, 48, 16, 48));
    // Exactly one of the two areas shows a vertical scroll bar, so the page never scrolls inside a
    // scrolling page.
    bodyScroll_->setVerticalScrollBarPolicy(compact ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    listScroll_->setVerticalScrollBarPolicy(compact ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // The tiles receive the compact flag when they are built, so a new mode needs new ones. Before
    // a successful load there is nothing to draw.
    if (content_ == Content::done) drawTiles();
}

void ThemeMarketplacePage::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    design::applyLabelStyle(errorText_, design::themeFont(theme, theme.type.bodyMedium), theme.error);
    design::applyLabelStyle(emptyText_, design::themeFont(theme, theme.type.bodyMedium), theme.textSecondary);
}

}  // namespace nuvra
