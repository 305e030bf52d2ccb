/*
 * Guides the user through entering a facility, choosing its type and category, and reviewing it
 * before it is created. next() and back() move through showStep(), which sets the step number and
 * the visible page together; from the last step next() starts submit() instead. The input fields
 * live as long as the page, so validation, review and the final command read the same widgets.
 * renderActions() redraws the buttons from the step, the submitting flag and the width, and must
 * run after any of these changes.
 */
#include "modules/facilities/presentation/create_facility_wizard_page.h"

#include "modules/facilities/infrastructure/api_facility_write_repository.h"
#include "modules/facilities/integration/facilities_facade.h"
#include "modules/facilities/presentation/facility_page_states.h"
#include "modules/facilities/presentation/facility_registry_rules.h"
#include "modules/facilities/presentation/facility_wizard_step_indicator.h"
#include "modules/facilities/presentation/facility_wizard_types.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/routing/module_route_registry.h"
#include "platform/routing/service/quillon_home.h"
#include "platform/ui/services/platform_notification_service.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra::facilities {

using namespace design;

namespace {

// Both limits are exclusive: at 600 the margins are still wide, at 599 they shrink. The button row
// has its own, lower limit.
constexpr int kCompactBelow = 600;
constexpr int kNarrowActionsBelow = 520;

// Returns the message for a failing text and nothing for a good one. Blanks alone fail, in line
// with command(), which trims.
std::optional<QString> requiredText(const QString& text) {
    if (text.trimmed().isEmpty()) return facTr(QStringLiteral("msgFieldRequired"));
    return std::nullopt;
}

// The keys are plain ASCII, but the fallback hint may hold Arabic and so has to be read as UTF-8.
NuvraTextField* requiredField(const char* label, const char* hint, const char* hintFallback, const char* objectName) {
    NuvraTextFieldParams params;
    params.label = facTr(QString::fromLatin1(label));
    params.hint = facTr(QString::fromLatin1(hint), QString::fromUtf8(hintFallback));
    params.validator = requiredText;
    auto* field = new NuvraTextField(params);
    field->setObjectName(QString::fromLatin1(objectName));
    return field;
}

QLabel* boldKeyLabel(const char* key) { return facilityTextLabel(facTr(QString::fromLatin1(key)), 0, true); }

QWidget* summaryRow(const char* labelKey, const QString& value) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("wizardSummaryRow"));
    auto* layout = design::paddedRow(row, QMargins(0, 4, 0, 4));
    QLabel* label = facilityTextLabel(facTr(QString::fromLatin1(labelKey)) + QStringLiteral(":"), -1);
    layout->addWidget(label);
    layout->addStretch();
    QLabel* shown = facilityTextLabel(value, 0, true);
    shown->setObjectName(QStringLiteral("wizardSummaryValue"));
    layout->addWidget(shown);
    return row;
}

}  // namespace

