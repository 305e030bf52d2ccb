/*
 * Builds a three-page form in a centred card and turns what was entered into one create call to
 * the organization service. The constructor makes the widgets first; retranslate() then fills in
 * the translated texts and showStep(1) picks the first page. Both go through refreshActions(),
 * which derives the buttons from step_ and submitting_. next() and back() move between pages by
 * showStep(), which fills the summary before page 3 appears. submit() starts the coroutine
 * runSubmit(), which can outlast the page and so checks that it still exists before touching it.
 * Typed texts stay in their fields, while the two drop-down choices live in legalEntityType_ and
 * sector_.
 */
#include "modules/organization/pages/create_organization_wizard_page.h"

#include "modules/organization/pages/create_organization_choices.h"
#include "modules/organization/pages/wizard_step_header.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/localization/localization_extension.h"
#include "platform/routing/module_route_registry.h"
#include "platform/routing/service/quillon_home.h"
#include "platform/services/error_presentation_service.h"
#include "platform/ui/services/platform_notification_service.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra::organization {

using design::NuvraButton;
using design::NuvraButtonParams;
using design::NuvraButtonVariant;
using design::NuvraTextField;
using design::NuvraTextFieldParams;

namespace {

// Arabic for "unspecified". It does not pass through nuvra::tr(), so the wording is the same in
// every language.
const QString kUnspecified = QStringLiteral("غير محدد");

// The label wraps at words; callers that need a single line turn wrapping off again. Without a
// name the label gets no object name and cannot be found by one.
QLabel* plainLabel(const QString& text, QWidget* parent, const char* name = nullptr) {
    auto* label = design::plainText(new QLabel(text, parent), design::TextWrap::words);
    if (name) label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Returns the message when the text is blank and nullopt when it is acceptable. "   " counts as
// blank because of the trim. The key is translated at the time of the check, so the message
// follows the current language.
std::optional<QString> requiredMessage(const QString& text, const char* key) {
    if (text.trimmed().isEmpty()) return nuvra::tr(key);
    return std::nullopt;
}

// Keeps the order of the choices, so an index in the drop-down is also the index in the source
// list.
std::vector<design::NuvraDropdownOption<QString>> optionsOf(const std::vector<WizardChoice>& choices) {
    std::vector<design::NuvraDropdownOption<QString>> options;
    for (const WizardChoice& choice : choices) options.push_back({choice.value, choice.label});
    return options;
}

// Expects trimmed text, since "  " would not count as empty here. This is for the summary alone;
// wizardCommand() does not put the placeholder into the request.
QString orUnspecified(const QString& text) { return text.isEmpty() ? kUnspecified : text; }

// The fixed size keeps a layout from stretching the icon's label. The colour is baked into the
// pixmap when the label is made.
QLabel* glyphLabel(const QString& icon, int size, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(design::iconPixmap(icon, size, color));
    label->setFixedSize(size, size);
    return label;
}

}  // namespace

// Trims the typed texts, so " Clinic " is sent as "Clinic". The entity type and sector pass
// through unchanged because they come from the fixed choice lists. Blank optional fields are
// accepted here; the check for code and name is done in next().
CreateOrganizationCommand wizardCommand(const QString& code, const QString& name, const QString& commercialRegister,
                                        const QString& taxNumber, const QString& legalEntityType, const QString& sector,
                                        const QString& description) {
    return CreateOrganizationCommand{code.trimmed(),  name.trimmed(), commercialRegister.trimmed(), taxNumber.trimmed(),
                                     legalEntityType, sector,         description.trimmed()};
}

// The default for Params::onClose. A true result from the navigator means that it handled the step
// back; otherwise the home page is the fallback, so leaving has an effect even without a frame
// around the wizard.
void CreateOrganizationWizardPage::leave(QWidget* wizard) {
    if (ModuleRouteRegistry::navigateBackInActiveShell(wizard)) return;
    returnToQuillonHome();
}

CreateOrganizationWizardPage::CreateOrganizationWizardPage(Params params, QWidget* parent)
    : QWidget(parent), params_(std::move(params)) {
    setObjectName(QStringLiteral("createOrganizationWizard"));
    // From here on service and onClose are both set, which lets runSubmit() and close() use them
    // without a null check.
    if (!params_.service) params_.service = std::make_shared<OrganizationService>();
    if (!params_.onClose) params_.onClose = &CreateOrganizationWizardPage::leave;
    const design::ControlTheme theme = design::controlThemeFor(this);

    auto* outer = design::paddedColumn(this, QMargins(24, 24, 24, 24));
    // Created without a parent; the card made further down receives it as its content.
    auto* body = new QWidget;
    body->setMaximumSize(820, 720);
    auto* column = design::flushColumn(body, 16);

    auto* header = new QHBoxLayout;
    auto* iconBox = new QLabel(body);
    iconBox->setFixedSize(48, 48);
    iconBox->setAlignment(Qt::AlignCenter);
    iconBox->setPixmap(design::iconPixmap(QStringLiteral("add_business"), 28, theme.primary));
    QColor tint = theme.primary;
    tint.setAlphaF(0.10);
    iconBox->setStyleSheet(QStringLiteral("background:rgba(%1,%2,%3,%4);border-radius:12px;")
                               .arg(tint.red())
                               .arg(tint.green())
                               .arg(tint.blue())
                               .arg(tint.alphaF()));
    header->addWidget(iconBox);
    auto* titles = new QVBoxLayout;
    title_ = plainLabel({}, body, "createOrganizationTitle");
    QFont titleFont = title_->font();
    titleFont.setPixelSize(18);
    titleFont.setWeight(QFont::Bold);
    title_->setFont(titleFont);
    subtitle_ = plainLabel({}, body, "createOrganizationSubtitle");
    titles->addWidget(title_);
    titles->addWidget(subtitle_);
    header->addLayout(titles, 1);
    auto* closeButton = new design::NuvraIconButton({QStringLiteral("close"), {}, [this] { close(); }}, body);
    closeButton->setObjectName(QStringLiteral("createOrganizationClose"));
    header->addWidget(closeButton, 0, Qt::AlignTop);
    column->addLayout(header);

    steps_ = new WizardStepHeader(body);
    column->addWidget(steps_);

    stack_ = new QStackedWidget(body);
    // The pages must be added in step order, because showStep() selects index step - 1: step 1 is
    // index 0 and step 3 is index 2.
    stack_->addWidget(design::makeFlatScrollArea(nullptr, {}, buildBasicStep()));
    stack_->addWidget(design::makeFlatScrollArea(nullptr, {}, buildRegistryStep()));
    stack_->addWidget(design::makeFlatScrollArea(nullptr, {}, buildConfirmationStep()));
    column->addWidget(stack_, 1);

    auto* actions = new QHBoxLayout;
    // The four buttons start without text or action. refreshActions() supplies both and decides
    // which are visible.
    backButton_ = new NuvraButton({}, body);
    backButton_->setObjectName(QStringLiteral("btnBack"));
    cancelButton_ = new NuvraButton({}, body);
    cancelButton_->setObjectName(QStringLiteral("btn_cancel"));
    nextButton_ = new NuvraButton({}, body);
    nextButton_->setObjectName(QStringLiteral("btnNext"));
    createButton_ = new NuvraButton({}, body);
    createButton_->setObjectName(QStringLiteral("btnCreateOrganization"));
    actions->addWidget(backButton_);
    actions->addStretch(1);
    actions->addWidget(cancelButton_);
    actions->addWidget(nextButton_);
    actions->addWidget(createButton_);
    column->addLayout(actions);

    design::NuvraCardParams card;
    card.style.variant = design::NuvraCardVariant::sunken;
    card.padding = QMargins(24, 24, 24, 24);
    auto* surface = new design::NuvraCard(body, card, this);
    surface->setMaximumSize(820, 720);
    surface->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Centred, as wide and high as the limits allow.
    auto* centred = new QHBoxLayout;
    // The stretch factors 1:100:1 give the card nearly all the width until it reaches its limit of
    // 820; the outer stretches then share what is left equally. The column below does the same for
    // the height, with 720 as the limit.
    centred->addStretch(1);
    centred->addWidget(surface, 100);
    centred->addStretch(1);
    outer->addStretch(1);
    outer->addLayout(centred, 100);
    outer->addStretch(1);

    // Must come after all three pages are built, as it writes to their fields and captions.
    // showStep(1) then finds step_ at 1 and the stack at index 0, so the first page appears
    // without a fade.
    retranslate();
    showStep(1);
}

// The validators for code and name are set here, but labels and hints are left to retranslate(),
// which keeps these validators when it changes the params. The description has no validator and
// may stay blank.
QWidget* CreateOrganizationWizardPage::buildBasicStep() {
    auto* page = new QWidget;
    auto* column = design::paddedColumn(page, QMargins(0, 8, 0, 8));
    NuvraTextFieldParams code;
    code.validator = [](const QString& text) { return requiredMessage(text, "msgValidationCodeRequired"); };
    code_ = new NuvraTextField(code, page);
    code_->setObjectName(QStringLiteral("lblOrganizationCode"));
    NuvraTextFieldParams name;
    name.validator = [](const QString& text) { return requiredMessage(text, "msgValidationNameRequired"); };
    name_ = new NuvraTextField(name, page);
    name_->setObjectName(QStringLiteral("lblOrganizationName"));
    NuvraTextFieldParams description;
    description.maxLines = 3;
    description.minLines = 3;
    description_ = new NuvraTextField(description, page);
    description_->setObjectName(QStringLiteral("lblOrganizationDesc"));
    for (QWidget* field : {static_cast<QWidget*>(code_), static_cast<QWidget*>(name_), static_cast<QWidget*>(description_)}) {
        column->addWidget(field);
    }
    column->addStretch(1);
    return page;
}

// Neither text field has a validator, so next() lets the user pass this step with both blank.
QWidget* CreateOrganizationWizardPage::buildRegistryStep() {
    auto* page = new QWidget;
    auto* column = design::paddedColumn(page, QMargins(0, 8, 0, 8));
    register_ = new NuvraTextField({}, page);
    register_->setObjectName(QStringLiteral("lblCrNumber"));
    tax_ = new NuvraTextField({}, page);
    tax_->setObjectName(QStringLiteral("lblTaxNumber"));
    column->addWidget(register_);
    column->addWidget(tax_);
    // The name given is the label's object name; the visible text is set in retranslate().
    auto caption = [page](const char* name) {
        QLabel* label = plainLabel({}, page, name);
        QFont font = label->font();
        font.setWeight(QFont::Bold);
        label->setFont(font);
        return label;
    };
    auto textOf = [](const QString& value) { return value; };
    entityCaption_ = caption("lblLegalEntityType");
    entityChoice_ = new design::NuvraDropdown<QString>({}, textOf, page);
    entityChoice_->setObjectName(QStringLiteral("legalEntityTypeChoice"));
    sectorCaption_ = caption("lblSector");
    sectorChoice_ = new design::NuvraDropdown<QString>({}, textOf, page);
    sectorChoice_->setObjectName(QStringLiteral("sectorChoice"));
    // Needs both drop-downs to exist, because it sets the params of the two together.
    showChoices();
    sectorChoice_->setObjectName(QStringLiteral("sectorChoice"));
    // The element type is spelled out because the list mixes QLabel and drop-down pointers, from
    // which a plain braced list could not deduce a common type.
    for (QWidget* widget : std::initializer_list<QWidget*>{entityCaption_, entityChoice_, sectorCaption_, sectorChoice_}) {
        column->addWidget(widget);
    }
    column->addStretch(1);
    return page;
}

// Lays out the rows with empty values; refreshSummary() fills them when step 3 is shown. The
// heading and captions go into summaryLabels_ (seven entries) and the values into summaryValues_
// (six), so the two lists do not share indexes.
QWidget* CreateOrganizationWizardPage::buildConfirmationStep() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* page = new QWidget;
    auto* column = design::paddedColumn(page, QMargins(0, 8, 0, 8));

