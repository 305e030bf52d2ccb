// The registry page's dialogs (add, the two catalogues, details) and its
// catalogue tab with the one-press registration.

#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/security/presentation/applications/app_registry_widgets.h"
#include "modules/enterprise_admin/security/presentation/applications/application_details_dialog.h"
#include "modules/enterprise_admin/security/presentation/applications/application_registry_rules.h"
#include "modules/enterprise_admin/security/presentation/applications/applications_registry_page.h"
#include "modules/enterprise_admin/security/presentation/applications/catalog_dialogs.h"
#include "modules/enterprise_admin/security/services/security_service.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icon_view.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvra {

using namespace app_registry;

namespace {

// These values travel through QDialog::done() and come back as the dialog's result. They stay
// clear of QDialog::Rejected (0) and QDialog::Accepted (1), so closing the dialog with Escape
// yields 0 and matches neither choice.
constexpr int kPlatformChoice = 10;
constexpr int kStudioChoice = 11;

// Builds one large pressable row and ties it to a result code: a click calls done(result), which
// closes the dialog and hands the code to whoever awaits it. Give each row its own code, since the
// awaiting side has nothing else to tell the rows apart.
QPushButton* choiceRow(QDialog* dialog, const char* name, const QString& icon, const QString& title, const QString& subtitle,
                       int result) {
    const design::ControlTheme theme = design::controlThemeFor(dialog);
    auto* row = new QPushButton(dialog);
    row->setObjectName(QLatin1String(name));
    row->setFlat(true);
    // A push button takes its size hint from its own text and icon, not from a layout placed on
    // it. This button has neither, so without the fixed minimum the two lines of text would be
    // squeezed.
    row->setMinimumHeight(64);
    auto* line = new QHBoxLayout(row);
    line->addWidget(glyphAvatar(icon, theme.primary, row, 36));
    auto* texts = new QVBoxLayout;
    texts->addWidget(textLabel(title, row, true, 14));
    texts->addWidget(textLabel(subtitle, row, false, 11, theme.textSecondary));
    line->addLayout(texts, 1);
    // The chevron points along the reading direction, left in a right-to-left dialog. The
    // direction is read once, here, so the caller has to set it on the dialog before it builds the
    // rows.
    auto* chevron = new design::IconView(row);
    chevron->setIcon(
        dialog->layoutDirection() == Qt::RightToLeft ? QStringLiteral("chevron_left") : QStringLiteral("chevron_right"), 20,
        theme.textSecondary);
    line->addWidget(chevron);
    QObject::connect(row, &QPushButton::clicked, dialog, [dialog, result] { dialog->done(result); });
    return row;
}

// Turns the availability of a definition into a coloured tag. Ready and planned return from the
// switch; unapproved breaks out to the last return, which also catches a value outside the three
// cases. The tag is display only: renderCatalogTab decides about the register button from
// shownAsInstalled() and canRegister(), not from this.
QLabel* availabilityTag(const PlatformApplicationDefinitionDTO& d, QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    switch (availabilityOf(d)) {
    case Availability::ready: return pill(QStringLiteral("جاهز للتسجيل"), theme.success, parent);
    case Availability::planned: return pill(QStringLiteral("قيد التطوير"), theme.info, parent);
    case Availability::unapproved: break;
    }
    return pill(QStringLiteral("غير معتمد تجارياً"), theme.warning, parent);
}

}  // namespace

