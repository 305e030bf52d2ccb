/*
 * Builds a page whose outer stack switches between loading, failure and result panes, and whose
 * inner stack switches between a reload spinner, an empty text, a card grid and a row list. Filter
 * and sort signals start a new load, while the view toggle redraws the data already held. Each
 * load carries a generation number, so a late answer is dropped once a newer load has begun, and a
 * current one is stored in shown_ for the drawing code. Entry actions come back through
 * handleAction, which opens a studio page or runs the confirm, save and toast sequence.
 */
#include "modules/enterprise_admin/theme/presentation/theme_library_page.h"

#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/flush_layouts.h"

#include "modules/enterprise_admin/theme/presentation/shared/theme_state_panes.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_studio_scaffold.h"
#include "modules/enterprise_admin/theme/presentation/theme_library_entry.h"
#include "modules/enterprise_admin/theme/presentation/theme_library_texts.h"
#include "modules/enterprise_admin/theme/presentation/theme_library_toolbar.h"
#include "modules/enterprise_admin/theme/services/appearance_policy_service.h"
#include "modules/enterprise_admin/theme/services/theme_studio_service.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/common/placeholder_ids.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/views/nuvra_fluid_card_grid.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/theme/provider/theme_provider_scope.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>

namespace nuvra {

namespace {

const QString kLibraryRetryLabel = QStringLiteral("إعادة المحاولة");

design::NuvraButton* retryButton(QWidget* parent, bool compact, std::function<void()> retry) {
    design::NuvraButtonParams params;
    params.label = kLibraryRetryLabel;
    params.icon = QStringLiteral("refresh");
    params.isCompact = compact;
    params.onPressed = std::move(retry);
    return new design::NuvraButton(params, parent);
}

// Takes the set by value, so the caller's filter is untouched until apply stores the result.
// Toggling enterprise in an empty set gives {enterprise}; toggling it again gives the empty set.
template <typename T>
QSet<T> toggled(QSet<T> set, T value) {
    if (!set.remove(value)) set.insert(value);
    return set;
}

}  // namespace

// Widgets are built first, then signals are connected, then the page is mounted, arranged and
// loaded. The load comes last because showContent, drawResult and restyle use these widget
// pointers without a null check, and the header gives them no initial value.
ThemeLibraryPage::ThemeLibraryPage(std::shared_ptr<ThemeStudioService> studio, std::shared_ptr<AppearancePolicyService> policies,
                                   QWidget* parent)
    : ThemeWidthAwarePage(parent), studio_(std::move(studio)), policies_(std::move(policies)) {
    setObjectName(QStringLiteral("enterprise.studios.theme.library"));
    stack_ = new QStackedWidget;

    loading_ = addStudioLoadingPane(stack_);
    loading_->setObjectName(QStringLiteral("theme_library_loading"));
    const StudioFailurePane failure = addStudioFailurePane(stack_, QStringLiteral("theme_library"), [this] { fetchLibrary(); },
                                                           {.retryLabel = kLibraryRetryLabel, .gap = 12});
    failed_ = failure.pane;
    errorText_ = failure.text;

    doneScroll_ = design::makeFlatScrollArea(stack_, QStringLiteral("theme_library_done"));
    auto* done = new QWidget;
    doneColumn_ = design::flushColumn(done, 0);
    toolbar_ = new ThemeLibraryToolbar(done);
    doneColumn_->addWidget(toolbar_);
    applyNote_ = design::makePlainLabel(QStringLiteral("Apply needs an organization in the current context."), done);
    applyNote_->setObjectName(QStringLiteral("theme_library_apply_note"));
    applyNote_->setContentsMargins(16, 0, 16, 8);
    doneColumn_->addWidget(applyNote_);

    warning_ = new QFrame(done);
    warning_->setObjectName(QStringLiteral("theme_library_warning"));
    auto* warningLine = design::paddedRow(warning_, QMargins(12, 8, 12, 8));
    auto* warningIcon = new design::IconView(warning_);
    warningIcon->setObjectName(QStringLiteral("theme_library_warning_icon"));
    warningLine->addWidget(warningIcon, 0, Qt::AlignVCenter);
    warningText_ = design::makePlainLabel({}, warning_);
    warningText_->setObjectName(QStringLiteral("theme_library_warning_text"));
    warningText_->setWordWrap(true);
    warningLine->addWidget(warningText_, 1);
    auto* stripRetry = retryButton(warning_, true, [this] { fetchLibrary(); });
    stripRetry->setObjectName(QStringLiteral("theme_library_warning_retry"));
    warningLine->addWidget(stripRetry, 0, Qt::AlignVCenter);
    // The holder carries the margins around the strip. Code that shows or hides the warning must
    // act on this parent, or a hidden strip would still leave its margin as empty space below the
    // note.
    auto* warningHolder = new QWidget(done);
    auto* warningMargin = design::paddedColumn(warningHolder, QMargins(16, 0, 16, 8));
    warningMargin->addWidget(warning_);
    doneColumn_->addWidget(warningHolder);

    themes_ = new QStackedWidget(done);
    reloading_ = addStudioLoadingPane(themes_, 24, StudioPanePlace::top);
    emptyText_ = makeCentredStudioText(themes_, QStringLiteral("theme_library_empty"));
    emptyText_->setText(QStringLiteral("No themes found."));
    emptyText_->setContentsMargins(24, 48, 24, 48);
    themes_->addWidget(emptyText_);
    design::NuvraFluidCardGridParams gridParams;
    grid_ = new design::NuvraFluidCardGrid(gridParams, themes_);
    grid_->setObjectName(QStringLiteral("theme_library_grid"));
    themes_->addWidget(grid_);
    listScroll_ = design::makeFlatScrollArea(themes_, QStringLiteral("theme_library_list"));
    list_ = new QWidget;
    design::paddedColumn(list_, QMargins(16, 16, 16, 16), 0);
    listScroll_->setWidget(list_);
    themes_->addWidget(listScroll_);
    doneColumn_->addWidget(themes_, 1);
    doneScroll_->setWidget(done);
    stack_->addWidget(doneScroll_);
    warningHolder->hide();

    // A nullopt passed to copyWith, or an argument left out, keeps that part as it is, so typing a
    // query leaves the chosen categories and statuses alone.
    connect(toolbar_, &ThemeLibraryToolbar::queryChanged, this,
            [this](const QString& query) { apply(filter_.copyWith(query), std::nullopt); });
    connect(toolbar_, &ThemeLibraryToolbar::categoryToggled, this, [this](theme::ThemeCategory category) {
        apply(filter_.copyWith(std::nullopt, toggled(filter_.categories, category)), std::nullopt);
    });
    connect(toolbar_, &ThemeLibraryToolbar::statusToggled, this, [this](theme::ThemeStatus status) {
        apply(filter_.copyWith(std::nullopt, std::nullopt, toggled(filter_.statuses, status)), std::nullopt);
    });
    // copyWith(field) changes the field and keeps the direction: choosing name on a descending
    // sort lists ocean-teal, nuvra, graphite.
    connect(toolbar_, &ThemeLibraryToolbar::sortChosen, this,
            [this](ThemeSortField field) { apply(std::nullopt, sort_.copyWith(field)); });
    // No fetch here, since both views are drawn from shown_. The toolbar is told by hand because
    // this path does not go through apply.
    connect(toolbar_, &ThemeLibraryToolbar::viewToggled, this, [this] {
        listView_ = !listView_;
        toolbar_->showState(filter_, sort_, listView_);
        drawThemes();
    });
    toolbar_->showState(filter_, sort_, listView_);

    mountInStudioScaffold(this, QStringLiteral("themeLibraryTitle"), stack_, {buildHeaderActions()}, [this] { restyle(); });
    arrangeFor(width());
    fetchLibrary();
}

ThemeLibraryPage::~ThemeLibraryPage() = default;

QWidget* ThemeLibraryPage::buildHeaderActions() {
    auto* holder = new QWidget;
    auto* line = design::flushRow(holder);
    struct HeaderAction {
        const char* icon;
        const char* label;
        const char* pageId;
        bool primary;
    };
    for (const HeaderAction& action :
         {HeaderAction{"add", "New Theme", "enterprise.studios.theme.editor", true},
          HeaderAction{"storefront", "Marketplace", "enterprise.studios.theme.marketplace", false}}) {
        // A QString made anew in each pass and captured by value below, since the click comes
        // after the loop has ended.
        const QString pageId = QString::fromLatin1(action.pageId);
        if (!isThemeStudioPageBuilt(pageId)) continue;
        auto* button = makeThemeActionButton(
            QString::fromLatin1(action.icon), QString::fromLatin1(action.label),
            [this, pageId] { openThemeStudioPage(this, pageId); }, action.primary, holder);
        button->setObjectName(QStringLiteral("theme_library_open.") + pageId);
        line->addWidget(button);
    }
    return holder;
}

// The id is trimmed before it is tested, so one made of spaces counts as missing. Drawing and
// applying both ask here, so the note, the canApply flag of the entries and the write follow one
// rule.
QString ThemeLibraryPage::applyOrganizationId() const {
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    const QString id = context ? context->execution.organizationId.trimmed() : QString();
    return isMissingOrPlaceholderId(id) ? QString() : id;
}

void ThemeLibraryPage::fetchLibrary() {
    // Raising the number first makes each load still in flight stale. With loads 4 and 5 running,
    // generation_ is 5 and the answer to 4 is dropped in load.
    const quint64 generation = ++generation_;
    // A reload from the toolbar keeps the toolbar and what was typed.
    if (content_ == Content::done)
        themes_->setCurrentWidget(reloading_);
    else
        showContent(Content::loading);
    fireAndForget(load(generation), QStringLiteral("theme library load"));
}

// The toolbar is updated before the fetch, so its checks and text match the request and not the
// last result.
void ThemeLibraryPage::apply(std::optional<ThemeFilter> filter, std::optional<ThemeSort> sort) {
    if (filter) filter_ = *filter;
    if (sort) sort_ = *sort;
    toolbar_->showState(filter_, sort_, listView_);
    fetchLibrary();
}

// This coroutine may outlive the page, so after the co_await self is tested before a member is
// touched. That order matters, since generation_ is itself a member.
QCoro::Task<> ThemeLibraryPage::load(quint64 generation) {
    QPointer<ThemeLibraryPage> self(this);
    // A local copy of the pointer keeps the service alive while the load is suspended, even if the
    // page is destroyed meanwhile.
    std::shared_ptr<ThemeStudioService> studio = studio_;
    // Stays empty when the load throws. That emptiness, not the failure text, selects the failed
    // branch, so an exception without a message still counts.
    std::optional<ThemeLibraryResult> result;
    QString failure;
    try {
        auto loading = studio->loadLibrary(filter_, sort_);
        result = co_await std::move(loading);
    } catch (const std::exception& error) {
        failure = nuvra::errorText(error);
    }
    // Only the latest load of a page still shown is drawn.
    if (!self || generation != self->generation_) co_return;
    // A failure leaves the earlier result in shown_; it is the outer stack that hides it.
    if (!result) {
        errorText_->setText(QStringLiteral("Failed to load theme library: ") + failure);
        showContent(Content::failed);
        co_return;
    }
    shown_ = std::move(result);
    showContent(Content::done);
    drawResult();
}

void ThemeLibraryPage::showContent(Content content) {
    content_ = content;
    stack_->setCurrentWidget(content == Content::loading ? loading_ : content == Content::failed ? failed_ : doneScroll_);
}

// Dereferences shown_, so it must be called after load has stored a result.
void ThemeLibraryPage::drawResult() {
    const ThemeLibraryResult& result = *shown_;
    warning_->parentWidget()->setVisible(!result.missingFamilies.isEmpty());
    warningText_->setText(theme_library_texts::missingFamiliesWarning(result));
    applyNote_->setVisible(applyOrganizationId().isEmpty());
    drawThemes();
}

void ThemeLibraryPage::drawThemes() {
    // arrange can come before a first result has been stored.
    if (!shown_) return;
    const std::vector<ThemeSummaryViewModel>& themes = shown_->themes;
    if (themes.empty()) {
        themes_->setCurrentWidget(emptyText_);
        return;
    }
    const bool canApply = !applyOrganizationId().isEmpty();
    // Entry widgets hold on to this handler, so it goes through a QPointer and does nothing once
    // the page is gone.
    QPointer<ThemeLibraryPage> self(this);
    ThemeEntryActionHandler onAction = [self](const ThemeSummaryViewModel& entry, const QString& action) {
        if (self) self->handleAction(entry, action);
    };
    if (listView_) {
        auto* column = static_cast<QVBoxLayout*>(list_->layout());
        design::clearLayout(column);
        for (const ThemeSummaryViewModel& entry : themes)
            column->addWidget(new ThemeLibraryEntryView(entry, ThemeLibraryEntryView::Form::row, canApply, onAction, list_));
        column->addStretch(1);
        themes_->setCurrentWidget(listScroll_);
    } else {
        design::NuvraFluidCardGridParams params;
        params.itemCount = int(themes.size());
        // themes is a reference into shown_, but this capture copies the whole vector. The grid
        // can then build a card for an index even after a later load has replaced shown_.
        params.itemBuilder = [themes, canApply, onAction](QWidget* parent, int index) -> QWidget* {
            return new ThemeLibraryEntryView(themes.at(size_t(index)), ThemeLibraryEntryView::Form::card, canApply, onAction,
                                             parent);
        };
        params.minItemWidth = 300;
        params.maxColumns = 4;
        params.spacing = 16;
        params.padding = QMargins(16, 16, 16, 16);
        params.shrinkWrap = isCompact();
        grid_->setParams(params);
        themes_->setCurrentWidget(grid_);
    }
    // Compact: the page scrolls as a whole and the themes are drawn at full length.
    listScroll_->setVerticalScrollBarPolicy(isCompact() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // Without the minimum height the outer column could squeeze the list while its own scroll bar
    // is off, leaving rows out of reach. The 0 lifts that floor again on a wide page, where the
    // list scrolls itself.
    listScroll_->setMinimumHeight(isCompact() ? list_->sizeHint().height() : 0);
}

// Looks just inside the current child of themes_, so cards behind the row list are not counted.
// With the spinner or the empty text in front, the result is empty.
std::vector<ThemeLibraryEntryView*> ThemeLibraryPage::entryViews() const {
    std::vector<ThemeLibraryEntryView*> views;
    QWidget* shown = themes_->currentWidget();
    for (auto* view : shown->findChildren<ThemeLibraryEntryView*>()) views.push_back(view);
    return views;
}

// One level scrolls at a time: the whole page when compact, the theme area when wide. drawThemes
// sets the inner half of this rule, so the two must change together.
void ThemeLibraryPage::arrange(bool compact) {
    toolbar_->setCompact(compact);
    doneScroll_->setVerticalScrollBarPolicy(compact ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    drawThemes();
}

void ThemeLibraryPage::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    QColor fill = theme.errorContainer.value_or(theme.error);
    fill.setAlphaF(0.7f);
    // The id selector keeps the border and fill off the icon, label and button inside the frame.
    warning_->setStyleSheet(QStringLiteral("#theme_library_warning { background: rgba(%1,%2,%3,%4); border: 1px solid %5; "
                                           "border-radius: 8px; }")
                                .arg(fill.red())
                                .arg(fill.green())
                                .arg(fill.blue())
                                .arg(fill.alpha())
                                .arg(theme.error.name()));
    if (auto* icon = findChild<design::IconView*>(QStringLiteral("theme_library_warning_icon")))
        icon->setIcon(QStringLiteral("warning_amber"), 20, theme.error);
    design::applyLabelStyle(warningText_, design::themeFont(theme, theme.type.bodyMedium),
                            theme.onErrorContainer.value_or(theme.onSurface));
    design::applyLabelStyle(errorText_, design::themeFont(theme, theme.type.bodyMedium), theme.error);
    design::applyLabelStyle(emptyText_, design::themeFont(theme, theme.type.bodyMedium), theme.textSecondary);
    design::applyLabelStyle(applyNote_, design::themeFont(theme, theme.type.bodySmall), theme.textSecondary);
}

// An action name that is neither apply nor a key of the table below is ignored without a message.
void ThemeLibraryPage::handleAction(const ThemeSummaryViewModel& entry, const QString& action) {
    if (action == QLatin1String("apply")) {
        fireAndForget(applyThemePersistently(entry), QStringLiteral("theme library apply"));
        return;
    }
    static const QHash<QString, QString> pages{{QStringLiteral("edit"), QStringLiteral("enterprise.studios.theme.editor")},
                                               {QStringLiteral("preview"), QStringLiteral("enterprise.studios.theme.preview")},
                                               {QStringLiteral("assign"), QStringLiteral("enterprise.studios.theme.assignment")}};
    if (const auto page = pages.constFind(action); page != pages.constEnd()) openThemeStudioPage(this, *page);
}

// entry is taken by value because the coroutine suspends twice; a reference into shown_ could
// dangle once a reload replaces the result.
QCoro::Task<> ThemeLibraryPage::applyThemePersistently(ThemeSummaryViewModel entry) {
    QPointer<ThemeLibraryPage> self(this);
    // Nothing is read or written for an organization the context does not name.
    const QString organizationId = applyOrganizationId();
    // The id is read once, before the question, so the organization named in the dialog is the one
    // written to even if the context changes meanwhile.
    if (organizationId.isEmpty() || !policies_) co_return;
    namespace texts = theme_library_texts;
    auto asking = design::NuvraConfirmationDialog::show(this, texts::applyConfirmationTitle(entry.name),
                                                        texts::applyConfirmationMessage(entry.name, entry.code, organizationId),
                                                        QStringLiteral("تطبيق وحفظ"), QStringLiteral("إلغاء"));
    const std::optional<bool> answer = co_await std::move(asking);
    // nullopt also differs from true, so a dialog that ends without an answer counts as a refusal.
    if (!self || answer != true) co_return;
    design::NuvraSnackBar::show(self, design::NuvraSnackBarType::info, texts::applyingToast(entry.name));
    // This service is made for one call: it shares the repositories of policies_ and adds the
    // current theme provider. As a local of the coroutine it lives until the result is back.
    AppearancePolicyService running(self->policies_->policies(), self->policies_->themes(), theme::ThemeProviderScope::of());
    auto applying = running.applyThemeToScope(entry.code, organizationId, entry.version);
    const ThemeApplyResult result = co_await std::move(applying);
    // The save may already have succeeded here; a closed page just means that no toast is shown.
    if (!self) co_return;
    const texts::Toast toast = texts::applyOutcomeToast(result, entry.name);
    design::NuvraSnackBar::show(self, toast.type, toast.text);
}

}  // namespace nuvra
