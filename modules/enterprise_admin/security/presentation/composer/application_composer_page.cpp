/*
 * Runs a step-by-step editor over a single in-memory composition, which is the one source that
 * every step is drawn from. Controls write into it through small setters, and render() throws away
 * the current step's widgets and builds them again from it. Setters that need a redraw queue it
 * with a zero timer, so that the control that was pressed has left its handler before it is
 * replaced. The screen list is fetched once, at construction, and the screen step shows a spinner
 * until that ends. Publishing waits briefly, sends nothing and leaves a message on the last step.
 */
#include "modules/enterprise_admin/security/presentation/composer/application_composer_page.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "platform/common/async.h"
#include "platform/common/clock.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/design_system/support/retranslate_hook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvra {

using namespace composer;

namespace {

// The position in this array is the step number. render() labels the step buttons by it and
// buildCurrentStepContent() switches on the same numbers, so a new or moved step has to change in
// both places and in kStepCount.
const char* const kStepTitles[] = {"composerStepIdentity", "composerStepWorkspaces", "composerStepScreens",
                                   "composerStepDeployment"};

// Pairs the value stored in the composition with the key of its visible label. Translating the
// label when the box is built keeps stored data the same in each language.
struct Choice {
    const char* value;
    const char* labelKey;
};
// The first entry doubles as the fallback: choiceBox selects it for an unknown value, and
// setIdentityField stores the same "laboratory" for an empty one. Keep the two in step when
// reordering.
constexpr Choice kEngines[] = {{"laboratory", "composerEngineLaboratory"},
                               {"hr", "composerEngineHr"},
                               {"finance", "composerEngineFinance"},
                               {"generic", "composerEngineGeneric"}};
constexpr Choice kAudiences[] = {{"EMPLOYEE", "composerAudienceEmployee"},
                                 {"CUSTOMER", "composerAudienceCustomer"},
                                 {"EXTERNAL_PARTNER", "composerAudiencePartner"},
                                 {"SYSTEM_ADMIN", "composerAudienceAdmin"}};

// The composer's own text of `key` in the current language.
QString say(const char* key, const TranslationArgs& args = {}) { return eaTr(QString::fromLatin1(key), args); }

// The defaults mean "leave alone": 0 pixels keeps the inherited font size, and a
// default-constructed QColor is invalid, so no style sheet is set.
QLabel* label(const QString& text, QWidget* parent, bool bold = false, int pixels = 0, QColor color = {}) {
    auto* shown = design::plainText(new QLabel(text, parent), design::TextWrap::words);
    QFont font = shown->font();
    font.setBold(bold);
    if (pixels > 0) font.setPixelSize(pixels);
    shown->setFont(font);
    if (color.isValid()) shown->setStyleSheet(QStringLiteral("color:%1;").arg(color.name()));
    return shown;
}

// findData() returns -1 for a value that is not in the list, and max(0, -1) selects the first
// entry instead of leaving the box blank. That changes the display only; the stored value stays as
// it was until the user picks something.
QComboBox* choiceBox(std::span<const Choice> choices, const QString& current, QWidget* parent) {
    auto* box = new QComboBox(parent);
    for (const Choice& choice : choices) box->addItem(say(choice.labelKey), QLatin1String(choice.value));
    box->setCurrentIndex(std::max(0, box->findData(current)));
    return box;
}

// Puts a bold caption above an editor. Adding the editor to the column moves it under the new
// holder, so the parent it was created with does not matter afterwards.
QWidget* field(const QString& caption, QWidget* editor, QWidget* parent) {
    auto* holder = new QWidget(parent);
    auto* column = design::flushColumn(holder);
    column->addWidget(label(caption, holder, true, 12));
    column->addWidget(editor);
    return holder;
}

design::NuvraCard* card(QWidget* body, design::NuvraCardVariant variant, const QString& name = {}) {
    design::NuvraCardParams params;
    params.style.variant = variant;
    auto* shown = new design::NuvraCard(body, params);
    if (!name.isEmpty()) shown->setObjectName(name);
    return shown;
}

// A missing key reads as an empty string, so an incomplete workspace entry still draws, with gaps
// in its text.
QString text(const Json& entry, const char* key) { return QString::fromStdString(entry.value(key, std::string())); }

}  // namespace

