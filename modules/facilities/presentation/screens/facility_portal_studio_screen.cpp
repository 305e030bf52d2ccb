/*
 * Shows one facility's portal editor as a stack of three pages (spinner, load error, editor) and
 * redraws it from a single shared PortalStudioState. The actions are coroutines: they call the
 * facade, write the result into the state and let its changed signal run render(). The profile has
 * to load first, because its portalUuid is the key for the services request. The draft and the
 * services are saved by separate requests, and a draft save answered with 409 goes on to reload
 * the server's copy. The screen may be destroyed while a request runs, so code that resumes after
 * a wait checks a QPointer before it touches members.
 */
#include "modules/facilities/presentation/screens/facility_portal_studio_screen.h"

#include "modules/facilities/presentation/views/portal_appearance_tab.h"
#include "modules/facilities/presentation/views/portal_localization_tab.h"
#include "modules/facilities/presentation/views/portal_overview_tab.h"
#include "modules/facilities/presentation/views/portal_page_builder_tab.h"
#include "modules/facilities/presentation/views/portal_preview_dialog.h"
#include "modules/facilities/presentation/views/portal_services_tab.h"
#include "modules/facilities/presentation/views/portal_studio_state.h"
#include "modules/facilities/services/facility_portal_facade_service.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"

#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"
#include "platform/errors/nuvra_api_exception.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace nuvra::facilities {

namespace {

const QString kStudioTitle = QStringLiteral("استوديو بوابة المنشأة");
constexpr int kCompactBelow = 768;

QLabel* studioLabel(const QString& objectName, const QString& text = {}) {
    auto* label = design::makePlainLabel(text);
    label->setObjectName(objectName);
    return label;
}

}  // namespace

// Only a missing name selects the generic title; a name that is present but empty gives the prefix
// with nothing after it.
QString portalStudioTitle(const std::optional<QString>& facilityName) {
    return facilityName ? QStringLiteral("استوديو البوابة: ") + *facilityName : kStudioTitle;
}

// The order in the body matters: render() dereferences widgets made by buildLoadError() and
// buildEditor(), so both must have run before it. The signal is connected before the load starts,
// so the state changes of the load reach the screen.
FacilityPortalStudioScreen::FacilityPortalStudioScreen(QString facilityId, std::optional<QString> facilityName,
                                                       QWidget* facilitySelector, QWidget* parent)
    : QWidget(parent),
      facade_(FacilityPortalFacadeService::instance()),
      facilityName_(std::move(facilityName)),
      state_(new PortalStudioState(std::move(facilityId), this)),
      views_(new QStackedWidget) {
    setObjectName(QStringLiteral("facilityPortalStudioScreen"));
    auto* column = design::flushColumn(this);
    auto* loading = new QWidget;
    auto* loadingColumn = new QVBoxLayout(loading);
    loadingColumn->addWidget(new design::NuvraSpinner(32), 0, Qt::AlignCenter);
    // The pages go in by the order of the View enum: loading is 0, loadError is 1, editor is 2.
    // render() and shownView() cast between index and enum, so a new or moved page needs the same
    // change in the enum.
    views_->addWidget(loading);
    views_->addWidget(buildLoadError());
    views_->addWidget(buildEditor(facilitySelector));
    column->addWidget(views_);
    connect(state_, &PortalStudioState::changed, this, &FacilityPortalStudioScreen::render);
    render();
    // A QCoro task starts running as soon as it is called, so startLoading() has already happened
    // when the constructor returns; only the rest of the load comes later.
    fireAndForget(loadPortalData(), QStringLiteral("portal studio load"));
}

FacilityPortalStudioScreen::~FacilityPortalStudioScreen() = default;

// Sets error_, whose text render() fills in. The page is returned without a parent, and the stack
// takes ownership when the constructor adds it.
QWidget* FacilityPortalStudioScreen::buildLoadError() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    QLabel* title = studioLabel(QStringLiteral("portalStudioErrorTitle"), kStudioTitle);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);
    column->addStretch();
    error_ = studioLabel(QStringLiteral("portalStudioLoadError"));
    error_->setWordWrap(true);
    error_->setAlignment(Qt::AlignCenter);
    QPalette palette = error_->palette();
    palette.setColor(QPalette::WindowText, design::controlThemeFor(this).error);
    error_->setPalette(palette);
    column->addWidget(error_);
    design::NuvraButtonParams retry;
    retry.label = QStringLiteral("إعادة المحاولة");
    // The retry runs the same coroutine as the first load, so it fetches the services again too.
    retry.onPressed = [this] { fireAndForget(loadPortalData(), QStringLiteral("portal studio reload")); };
    auto* retryButton = new design::NuvraButton(retry);
    retryButton->setObjectName(QStringLiteral("portalStudioRetry"));
    column->addWidget(retryButton, 0, Qt::AlignCenter);
    column->addStretch();
    return page;
}

