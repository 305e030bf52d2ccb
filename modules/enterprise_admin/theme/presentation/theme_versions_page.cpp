/*
 * Shows the version history of one theme at a time and lets the user make a version active or
 * restore it as a draft. loadThemes() reads the packages, showPackages() selects the first, and
 * fetchHistory() reads its versions for drawHistory(). Each of the two reads has its own counter,
 * and an answer with an outdated number is dropped. A change is confirmed in a dialog and then
 * goes through changeThenReload(), which reads the packages again. Coroutines can outlast the
 * page, so they test a guarded pointer after waiting.
 */
#include "modules/enterprise_admin/theme/presentation/theme_versions_page.h"

#include "platform/design_system/support/flush_layouts.h"

#include "modules/enterprise_admin/theme/presentation/shared/theme_package_loading.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_state_panes.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_studio_scaffold.h"
#include "modules/enterprise_admin/theme/presentation/theme_version_card.h"
#include "modules/enterprise_admin/theme/services/theme_studio_service.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/keyed_rows.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/theme/provider/theme_provider.h"
#include "platform/theme/provider/theme_provider_scope.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>

namespace nuvra {

namespace {

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// Warns that the active pointer of the named family moves and that organisations following it are
// affected at once, without a restart.
QString revertMessage(const QString& family, const QString& version) {
    return QStringLiteral("تحذير تشغيلي: سيتم تغيير مؤشر الإصدار المنشور النشط لعائلة الثيم ") + quoted(family) +
           QStringLiteral(" إلى الإصدار ") + quoted(version) +
           QStringLiteral(
               ".\n\nأثر العملية: ستتأثر مباشرة جميع المؤسسات والمنشآت التي تتبع الإصدار النشط فوراً دون الحاجة "
               "لإعادة تشغيل التطبيق.");
}

// Says that an editable draft is made from the version's saved source, and that the running
// application is unaffected until that draft is published and activated.
QString restoreMessage(const QString& version) {
    return QStringLiteral("سيتم إنشاء مسودة قابلة للتحرير من لقطة المصدر المحفوظة للإصدار ") + quoted(version) +
           QStringLiteral(
               ".\n\nأثر العملية: لن يتأثر التطبيق المشغل أو مؤشر الإصدار النشط للمؤسسات حتى تقوم بنشر وتفعيل "
               "المسودة المعدلة.");
}

}  // namespace

ThemeVersionsPage::ThemeVersionsPage(std::shared_ptr<ThemeStudioService> studio, QWidget* parent)
    : ThemeWidthAwarePage(parent), studio_(std::move(studio)) {
    setObjectName(QStringLiteral("enterprise.studios.theme.versions"));
    // Holds three panes, of which one is on show: loading, failed and done. The history inside the
    // done pane has a stack of its own, so changing the theme leaves the selector visible.
    stack_ = new QStackedWidget;

    loading_ = addStudioLoadingPane(stack_);
    // The pane's retry callback starts again at loadThemes(), which takes a new generation number.
    const StudioFailurePane failure =
        addStudioFailurePane(stack_, QStringLiteral("theme_versions"), [this] { loadThemes(); }, {.gap = 12});
    failed_ = failure.pane;
    errorText_ = failure.text;

    doneScroll_ = design::makeFlatScrollArea(stack_, QStringLiteral("theme_versions_done"));
    auto* done = new QWidget;
    auto* doneColumn = design::flushColumn(done, 0);
    auto* selectorHolder = new QWidget(done);
    selectorLine_ = new QBoxLayout(QBoxLayout::LeftToRight, selectorHolder);
    selectorLine_->setContentsMargins(16, 16, 16, 16);
    selectorLabel_ = design::makePlainLabel(QStringLiteral("Theme Family:"), selectorHolder);
    selectorLine_->addWidget(selectorLabel_);
    selectorBox_ = new QWidget(selectorHolder);
    selectorBox_->setObjectName(QStringLiteral("theme_versions_selector_box"));
    auto* boxLine = new QVBoxLayout(selectorBox_);
    // Starts without options; drawSelector() supplies them, along with the value and the change
    // callback.
    selector_ = new design::NuvraDropdown<QString>(
        {}, [](const QString& id) { return id; }, selectorBox_);
    selector_->setObjectName(QStringLiteral("theme_versions_selector"));
    boxLine->addWidget(selector_);
    selectorLine_->addWidget(selectorBox_, 1);
    doneColumn->addWidget(selectorHolder);

    historyStack_ = new QStackedWidget(done);
    historyLoading_ = addStudioLoadingPane(historyStack_, 24);
    emptyText_ =
        makeCentredStudioText(historyStack_, QStringLiteral("theme_versions_empty"), QStringLiteral("No version history."));
    historyStack_->addWidget(emptyText_);
    listScroll_ = design::makeFlatScrollArea(historyStack_, QStringLiteral("theme_versions_list"));
    list_ = new QWidget;
    auto* cards = design::paddedColumn(list_, QMargins(16, 0, 16, 16), 0);
    // The stretch below the cards keeps a short history at the top of the list.
    cards->addStretch(1);
    rows_ = std::make_unique<design::KeyedRows>(cards);
    listScroll_->setWidget(list_);
    historyStack_->addWidget(listScroll_);
    doneColumn->addWidget(historyStack_, 1);
    doneScroll_->setWidget(done);
    stack_->addWidget(doneScroll_);

    mountInStudioScaffold(this, QStringLiteral("themeVersionsTitle"), stack_, {}, [this] { restyle(); });
    drawSelector();
    // Comes after all the widgets are built, because arrange() reaches into the selector, the
    // empty text and both scroll areas.
    arrangeFor(width());
    // Comes last, since a QCoro task runs at once up to its first real wait and may therefore
    // touch the panes before this call returns.
    loadThemes();
}

// Defined here, where KeyedRows is a complete type, as a unique_ptr needs in order to delete it.
ThemeVersionsPage::~ThemeVersionsPage() = default;

QWidget* ThemeVersionsPage::versionCard(const QString& version) const { return rows_->widget(version); }

// Also serves as the retry. The number is raised before the read starts, so a read still under way
// loses its claim to the page: if it holds 4 and this call takes 5, the answer to 4 is ignored.
void ThemeVersionsPage::loadThemes() {
    content_ = Content::loading;
    stack_->setCurrentWidget(loading_);
    fireAndForget(load(++generation_), QStringLiteral("theme versions load"));
}

QCoro::Task<> ThemeVersionsPage::load(quint64 generation) {
    QPointer<ThemeVersionsPage> self(this);
    auto loading = loadStudioPackages(studio_);
    LoadedThemePackages loaded = co_await std::move(loading);
    // The pointer is tested first, because the page may have been destroyed during the wait and
    // its counter could then not be read.
    if (!self || generation != self->generation_) co_return;
    if (!loaded.packages) {
        // A failure is not "no themes": it is shown with a way to try again.
        self->errorText_->setText(QStringLiteral("Failed to load themes: ") + loaded.failure);
        self->content_ = Content::failed;
        self->stack_->setCurrentWidget(self->failed_);
        co_return;
    }
    self->showPackages(std::move(*loaded.packages));
}

void ThemeVersionsPage::showPackages(std::vector<theme::ThemePackage> packages) {
    packages_ = std::move(packages);
    // A copy of the first package, or nothing when there are none; later code takes an unset
    // selected_ to mean that there is no theme to act on.
    selected_ = packages_.empty() ? std::nullopt : std::optional<theme::ThemePackage>(packages_.front());
    content_ = Content::done;
    stack_->setCurrentWidget(doneScroll_);
    drawSelector();
    fetchHistory();
}

// An id that is not in packages_ changes nothing. Picking the current theme again does read its
// history anew.
void ThemeVersionsPage::select(const QString& themeId) {
    for (const theme::ThemePackage& package : packages_) {
        if (package.metadata.id != themeId) continue;
        selected_ = package;
        drawSelector();
        fetchHistory();
        return;
    }
}

// Rebuilds all the parameters from packages_ and selected_, so it has to run after either of them
// changes. Options carry the theme id as value and the English name as label.
void ThemeVersionsPage::drawSelector() {
    design::NuvraDropdown<QString>::Params params;
    for (const theme::ThemePackage& package : packages_)
        params.options.push_back({package.metadata.id, package.metadata.name.get(QStringLiteral("en"))});
    if (selected_) params.value = selected_->metadata.id;
    params.hint = QStringLiteral("Select theme");
    QPointer<ThemeVersionsPage> self(this);
    params.onChanged = [self](const QString& id) {
        if (self) self->select(id);
    };
    selector_->setParams(std::move(params));
}

// Takes a number for each request, even when no theme is selected, so that an earlier read which
// is still running cannot fill the list afterwards.
void ThemeVersionsPage::fetchHistory() {
    const quint64 generation = ++historyGeneration_;
    if (!selected_) {
        // Nothing is read in this case, so the request counts as ended at once and the empty text
        // is shown.
        historyEnded_ = generation;
        history_.clear();
        drawHistory();
        return;
    }
    historyStack_->setCurrentWidget(historyLoading_);
    fireAndForget(loadHistory(generation), QStringLiteral("theme versions history"));
}

QCoro::Task<> ThemeVersionsPage::loadHistory(quint64 generation) {
    QPointer<ThemeVersionsPage> self(this);
    // The coroutine holds its own share of the service, which keeps it alive during the wait even
    // if the page is destroyed.
    std::shared_ptr<ThemeStudioService> studio = studio_;
    // Needs a selection, which fetchHistory() has just checked. The id is copied, because
    // selected_ may be replaced while the listing is read.
    const QString themeId = selected_->metadata.id;
    std::vector<ThemeVersionViewModel> entries;
    try {
        auto listing = studio->listVersions(themeId);
        entries = co_await std::move(listing);
    } catch (const std::exception&) {
        // A history that cannot be read shows as none.
    }
    if (!self) co_return;
    // Reads may end out of order, so the highest number is kept: if 6 ended before 5, the value
    // stays 6. This comes before the next test, so that outdated reads are recorded too.
    self->historyEnded_ = std::max(self->historyEnded_, generation);
    if (generation != self->historyGeneration_) co_return;
    self->history_ = std::move(entries);
    self->drawHistory();
}

void ThemeVersionsPage::drawHistory() {
    if (history_.empty()) {
        // Clears the rows as well as switching the pane, so that the row keeper does not hold on
        // to cards of the theme shown before.
        rows_->apply({});
        historyStack_->setCurrentWidget(emptyText_);
        return;
    }
    QList<design::KeyedRows::Row> rows;
    QPointer<ThemeVersionsPage> self(this);
    const bool compact = isCompact();
    for (const ThemeVersionViewModel& entry : history_) {
        // Joins everything the card shows besides its version, which is the row's key. Author
        // "Sara" and note "Fix" on an active version in the wide layout give the status name
        // followed by "SaraFix1w". Anything new that the card displays has to be added here, or a
        // change in it would not alter the look.
        const QString look = QString::fromLatin1(theme::wireName(entry.status).data()) + entry.author + entry.note +
                             (entry.isActive ? u'1' : u'0') + (compact ? u'c' : u'w');
        // The builder captures the entry by value, so it does not depend on history_ staying as it
        // is. The page is captured as a guarded pointer, and the buttons do nothing once it is
        // gone.
        rows.append({entry.version, look, [self, entry, compact]() -> QWidget* {
                         return new ThemeVersionCard(
                             entry, compact,
                             [self](const QString& v) {
                                 if (self) self->restoreToDraft(v);
                             },
                             [self](const QString& v) {
                                 if (self) self->revertActivePointer(v);
                             });
                     }});
    }
    rows_->apply(rows);
    historyStack_->setCurrentWidget(listScroll_);
    // In compact the list is made as tall as its cards, so the outer area does the scrolling; zero
    // lifts that demand in wide. It has to follow apply(), because the size hint depends on the
    // cards in the list.
    listScroll_->setMinimumHeight(isCompact() ? list_->sizeHint().height() : 0);
}

void ThemeVersionsPage::revertActivePointer(const QString& version) {
    if (!selected_) return;
    fireAndForget(runRevert(version), QStringLiteral("theme versions revert"));
}

// Leaves failures to the caller: an exception passes on to changeThenReload(), where a first load
// would switch to the failure pane. The present content stays on show during the read.
QCoro::Task<> ThemeVersionsPage::reloadAfterChange() {
    QPointer<ThemeVersionsPage> self(this);
    std::shared_ptr<ThemeStudioService> studio = studio_;
    auto finding = studio->repository()->findAll();
    std::vector<theme::ThemePackage> packages = co_await std::move(finding);
    if (!self) co_return;
    // Outdates any loadThemes() read still running, which could otherwise replace this newer list
    // with an older one.
    ++self->generation_;
    self->showPackages(std::move(packages));
}

// The version is taken by value, because the coroutine goes on after revertActivePointer() has
// returned and a reference could by then be dangling.
QCoro::Task<> ThemeVersionsPage::runRevert(QString version) {
    QPointer<ThemeVersionsPage> self(this);
    std::shared_ptr<ThemeStudioService> studio = studio_;
    // Id and code are both fixed before the dialog opens, so the change applies to the theme named
    // in the question whatever is selected later. The service is given the id, the provider the
    // code.
    const QString themeId = selected_->metadata.id;
    const QString family = selected_->metadata.code;
    QPointer<theme::ThemeProvider> provider = theme::ThemeProviderScope::of();
    design::NuvraConfirmationOptions options;
    options.icon = QStringLiteral("published_with_changes");
    auto asking = design::NuvraConfirmationDialog::show(
        this, QStringLiteral("الرجوع بالإصدار النشط (v") + version + QLatin1Char(')'), revertMessage(family, version),
        QStringLiteral("تأكيد الرجوع بالإصدار النشط"), QStringLiteral("إلغاء"), options);
    const std::optional<bool> answer = co_await std::move(asking);
    // Only an explicit yes goes on. An empty answer also differs from true, so it stops here just
    // like a refusal.
    if (!self || answer != true) co_return;
    // The service is changed first; if that throws, the provider is not touched. The provider is
    // tested only after that wait, since it may be missing or have been destroyed meanwhile.
    std::function<QCoro::Task<>()> change = [studio, themeId, family, version, provider]() -> QCoro::Task<> {
        auto activating = studio->activateVersion(themeId, version);
        co_await std::move(activating);
        if (provider) {
            auto moving = provider->setActivePublishedVersion(family, version);
            co_await std::move(moving);
        }
    };
    auto changing = changeThenReload(std::move(change), QStringLiteral("فشل تفعيل الإصدار: "),
                                     QStringLiteral("تم تفعيل الإصدار ") + version + QStringLiteral(" كمؤشر نشط بنجاح."));
    co_await std::move(changing);
}

void ThemeVersionsPage::restoreToDraft(const QString& version) {
    if (!selected_) return;
    fireAndForget(runRestore(version), QStringLiteral("theme versions restore"));
}

// Follows the steps of runRevert() but leaves the provider alone, as a restored draft does not
// move the active version.
QCoro::Task<> ThemeVersionsPage::runRestore(QString version) {
    QPointer<ThemeVersionsPage> self(this);
    std::shared_ptr<ThemeStudioService> studio = studio_;
    const QString themeId = selected_->metadata.id;
    design::NuvraConfirmationOptions options;
    options.icon = QStringLiteral("restore");
    auto asking = design::NuvraConfirmationDialog::show(this, QStringLiteral("استعادة إلى مسودة (v") + version + QLatin1Char(')'),
                                                        restoreMessage(version), QStringLiteral("استعادة إلى مسودة"),
                                                        QStringLiteral("إلغاء"), options);
    const std::optional<bool> answer = co_await std::move(asking);
    if (!self || answer != true) co_return;
    // A coroutine lambda reads its captures from the closure object, which must therefore outlive
    // the waits. Passing it by value into changeThenReload() keeps it in that coroutine's frame
    // until the work is over.
    std::function<QCoro::Task<>()> change = [studio, themeId, version]() -> QCoro::Task<> {
        auto restoring = studio->restoreDraft(themeId, version);
        co_await std::move(restoring);
    };
    auto changing = changeThenReload(std::move(change), QStringLiteral("فشل استعادة المسودة: "),
                                     QStringLiteral("تمت استعادة المسودة بنجاح من الإصدار ") + version + QLatin1Char('.'));
    co_await std::move(changing);
}

// Runs a confirmed change, then reads the list again (back on the first
// theme); a failure of either is the change's failure.
QCoro::Task<> ThemeVersionsPage::changeThenReload(std::function<QCoro::Task<>()> change, QString failedPrefix, QString success) {
    QPointer<ThemeVersionsPage> self(this);
    QString failure;
    bool failed = false;
    try {
        auto changing = change();
        co_await std::move(changing);
        // If the page went away during the change, the change itself stands, but there is nothing
        // left to reload or to show a message on.
        if (!self) co_return;
        auto reloading = self->reloadAfterChange();
        co_await std::move(reloading);
    } catch (const std::exception& error) {
        failed = true;
        failure = nuvra::errorText(error);
    }
    if (!self) co_return;
    // Counts changes that ran to an end, failed ones included. A cancelled dialog never gets this
    // far and is not counted.
    ++self->endedChanges_;
    // A failure shows the prefix followed by the error's text; a success shows its message alone.
    design::NuvraSnackBar::show(self, failed ? design::NuvraSnackBarType::error : design::NuvraSnackBarType::success,
                                failed ? failedPrefix + failure : success);
}

// Runs for either layout and sets each value both ways, so that switching back undoes what the
// other layout did.
void ThemeVersionsPage::arrange(bool compact) {
    // Wide: label and list on one line, the history scrolling by itself.
    // Compact: the label above a bordered list; selector and cards scroll together.
    selectorLine_->setDirection(compact ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    selectorLine_->setSpacing(compact ? 8 : 12);
    selectorBox_->layout()->setContentsMargins(compact ? QMargins(4, 4, 4, 4) : QMargins());
    emptyText_->setContentsMargins(compact ? QMargins(32, 32, 32, 32) : QMargins(16, 16, 16, 16));
    doneScroll_->setVerticalScrollBarPolicy(compact ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    listScroll_->setVerticalScrollBarPolicy(compact ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // The selector's border depends on the layout, so the styles are renewed along with it.
    restyle();
    // Cards receive their layout when they are built, so the rows are listed again with the new
    // one; the last letter of each look changes between c and w.
    drawHistory();
}

void ThemeVersionsPage::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    design::applyLabelStyle(selectorLabel_, design::themeFont(theme, theme.type.titleSmall), theme.onSurface);
    design::applyLabelStyle(errorText_, design::themeFont(theme, theme.type.bodyMedium), theme.error);
    design::applyLabelStyle(emptyText_, design::themeFont(theme, theme.type.bodyMedium), theme.textSecondary);
    // The rule names the box by its object name, which keeps the border off the dropdown inside
    // it, and stops matching if that name is changed. In wide the sheet is cleared, which removes
    // a border left from compact.
    selectorBox_->setStyleSheet(isCompact()
                                    ? QStringLiteral("#theme_versions_selector_box { border: 1px solid %1; border-radius: 4px; }")
                                          .arg(theme.outlineVariant.name())
                                    : QString());
}

}  // namespace nuvra