// Builds the frame that lasts as long as the page: title, step buttons, scroll area and
// navigation. Most texts are left empty because render() fills them, which lets a language change
// go through the same path. A null dependency is replaced by the shared instance. A supplied one
// is kept as a pointer and used again after construction, so it has to outlive the page's work.
ApplicationComposerPage::ApplicationComposerPage(ApplicationComposerDependencies dependencies, QWidget* parent)
    : QWidget(parent),
      security_(dependencies.security ? dependencies.security : &EnterpriseAdminFacade::instance().security()),
      clock_(dependencies.clock ? dependencies.clock : &SystemClock::instance()) {
    setObjectName(QStringLiteral("ApplicationComposerPage"));
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* column = design::paddedColumn(this, QMargins(24, 16, 24, 16));
    auto* titleRow = new QHBoxLayout;
    title_ = label(QString(), this, true, 20);
    title_->setObjectName(QStringLiteral("composerTitle"));
    titleRow->addWidget(title_, 1);
    auto* preview = new QPushButton(this);
    preview->setObjectName(QStringLiteral("composerPreview"));
    preview->setFlat(true);
    preview->setIcon(design::themedIcon(QStringLiteral("preview"), 22, theme.primary));
    preview_ = preview;
    connect(preview, &QPushButton::clicked, this, [this] { fireAndForget(showManifestPreviewDialog()); });
    titleRow->addWidget(preview);
    column->addLayout(titleRow);

    // The strip has a fixed height and never scrolls vertically; when the window is too narrow for
    // the step titles it can scroll sideways.
    auto* strip = design::makeFlatScrollArea(this);
    strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip->setFixedHeight(48);
    auto* stripRow = new QWidget;
    auto* steps = design::flushRow(stripRow);
    // Each handler captures its own copy of i. The buttons are appended in step order because
    // render() treats the position in stepButtons_ as the step number.
    for (int i = 0; i < kStepCount; ++i) {
        auto* step = new QPushButton(stripRow);
        step->setObjectName(QStringLiteral("composerStep:%1").arg(i));
        step->setFlat(true);
        connect(step, &QPushButton::clicked, this, [this, i] { setCurrentStep(i); });
        steps->addWidget(step);
        stepButtons_ << step;
    }
    steps->addStretch();
    strip->setWidget(stripRow);
    column->addWidget(strip);

    scroll_ = design::makeFlatScrollArea(this, QStringLiteral("composerContent"));
    column->addWidget(scroll_, 1);

    auto* nav = new QHBoxLayout;
    previous_ = new QPushButton(this);
    previous_->setObjectName(QStringLiteral("composer_prev_btn"));
    previous_->setIcon(design::themedIcon(QStringLiteral("arrow_back"), 18, theme.primary));
    connect(previous_, &QPushButton::clicked, this, &ApplicationComposerPage::previous);
    nav->addWidget(previous_);
    nav->addStretch();
    next_ = new QPushButton(this);
    next_->setObjectName(QStringLiteral("composer_next_btn"));
    connect(next_, &QPushButton::clicked, this, &ApplicationComposerPage::next);
    nav->addWidget(next_);
    column->addLayout(nav);

    // The step is built again in the new language from the composition as edited.
    design::watchRetranslate(this, [this] { render(); });
    // Has to come after the widgets above exist, since render() uses the title, both navigation
    // buttons and the scroll area without null checks. The page is shown at once and drawn again
    // when the fetch started below ends.
    render();
    fireAndForget(fetchServerScreens(), QStringLiteral("composer screens"));
}

// Loads the screens and redraws on success and on failure alike. The local fetched flag separates
// the two: an empty list that arrived still replaces serverScreens and runs the seeding, while a
// failed call leaves the composition untouched.
QCoro::Task<> ApplicationComposerPage::fetchServerScreens() {
    QPointer<ApplicationComposerPage> self(this);
    screensLoading_ = true;
    std::vector<ScreenRegistryDTO> screens;
    bool fetched = false;
    try {
        auto fetching = security_->getScreens();
        screens = co_await std::move(fetching);
        fetched = true;
    } catch (const std::exception&) {
        // Silent: the built-in pool stands in and nothing is seeded.
    }
    // The page may have been destroyed during the fetch. Until this check the result sits in a
    // local variable, and no member is written before it.
    if (!self) co_return;
    screensLoading_ = false;
    if (fetched) {
        composition_.serverScreens = std::move(screens);
        seedDefaultWorkspaceScreensIfEmpty(composition_);
    }
    // Stands outside the condition so that the spinner also goes away after a failure. It redraws
    // whichever step is open; typed text survives because the setters have already stored it.
    render();
}