// Asks which catalogue to add from, then opens that one. The second dialog starts after the first
// has delivered its result, and this coroutine does not finish until the second is closed as well.
QCoro::Task<> ApplicationsRegistryPage::showAddApplicationChoiceDialog() {
    QPointer<ApplicationsRegistryPage> self(this);
    auto* dialog = new QDialog(window());
    dialog->setObjectName(QStringLiteral("appAddChoiceDialog"));
    dialog->setModal(true);
    // Set before the rows are made, because choiceRow reads the direction to pick its chevron.
    dialog->setLayoutDirection(layoutDirection());
    auto* column = new QVBoxLayout(dialog);
    column->addWidget(textLabel(eaText("eaAppRegistryAddChoiceTitle", "إضافة تطبيق إلى سجل المنشأة"), dialog, true, 17));
    column->addWidget(choiceRow(dialog, "appChoicePlatform", QStringLiteral("cloud_download"),
                                eaText("eaAppRegistryChoicePlatformTitle", "تطبيقات منصة Nuvra"),
                                eaText("eaAppRegistryChoicePlatformSubtitle", "اختر من كتالوج تطبيقات نوفرا المنشورة والجاهزة"),
                                kPlatformChoice));
    addRule(column, dialog);
    column->addWidget(choiceRow(
        dialog, "appChoiceStudio", QStringLiteral("architecture"),
        eaText("eaAppRegistryChoiceStudioTitle", "تطبيقات Application Studio"),
        eaText("eaAppRegistryChoiceStudioSubtitle", "تسجيل النماذج وسير العمل المخصصة المنشأة في الاستوديو"), kStudioChoice));
    // The height comes from the size hint, so this has to follow the adding of the title, both
    // rows and the rule between them.
    dialog->resize(520, dialog->sizeHint().height());
    // The coroutine is suspended here for as long as the user thinks, and the page may be
    // destroyed meanwhile. The QPointer turns null in that case, and the check has to come before
    // the member calls below. A dismissed dialog falls through both branches and nothing opens.
    const int chosen = co_await design::openDialog(dialog);
    if (!self) co_return;
    if (chosen == kPlatformChoice) {
        auto opening = showPlatformCatalogDialog();
        co_await std::move(opening);
    } else if (chosen == kStudioChoice) {
        auto opening = showStudioCatalogDialog();
        co_await std::move(opening);
    }
}

// Gathers what both catalogue dialogs need from the page. The reload callback holds a QPointer
// instead of a bare this, because the dialogs are parented to the window and not to the page: if
// the page goes first, the callback does nothing.
CatalogDialogParams ApplicationsRegistryPage::catalogDialogParams() {
    QPointer<ApplicationsRegistryPage> self(this);
    return CatalogDialogParams{activeRuntimeOrganizationId(),
                               [self] {
                                   if (self) self->reload();
                               },
                               security_, organizationId_};
}

// Starts the load without awaiting it and then opens the dialog, so the window appears without
// waiting for the catalogue. Awaiting the load first would leave the user with no reaction until
// the answer came. Nothing of the page is touched after the await, hence no QPointer here.
QCoro::Task<> ApplicationsRegistryPage::showPlatformCatalogDialog() {
    auto* dialog = new PlatformCatalogModal(catalogDialogParams(), window());
    fireAndForget(dialog->loadCatalog(), QStringLiteral("platform catalogue"));
    co_await design::openDialog(dialog);
}

// Follows the same order as showPlatformCatalogDialog: the load is set going first, the dialog is
// awaited second, and registrations reach the page through the callback in catalogDialogParams.
QCoro::Task<> ApplicationsRegistryPage::showStudioCatalogDialog() {
    auto* dialog = new StudioCatalogModal(catalogDialogParams(), window());
    fireAndForget(dialog->loadStudioCatalog(), QStringLiteral("studio catalogue"));
    co_await design::openDialog(dialog);
}

// Takes the record by value because a coroutine can outlive its caller's arguments; the copy is
// then moved into the dialog, so app must not be read afterwards. security_ is dereferenced here
// and has to be non-null by now.
QCoro::Task<> ApplicationsRegistryPage::showApplicationDetails(ApplicationRegistryDTO app) {
    auto* dialog = new ApplicationDetailsDialog(std::move(app), *security_, window());
    fireAndForget(dialog->fetchDetails(), QStringLiteral("application details"));
    co_await design::openDialog(dialog);
}