    auto* summary = new QWidget;
    auto* rows = design::flushColumn(summary);
    auto* heading = new QHBoxLayout;
    heading->addWidget(glyphLabel(QStringLiteral("check_circle"), 20, theme.primary, summary));
    QLabel* headingText = plainLabel(QStringLiteral("ملخص بيانات المؤسسة للتأكيد"), summary, "wizardSummaryTitle");
    QFont headingFont = headingText->font();
    headingFont.setPixelSize(15);
    headingFont.setWeight(QFont::Bold);
    headingText->setFont(headingFont);
    summaryLabels_.push_back(headingText);
    heading->addWidget(headingText, 1);
    rows->addLayout(heading);
    // The order must match the values array in refreshSummary(), which pairs text and row by
    // position. A new row needs an entry in both arrays and a higher count in both loops.
    const char* const labels[] = {"رمز المؤسسة:", "اسم المؤسسة:", "السجل التجاري:", "الرقم الضريبي:", "نوع الكيان:", "القطاع:"};
    for (int i = 0; i < 6; ++i) {
        auto* line = new QHBoxLayout;
        QLabel* caption = plainLabel(QString::fromUtf8(labels[i]), summary);
        caption->setWordWrap(false);
        summaryLabels_.push_back(caption);
        line->addWidget(caption);
        QLabel* value = plainLabel({}, summary);
        // Names count from 1: the organization code is in wizardSummaryValue1 and the sector in
        // wizardSummaryValue6.
        value->setObjectName(QStringLiteral("wizardSummaryValue%1").arg(i + 1));
        QFont bold = value->font();
        bold.setWeight(QFont::Bold);
        value->setFont(bold);
        value->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        line->addWidget(value, 1);
        summaryValues_.push_back(value);
        rows->addLayout(line);
    }
    design::NuvraCardParams raised;
    raised.style.variant = design::NuvraCardVariant::raised;
    column->addWidget(new design::NuvraCard(summary, raised, page));