// Ignores a step outside the range, which lets callers pass currentStep_ plus or minus one
// unchecked. The number changes at once and the drawing follows from the event loop; a timer with
// this as its receiver does not fire once the page is destroyed.
void ApplicationComposerPage::setCurrentStep(int step) {
    if (step < 0 || step >= kStepCount) return;
    currentStep_ = step;
    // Step buttons redraw the page: leave their own handler first.
    QTimer::singleShot(0, this, &ApplicationComposerPage::render);
}

// Moves forward, or publishes on the last step: with four steps, index 3 starts the publish and 0
// to 2 advance. The publishing_ test stops a second run from starting during the wait, even if
// this is called without the button.
void ApplicationComposerPage::next() {
    if (publishing_) return;
    if (currentStep_ == kStepCount - 1) {
        fireAndForget(saveAndPublishComposition(), QStringLiteral("composer publish"));
        return;
    }
    setCurrentStep(currentStep_ + 1);
}

// On step 0 this asks for -1, which setCurrentStep drops.
void ApplicationComposerPage::previous() { setCurrentStep(currentStep_ - 1); }

// Marks the run, waits, then records the code that was checked. The first render() disables the
// next button and removes the old message; the second brings both back. Calling render() directly
// from the button's click works here because the next button belongs to the lasting frame and is
// not among the widgets being replaced.
QCoro::Task<> ApplicationComposerPage::saveAndPublishComposition() {
    QPointer<ApplicationComposerPage> self(this);
    publishing_ = true;
    checkedCode_.reset();
    render();
    // The wait goes through clock_, so a clock handed to the constructor controls how long it
    // lasts.
    auto waiting = clock_->sleep(std::chrono::milliseconds(600));
    co_await std::move(waiting);
    if (!self) co_return;
    publishing_ = false;
    // Nothing leaves the page: the message says so.
    checkedCode_ = composition_.applicationCode;
    render();
}

// Gives no text until a run has finished. The message names the code as it was at that moment, not
// as edited since, and it is translated on each call, so a change of language carries over to it.
std::optional<QString> ApplicationComposerPage::publishMessage() const {
    if (!checkedCode_) return std::nullopt;
    return say("composerPublishChecked", {{QStringLiteral("code"), *checkedCode_}});
}

// The names have to match those that identityStep passes to its editors; an unknown one changes
// nothing. The four text fields do not ask for a redraw, because rebuilding the step on each
// keystroke would replace the line edit under the cursor. As a result the summary line under the
// heading shows a typed code only after the next redraw.
void ApplicationComposerPage::setIdentityField(const QString& name, const QString& value) {
    if (name == QLatin1String("code")) composition_.applicationCode = value;
    if (name == QLatin1String("name_ar")) composition_.nameAr = value;
    if (name == QLatin1String("name_en")) composition_.nameEn = value;
    if (name == QLatin1String("specialization")) composition_.specialization = value;
    if (name == QLatin1String("base_engine")) {
        composition_.baseEngine = value.isEmpty() ? QStringLiteral("laboratory") : value;
        QTimer::singleShot(0, this, &ApplicationComposerPage::render);
    }
}

// Appends without comparing keys, so two entries may share a workspace_key. That works within this
// page because it addresses workspaces by index.
void ApplicationComposerPage::addWorkspace(Json entry) {
    composition_.workspaces.push_back(std::move(entry));
    QTimer::singleShot(0, this, &ApplicationComposerPage::render);
}

// Entries behind the erased one move down by one: removing index 0 of three turns 1 and 2 into 0
// and 1. The remove buttons carry indices, so the redraw is needed to give them the new ones.
// Keeping at least one workspace is up to workspacesStep, which draws no button for the last one.
void ApplicationComposerPage::removeWorkspace(int index) {
    if (index < 0 || index >= int(composition_.workspaces.size())) return;
    composition_.workspaces.erase(composition_.workspaces.begin() + index);
    QTimer::singleShot(0, this, &ApplicationComposerPage::render);
}