CreateFacilityWizardPage::CreateFacilityWizardPage(std::optional<QString> organizationId, std::function<void()> onCompleted,
                                                   QWidget* parent)
    : QWidget(parent),
      organizationId_(std::move(organizationId)),
      onCompleted_(std::move(onCompleted)),
      types_(new FacilityWizardTypes(this)) {
    setObjectName(QStringLiteral("createFacilityWizardPage"));
    const ControlTheme theme = controlThemeFor(this);
    root_ = design::paddedColumn(this, QMargins(24, 24, 24, 24), 16);

    auto* header = new QHBoxLayout;
    auto* tile = new IconView;
    QColor tint = theme.primary;
    tint.setAlphaF(0.12);
    tile->setFixedSize(48, 48);
    // HexArgb keeps the alpha set above; the default form of name() would drop it and paint the
    // tile in the full colour.
    tile->setStyleSheet(QStringLiteral("background:%1;border-radius:12px;").arg(tint.name(QColor::HexArgb)));
    tile->setIcon(QStringLiteral("add_home_work"), 28, theme.primary);
    header->addWidget(tile, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    QLabel* title = facilityTextLabel(facTr(QStringLiteral("titleCreateFacilityWizard")), 4, true);
    title->setWordWrap(true);
    QLabel* subtitle = facilityTextLabel(facTr(QStringLiteral("subtitleCreateFacilityWizard")), -1);
    subtitle->setObjectName(QStringLiteral("wizardSubtitle"));
    subtitle->setWordWrap(true);
    titles->addWidget(title);
    titles->addWidget(subtitle);
    header->addLayout(titles, 1);
    auto* closeButton = new NuvraIconButton({QStringLiteral("close"), facTr(QStringLiteral("lblCancel")), [this] { close(); }});
    closeButton->setObjectName(QStringLiteral("wizardClose"));
    header->addWidget(closeButton, 0, Qt::AlignTop);
    root_->addLayout(header);

    indicator_ = new FacilityWizardStepIndicator;
    root_->addWidget(indicator_);

    // The order of adding is the step number: 0 basic data, 1 type and category, 2 review.
    // showStep() uses it as an index, and several checks compare with 2, so a new step means
    // changing those too.
    steps_ = new QStackedWidget;
    steps_->addWidget(design::makeFlatScrollArea(nullptr, {}, buildStep1BasicInfo()));
    steps_->addWidget(design::makeFlatScrollArea(nullptr, {}, buildStep2TypeAndCategory()));
    steps_->addWidget(design::makeFlatScrollArea(nullptr, {}, buildReview()));
    root_->addWidget(steps_, 1);

    actions_ = new QHBoxLayout;
    root_->addLayout(actions_);
    // The buttons start without parameters; renderActions() labels them and puts them into the
    // row, so all three must exist before it is called.
    cancel_ = new NuvraButton(NuvraButtonParams{});
    cancel_->setObjectName(QStringLiteral("wizardCancel"));
    back_ = new NuvraButton(NuvraButtonParams{});
    back_->setObjectName(QStringLiteral("wizardBack"));
    primary_ = new NuvraButton(NuvraButtonParams{});
    primary_->setObjectName(QStringLiteral("wizardPrimary"));
    renderActions();

    // Connected before the load starts, so no change is missed. The direct call draws the state
    // before the first signal, and it needs the slot made by buildStep2TypeAndCategory().
    connect(types_, &FacilityWizardTypes::changed, this, &CreateFacilityWizardPage::renderTypeStep);
    renderTypeStep();
    // A constructor cannot wait, so the load runs on its own and reports through the changed
    // signal.
    fireAndForget(types_->load(), QStringLiteral("facility wizard types"));
}

QWidget* CreateFacilityWizardPage::buildStep1BasicInfo() {
    auto* step = new QWidget;
    step->setObjectName(QStringLiteral("wizardStepBasicInfo"));
    auto* column = new QVBoxLayout(step);
    code_ = requiredField("lblFacilityCode", "hintFacilityCode", "FAC-001", "wizardFacilityCode");
    name_ = requiredField("lblFacilityName", "hintFacilityName", "مجمع الخدمة المركزية / Hospital", "wizardFacilityName");
    owner_ = requiredField("lblFacilityOwner", "hintFacilityOwner", "وزارة الصحة / الشركة المالكة", "wizardFacilityOwner");
    column->addWidget(code_);
    column->addWidget(name_);
    column->addWidget(owner_);
    column->addStretch();
    return step;
}

QWidget* CreateFacilityWizardPage::buildStep2TypeAndCategory() {
    auto* step = new QWidget;
    step->setObjectName(QStringLiteral("wizardStepTypeAndCategory"));
    auto* column = new QVBoxLayout(step);
    column->addWidget(boldKeyLabel("lblFacilityType"));
    // An empty slot between the two headings; renderTypeStep() fills it, which keeps the type view
    // in place however often it is replaced.
    typeStep_ = new QVBoxLayout;
    column->addLayout(typeStep_);
    column->addWidget(boldKeyLabel("lblFacilityCategory"));
    NuvraDropdown<QString>::Params category;
    category.options = {{QStringLiteral("General"), facTr(QStringLiteral("lblCatGeneral"))},
                        {QStringLiteral("Specialized"), facTr(QStringLiteral("lblCatSpecialized"))}};
    category.value = category_;
    // Stores the fixed value such as "General", not the translated label, and command() sends it
    // as it is.
    category.onChanged = [this](const QString& chosen) { category_ = chosen; };
    auto* dropdown = new NuvraDropdown<QString>(category, [](const QString& value) { return value; });
    dropdown->setObjectName(QStringLiteral("wizardFacilityCategory"));
    column->addWidget(dropdown);
    column->addStretch();
    return step;
}

// Builds only the empty card. showStep() fills it on each visit, because the user may go back and
// change the fields.
QWidget* CreateFacilityWizardPage::buildReview() {
    review_ = new QWidget;
    review_->setObjectName(QStringLiteral("wizardStepReview"));
    auto* column = new QVBoxLayout(review_);
    auto* body = new QWidget;
    reviewColumn_ = new QVBoxLayout(body);
    column->addWidget(facilityRaisedCard(body));
    column->addStretch();
    return review_;
}

// Replaces the whole view, since loading, failure and choice are different widgets. Only the
// choice gets the object name of the type dropdown.
void CreateFacilityWizardPage::renderTypeStep() {
    discardView(typeView_);
    if (types_->isLoading()) {
        typeView_ = facilityLoadingView();
    } else if (types_->loadError()) {
        // A retry runs the same load again; the changed signal then brings the page back here to
        // draw the outcome.
        typeView_ = facilityErrorView(*types_->loadError(),
                                      [this] { fireAndForget(types_->load(), QStringLiteral("facility wizard types retry")); });
    } else {
        NuvraDropdown<QString>::Params type;
        for (const FacilityWizardTypes::Choice& choice : types_->choices()) type.options.push_back({choice.value, choice.label});
        type.value = types_->selectedType();
        type.onChanged = [this](const QString& chosen) { types_->select(chosen); };
        typeView_ = new NuvraDropdown<QString>(type, [](const QString& value) { return value; });
        typeView_->setObjectName(QStringLiteral("wizardFacilityType"));
    }
    typeStep_->addWidget(typeView_);
}

// Gathers the values at the moment of the call and trims the three texts, as the review does. They
// are passed by position, and code, name and owner have the same type, so a swapped pair would
// still compile.
CreateFacilityCommand CreateFacilityWizardPage::command() const {
    return CreateFacilityCommand{code_->text().trimmed(),
                                 name_->text().trimmed(),
                                 types_->selectedType(),
                                 category_,
                                 wizardOrganizationId(organizationId_, PlatformIdentityRuntime::instance().currentContext()),
                                 owner_->text().trimmed()};
}

// Does not validate or check the range; next() and back() do that before calling.
void CreateFacilityWizardPage::showStep(int step) {
    step_ = step;
    if (step_ == 2) {
        // Without clearing, a second visit to the review would add its rows below the old ones.
        design::clearLayout(reviewColumn_);
        auto* heading = new QHBoxLayout;
        auto* verified = new IconView;
        verified->setIcon(QStringLiteral("verified"), 22, controlThemeFor(this).primary);
        heading->addWidget(verified);
        heading->addWidget(boldKeyLabel("lblSummary"), 1);
        reviewColumn_->addLayout(heading);
        reviewColumn_->addWidget(summaryRow("lblFacilityCode", code_->text().trimmed()));
        reviewColumn_->addWidget(summaryRow("lblFacilityName", name_->text().trimmed()));
        reviewColumn_->addWidget(summaryRow("lblFacilityOwner", owner_->text().trimmed()));
        // The stored id, not the type's name: the review shows what is sent.
        reviewColumn_->addWidget(summaryRow("lblFacilityType", types_->selectedType()));
    }
    indicator_->setStep(step_);
    steps_->setCurrentIndex(step_);
    // The fade is motion: a person who reduced animations sees the step at once.
    if (controlThemeFor(this).reduceAnimations) {
        // Also ends a fade still running from an earlier step, as removing the effect deletes it.
        steps_->setGraphicsEffect(nullptr);
        renderActions();
        return;
    }
    auto* fade = new QGraphicsOpacityEffect(steps_);
    // The widget owns its effect and deletes the former one here. The animation is a child of the
    // effect, so an interrupted fade goes with it and cannot act on the new one.
    steps_->setGraphicsEffect(fade);
    auto* animation = new QPropertyAnimation(fade, "opacity", fade);
    animation->setDuration(250);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    connect(animation, &QPropertyAnimation::finished, steps_, [this] { steps_->setGraphicsEffect(nullptr); });
    animation->start();
    renderActions();
}

bool CreateFacilityWizardPage::validateBasicInfo() {
    // Every field shows its message, not only the first failing one.
    const bool code = code_->validate();
    const bool name = name_->validate();
    const bool owner = owner_->validate();
    return code && name && owner;
}

// Only the first step is validated on leaving. On the review step a press is ignored while a
// request is open, which prevents a second facility.
void CreateFacilityWizardPage::next() {
    if (step_ == 0) {
        if (validateBasicInfo()) showStep(1);
    } else if (step_ == 1) {
        showStep(2);
    } else if (!submitting_) {
        fireAndForget(submit(), QStringLiteral("create facility"));
    }
}

// Does nothing on the first step, nor while the facility is being created, so the review stays up
// until the answer comes.
void CreateFacilityWizardPage::back() {
    if (step_ > 0 && !submitting_) showStep(step_ - 1);
}

// Opened from home it has no shell to step back in.
void CreateFacilityWizardPage::close() {
    if (!ModuleRouteRegistry::navigateBackInActiveShell(this)) returnToQuillonHome();
}

void CreateFacilityWizardPage::renderActions() {
    const bool last = step_ == 2;
    NuvraButtonParams primary;
    primary.label = facTr(last ? QStringLiteral("lblCreateFacility") : QStringLiteral("lblContinue"));
    // The handler stays set during submission; next() is what ignores the press.
    primary.onPressed = [this] { next(); };
    primary.isLoading = last && submitting_;
    primary_->setParams(primary);
    cancel_->setParams({facTr(QStringLiteral("lblCancel")), [this] { close(); }, NuvraButtonVariant::text});
    NuvraButtonParams back{facTr(QStringLiteral("lblBack")), {}, NuvraButtonVariant::secondary};
    // The local variable hides the method of the same name, hence the explicit this.
    if (!submitting_) back.onPressed = [this] { this->back(); };
    back_->setParams(back);
    back_->setVisible(step_ > 0);

    // The buttons are only taken out of the row, not deleted, because the same three are added
    // again below.
    design::clearLayout(actions_, design::TakenWidgets::kept);
    if (narrowActions_) {
        actions_->addWidget(cancel_);
        actions_->addStretch();
        actions_->addWidget(back_);
        // In a narrow row the main button takes the spare width; in a wide one it keeps its own
        // size at the end.
        actions_->addWidget(primary_, 1);
    } else {
        actions_->addWidget(back_);
        actions_->addWidget(cancel_);
        actions_->addStretch();
        actions_->addWidget(primary_);
    }
}

// Acts only when a limit is crossed, not on each pixel of a drag. Going from 610 to 590 changes
// the margins from 24 to 8, while the buttons keep their order until the width drops below 520.
void CreateFacilityWizardPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int width = event->size().width();
    const bool compact = width < kCompactBelow;
    if (compact != compact_) {
        compact_ = compact;
        const int margin = compact ? 8 : 24;
        root_->setContentsMargins(margin, margin, margin, margin);
        root_->setSpacing(compact ? 8 : 16);
    }
    const bool narrow = width < kNarrowActionsBelow;
    if (narrow != narrowActions_) {
        narrowActions_ = narrow;
        renderActions();
    }
}