    auto* note = new QFrame(page);
    note->setObjectName(QStringLiteral("wizardConfirmationNote"));
    const QColor p = theme.primary;
    // The selector by object name limits background and border to the frame itself; without it the
    // labels inside would take them on too. Each arg() call fills both places that carry its
    // number.
    note->setStyleSheet(QStringLiteral("#wizardConfirmationNote{background:rgba(%1,%2,%3,0.08);border:1px solid "
                                       "rgba(%1,%2,%3,0.30);border-radius:8px;}")
                            .arg(p.red())
                            .arg(p.green())
                            .arg(p.blue()));
    auto* noteRow = new QHBoxLayout(note);
    noteRow->addWidget(glyphLabel(QStringLiteral("info_outline"), 18, theme.primary, note), 0, Qt::AlignTop);
    QLabel* noteText = plainLabel(
        QStringLiteral("عند الضغط على إتمام التهيئة، سيتم إنشاء الكيان المؤسسي وتأطير جميع المنشآت والخدمات والمستخدمين "
                       "تحت هذا المظلة."),
        note);
    QFont small = noteText->font();
    small.setPixelSize(12);
    noteText->setFont(small);
    noteRow->addWidget(noteText, 1);
    column->addWidget(note);
    column->addStretch(1);
    return page;
}