// Changes the entry in place after checking the index. The redraw brings the selected count in the
// card's heading up to date.
void ApplicationComposerPage::setWorkspaceScreen(int workspace, const QString& code, bool selected) {
    if (workspace < 0 || workspace >= int(composition_.workspaces.size())) return;
    setScreenSelected(composition_.workspaces[size_t(workspace)], code, selected);
    QTimer::singleShot(0, this, &ApplicationComposerPage::render);
}

void ApplicationComposerPage::setFacilitySelected(const QString& facility, bool selected) {
    composition_.facilities.set(facility, selected);
    QTimer::singleShot(0, this, &ApplicationComposerPage::render);
}

// Brings the whole page in line with the members: texts, step marks, the current step's content
// and the navigation. It can be called at any time and repeated calls give the same picture, so
// several queued redraws do no harm beyond the work.
void ApplicationComposerPage::render() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    title_->setText(say("composerTitle"));
    preview_->setToolTip(say("composerPreviewTooltip"));
    previous_->setText(say("composerPrevious"));
    for (int i = 0; i < stepButtons_.size(); ++i) {
        stepButtons_[i]->setText(say(kStepTitles[i]));
        // Steps already passed get the underline at 60 percent opacity and the current one in
        // full. With currentStep_ at 2, steps 0 and 1 are faded, 2 is full and bold, and 3 has
        // none. HexArgb is needed because the plain colour name drops the alpha. The transparent
        // border keeps the same 3 pixels, so titles do not shift.
        QColor underline = theme.primary;
        if (i < currentStep_) underline.setAlphaF(0.6);
        const bool marked = i <= currentStep_;
        stepButtons_[i]->setStyleSheet(QStringLiteral("QPushButton{border:none;border-bottom:3px solid %1;padding:8px 12px;%2}")
                                           .arg(marked ? underline.name(QColor::HexArgb) : QStringLiteral("transparent"),
                                                i == currentStep_ ? QStringLiteral("font-weight:bold;") : QString()));
    }
    // takeWidget() comes first because setWidget() deletes the widget it replaces on the spot.
    // Taking it out and using deleteLater() lets a control in the old step finish its handler. On
    // the first call there is nothing to take.
    if (QWidget* old = scroll_->takeWidget()) old->deleteLater();
    scroll_->setWidget(buildCurrentStepContent());
    previous_->setVisible(currentStep_ > 0);
    const bool last = currentStep_ == kStepCount - 1;
    next_->setText(say(last ? "composerPublish" : "composerNext"));
    next_->setIcon(design::themedIcon(last ? QStringLiteral("publish") : QStringLiteral("arrow_forward"), 18, theme.primary));
    next_->setEnabled(!publishing_);
}

// Only the open step exists as widgets. The functions return it without a parent, and the scroll
// area becomes its owner in render(). The last step is the default case.
QWidget* ApplicationComposerPage::buildCurrentStepContent() {
    switch (currentStep_) {
    case 0: return identityStep();
    case 1: return workspacesStep();
    case 2: return screenPoolStep();
    default: return deploymentStep();
    }
}

QWidget* ApplicationComposerPage::identityStep() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->addWidget(label(say(kStepTitles[0]), body, true, 16));
    column->addWidget(label(QStringLiteral("%1 (%2)").arg(composition_.applicationCode, composition_.baseEngine), body, false, 12,
                            theme.textSecondary));
    // Captures by reference, which is fine because the helper is used only inside this function.
    // The inner handler outlives it and copies the name pointer instead, so the names passed in
    // must be string literals. textEdited reports typing but not text set by code.
    const auto edit = [&](const char* name, const QString& value, const QString& hint) {
        auto* line = new QLineEdit(value, body);
        line->setObjectName(QStringLiteral("composerField:") + QLatin1String(name));
        line->setPlaceholderText(hint);
        connect(line, &QLineEdit::textEdited, this,
                [this, name](const QString& typed) { setIdentityField(QLatin1String(name), typed); });
        return line;
    };
    column->addWidget(field(say("composerFieldCode"),
                            edit("code", composition_.applicationCode, QStringLiteral("e.g. laboratory.engineering")), body));
    QComboBox* engine = choiceBox(kEngines, composition_.baseEngine, body);
    engine->setObjectName(QStringLiteral("composerField:base_engine"));
    // activated fires for a choice made by the user and not for setCurrentIndex(), so building the
    // box writes nothing back. Capturing the raw box pointer works since the box is the sender.
    connect(engine, &QComboBox::activated, this,
            [this, engine](int index) { setIdentityField(QStringLiteral("base_engine"), engine->itemData(index).toString()); });
    column->addWidget(field(say("composerFieldEngine"), engine, body));
    auto* names = new QHBoxLayout;
    names->addWidget(field(say("composerFieldNameAr"), edit("name_ar", composition_.nameAr, {}), body));
    names->addWidget(field(say("composerFieldNameEn"), edit("name_en", composition_.nameEn, {}), body));
    column->addLayout(names);
    column->addWidget(field(
        say("composerFieldSpecialization"),
        edit("specialization", composition_.specialization, QStringLiteral("engineering / medical / environmental")), body));
    column->addStretch();
    // The extra holder and its stretch take up the spare height, so the card stays at the top at
    // its natural size.
    auto* holder = new QWidget;
    auto* outer = new QVBoxLayout(holder);
    outer->addWidget(card(body, design::NuvraCardVariant::outlined, QStringLiteral("composerIdentity")));
    outer->addStretch();
    return holder;
}