// Registers one catalogue entry without a dialog and has three endings: an exception ends it
// quietly, an empty result shows the error bar, and a record shows the success bar and reloads.
// The code is taken by value, since the button whose handler passed it may be deleted by a redraw
// while the request is still running.
QCoro::Task<> ApplicationsRegistryPage::registerFromCatalogDirect(QString code) {
    QPointer<ApplicationsRegistryPage> self(this);
    std::optional<ApplicationRegistryDTO> created;
    try {
        auto registering = security_->registerApplicationFromCatalog(code);
        created = co_await std::move(registering);
    } catch (const std::exception&) {
        // Refusals from the tab are silent: no message, no reload.
        co_return;
    }
    // Has to stand between the await and the snack bars, which use this as their parent. The catch
    // branch above can return without the check because it touches no member.
    if (!self) co_return;
    if (!created) {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error,
                                    eaText("eaAppRegistryAddFailed", "تعذر تسجيل التطبيق"));
        co_return;
    }
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success,
                                eaText("eaAppRegistryAddSuccess", "تم تسجيل التطبيق بنجاح في المؤسسة"));
    reload();
}

// Redraws the whole tab from the page's state, choosing the first that fits: spinner, empty
// message, families, flat catalogue. The flat list is a fallback: with 2 families and 5 flat
// entries the 5 are not drawn.
void ApplicationsRegistryPage::renderCatalogTab() {
    // A press in the tab may be what redraws it: the old cards go later.
    design::clearLayout(catalogLayout_, design::TakenWidgets::hiddenUnparentedThenDeletedLater);
    const design::ControlTheme theme = design::controlThemeFor(this);
    // Wraps a body in a raised card and names the card so it can be found by object name. The
    // bodies are created without a parent, so each one must be passed on to a card or it would
    // leak.
    const auto raised = [](QWidget* body, const QString& name) {
        design::NuvraCardParams card;
        card.style.variant = design::NuvraCardVariant::raised;
        auto* shown = new design::NuvraCard(body, card);
        shown->setObjectName(name);
        return shown;
    };
    // Tested before the empty case, because lists that have not arrived yet look just like an
    // empty catalogue and would bring up the "nothing available" message.
    if (isLoading_) {
        catalogLayout_->addWidget(new design::NuvraSpinner(28), 0, Qt::AlignCenter);
        return;
    }
    if (platformFamilies_.empty() && platformCatalog_.empty()) {
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        auto* icon = new design::IconView(body);
        icon->setIcon(QStringLiteral("store"), 48, theme.textSecondary);
        column->addWidget(icon, 0, Qt::AlignCenter);
        QLabel* text = textLabel(eaText("catalogEmpty", "لا توجد تطبيقات متاحة في الكتالوج حالياً"), body, true, 14);
        text->setAlignment(Qt::AlignCenter);
        column->addWidget(text);
        catalogLayout_->addWidget(raised(body, QStringLiteral("catalogTabEmpty")));
        catalogLayout_->addStretch();
        return;
    }
    QPointer<ApplicationsRegistryPage> self(this);
    // Makes the register button for either kind of entry. The press handler copies both the code
    // and the QPointer, so it depends neither on the loop variable it was built from nor on the
    // page still existing.
    const auto registerButton = [self](const QString& code, QWidget* parent) {
        design::NuvraButtonParams params;
        params.label = QStringLiteral("تسجيل في المؤسسة");
        params.icon = QStringLiteral("add");
        params.isCompact = true;
        params.onPressed = [self, code] {
            if (self) fireAndForget(self->registerFromCatalogDirect(code), QStringLiteral("register from the catalogue tab"));
        };
        auto* button = new design::NuvraButton(params, parent);
        button->setObjectName(QStringLiteral("catalogTabRegister:") + code);
        return button;
    };
    if (!platformFamilies_.empty()) {
        for (const PlatformApplicationFamilyDTO& family : tabFamilies(platformFamilies_)) {
            auto* body = new QWidget;
            auto* column = new QVBoxLayout(body);
            auto* top = new QHBoxLayout;
            // Top alignment keeps the avatar beside the title when a description makes the text
            // column taller than the icon.
            top->addWidget(glyphAvatar(resolveAppIcon(family.icon), theme.primary, body), 0, Qt::AlignTop);
            auto* names = new QVBoxLayout;
            auto* titleRow = new QHBoxLayout;
            titleRow->addWidget(textLabel(localizedName(family.nameAr, family.nameEn), body, true, 15));
            titleRow->addWidget(pill(family.familyCode, theme.textSecondary, body, true));
            titleRow->addStretch();
            names->addLayout(titleRow);
            addDescription(names, family.descriptionAr, body, 12, theme.textSecondary);
            top->addLayout(names, 1);
            column->addLayout(top);
            addRule(column, body);
            for (const PlatformApplicationDefinitionDTO& d : family.definitions) {
                auto* panel = new QFrame(body);
                panel->setObjectName(QStringLiteral("catalogTabDefinition:") + d.definitionCode);
                panel->setFrameShape(QFrame::StyledPanel);
                auto* row = new QHBoxLayout(panel);
                auto* texts = new QVBoxLayout;
                auto* head = new QHBoxLayout;
                head->addWidget(textLabel(localizedName(d.nameAr, d.nameEn), panel, true, 13));
                // Passing both strings to one arg() call replaces the markers in a single pass, so
                // a percent sign in the version cannot be taken for the second marker. Version 2.1
                // with specialization medical reads "v2.1 • medical".
                head->addWidget(pill(QStringLiteral("v%1 • %2").arg(d.version, d.specialization), theme.textSecondary, panel));
                head->addWidget(availabilityTag(d, panel));
                head->addStretch();
                texts->addLayout(head);
                if (!d.descriptionAr.isEmpty())
                    texts->addWidget(textLabel(d.descriptionAr, panel, false, 11, theme.textSecondary));
                row->addLayout(texts, 1);
                // The order of the tests matters: installed wins over registrable. A definition
                // that is already installed but still answers true to canRegister() gets the chip
                // and no button; one that is neither gets the "unavailable" text.
                if (shownAsInstalled(d.definitionCode, d.isRegistered, applications_)) {
                    QLabel* chip = pill(QStringLiteral("مثبت ومسجل"), theme.success, panel);
                    chip->setObjectName(QStringLiteral("catalogTabInstalled"));
                    row->addWidget(chip);
                } else if (d.canRegister()) {
                    row->addWidget(registerButton(d.definitionCode, panel));
                } else {
                    QLabel* unavailable = textLabel(QStringLiteral("غير متاح للتسجيل"), panel, false, 12, theme.textSecondary);
                    unavailable->setObjectName(QStringLiteral("catalogTabUnavailable"));
                    row->addWidget(unavailable);
                }
                column->addWidget(panel);
            }
            catalogLayout_->addWidget(raised(body, QStringLiteral("catalogTabFamily:") + family.familyCode));
        }
        catalogLayout_->addStretch();
        return;
    }
    // Reached only when there are no families. These entries carry no availability tag and are not
    // asked canRegister(), so whatever is not shown as installed gets a button, and a refusal
    // shows up in registerFromCatalogDirect instead.
    for (const PlatformCatalogAppDTO& app : platformCatalog_) {
        auto* body = new QWidget;
        auto* row = new QHBoxLayout(body);
        row->addWidget(glyphAvatar(resolveAppIcon(app.icon), theme.primary, body));
        auto* texts = new QVBoxLayout;
        texts->addWidget(textLabel(localizedName(app.nameAr, app.nameEn), body, true, 14));
        texts->addWidget(
            textLabel(QStringLiteral("الرمز: %1 • الفئة: %2").arg(app.code, app.category), body, false, 11, theme.textSecondary));
        if (shownAsInstalled(app.code, app.isRegistered, applications_)) {
            texts->addWidget(pill(QStringLiteral("مثبت"), theme.success, body));
        } else {
            // The alignment keeps the button at its own width on the side where reading starts;
            // without it the column would be free to stretch it.
            texts->addWidget(registerButton(app.code, body), 0, Qt::AlignLeading);
        }
        row->addLayout(texts, 1);
        catalogLayout_->addWidget(raised(body, QStringLiteral("catalogTabLegacy:") + app.code));
    }
    catalogLayout_->addStretch();
}

}  // namespace nuvra