// Passes the stored choices to both drop-downs. A pick first stores its value, then queues another
// run of this method, so the selection shown comes from the members. Picking the entry at index 2,
// for example, stores "PUBLIC_JOINT_STOCK" and the next pass of the event loop shows it as
// selected. A queued call is dropped if the page is destroyed first.
void CreateOrganizationWizardPage::showChoices() {
    // Redrawn after the drop-down's own handler has returned.
    auto later = [this] { QMetaObject::invokeMethod(this, &CreateOrganizationWizardPage::showChoices, Qt::QueuedConnection); };
    entityChoice_->setParams({std::nullopt, legalEntityType_, optionsOf(legalEntityTypes()), [this, later](const QString& value) {
                                  legalEntityType_ = value;
                                  later();
                              }});
    sectorChoice_->setParams({std::nullopt, sector_, optionsOf(organizationSectors()), [this, later](const QString& value) {
                                  sector_ = value;
                                  later();
                              }});
}

// Runs at the end of construction and again on a language change, so it must not lose anything the
// user has entered.
void CreateOrganizationWizardPage::retranslate() {
    title_->setText(nuvra::tr("createOrganizationTitle"));
    subtitle_->setText(nuvra::tr("createOrganizationSubtitle"));
    auto relabel = [](NuvraTextField* field, const char* label, std::optional<QString> hint) {
        // Starting from the field's present params keeps its validator and line counts. The
        // current text goes in as the initial value, so the new params carry what was typed
        // instead of an empty start.
        NuvraTextFieldParams params = field->params();
        params.label = nuvra::tr(label);
        params.hint = std::move(hint);
        params.initialValue = field->text();
        field->setParams(std::move(params));
    };
    relabel(code_, "lblOrganizationCode", nuvra::tr("hintOrganizationCode"));
    relabel(name_, "lblOrganizationName", nuvra::tr("hintOrganizationName"));
    relabel(description_, "lblOrganizationDesc", QStringLiteral("توضيح أهداف ونطاق عمل الكيان القانوني..."));
    relabel(register_, "lblCrNumber", nuvra::tr("hintCrNumber"));
    relabel(tax_, "lblTaxNumber", nuvra::tr("hintTaxNumber"));
    entityCaption_->setText(nuvra::tr("lblLegalEntityType"));
    sectorCaption_->setText(nuvra::tr("lblSector"));
    steps_->retranslate();
    refreshActions();
}

void CreateOrganizationWizardPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

// Takes a step from 1 to 3. The comparison has to come before step_ is overwritten, or a move to
// another step would go unnoticed and would not fade.
void CreateOrganizationWizardPage::showStep(int step) {
    const bool changed = step != step_ || stack_->currentIndex() != step - 1;
    step_ = step;
    steps_->setStep(step);
    // Done before the page is switched, so the user does not see values from an earlier visit.
    // Going back, editing and returning thus shows the new texts.
    if (step == 3) refreshSummary();
    stack_->setCurrentIndex(step - 1);
    refreshActions();
    if (!changed || design::controlThemeFor(this).reduceAnimations) {
        // Removing the effect also ends a fade still in progress: Qt deletes the old effect, and
        // its animation is a child of it.
        stack_->setGraphicsEffect(nullptr);
        return;
    }
    auto* fade = new QGraphicsOpacityEffect(stack_);
    stack_->setGraphicsEffect(fade);
    // The effect owns the animation, so replacing the effect during a quick second step change
    // disposes of both.
    auto* animation = new QPropertyAnimation(fade, "opacity", fade);
    animation->setDuration(250);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    QPointer<QStackedWidget> stack(stack_);
    // Once fully opaque, the effect is taken off so that the stack paints directly again. The
    // comparison keeps this handler from removing a different effect installed since.
    connect(animation, &QPropertyAnimation::finished, stack_, [stack, fade] {
        if (stack && stack->graphicsEffect() == fade) stack->setGraphicsEffect(nullptr);
    });
    animation->start();
}

// Code and name need no placeholder because next() refuses blank ones. "  ORG-9 " appears as
// "ORG-9", and a blank tax number as the placeholder. Entity type and sector appear as their
// stored values, not their labels. The description is sent but has no row here.
void CreateOrganizationWizardPage::refreshSummary() {
    const QString values[] = {code_->text().trimmed(),
                              name_->text().trimmed(),
                              orUnspecified(register_->text().trimmed()),
                              orUnspecified(tax_->text().trimmed()),
                              legalEntityType_,
                              sector_};
    // Arabic and Latin values alike sit at the row's end.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // AlignAbsolute stops Qt from mirroring left and right by itself, so the side is chosen by
    // hand: in a right-to-left layout the row ends on the left, and the values go there while the
    // captions go to the right.
    for (int i = 0; i < 6; ++i) {
        summaryValues_[i]->setText(values[i]);
        summaryValues_[i]->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter | (rtl ? Qt::AlignLeft : Qt::AlignRight));
    }
    for (QLabel* label : summaryLabels_) {
        label->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft));
    }
}