QWidget* ApplicationComposerPage::workspacesStep() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    auto* head = new QHBoxLayout;
    head->addWidget(label(say(kStepTitles[1]), holder, true, 16), 1);
    auto* add = new QPushButton(say("composerAddWorkspace"), holder);
    add->setObjectName(QStringLiteral("composerAddWorkspace"));
    add->setIcon(design::themedIcon(QStringLiteral("add"), 18, theme.primary));
    connect(add, &QPushButton::clicked, this, [this] { fireAndForget(showAddWorkspaceDialog()); });
    head->addWidget(add);
    column->addLayout(head);
    // Removal is offered from two workspaces upwards, and then for each of them, the default one
    // included. With one left no button is drawn.
    const bool deletable = composition_.workspaces.size() > 1;
    for (int i = 0; i < int(composition_.workspaces.size()); ++i) {
        // This reference is good for the current pass only; adding or removing a workspace can
        // move the entries. The handler below therefore captures the index and not the entry.
        const Json& w = composition_.workspaces[size_t(i)];
        auto* body = new QWidget;
        auto* row = new QHBoxLayout(body);
        auto* icon = new design::IconView(body);
        icon->setIcon(
            text(w, "audience") == QLatin1String("EMPLOYEE") ? QStringLiteral("badge") : QStringLiteral("person_pin_circle"), 24,
            theme.primary);
        row->addWidget(icon);
        auto* texts = new QVBoxLayout;
        texts->addWidget(label(QStringLiteral("%1 (%2)").arg(text(w, "name_ar"), text(w, "workspace_key")), body, true, 14));
        texts->addWidget(
            label(say("composerWorkspaceFacts", {{QStringLiteral("audience"), text(w, "audience")},
                                                 {QStringLiteral("count"), QString::number(w["screen_codes"].size())}}),
                  body, false, 12, theme.textSecondary));
        row->addLayout(texts, 1);
        const bool isDefault = w.value("is_default", false);
        QLabel* chip = label(say(isDefault ? "composerWorkspaceDefault" : "composerWorkspaceExtra"), body, false, 11);
        chip->setStyleSheet(
            isDefault ? QStringLiteral("background:%1;border-radius:8px;padding:2px 8px;").arg(theme.primary.lighter(180).name())
                      : QStringLiteral("border:1px solid %1;border-radius:8px;padding:2px 8px;").arg(theme.border.name()));
        row->addWidget(chip);
        if (deletable) {
            auto* remove = new QPushButton(body);
            remove->setObjectName(QStringLiteral("composerRemoveWorkspace:%1").arg(i));
            remove->setFlat(true);
            remove->setIcon(design::themedIcon(QStringLiteral("delete"), 20, theme.error));
            remove->setToolTip(say("composerRemoveWorkspace"));
            connect(remove, &QPushButton::clicked, this, [this, i] { removeWorkspace(i); });
            row->addWidget(remove);
        }
        column->addWidget(card(body, design::NuvraCardVariant::raised, QStringLiteral("composerWorkspace:%1").arg(i)));
    }
    column->addStretch();
    return holder;
}

