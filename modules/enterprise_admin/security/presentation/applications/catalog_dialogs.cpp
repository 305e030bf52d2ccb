/*
 * Draws two modal catalogue dialogs, one for platform applications and one for studio
 * applications, from which an entry can be registered for the organization. Each constructor
 * builds the fixed frame and draws a spinner; the caller then runs the load coroutine, which fills
 * the lists, clears the loading flag and redraws. render() rebuilds the scrolling body from the
 * members, so a state change is made by setting a member and calling it again. A register press
 * sets the running key, redraws, awaits the service, then either closes the dialog with a notice
 * on its parent or redraws with an error notice.
 */
#include "modules/enterprise_admin/security/presentation/applications/catalog_dialogs.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/security/presentation/applications/app_registry_widgets.h"
#include "modules/enterprise_admin/security/presentation/applications/application_registry_rules.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/icons.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvra {

using namespace app_registry;

namespace {

// Falls back to the shared facade's service when the caller passes none. The result is a reference
// to something the dialogs don't own, so a service passed in must outlive the requests started on
// it.
SecurityService& serviceOf(const CatalogDialogParams& params) {
    return params.security ? *params.security : EnterpriseAdminFacade::instance().security();
}

// Resolves the organization in order: the trimmed given id, then the callback, then the facade's
// current one. An id of "  " counts as blank and moves on, while " org1 " yields "org1". A
// callback that is set replaces the facade even when it returns blank, so the result can be empty
// and callers must check for that. Nothing is cached, so each call sees the current organization.
QString runtimeOrganization(const CatalogDialogParams& params) {
    const QString given = params.organizationId.trimmed();
    if (!given.isEmpty()) return given;
    const QString current = params.runtimeOrganizationId ? params.runtimeOrganizationId()
                                                         : EnterpriseAdminFacade::instance().identity().currentOrganizationId();
    return current.trimmed();
}

// The dialog's frame: a bold title and subtitle, a close button, then `body`.
QVBoxLayout* frameDialog(QDialog* dialog, const QString& title, const QString& subtitle) {
    // Becomes the dialog's own layout and is returned so that the constructors can add their
    // widgets under the header.
    auto* outer = new QVBoxLayout(dialog);
    auto* header = new QHBoxLayout;
    auto* texts = new QVBoxLayout;
    texts->addWidget(textLabel(title, dialog, true, 18));
    texts->addWidget(textLabel(subtitle, dialog, false, 12, design::controlThemeFor(dialog).textSecondary));
    header->addLayout(texts, 1);
    auto* close = new design::NuvraIconButton({QStringLiteral("close"), QString()}, dialog);
    close->setObjectName(QStringLiteral("catalogClose"));
    QObject::connect(close, &QAbstractButton::clicked, dialog, &QDialog::reject);
    header->addWidget(close, 0, Qt::AlignTop);
    outer->addLayout(header);
    return outer;
}

// Adds the scroll area that takes the height left under the header. It hands back two things: the
// content widget through `body`, used as parent for rows, and its layout, which render() empties
// and refills.
QVBoxLayout* scrollingBody(QDialog* dialog, QVBoxLayout* outer, QWidget** body) {
    auto* scroll = design::makeFlatScrollArea(dialog);
    *body = new QWidget;
    (*body)->setObjectName(QStringLiteral("catalogBody"));
    // The layout is installed before setWidget(), because QScrollArea doesn't show contents whose
    // layout is added afterwards. setWidget() then takes ownership of the parentless widget.
    auto* layout = new QVBoxLayout(*body);
    scroll->setWidget(*body);
    outer->addWidget(scroll, 1);
    return layout;
}

// Stands where the register button would be for an entry that is already registered, so such a row
// offers nothing to press.
QWidget* registeredChip(QWidget* parent) {
    QLabel* chip = pill(QStringLiteral("مسجل بالفعل"), design::controlThemeFor(parent).success, parent);
    chip->setObjectName(QStringLiteral("catalogRegistered"));
    return chip;
}

// The register button: a spinner and "جاري التسجيل..." while its own entry
// registers, disabled while any does.
design::NuvraButton* registerButton(const QString& label, const QString& key, const std::optional<QString>& running,
                                    std::function<void()> onPressed, QWidget* parent) {
    design::NuvraButtonParams params;
    // With `running` holding "A", the button for "A" spins and the one for "B" keeps its label,
    // yet neither gets a callback. An unset `running` differs from an empty key, so an entry with
    // an empty code doesn't spin while idle.
    const bool mine = running && *running == key;
    params.label = mine ? QStringLiteral("جاري التسجيل...") : label;
    params.icon = QStringLiteral("add");
    params.isLoading = mine;
    params.isCompact = true;
    if (!running) params.onPressed = std::move(onPressed);
    auto* button = new design::NuvraButton(params, parent);
    // Both dialogs build their buttons here, so studio buttons carry this prefix too, followed by
    // the studio id instead of a catalogue code.
    button->setObjectName(QStringLiteral("catalogRegister:") + key);
    return button;
}

// `unit` is UTF-8 text that brings its own leading space: 5 with " شاشات" gives "5 شاشات".
QString badgeText(qint64 count, const char* unit) { return QString::number(count) + QString::fromUtf8(unit); }

}  // namespace