// Must run after any change of step_, submitting_ or language. Step 1 shows next, step 2 back and
// next, step 3 back and create; cancel stays available throughout, even during a request.
void CreateOrganizationWizardPage::refreshActions() {
    // During a request the button gets an empty action, so the user cannot leave the step being
    // sent. The call is written this->back() because the plain name would mean the local variable.
    NuvraButtonParams back{nuvra::tr("btnBack"), submitting_ ? std::function<void()>{} : [this] { this->back(); },
                           NuvraButtonVariant::secondary};
    backButton_->setParams(back);
    backButton_->setVisible(step_ > 1);
    cancelButton_->setParams({nuvra::tr("btn_cancel"), [this] { close(); }, NuvraButtonVariant::text});
    nextButton_->setParams({nuvra::tr("btnNext"), [this] { next(); }, NuvraButtonVariant::primary});
    nextButton_->setVisible(step_ < 3);
    NuvraButtonParams create{nuvra::tr("btnCreateOrganization"), [this] { submit(); }, NuvraButtonVariant::primary};
    create.isLoading = submitting_;
    createButton_->setParams(create);
    createButton_->setVisible(step_ == 3);
}

// Step 1 is the one step with a check. On step 3 the call does nothing.
void CreateOrganizationWizardPage::next() {
    if (step_ == 1) {
        // Both fields show their message, not only the first one.
        const bool codeValid = code_->validate();
        const bool nameValid = name_->validate();
        if (!codeValid || !nameValid) return;
        showStep(2);
    } else if (step_ == 2) {
        showStep(3);
    }
}

void CreateOrganizationWizardPage::back() {
    // The guard is repeated here because back() is public and can be called without the button.
    if (step_ > 1 && !submitting_) showStep(step_ - 1);
}

// Hides QWidget::close(): a call through this class runs the handler and does not itself close or
// delete the widget. What happens to the page is up to the handler.
void CreateOrganizationWizardPage::close() { params_.onClose(this); }

void CreateOrganizationWizardPage::submit() {
    // Prevents a second request while one is running. The coroutine runs at once up to its first
    // wait, so submitting_ is already true when submit() returns.
    if (step_ != 3 || submitting_) return;
    fireAndForget(runSubmit(), QStringLiteral("create organization"));
}

// The page can be destroyed while the request is pending, for instance after cancel. What is
// needed across the wait is therefore held in locals of the coroutine, and members are not used
// again until self has been checked.
QCoro::Task<> CreateOrganizationWizardPage::runSubmit() {
    const QPointer<CreateOrganizationWizardPage> self(this);
    submitting_ = true;
    refreshActions();
    const CreateOrganizationCommand command = wizardCommand(code_->text(), name_->text(), register_->text(), tax_->text(),
                                                            legalEntityType_, sector_, description_->text());
    // The service stays alive for the call even when the page goes.
    const std::shared_ptr<OrganizationService> service = params_.service;
    // Stays empty when the call fails, and that is what separates failure from success below.
    std::optional<OrganizationDTO> created;
    QString failure;
    // Covers both starting the call and waiting for it, so an exception from either becomes a
    // message. The handler uses no members, as the page may be gone by then.
    try {
        auto creating = service->createOrganization(command);
        created = co_await std::move(creating);
    } catch (...) {
        failure = ErrorPresentationService::instance().getLocalizedErrorMessage(std::current_exception());
    }
    // With the page gone neither message is shown and onClose is not called, although the
    // organization may have been created.
    if (!self) co_return;
    // Reset before the outcome is examined, so after a failure the create button works again and
    // the entered data can be resent.
    submitting_ = false;
    refreshActions();
    if (!created) {
        PlatformNotificationService::showError(this,
                                               nuvra::tr("msgErrorFailedToCreateOrganization") + QStringLiteral(": ") + failure);
        co_return;
    }
    // Uses the name from the reply, which may differ from the one typed.
    PlatformNotificationService::showSuccess(this,
                                             nuvra::tr("msgOrganizationCreatedSuccess") + QStringLiteral(": ") + created->name);
    // Comes last because the handler may destroy the page; no member is touched after it.
    close();
}

}  // namespace nuvra::organization