// Shows the whole pool once for each workspace, so one screen may be ticked in several: 6 screens
// and 2 workspaces give 12 check boxes. While the fetch is running it returns a spinner instead,
// because the pool may still change and ticks would be set against the wrong list.
QWidget* ApplicationComposerPage::screenPoolStep() {
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    if (screensLoading_) {
        column->addWidget(new design::NuvraSpinner(28, holder), 0, Qt::AlignCenter);
        return holder;
    }
    const design::ControlTheme theme = design::controlThemeFor(this);
    const std::vector<ScreenRegistryDTO> pool = screenPool(composition_);
    column->addWidget(label(say("composerPoolTitle"), holder, true, 16));
    QLabel* count = label(say("composerPoolCount", {{QStringLiteral("count"), QString::number(pool.size())}}), holder, false, 12,
                          theme.textSecondary);
    count->setObjectName(QStringLiteral("composerPoolCount"));
    column->addWidget(count);
    for (int i = 0; i < int(composition_.workspaces.size()); ++i) {
        const Json& w = composition_.workspaces[size_t(i)];
        auto* body = new QWidget;
        auto* rows = new QVBoxLayout(body);
        auto* head = new QHBoxLayout;
        head->addWidget(label(say("composerPoolWorkspace", {{QStringLiteral("name"), text(w, "name_ar")},
                                                            {QStringLiteral("key"), text(w, "workspace_key")}}),
                              body, true, 14),
                        1);
        head->addWidget(label(say("composerPoolSelected", {{QStringLiteral("count"), QString::number(w["screen_codes"].size())}}),
                              body, false, 12, theme.primary));
        rows->addLayout(head);
        for (const ScreenRegistryDTO& screen : pool) {
            // Compares the code as a JSON string with the entries of the array, so it needs an
            // exact match, case included. The entry is const here and indexing cannot add a
            // missing key, so each workspace has to carry screen_codes.
            const bool ticked = std::find(w["screen_codes"].begin(), w["screen_codes"].end(), Json(toStdString(screen.code))) !=
                                w["screen_codes"].end();
            auto* box = new QCheckBox(QStringLiteral("%1 (%2)").arg(screen.nameAr, screen.code), body);
            box->setObjectName(QStringLiteral("composerScreen:%1:").arg(i) + screen.code);
            box->setChecked(ticked);
            const QString facts = say("composerScreenFacts", {{QStringLiteral("group"), screen.groupKey},
                                                              {QStringLiteral("type"), screen.navigationType}});
            box->setToolTip(facts);
            // clicked is sent for user action and not by setChecked() above, so drawing the step
            // does not call the setter. The code is copied into the handler because the pool is a
            // local that ends with this function.
            connect(box, &QCheckBox::clicked, this,
                    [this, i, code = screen.code](bool checked) { setWorkspaceScreen(i, code, checked); });
            rows->addWidget(box);
            rows->addWidget(label(facts, body, false, 11, theme.textSecondary));
        }
        column->addWidget(card(body, design::NuvraCardVariant::raised, QStringLiteral("composerPool:%1").arg(i)));
    }
    column->addStretch();
    return holder;
}

QWidget* ApplicationComposerPage::deploymentStep() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->addWidget(label(say(kStepTitles[3]), holder, true, 16));
    column->addWidget(label(say("composerChooseFacilities"), holder, true, 13));
    // Draws one box per entry, in the container's own order. The handler copies the name into a
    // new variable, as the loop's reference is gone by the time the box is clicked.
    for (const auto& [facility, selected] : composition_.facilities) {
        auto* box = new QCheckBox(facility, holder);
        box->setObjectName(QStringLiteral("composerFacility"));
        box->setChecked(selected);
        connect(box, &QCheckBox::clicked, this, [this, name = facility](bool checked) { setFacilitySelected(name, checked); });
        column->addWidget(box);
    }
    // Appears once a run has finished and stays through step changes until the next run resets it.
    if (const std::optional<QString> message = publishMessage()) {
        auto* box = new QWidget(holder);
        box->setObjectName(QStringLiteral("composerPublishMessage"));
        auto* row = new QHBoxLayout(box);
        auto* icon = new design::IconView(box);
        icon->setIcon(QStringLiteral("check_circle"), 20, theme.success);
        row->addWidget(icon);
        row->addWidget(label(*message, box, false, 13, theme.success), 1);
        QColor tint = theme.success;
        tint.setAlphaF(0.12);
        // Selecting by object name limits the tint to this box; a bare rule would also reach the
        // icon and label inside it. HexArgb carries the 12 percent opacity.
        box->setStyleSheet(
            QStringLiteral("#composerPublishMessage{background:%1;border-radius:8px;}").arg(tint.name(QColor::HexArgb)));
        column->addWidget(box);
    }
    column->addStretch();
    return holder;
}