// Builds the parts that stay for the dialog's whole life and starts no request; loadCatalog() has
// to be run separately, and until it ends the body shows the spinner.
PlatformCatalogModal::PlatformCatalogModal(CatalogDialogParams params, QWidget* parent)
    : QDialog(parent), params_(std::move(params)) {
    setObjectName(QStringLiteral("PlatformCatalogModal"));
    setModal(true);
    // A dialog is a window, and Qt doesn't pass a widget's layout direction on to child windows,
    // so it is copied by hand to keep a right-to-left parent's direction.
    if (parent) setLayoutDirection(parent->layoutDirection());
    resize(800, 650);
    QVBoxLayout* outer =
        frameDialog(this, eaText("catalogModalTitle", "كتالوج تطبيقات ومنظومات نوفرا"),
                    eaText("catalogModalSubtitle", "اختر عائلة التطبيق والتخصص المطلوب لتسجيله وإتاحته داخل المؤسسة"));
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("catalogSearch"));
    search_->setPlaceholderText(eaText("catalogSearchHint", "بحث في عائلات وتعاريف التطبيقات..."));
    search_->addAction(design::themedIcon(QStringLiteral("search"), 18, design::controlThemeFor(this).textSecondary),
                       QLineEdit::LeadingPosition);
    // textEdited fires for typing but not for setText(), so text set from code doesn't reach the
    // query by this route. The field sits outside the scrolling body and so keeps its focus and
    // cursor through the redraw on each keystroke.
    connect(search_, &QLineEdit::textEdited, this, &PlatformCatalogModal::setSearchQuery);
    outer->addWidget(search_);
    bodyLayout_ = scrollingBody(this, outer, &body_);
    render();
}

QString PlatformCatalogModal::activeRuntimeOrganizationId() const { return runtimeOrganization(params_); }

void PlatformCatalogModal::setSearchQuery(const QString& query) {
    searchQuery_ = query;
    render();
}

// Asks for the families first and requests the flat list only when that answer is empty, so a
// normal load fills one of the two lists. If the family request throws, the flat list isn't
// requested.
QCoro::Task<> PlatformCatalogModal::loadCatalog() {
    // The dialog can be destroyed while a request is pending. The guard lives in the coroutine
    // frame, so it can still be tested after each co_await, before any member is touched.
    QPointer<PlatformCatalogModal> self(this);
    SecurityService& service = serviceOf(params_);
    try {
        auto familiesTask = service.getPlatformCatalogFamilies();
        std::vector<PlatformApplicationFamilyDTO> families = co_await std::move(familiesTask);
        if (!self) co_return;
        if (!families.empty()) {
            families_ = std::move(families);
        } else {
            auto flatTask = service.getPlatformCatalog();
            std::vector<PlatformCatalogAppDTO> flat = co_await std::move(flatTask);
            if (!self) co_return;
            legacyApps_ = std::move(flat);
        }
    } catch (const std::exception&) {
        // A failed load shows no message: it falls through to the shared ending, which stops the
        // spinner and draws whatever lists are held.
        if (!self) co_return;
    }
    isLoading_ = false;
    render();
}

