/*
 * Lists the individual UI access overrides and lets an administrator add or remove one. The page
 * reads them through the security service into overrides_, and a stacked widget shows one of four
 * states: loading, failed, empty or listed. A save in the dialog and a removal on a card both end
 * in loadOverrides, so the list is read again from the service instead of being patched in place.
 * The service calls are coroutines that may resume after the page or dialog is gone, so they hold
 * guarded pointers and check them before touching members.
 */
#include "modules/enterprise_admin/security/presentation/ui_access/user_overrides_page.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/security/presentation/named_text_field.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_widgets.h"
#include "modules/enterprise_admin/security/presentation/ui_access/user_overrides_rules.h"
#include "modules/enterprise_admin/security/presentation/ui_access/user_ui_access_preview_page.h"
#include "modules/enterprise_admin/security/repositories/refusal_text.h"
#include "modules/enterprise_admin/security/services/security_service.h"
#include "modules/enterprise_admin/shell/enterprise_admin_shell.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/design_system/support/retranslate_hook.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra::ui_access {

using security_form::namedTextField;

namespace {

// The colour is a pointer to a theme member, not a fixed QColor, so each restyle looks it up in
// the theme then in force.
design::IconView* icon(const QString& name, QColor design::ControlTheme::*colour, int size, QWidget* parent) {
    auto* view = new design::IconView(parent);
    design::watchRestyle(view, [view, name, colour, size] { view->setIcon(name, size, design::controlThemeFor(view).*colour); });
    return view;
}

// Neither an empty label nor an empty onPressed is refused: the page's buttons get their label
// from withTranslatedLabel, and the dialog's save button gets its action from render().
design::NuvraButton* button(const QString& label, const char* iconName, design::NuvraButtonVariant variant, const char* name,
                            std::function<void()> onPressed, QWidget* parent) {
    design::NuvraButtonParams params;
    params.label = label;
    params.icon = QString::fromLatin1(iconName);
    params.variant = variant;
    params.onPressed = std::move(onPressed);
    auto* made = new design::NuvraButton(params, parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

}  // namespace

// Builds the form once; what changes later, the type dropdown and the save button, is filled by
// render(). That call comes last because it uses type_ and save_, which must exist by then.
AddOverrideDialog::AddOverrideDialog(SecurityService& service, UserOverridesPage* page, QWidget* parent)
    : QDialog(parent), service_(service), page_(page) {
    setObjectName(QStringLiteral("addOverrideDialog"));
    setModal(true);
    setWindowTitle(uiText("dialogAddOverrideTitle", "إضافة استثناء واجهة لمستخدم"));
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(12);
    column->addWidget(plainLabel(windowTitle(), this, 18, true));
    // The last argument receives the field made here, which save() later reads.
    column->addWidget(namedTextField(uiText("lblUserIdentifier", "معرف المستخدم أو الشخص (Person ID)"),
                                     QStringLiteral("e.g. per-1001"), "overridePerson", person_));
    column->addWidget(namedTextField(uiText("lblScreenCode", "رمز الشاشة المستهدفة (Screen Code)"),
                                     QStringLiteral("e.g. EA_SECURITY_POLICIES"), "overrideScreen", screen_));
    type_ = new design::NuvraDropdown<QString>(
        {}, [](const QString& value) { return value; }, this);
    type_->setObjectName(QStringLiteral("overrideType"));
    column->addWidget(type_);
    column->addWidget(namedTextField(uiText("lblReasonOptional", "السبب أو المبرر الإداري (اختياري)"),
                                     uiText("eaReasonHint", "اكتب السبب..."), "overrideReason", reason_));
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    // Cancelling closes the dialog but does not stop a save already sent; save() copes with the
    // dialog being closed before the answer arrives.
    cancel_ = button(
        uiText("btnCancel", "إلغاء"), "", design::NuvraButtonVariant::text, "overrideCancel", [this] { reject(); }, this);
    actions->addWidget(cancel_);
    save_ =
        button(uiText("btnSaveOverride", "حفظ الاستثناء"), "save", design::NuvraButtonVariant::primary, "overrideSave", {}, this);
    actions->addWidget(save_);
    column->addLayout(actions);
    render();
}

// An empty choice is ignored, so the type chosen before stays in force.
void AddOverrideDialog::chooseType(const QString& type) {
    if (type.isEmpty()) return;
    overrideType_ = type;
    render();
}

// Brings the dropdown and the save button in line with overrideType_ and isSaving_. Call it after
// changing either, since nothing else carries them to the widgets.
void AddOverrideDialog::render() {
    design::NuvraDropdown<QString>::Params type;
    type.label = uiText("lblOverrideType", "نوع الاستثناء");
    type.value = overrideType_;
    // The first part is the value stored and sent, the second the text shown, which repeats the
    // code after the translated word, as in "سماح (ALLOW)".
    type.options = {{QStringLiteral("ALLOW"), uiText("overridesAllow", "سماح") + QStringLiteral(" (ALLOW)")},
                    {QStringLiteral("DENY"), uiText("overridesDeny", "حظر") + QStringLiteral(" (DENY)")}};
    type.onChanged = [this](const QString& value) { chooseType(value); };
    type_->setParams(std::move(type));
    design::NuvraButtonParams params = save_->params();
    params.isLoading = isSaving_;
    // While a save runs the button has no action, so a second press cannot send the override
    // twice.
    params.onPressed = isSaving_ ? std::function<void()>{} : [this] { fireAndForget(save(), QStringLiteral("override save")); };
    save_->setParams(std::move(params));
}

// Checks the entry, sends it, then closes the dialog and has the page reload. A failure keeps the
// dialog open with its entries, so the user can try again.
QCoro::Task<> AddOverrideDialog::save() {
    if (isSaving_) co_return;
    // Yields nothing when the entry cannot be used; the user is then warned and no request is
    // sent. This comes before isSaving_ is set, so there is nothing to undo.
    const auto entry = readOverrideEntry(person_->text(), screen_->text(), overrideType_, reason_->text());
    if (!entry) {
        const QWidget* over = page_ ? static_cast<QWidget*>(page_) : this;
        design::NuvraSnackBar::show(over, design::NuvraSnackBarType::warning,
                                    uiText("msgFillRequiredFields", "يرجى إدخال معرف الشخص ورمز الشاشة"));
        co_return;
    }
    // Both pointers live in the coroutine's frame. After the await the dialog may be destroyed,
    // and page_ with it, so from there on the page is reached through the local copy.
    QPointer<AddOverrideDialog> self(this);
    QPointer<UserOverridesPage> page = page_;
    // Set before render(), which reads it to show the spinner and take the action away.
    isSaving_ = true;
    render();
    try {
        auto saving = service_.saveUserUIAccessOverride(entry->overrideType, entry->personId, entry->reason, entry->screen);
        co_await std::move(saving);
    } catch (const std::exception& failure) {
        // Gives the save button its action back. The message below depends on the page alone, so a
        // dialog closed in the meantime does not hide the failure.
        if (self) {
            isSaving_ = false;
            render();
        }
        if (page)
            design::NuvraSnackBar::show(page, design::NuvraSnackBarType::error,
                                        withServerMessage(overrideSaveErrorText(errorText(failure)), failure));
        co_return;
    }
    // A dialog closed meanwhile does not stop the reload.
    if (self && self->isVisible()) accept();
    if (!page) co_return;
    design::NuvraSnackBar::show(page, design::NuvraSnackBarType::success,
                                uiText("msgSaveSuccess", "تم حفظ استثناء الواجهة بنجاح"));
    page->loadOverrides();
}

// A null service falls back to the one of the enterprise admin facade. The section is built before
// loadOverrides() runs, because load() switches its pages at once.
UserOverridesPage::UserOverridesPage(SecurityService* service, QWidget* parent)
    : QWidget(parent), service_(service ? *service : EnterpriseAdminFacade::instance().security()) {
    setObjectName(QStringLiteral("UserOverridesPage"));
    auto* scroll = design::makeFlatScrollArea(this);
    auto* content = new QWidget;
    auto* column = design::paddedColumn(content, QMargins(16, 16, 16, 16), 16);
    column->addWidget(buildHeader());
    column->addWidget(buildSection());
    column->addStretch();
    scroll->setWidget(content);
    auto* outer = design::flushColumn(this);
    outer->addWidget(scroll);
    // The cards' own texts follow the language too.
    design::watchRetranslate(this, [this] {
        if (state() == State::listed) renderList();
    });
    loadOverrides();
}

// The buttons are made with an empty label, which withTranslatedLabel fills and renews when the
// language changes.
QWidget* UserOverridesPage::buildHeader() {
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->addWidget(icon(QStringLiteral("rule"), &design::ControlTheme::primary, 32, body), 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    auto* title = translatedLabel("eaNavUserOverrides", "استثناءات وصول المستخدمين الفردية", body, 20, true);
    title->setObjectName(QStringLiteral("overridesTitle"));
    titles->addWidget(title);
    auto* subtitle =
        translatedLabel("overridesSubtitle", "الاستثناءات الفردية تتفوق على أي قواعد رؤية محددة على مستوى الأدوار.", body);
    subtitle->setWordWrap(true);
    titles->addWidget(subtitle);
    row->addLayout(titles, 1);
    row->addWidget(withTranslatedLabel(
        button(
            QString(), "preview", design::NuvraButtonVariant::outlined, "overridesPreview", [this] { openPreview(); }, body),
        "eaUIMatrixBtnPreview", "معاينة وصول المستخدم"));
    row->addWidget(
        withTranslatedLabel(button(
                                QString(), "add", design::NuvraButtonVariant::primary, "overridesAdd",
                                [this] { fireAndForget(showAddOverrideDialog(), QStringLiteral("add override")); }, body),
                            "btnAddOverride", "إضافة استثناء"));
    return new design::NuvraCard(body);
}

// Adds one page per State, and the order matters: state() and load() convert between State and the
// stack index. Loading is 0, failed 1, empty 2 and listed 3, so a page inserted between them would
// show the wrong content unless State changes too.
QWidget* UserOverridesPage::buildSection() {
    section_ = new QStackedWidget;
    section_->setObjectName(QStringLiteral("overridesSection"));
    auto* loading = new QWidget;
    auto* loadingColumn = new QVBoxLayout(loading);
    loadingColumn->addWidget(new design::NuvraSpinner(32, loading), 0, Qt::AlignCenter);
    section_->addWidget(loading);

    auto* failed = new QWidget;
    auto* failedColumn = new QVBoxLayout(failed);
    failedColumn->setAlignment(Qt::AlignCenter);
    failedColumn->addWidget(icon(QStringLiteral("error_outline"), &design::ControlTheme::error, 40, failed), 0, Qt::AlignCenter);
    errorText_ = plainLabel(QString(), failed);
    errorText_->setObjectName(QStringLiteral("overridesError"));
    errorText_->setAlignment(Qt::AlignCenter);
    errorText_->setWordWrap(true);
    // The colour is set by style sheet, which does not follow the theme by itself, so it is
    // written anew on each restyle.
    design::watchRestyle(errorText_, [label = errorText_] {
        label->setStyleSheet(QStringLiteral("color:%1;").arg(design::controlThemeFor(label).error.name()));
    });
    failedColumn->addWidget(errorText_);
    failedColumn->addWidget(withTranslatedLabel(button(
                                                    QString(), "refresh", design::NuvraButtonVariant::primary, "overridesRetry",
                                                    [this] { loadOverrides(); }, failed),
                                                "btnRetry", "إعادة المحاولة"),
                            0, Qt::AlignCenter);
    section_->addWidget(failed);

    auto* emptyBody = new QWidget;
    auto* emptyColumn = new QVBoxLayout(emptyBody);
    emptyColumn->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(icon(QStringLiteral("folder_open"), &design::ControlTheme::textSecondary, 40, emptyBody), 0,
                           Qt::AlignCenter);
    auto* emptyText = translatedLabel("overridesEmpty", "لا توجد استثناءات فردية مخصصة حالياً.", emptyBody);
    emptyText->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(emptyText);
    emptyColumn->addWidget(
        withTranslatedLabel(button(
                                QString(), "add", design::NuvraButtonVariant::primary, "overridesAddFirst",
                                [this] { fireAndForget(showAddOverrideDialog(), QStringLiteral("add override")); }, emptyBody),
                            "btnAddFirstOverride", "إضافة أول استثناء"),
        0, Qt::AlignCenter);
    auto* empty = new design::NuvraCard(emptyBody);
    empty->setObjectName(QStringLiteral("overridesEmpty"));
    section_->addWidget(empty);

    // Starts without cards; renderList() fills listColumn_ after a successful read.
    list_ = new QWidget;
    list_->setObjectName(QStringLiteral("overridesList"));
    listColumn_ = design::flushColumn(list_, 8);
    section_->addWidget(list_);
    return section_;
}

// The visible page of the stack is the state itself, with no second field to keep in step.
UserOverridesPage::State UserOverridesPage::state() const { return State(section_->currentIndex()); }

void UserOverridesPage::loadOverrides() { fireAndForget(load(), QStringLiteral("overrides load")); }

// Reads the overrides and shows the outcome. Calls may overlap, for instance when a removal ends
// during a retry, and the newest one wins.
QCoro::Task<> UserOverridesPage::load() {
    QPointer<UserOverridesPage> self(this);
    // Numbers this call. If call 1 is still waiting when call 2 raises generation_ to 2, call 1
    // resumes with 1, sees the mismatch and leaves the list and state to call 2.
    const quint64 generation = ++generation_;
    section_->setCurrentIndex(int(State::loading));
    try {
        auto reading = service_.getUserUIAccessOverrides();
        std::vector<UserUIAccessOverrideDTO> read = co_await std::move(reading);
        // self is tested first, because generation_ is a member and must not be read once the page
        // is gone.
        if (!self || generation != generation_) co_return;
        overrides_ = std::move(read);
    } catch (const std::exception& failure) {
        // A late failure of an older call is dropped too, so it cannot cover the newer call's
        // result with an error.
        if (!self || generation != generation_) co_return;
        errorText_->setText(errorText(failure));
        section_->setCurrentIndex(int(State::failed));
        co_return;
    }
    // Runs before the switch, so the list never appears with the previous cards. With no overrides
    // it just removes the old ones.
    renderList();
    section_->setCurrentIndex(int(overrides_.empty() ? State::empty : State::listed));
}

// One test, overrideAllows, decides the icon, the colour and the chip's name together, so they
// cannot disagree. AlignAbsolute on the title keeps Qt from mirroring the side a second time,
// which in a right-to-left layout would turn AlignRight into left. The texts are fetched once
// here, so a language change needs new cards.
QWidget* UserOverridesPage::overrideCard(const UserUIAccessOverrideDTO& item) {
    const bool allows = overrideAllows(item);
    const auto colour = allows ? &design::ControlTheme::primary : &design::ControlTheme::error;
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->addWidget(icon(allows ? QStringLiteral("check_circle") : QStringLiteral("block"), colour, 28, body));
    auto* texts = new QVBoxLayout;
    auto* title = plainLabel(overrideTitle(item), body, 0, true);
    title->setObjectName(QStringLiteral("overrideTitle"));
    // A code reads left to right, yet stands at the start of the reading direction.
    title->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter |
                        (QGuiApplication::layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
    texts->addWidget(title);
    auto* person = plainLabel(overridePersonLine(uiText("lblUser", "المستخدم"), item), body);
    person->setObjectName(QStringLiteral("overridePersonLine"));
    texts->addWidget(person);
    row->addLayout(texts, 1);
    auto* chip = new design::NuvraChip(item.overrideType, design::NuvraChipKind::choice, body);
    chip->setObjectName(allows ? QStringLiteral("overrideChipAllow") : QStringLiteral("overrideChipDeny"));
    design::watchRestyle(chip, [chip, colour] { chip->setLeadingIcon(QString(), design::controlThemeFor(chip).*colour); });
    row->addWidget(chip);
    // Removal goes by id, so an override without one gets no remove button.
    if (!item.id.isEmpty()) {
        row->addWidget(button(
            uiText("btnRemoveOverride", "إزالة"), "delete_outline", design::NuvraButtonVariant::text, "overrideRemove",
            [this, item] { fireAndForget(removeOverride(item), QStringLiteral("override removal")); }, body));
    }
    auto* card = new design::NuvraCard(body);
    card->setObjectName(QStringLiteral("overrideCard"));
    return card;
}

// Rebuilds the cards from overrides_ without asking the service, which makes it cheap enough for a
// language change. Old cards are deleted later, not at once, since a button on one of them may
// still be handling its click.
void UserOverridesPage::renderList() {
    design::clearLayout(listColumn_, design::TakenWidgets::deletedLater);
    for (const UserUIAccessOverrideDTO& item : overrides_) listColumn_->addWidget(overrideCard(item));
}

// Takes the item by value: the coroutine keeps its own copy, while the card and button that
// started it can be replaced by a reload during the wait.
QCoro::Task<> UserOverridesPage::removeOverride(UserUIAccessOverrideDTO item) {
    QPointer<UserOverridesPage> self(this);
    try {
        auto removing = service_.removeUserUIAccessOverride(item.id);
        co_await std::move(removing);
    } catch (const std::exception& failure) {
        // On failure the list stays as it was, since nothing is taken off it before the service
        // agrees.
        if (self)
            design::NuvraSnackBar::show(self, design::NuvraSnackBarType::error,
                                        withServerMessage(overrideSaveErrorText(errorText(failure)), failure));
        co_return;
    }
    // The override may be removed after the page has closed; there is then no list to refresh.
    if (!self) co_return;
    design::NuvraSnackBar::show(self, design::NuvraSnackBarType::success,
                                uiText("msgOverrideRemoved", "أزيل الاستثناء؛ تتبع الشاشة أدوار الشخص من جديد"));
    loadOverrides();
}

// The dialog's outcome is not looked at here, because its save() starts the reload itself. The
// page is passed twice: as the one to notify and as the parent.
QCoro::Task<> UserOverridesPage::showAddOverrideDialog() {
    auto opening = design::openDialog(new AddOverrideDialog(service_, this, this));
    co_await std::move(opening);
}

void UserOverridesPage::openPreview() {
    const auto& push = EnterpriseAdminShell::fullPagePusher();
    // Without a pusher the press does nothing. The test comes before the preview page is created,
    // as that page has no parent and would be left without an owner.
    if (!push) return;
    fireAndForget(push(this, new UserUIAccessPreviewPage()), QStringLiteral("UI access preview"));
}

}  // namespace nuvra::ui_access