// Collects a workspace in a dialog and adds it after the dialog has closed. The fields start
// filled in, so pressing Add straight away gives a complete entry.
QCoro::Task<> ApplicationComposerPage::showAddWorkspaceDialog() {
    QPointer<ApplicationComposerPage> self(this);
    auto* dialog = new QDialog(window());
    dialog->setObjectName(QStringLiteral("composerAddWorkspaceDialog"));
    dialog->setLayoutDirection(layoutDirection());
    dialog->setModal(true);
    auto* column = new QVBoxLayout(dialog);
    column->addWidget(label(say("composerAddWorkspace"), dialog, true, 16));
    auto* key = new QLineEdit(QStringLiteral("operations"), dialog);
    key->setObjectName(QStringLiteral("composerWorkspaceKey"));
    column->addWidget(field(say("composerWorkspaceKey"), key, dialog));
    auto* nameAr = new QLineEdit(QStringLiteral("مساحة العمليات"), dialog);
    nameAr->setObjectName(QStringLiteral("composerWorkspaceName"));
    column->addWidget(field(say("composerFieldNameAr"), nameAr, dialog));
    QComboBox* audience = choiceBox(kAudiences, QStringLiteral("EMPLOYEE"), dialog);
    audience->setObjectName(QStringLiteral("composerWorkspaceAudience"));
    column->addWidget(field(say("composerAudience"), audience, dialog));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new QPushButton(say("composerCancel"), dialog);
    auto* add = new QPushButton(say("composerAdd"), dialog);
    add->setObjectName(QStringLiteral("composerWorkspaceAdd"));
    buttons->addWidget(cancel);
    buttons->addWidget(add);
    column->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    // Shared between the Add handler, which fills it, and this coroutine, which reads it after the
    // await. The values are copied out of the editors before accept(), so nothing has to be read
    // from the dialog once it has closed.
    auto entry = std::make_shared<Json>();
    connect(add, &QPushButton::clicked, dialog, [=] {
        const QString chosen = audience->currentData().toString();
        *entry = workspaceEntry(key->text(), nameAr->text(), QStringLiteral("Operations Workbench"),
                                chosen.isEmpty() ? QStringLiteral("EMPLOYEE") : chosen, false);
        dialog->accept();
    });
    const int code = co_await design::openDialog(dialog);
    // Both conditions are needed: Cancel and Escape give a result other than Accepted and leave
    // the entry null, and the page may have gone while the dialog was open.
    if (code == QDialog::Accepted && self) self->addWorkspace(*entry);
}

// Shows the composition as it stands when the dialog opens; the text is made once and not
// refreshed. After the await no member is used, so the page's lifetime needs no check here.
QCoro::Task<> ApplicationComposerPage::showManifestPreviewDialog() {
    auto* dialog = new QDialog(window());
    dialog->setObjectName(QStringLiteral("composerManifestDialog"));
    dialog->setModal(true);
    auto* column = new QVBoxLayout(dialog);
    column->addWidget(label(say("composerManifestTitle"), dialog, true, 16));
    // This local hides the file's text() helper for the rest of the function.
    auto* text = new QPlainTextEdit(dialog);
    text->setObjectName(QStringLiteral("composerManifestText"));
    text->setReadOnly(true);
    QFont mono = nuvra::design::fixedPitchFont();
    mono.setPointSize(12);
    text->setFont(mono);
    // Keeps the manifest running left to right even when the interface is in a right-to-left
    // language.
    text->setLayoutDirection(Qt::LeftToRight);
    text->setPlainText(manifestText(composition_));
    text->setFixedWidth(500);
    text->setMinimumHeight(420);
    column->addWidget(text);
    auto* close = new QPushButton(say("composerClose"), dialog);
    close->setObjectName(QStringLiteral("composerManifestClose"));
    connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
    column->addWidget(close, 0, Qt::AlignRight);
    co_await design::openDialog(dialog);
}

}  // namespace nuvra