// Registers one definition and reports the outcome. The arguments are taken by value because the
// redraw below discards the button whose callback supplied them, and they are needed again after
// the await.
QCoro::Task<> PlatformCatalogModal::registerDefinition(QString code, QString nameAr) {
    // Ignores a second request while one runs. There is no co_await between this test and setting
    // the code below, so two calls on the interface thread can't both pass.
    if (registeringCode_) co_return;
    if (activeRuntimeOrganizationId().isEmpty()) {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error,
                                    eaText("eaNoActiveOrgSelected", "لم يتم تحديد مؤسسة نشطة"));
        co_return;
    }
    QPointer<PlatformCatalogModal> self(this);
    // Set before the redraw, since render() reads it to show the spinner on this entry and
    // withhold the callback from the others.
    registeringCode_ = code;
    render();
    try {
        auto registering = serviceOf(params_).registerApplicationFromCatalog(code);
        const std::optional<ApplicationRegistryDTO> created = co_await std::move(registering);
        // A dialog that was destroyed or closed during the request stops here: no callback, no
        // notice and no second close.
        if (!self || !isVisible()) co_return;
        // Cleared before either outcome is handled, so the redraw after a refusal gives the
        // buttons their callbacks back.
        registeringCode_.reset();
        // An empty result is a refusal without an exception. The dialog stays open so that the
        // user can try again.
        if (!created) {
            render();
            design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error,
                                        QStringLiteral("فشل تسجيل التطبيق، يرجى المحاولة لاحقاً"));
            co_return;
        }
        // Runs while the dialog is still open and must not delete it, because parentWidget() and
        // accept() follow.
        if (params_.onRegistered) params_.onRegistered();
        // The success notice goes on the parent because accept() hides this dialog and would hide
        // a notice shown on it. Failure notices go on the dialog itself, which stays open.
        QWidget* context = parentWidget();
        accept();
        design::NuvraSnackBar::show(context, design::NuvraSnackBarType::success,
                                    QStringLiteral("تم تسجيل تطبيق \"%1\" في المؤسسة بنجاح").arg(nameAr));
    } catch (const std::exception& error) {
        if (!self || !isVisible()) co_return;
        registeringCode_.reset();
        render();
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error,
                                    QStringLiteral("خطأ أثناء تسجيل التطبيق: ") + errorText(error));
    }
}

// Picks the control at the end of a row, for definitions and flat entries alike. The callback
// copies the code and name, so it doesn't depend on the list element it was built from.
QWidget* PlatformCatalogModal::registerAction(const QString& code, const QString& nameAr, bool registered, QWidget* parent) {
    if (registered) return registeredChip(parent);
    QPointer<PlatformCatalogModal> self(this);
    return registerButton(
        QStringLiteral("تسجيل في المؤسسة"), code, registeringCode_,
        [self, code, nameAr] {
            // The press redraws the list; start after the button's own handler.
            QTimer::singleShot(0, self, [self, code, nameAr] {
                if (self) fireAndForget(self->registerDefinition(code, nameAr), QStringLiteral("register catalogue definition"));
            });
        },
        parent);
}

// One definition inside a family card: name, version with specialization, optional details and
// three counts, with the register control centred at the side. The texts take the spare width.
QWidget* PlatformCatalogModal::definitionBox(const PlatformApplicationDefinitionDTO& d, QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* box = new QFrame(parent);
    box->setObjectName(QStringLiteral("catalogDefinition:") + d.definitionCode);
    box->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(box);
    auto* texts = new QVBoxLayout;
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(textLabel(d.nameAr, box, true, 13));
    // The two-argument arg() fills both places in one pass, so a "%1" inside a value stays as
    // text. Version "2.1" with specialization "Dental" reads "v2.1 • Dental".
    titleRow->addWidget(pill(QStringLiteral("v%1 • %2").arg(d.version, d.specialization), theme.textSecondary, box));
    titleRow->addStretch();
    texts->addLayout(titleRow);
    addDescription(texts, d.descriptionAr, box, 11, theme.textSecondary);
    auto* badges = new QHBoxLayout;
    badges->addWidget(pill(badgeText(d.screensCount, " شاشات"), theme.primary, box));
    badges->addWidget(pill(badgeText(d.workspacesCount, " مساحات عمل"), theme.secondary, box));
    badges->addWidget(pill(badgeText(d.workflowBindingsCount, " مسارات عمل"), theme.info, box));
    badges->addStretch();
    texts->addLayout(badges);
    row->addLayout(texts, 1);
    row->addWidget(registerAction(d.definitionCode, d.nameAr, d.isRegistered, box), 0, Qt::AlignVCenter);
    return box;
}