QCoro::Task<> CreateFacilityWizardPage::submit() {
    // Checked again right before sending. A failure returns before the submitting flag is set, so
    // the buttons need no restoring.
    if (!validateBasicInfo()) co_return;
    // The page can be destroyed during the wait. This pointer turns null then, and no member may
    // be touched after the wait until it has been checked.
    const QPointer<CreateFacilityWizardPage> self(this);
    submitting_ = true;
    renderActions();
    // Stays empty if the call throws, which is how the code below tells failure from success.
    std::optional<FacilityDTO> created;
    QString failure;
    try {
        // The command is built before the wait begins, so later changes to the fields do not
        // affect what is sent.
        auto creating = FacilitiesFacade::instance().facilityService().createFacility(command());
        created = co_await std::move(creating);
    } catch (...) {
        // Written to a local variable, because at this point the page may already be gone.
        failure = errorText(std::current_exception());
    }
    // Closed meanwhile: nothing to report and nowhere to go.
    if (!self) co_return;
    // Reset for both outcomes, so after a refusal the buttons work again and the user can retry
    // from the review with all entries kept.
    submitting_ = false;
    renderActions();
    if (!created) {
        PlatformNotificationService::showError(
            this, facTr(QStringLiteral("msgErrorFailedToCreateFacility")) + QStringLiteral(": ") + failure);
        co_return;
    }
    PlatformNotificationService::showSuccess(
        this, facTr(QStringLiteral("lblFacilityCreatedSuccess")) + QStringLiteral(": ") + created->name);
    // A given callback decides where to go next; without one the page leads to the registry.
    // Either may close this page, so it comes last and no member is used afterwards.
    if (onCompleted_) {
        onCompleted_();
    } else {
        FacilitiesFacade::instance().navigationAdapter().navigateTo(QStringLiteral("enterprise.facilities.registry"));
    }
}

}  // namespace nuvra::facilities