// Creates the widgets that render() updates, apart from error_. Title, badge and path stay empty
// here because their text depends on the state.
QWidget* FacilityPortalStudioScreen::buildEditor(QWidget* facilitySelector) {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    // Kept as a member because resizeEvent() changes its direction and isCompact() reads that
    // direction back.
    topBar_ = new QBoxLayout(QBoxLayout::LeftToRight);
    auto* actions = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    title_ = studioLabel(QStringLiteral("portalStudioTitle"));
    QFont bold = title_->font();
    bold.setBold(true);
    // Sizes are scaled from the inherited font: with a base of 10 pt the title gets 12 pt and the
    // path below it 8.5 pt.
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    title_->setFont(bold);
    titles->addWidget(title_);
    auto* status = new QHBoxLayout;
    badge_ = studioLabel(QStringLiteral("portalStudioBadge"));
    path_ = studioLabel(QStringLiteral("portalStudioPath"));
    QFont small = path_->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    path_->setFont(small);
    status->addWidget(badge_);
    status->addWidget(path_);
    status->addStretch();
    titles->addLayout(status);
    topBar_->addLayout(titles, 1);
    // The selector may be null; the bar then holds just the preview and save buttons.
    if (facilitySelector) {
        facilitySelector->setFixedWidth(250);
        actions->addWidget(facilitySelector, 0, Qt::AlignVCenter);
    }
    design::NuvraIconButtonParams preview;
    preview.icon = QStringLiteral("visibility");
    preview.tooltip = QStringLiteral("معاينة البوابة");
    preview.onPressed = [this] { openPreview(); };
    preview_ = new design::NuvraIconButton(preview);
    preview_->setObjectName(QStringLiteral("portalStudioPreview"));
    actions->addWidget(preview_, 0, Qt::AlignVCenter);
    // Made without parameters: label, icon, busy flag and handler all come from render().
    save_ = new design::NuvraButton;
    save_->setObjectName(QStringLiteral("portalStudioSave"));
    actions->addWidget(save_, 0, Qt::AlignVCenter);
    topBar_->addLayout(actions);
    column->addLayout(topBar_);

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("portalStudioTabs"));
    tabs_->setUsesScrollButtons(true);
    tabs_->tabBar()->setElideMode(Qt::ElideRight);
    // The tabs are all given the same state object, so what is edited in one tab ends up in the
    // same draft as the rest.
    localization_ = new PortalLocalizationTab(*state_);
    // The first callback reloads the services and the second saves them; the tab itself gets no
    // access to the facade here.
    services_ = new PortalServicesTab(
        *state_,
        [this] {
            // There is no portal until a profile load has succeeded, and without its uuid there is
            // nothing to ask for.
            if (state_->portal()) fireAndForget(loadServices(state_->portal()->portalUuid), QStringLiteral("portal services"));
        },
        [this] { fireAndForget(saveServices(), QStringLiteral("portal services save")); });
    overview_ = new PortalOverviewTab(*state_);
    // This callback carries no error flag, so its messages appear as success toasts; the page
    // builder's callback below passes the flag on.
    appearance_ = new PortalAppearanceTab(*state_, [this](const QString& message) { notify(message); });
    pageBuilder_ = new PortalPageBuilderTab(*state_, [this](const QString& message, bool isError) { notify(message, isError); });
    const design::ControlTheme theme = design::controlThemeFor(this);
    // A tab whose content grows with the page scrolls as a whole.
    const struct {
        const char* label;
        const char* icon;
        QWidget* content;
    } tabs[] = {{"نظرة عامة", "dashboard", design::makeFlatScrollArea(nullptr, {}, overview_)},
                {"المظهر والسمات", "palette", design::makeFlatScrollArea(nullptr, {}, appearance_)},
                {"منشئ الكتل", "view_quilt", design::makeFlatScrollArea(nullptr, {}, pageBuilder_)},
                {"محرر اللغات", "translate", localization_},
                {"عرض الخدمات", "medical_services", services_}};
    // The labels are Arabic and must be decoded as UTF-8, while the icon names are plain ASCII,
    // for which Latin-1 is enough.
    for (const auto& tab : tabs) {
        tabs_->addTab(tab.content, design::themedIcon(QLatin1String(tab.icon), 18, theme.textSecondary),
                      QString::fromUtf8(tab.label));
    }
    column->addWidget(tabs_, 1);
    return page;
}