// Builds a card with the family's heading, a rule and one box per definition. The content is
// created without a parent and handed to the card, which in turn gets its parent when render()
// adds it to the body layout.
QWidget* PlatformCatalogModal::familyCard(const PlatformApplicationFamilyDTO& family) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    auto* top = new QHBoxLayout;
    top->addWidget(glyphAvatar(QStringLiteral("apps"), theme.primary, body), 0, Qt::AlignTop);
    auto* names = new QVBoxLayout;
    names->addWidget(textLabel(QStringLiteral("%1 (%2)").arg(family.nameAr, family.nameEn), body, true, 15));
    names->addWidget(pill(QStringLiteral("Engine: ") + family.baseEngine, theme.textSecondary, body));
    addDescription(names, family.descriptionAr, body, 12, theme.textSecondary);
    top->addLayout(names, 1);
    column->addLayout(top);
    addRule(column, body);
    column->addWidget(
        textLabel(QStringLiteral("التعريفات والتخصصات المتاحة (%1):").arg(family.definitions.size()), body, true, 13));
    // Matching was done before this point, so the card draws the definitions of the family it is
    // given without filtering them again. The count above comes from the same list.
    for (const PlatformApplicationDefinitionDTO& d : family.definitions) column->addWidget(definitionBox(d, body));
    design::NuvraCardParams card;
    card.style.variant = design::NuvraCardVariant::outlined;
    auto* shown = new design::NuvraCard(body, card);
    shown->setObjectName(QStringLiteral("catalogFamily:") + family.familyCode);
    return shown;
}

// Redraws the body in one of three states: spinner while loading, matching families when any were
// loaded, otherwise the flat list. Rows are made anew on each call, so pointers to them must not
// be kept across it; body_ and its layout stay.
void PlatformCatalogModal::render() {
    design::clearLayout(bodyLayout_);
    if (isLoading_) {
        bodyLayout_->addWidget(new design::NuvraSpinner(28, body_), 0, Qt::AlignCenter);
        return;
    }
    // Tests the full list, not the matches, so a search without hits shows the message below
    // instead of switching to the flat list.
    if (!families_.empty()) {
        const std::vector<PlatformApplicationFamilyDTO> kept = familiesMatching(families_, searchQuery_);
        if (kept.empty()) {
            QLabel* none = textLabel(eaText("catalogEmpty", "لا توجد تطبيقات مطابقة للبحث"), body_, false, 13);
            none->setObjectName(QStringLiteral("catalogNoMatch"));
            none->setAlignment(Qt::AlignCenter);
            bodyLayout_->addWidget(none);
        }
        for (const PlatformApplicationFamilyDTO& family : kept) bodyLayout_->addWidget(familyCard(family));
        // The trailing stretch takes the unused height, which keeps a few short cards at the top
        // instead of spreading them out.
        bodyLayout_->addStretch();
        return;
    }
    // Reached when no families were loaded. The search query isn't applied here, and with both
    // lists empty the body holds only the stretch.
    const design::ControlTheme theme = design::controlThemeFor(this);
    for (const PlatformCatalogAppDTO& app : legacyApps_) {
        auto* row = new QWidget(body_);
        row->setObjectName(QStringLiteral("catalogLegacy:") + app.code);
        auto* line = new QHBoxLayout(row);
        line->addWidget(glyphAvatar(QStringLiteral("apps"), theme.primary, row));
        auto* texts = new QVBoxLayout;
        texts->addWidget(textLabel(QStringLiteral("%1 (%2)").arg(app.nameAr, app.nameEn), row, true, 13));
        QLabel* subtitle = textLabel(QStringLiteral("كود: %1 • إصدار: v%2 • %3").arg(app.code, app.version, app.descriptionAr),
                                     row, false, 11, theme.textSecondary);
        subtitle->setWordWrap(true);
        texts->addWidget(subtitle);
        line->addLayout(texts, 1);
        line->addWidget(registerAction(app.code, app.nameAr, app.isRegistered, row));
        bodyLayout_->addWidget(row);
    }
    bodyLayout_->addStretch();
}

// Same frame as the platform dialog but without a search field. It too opens on the spinner and
// waits for the caller to run loadStudioCatalog().
StudioCatalogModal::StudioCatalogModal(CatalogDialogParams params, QWidget* parent)
    : QDialog(parent), params_(std::move(params)) {
    setObjectName(QStringLiteral("StudioCatalogModal"));
    setModal(true);
    if (parent) setLayoutDirection(parent->layoutDirection());
    resize(700, 500);
    QVBoxLayout* outer =
        frameDialog(this, eaText("eaAppRegistryChoiceStudioTitle", "تطبيقات استوديو التطبيقات"),
                    eaText("eaAppRegistryChoiceStudioSubtitle", "تسجيل النماذج وسير العمل المخصصة المعرفة في استوديو التطبيقات"));
    bodyLayout_ = scrollingBody(this, outer, &body_);
    render();
}

QString StudioCatalogModal::activeRuntimeOrganizationId() const { return runtimeOrganization(params_); }