// Answers from the layout's current direction and not from the width, so it tells what the last
// resize event set; before the first one it is false.
bool FacilityPortalStudioScreen::isCompact() const { return topBar_->direction() == QBoxLayout::TopToBottom; }

// The comparison is strict: a width of 767 stacks the bar and 768 keeps it in one row.
void FacilityPortalStudioScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Below 768 the title and the actions stack in one column.
    topBar_->setDirection(width() < kCompactBelow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

FacilityPortalStudioScreen::View FacilityPortalStudioScreen::shownView() const { return View(views_->currentIndex()); }

// Runs once from the constructor and again on each changed signal, so it has to cope with a state
// that has no portal yet. Changing the state from here could emit the signal again and re-enter
// this method.
void FacilityPortalStudioScreen::render() {
    const PortalStudioState& s = *state_;
    // Loading is tested before the error, so the spinner shows during a retry whatever error the
    // state still holds.
    views_->setCurrentIndex(int(s.isLoading() ? View::loading : s.loadError() ? View::loadError : View::editor));
    error_->setText(s.loadError().value_or(QString()));
    title_->setText(portalStudioTitle(facilityName_));
    // Without a portal this is false, so the badge then reads as not enabled.
    const bool live = s.portal() && s.portal()->isPublished();
    const QColor primary = design::controlThemeFor(this).primary;
    const QColor ink = live ? primary : QColor(0xE6, 0x51, 0x00);
    QColor faint = ink;
    faint.setAlpha(28);
    badge_->setText(live ? QStringLiteral("مباشر على البوابة") : QStringLiteral("غير مفعّلة، احفظ لتفعيلها"));
    // The background needs HexArgb because the default name() drops the alpha. For the orange ink
    // the text is #e65100 and the background #1ce65100, where 1c is the alpha of 28.
    badge_->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 8px; padding: 2px 8px;")
                              .arg(ink.name(), faint.name(QColor::HexArgb)));
    // The slug comes from the stored portal and not from the field being edited, so a typed
    // address shows up here only after a save.
    path_->setText(QStringLiteral("/f/") + (s.portal() ? s.portal()->slug : QString()));
    path_->setStyleSheet(QStringLiteral("color: %1;").arg(design::controlThemeFor(this).textSecondary.name()));
    design::NuvraButtonParams save;
    save.label = QStringLiteral("حفظ");
    save.icon = QStringLiteral("save");
    save.isLoading = s.isSaving();
    save.onPressed = [this] { fireAndForget(savePortal(), QStringLiteral("portal save")); };
    save_->setParams(save);
    localization_->render();
    services_->render();
    overview_->render();
    appearance_->render();
    pageBuilder_->render();
}

void FacilityPortalStudioScreen::notify(const QString& message, bool isError) {
    design::NuvraSnackBar::show(this, isError ? design::NuvraSnackBarType::error : design::NuvraSnackBarType::success, message);
}

namespace {

// The pointer form of dynamic_cast gives null for other exception types, so a failure that is not
// an API error counts as no conflict.
bool isConflict(const std::exception& error) {
    const auto* api = dynamic_cast<const NuvraApiException*>(&error);
    return api != nullptr && api->error().statusCode == 409;
}

}  // namespace

QCoro::Task<> FacilityPortalStudioScreen::loadPortalData() {
    // Once the screen is deleted this pointer reads null, while `this` would dangle. It must be
    // tested after a co_await and before any member is used.
    QPointer<FacilityPortalStudioScreen> self(this);
    state_->startLoading();
    // Carries the id out of the try block so that the services load runs outside it: the catch
    // below shows the full error page, which is meant for a failed profile load alone.
    std::optional<QString> portalId;
    try {
        auto call = facade_.loadPortalForFacility(state_->facilityId());
        const PortalProfileDTO profile = co_await std::move(call);
        if (!self) co_return;
        state_->applyLoadedPortal(profile);
        portalId = profile.portalUuid;
    } catch (const std::exception& error) {
        if (self) state_->failLoading(errorText(error));
        co_return;
    }
    // The id is set at this point, because the paths that leave it empty have already returned.
    auto services = loadServices(*portalId);
    co_await std::move(services);
}

// The id is taken by value because a coroutine keeps its parameters across suspension, and a
// reference could outlive its string. Failures are caught here and put into the services part of
// the state, so the editor stays usable.
QCoro::Task<> FacilityPortalStudioScreen::loadServices(QString portalId) {
    QPointer<FacilityPortalStudioScreen> self(this);
    try {
        auto call = facade_.loadServices(std::move(portalId));
        std::vector<PortalServicePlacementDTO> services = co_await std::move(call);
        if (self) state_->setServices(std::move(services));
    } catch (const std::exception&) {
        if (self) state_->failServices();
    }
}

QCoro::Task<> FacilityPortalStudioScreen::savePortal() {
    // A second click while a save is running is dropped; otherwise two drafts based on the same
    // content hash could be sent, and the later one could meet a conflict with the first.
    if (!state_->portal() || state_->isSaving()) co_return;
    // The title checked is that of the default locale whichever language is being edited, so the
    // message names the locale, for example "ar".
    if (state_->defaultTitle().isEmpty()) {
        notify(QStringLiteral("عنوان المنشأة باللغة الافتراضية (") + state_->defaultLocale() + QStringLiteral(") مطلوب"), true);
        co_return;
    }
    QPointer<FacilityPortalStudioScreen> self(this);
    state_->setSaving(true);
    try {
        // The draft is built before the wait, so it holds the state at the click and not what is
        // typed while the request runs.
        auto call = facade_.saveDraft(state_->portal()->portalUuid, state_->buildCurrentDraft());
        const PortalProfileDTO saved = co_await std::move(call);
        if (!self) co_return;
        state_->applySavedPortal(saved);
        notify(QStringLiteral("تم الحفظ وظهرت التغييرات على البوابة"));
    } catch (const std::exception& error) {
        if (!self) co_return;
        if (isConflict(error)) {
            // C++ does not allow co_await inside a catch handler, so the reload is started as a
            // task of its own. The error text is taken now, as the exception ends with the
            // handler. The saving flag stays on, which keeps further saves out until the reload is
            // done.
            fireAndForget(self->reloadAfterConflict(errorText(error)), QStringLiteral("portal conflict reload"));
            co_return;
        }
        state_->setSaving(false);
        notify(QStringLiteral("فشل الحفظ: ") + errorText(error), true);
    }
}

// Someone saved the portal meanwhile: the server's copy is reloaded under the
// user's edits, so the next save applies them to it instead of failing again.
QCoro::Task<> FacilityPortalStudioScreen::reloadAfterConflict(QString failure) {
    QPointer<FacilityPortalStudioScreen> self(this);
    try {
        auto call = facade_.loadPortalForFacility(state_->facilityId());
        const PortalProfileDTO server = co_await std::move(call);
        if (!self) co_return;
        // The saving flag from savePortal() is still on here; this call also ends the saving
        // state, whereas the catch below has to clear it itself.
        self->state_->rebaseOnServerCopy(server);
        // What to do comes first: the server's reason may be long.
        self->notify(QStringLiteral("حُمّلت نسخة الخادم وبقيت تعديلاتك؛ احفظ مرة أخرى لتطبيقها عليها\nفشل الحفظ: ") + failure,
                     true);
    } catch (const std::exception& error) {
        if (!self) co_return;
        // The state keeps its earlier portal and hash, so another save may meet the conflict again
        // and repeat the reload. The toast gives the reason for the save failure first, then that
        // of the reload.
        self->state_->setSaving(false);
        self->notify(QStringLiteral("فشل الحفظ: ") + failure + QStringLiteral("\n") + errorText(error), true);
    }
}

// Sends the placements held in the state and does not read the reply, so the list stays as the
// user arranged it.
QCoro::Task<> FacilityPortalStudioScreen::saveServices() {
    if (!state_->portal()) co_return;
    QPointer<FacilityPortalStudioScreen> self(this);
    try {
        auto call = facade_.saveServices(state_->portal()->portalUuid, state_->services());
        co_await std::move(call);
        if (self) notify(QStringLiteral("تم حفظ ترتيب الخدمات بنجاح"));
    } catch (const std::exception& error) {
        if (self) notify(QStringLiteral("فشل حفظ الخدمات: ") + errorText(error), true);
    }
}

void FacilityPortalStudioScreen::openPreview() {
    if (!state_->portal()) return;
    // The dialog gets the uuid, language and theme but no draft, so unsaved texts are not passed
    // to it, while a theme just chosen is.
    auto* dialog =
        new PortalPreviewDialog(state_->portal()->portalUuid, state_->editingLocale(), state_->selectedTheme(), facade_, this);
    // open() returns at once, unlike exec(), so the event loop keeps running and the dialog can
    // load its content while visible.
    dialog->open();
}

}  // namespace nuvra::facilities