// Fetches the list with a single request. A failure leaves studioApps_ as it was, and both
// outcomes end the loading state unless the dialog is gone.
QCoro::Task<> StudioCatalogModal::loadStudioCatalog() {
    QPointer<StudioCatalogModal> self(this);
    try {
        auto loading = serviceOf(params_).getStudioCatalog();
        std::vector<StudioCatalogAppDTO> apps = co_await std::move(loading);
        if (!self) co_return;
        studioApps_ = std::move(apps);
    } catch (const std::exception&) {
        if (!self) co_return;
    }
    isLoading_ = false;
    render();
}

// Follows the same steps as registerDefinition(), keyed by the studio id. The entry is taken by
// value because its name is needed for the notice after the await, when the row it came from has
// been redrawn.
QCoro::Task<> StudioCatalogModal::registerStudioApp(StudioCatalogAppDTO app) {
    if (registeringStudioId_) co_return;
    if (activeRuntimeOrganizationId().isEmpty()) {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error,
                                    eaText("eaNoActiveOrgSelected", "لم يتم تحديد مؤسسة نشطة"));
        co_return;
    }
    QPointer<StudioCatalogModal> self(this);
    registeringStudioId_ = app.studioId;
    render();
    try {
        auto registering = serviceOf(params_).registerApplicationFromStudio(app.studioId);
        const std::optional<ApplicationRegistryDTO> created = co_await std::move(registering);
        // Closing the dialog during the request ends the work quietly, as in the platform dialog.
        if (!self || !isVisible()) co_return;
        registeringStudioId_.reset();
        if (!created) {
            render();
            design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error,
                                        QStringLiteral("فشل تسجيل تطبيق الاستوديو، يرجى المحاولة لاحقاً"));
            co_return;
        }
        if (params_.onRegistered) params_.onRegistered();
        // Read before the dialog closes, so that the success notice appears on the window that
        // remains visible.
        QWidget* context = parentWidget();
        accept();
        design::NuvraSnackBar::show(context, design::NuvraSnackBarType::success,
                                    QStringLiteral("تم تسجيل تطبيق الاستوديو \"%1\" بنجاح").arg(app.nameAr));
    } catch (const std::exception& error) {
        if (!self || !isVisible()) co_return;
        registeringStudioId_.reset();
        render();
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error,
                                    QStringLiteral("خطأ أثناء تسجيل التطبيق: ") + errorText(error));
    }
}

// Draws the spinner while loading, otherwise one row per studio application. An empty list gives
// an empty body with no message.
void StudioCatalogModal::render() {
    design::clearLayout(bodyLayout_);
    if (isLoading_) {
        bodyLayout_->addWidget(new design::NuvraSpinner(28, body_), 0, Qt::AlignCenter);
        return;
    }
    const design::ControlTheme theme = design::controlThemeFor(this);
    QPointer<StudioCatalogModal> self(this);
    for (const StudioCatalogAppDTO& app : studioApps_) {
        auto* row = new QWidget(body_);
        row->setObjectName(QStringLiteral("studioApp:") + app.studioId);
        auto* line = new QHBoxLayout(row);
        line->addWidget(glyphAvatar(QStringLiteral("architecture"), theme.secondary, row));
        auto* texts = new QVBoxLayout;
        texts->addWidget(textLabel(QStringLiteral("%1 (%2)").arg(app.nameAr, app.nameEn), row, true, 13));
        QLabel* subtitle = textLabel(QStringLiteral("كود: %1 • فئة: %2 • %3").arg(app.code, app.category, app.descriptionAr), row,
                                     false, 11, theme.textSecondary);
        subtitle->setWordWrap(true);
        // Caps the wrapped subtitle at two lines plus 2 pixels: a line spacing of 14 allows 30
        // pixels, and longer text is cut off there.
        subtitle->setMaximumHeight(subtitle->fontMetrics().lineSpacing() * 2 + 2);
        texts->addWidget(subtitle);
        line->addLayout(texts, 1);
        if (app.isRegistered) {
            line->addWidget(registeredChip(row));
        } else {
            // The running id is compared with this row's studio id, so during a registration the
            // matching row spins and the others can't be pressed.
            line->addWidget(registerButton(
                QStringLiteral("تسجيل في المنشأة"), app.studioId, registeringStudioId_,
                [self, app] {
                    // Starting the registration redraws the list and discards the pressed button,
                    // so it is put off until the button's handler has returned. With the dialog as
                    // context, the timer doesn't fire once the dialog is destroyed.
                    QTimer::singleShot(0, self, [self, app] {
                        if (self) fireAndForget(self->registerStudioApp(app), QStringLiteral("register studio application"));
                    });
                },
                row));
        }
        bodyLayout_->addWidget(row);
    }
    bodyLayout_->addStretch();
}

}  // namespace nuvra
