/*
 * Shows and edits the participants of a task through a draft that stays local until it is saved.
 * The constructor builds the fixed widgets once; refresh() then fills them from draft_ and
 * saving_, rebuilds the participant tiles and, when the type has changed, replaces the picker.
 * Changes to the mode, the type, the required flag and the list go to the draft first and then
 * through refresh(), so the widgets follow the draft. While saving_ is set those changes are
 * refused. save() sends a copy of the entries to the service and, on failure, opens the panel for
 * editing again.
 */
#include "platform/tasks/widgets/task_advanced_assignment_panel.h"

#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/lookup/nuvra_lookup_field_registry.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/tasks/contracts/task_form_scroll.h"
#include "platform/tasks/contracts/task_idle_action.h"
#include "platform/tasks/contracts/task_queue_autocomplete.h"
#include "platform/tasks/contracts/task_text_label.h"
#include "platform/tasks/service/platform_task_service.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra {

namespace {

QString t(const QString& key, const TranslationArgs& args = {}) {
    return PlatformLocalizationEngine::translate(key, u"platform", args);
}

// The order is the order of the chips. Each value is also the end of its chip's object name, which
// refresh() compares with the chosen type, so the two must stay the same text.
const QStringList kAddTypes{QStringLiteral("USER_ACCOUNT"), QStringLiteral("WORK_GROUP"), QStringLiteral("QUEUE")};

QString typeIcon(const QString& type) {
    if (type == QLatin1String("WORK_GROUP")) return QStringLiteral("groups");
    if (type == QLatin1String("QUEUE")) return QStringLiteral("inbox");
    return QStringLiteral("person");
}

QLabel* boldLabel(const QString& text, QWidget* parent) {
    QLabel* label = taskTextLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

design::NuvraCard* section(QWidget* content, QWidget* parent) {
    return new design::NuvraCard(content, {.style = {.variant = design::NuvraCardVariant::raised}}, parent);
}

// Compared with a strict less-than: 639 is narrow and 640 is wide.
constexpr int kNarrowWidth = 640;

}  // namespace

// draft_ is built from params_.task, not from the params argument, which has been moved from by
// then; this relies on params_ being declared first. refresh() writes to widgets of the header,
// the form and the action bar, so it can run only after the last of them exists.
TaskAdvancedAssignmentPanel::TaskAdvancedAssignmentPanel(TaskAdvancedAssignmentPanelParams params, QWidget* parent)
    : QWidget(parent), params_(std::move(params)), draft_(AdvancedAssignmentDraft::fromTask(params_.task)) {
    setObjectName(QStringLiteral("task_advanced_assignment_panel"));
    auto* layout = design::flushColumn(this, 0);
    layout->addWidget(buildHeader());

    QScrollArea* scroll = taskFormScroll(this);
    auto* body = new QWidget(scroll);
    auto* column = design::paddedColumn(body, QMargins(16, 12, 16, 12), 12);

    // Mode.
    mode_ = new design::NuvraDropdown<QString>(
        {}, [](const QString& mode) { return t(advancedModeLabel(mode)); }, body);
    mode_->setObjectName(QStringLiteral("advanced_mode_dropdown"));
    column->addWidget(section(mode_, body));

    // Add section.
    auto* add = new QWidget(body);
    auto* addColumn = design::flushColumn(add);
    addColumn->addWidget(boldLabel(t(QStringLiteral("taskAdvancedAddParticipant")), add));
    chips_ = new QWidget(add);
    auto* chipRow = design::flushRow(chips_);
    for (const QString& type : kAddTypes) {
        auto* chip = new design::NuvraChip(t(advancedTypeLabel(type)), design::NuvraChipKind::choice, chips_);
        chip->setObjectName(QStringLiteral("advanced_type_") + type);
        chip->setLeadingIcon(typeIcon(type), QColor());
        connect(chip, &QAbstractButton::clicked, this, [this, type] { setAddType(type); });
        chipRow->addWidget(chip);
    }
    chipRow->addStretch(1);
    addColumn->addWidget(chips_);
    pickerHost_ = new QVBoxLayout;
    addColumn->addLayout(pickerHost_);
    // A plain QBoxLayout, because resizeEvent() turns the row into a column on a narrow panel.
    addRow_ = new QBoxLayout(QBoxLayout::LeftToRight);
    sequenceBox_ = new QWidget(add);
    auto* sequenceColumn = design::flushColumn(sequenceBox_);
    sequenceColumn->addWidget(taskTextLabel(t(QStringLiteral("taskAdvancedSequence")), sequenceBox_));
    sequence_ = new QLineEdit(draft_.sequenceText, sequenceBox_);
    sequence_->setObjectName(QStringLiteral("advanced_sequence_field"));
    sequence_->setMaximumWidth(160);
    // textEdited comes only from user edits, not from setText(), so the write in refresh() does
    // not come back here.
    connect(sequence_, &QLineEdit::textEdited, this, [this](const QString& text) { setSequenceText(text); });
    sequenceColumn->addWidget(sequence_);
    sequenceError_ = taskTextLabel(QString(), sequenceBox_);
    sequenceError_->setObjectName(QStringLiteral("advanced_sequence_error"));
    sequenceError_->setStyleSheet(QStringLiteral("color: #B3261E;"));
    sequenceColumn->addWidget(sequenceError_);
    addRow_->addWidget(sequenceBox_);
    auto* switchBox = new QWidget(add);
    auto* switchRow = design::flushRow(switchBox);
    required_ = new design::NuvraSwitch(switchBox);
    required_->setObjectName(QStringLiteral("advanced_required_switch"));
    connect(required_, &design::NuvraSwitch::toggleRequested, this, [this](bool on) { setRequired(on); });
    switchRow->addWidget(required_);
    switchRow->addWidget(taskTextLabel(t(QStringLiteral("taskHubParticipantRequired")), switchBox), 1);
    addRow_->addWidget(switchBox, 1);
    add_ = new design::NuvraButton(
        {.label = t(QStringLiteral("taskAdvancedAddParticipant")), .icon = QStringLiteral("person_add")}, add);
    add_->setObjectName(QStringLiteral("advanced_add_participant"));
    addRow_->addWidget(add_);
    addColumn->addLayout(addRow_);
    error_ = taskTextLabel(QString(), add);
    error_->setObjectName(QStringLiteral("advanced_error"));
    error_->setStyleSheet(QStringLiteral("color: #B3261E;"));
    addColumn->addWidget(error_);
    column->addWidget(section(add, body));

    // Participants.
    auto* list = new QWidget(body);
    auto* listColumn = design::flushColumn(list);
    participantsTitle_ = boldLabel(QString(), list);
    listColumn->addWidget(participantsTitle_);
    participants_ = new QVBoxLayout;
    listColumn->addLayout(participants_);
    column->addWidget(section(list, body));
    column->addStretch(1);
    scroll->setWidget(body);
    // Only the scroll area stretches, so the header and the action bar keep their place while the
    // form scrolls between them.
    layout->addWidget(scroll, 1);
    layout->addWidget(buildActions());
    refresh();
    fireAndForget(loadQueues(), QStringLiteral("load task queues"));
}

QWidget* TaskAdvancedAssignmentPanel::buildHeader() {
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("advanced_header"));
    bar->setStyleSheet(QStringLiteral("#advanced_header { border-bottom: 1px solid palette(mid); }"));
    auto* row = design::paddedRow(bar, QMargins(12, 8, 12, 8));
    const QString backTooltip = t(QStringLiteral("tooltip_navigate_back"));
    back_ = new design::NuvraIconButton({.icon = QStringLiteral("arrow_back"), .tooltip = backTooltip}, bar);
    back_->setObjectName(QStringLiteral("advanced_back"));
    row->addWidget(back_);
    auto* badge = new design::IconView(bar);
    badge->setIcon(QStringLiteral("groups"), 22, palette().color(QPalette::Highlight));
    badge->setDisc(palette().color(QPalette::Highlight).lighter(185), 9);
    row->addWidget(badge);
    auto* texts = new QVBoxLayout;
    QLabel* title = boldLabel(t(QStringLiteral("taskAdvancedAssignmentManage")), bar);
    title->setObjectName(QStringLiteral("advanced_title"));
    texts->addWidget(title);
    auto* taskTitle = design::plainText(new QLabel(bar));
    taskTitle->setText(params_.task.title);
    // The width hint is ignored, so a long task title cannot force the panel wider.
    taskTitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    design::alignToStartEdge(taskTitle, bar);
    texts->addWidget(taskTitle);
    row->addLayout(texts, 1);
    return bar;
}

QWidget* TaskAdvancedAssignmentPanel::buildActions() {
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("advanced_actions"));
    bar->setStyleSheet(QStringLiteral("#advanced_actions { border-top: 1px solid palette(mid); }"));
    actionRow_ = design::paddedRow(bar, QMargins(12, 8, 12, 8));
    cancel_ =
        new design::NuvraButton({.label = t(QStringLiteral("taskHubCancel")), .variant = design::NuvraButtonVariant::text}, bar);
    cancel_->setObjectName(QStringLiteral("advanced_cancel"));
    save_ = new design::NuvraButton({.label = t(QStringLiteral("taskHubConfirm")), .icon = QStringLiteral("save")}, bar);
    save_->setObjectName(QStringLiteral("advanced_save"));
    // resizeEvent() addresses these items by index: 0 is the stretch, 1 cancel and 2 save. Adding
    // or reordering items here means changing it as well.
    actionRow_->addStretch(1);
    actionRow_->addWidget(cancel_);
    actionRow_->addWidget(save_);
    return bar;
}

void TaskAdvancedAssignmentPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool narrow = event->size().width() < kNarrowWidth;
    // Skips the work while the width stays on the same side of the limit. A first event, which has
    // no valid old size, passes even if the panel is wide and narrow_ is already false, so the
    // stretches and button sizes are set at least once.
    if (narrow == narrow_ && addRow_->count() > 0 && event->oldSize().isValid()) return;
    narrow_ = narrow;
    addRow_->setDirection(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // Narrow: cancel a third and save two thirds of the bar.
    actionRow_->setStretch(0, narrow ? 0 : 1);
    actionRow_->setStretch(1, narrow ? 1 : 0);
    actionRow_->setStretch(2, narrow ? 2 : 0);
    // Changed through a copy of the present params, as refresh() keeps the click handler and the
    // loading state in the same object.
    cancel_->setParams(cancel_->params().copyWith({.isExpanded = narrow}));
    save_->setParams(save_->params().copyWith({.isExpanded = narrow}));
}

// Brings the widgets into line with draft_ and saving_, and has to be called after a change of
// either that should show. Repeating it also resets error_ to the draft's own error, which drops a
// failure message written by save().
void TaskAdvancedAssignmentPanel::refresh() {
    const bool idle = !saving_;
    const auto whenIdle = [this](std::function<void()> action) {
        return taskIdleAction(this, &TaskAdvancedAssignmentPanel::saving_, std::move(action));
    };
    taskSetIconAction(back_, whenIdle(params_.onClose));
    std::vector<design::NuvraDropdownOption<QString>> modes;
    for (const QString& mode : advancedModes()) modes.push_back({mode, t(advancedModeLabel(mode))});
    // While saving, the handler is empty; changeMode() tests saving_ again for calls that come
    // from elsewhere.
    mode_->setParams({.label = t(QStringLiteral("taskAdvancedAssignmentMode")),
                      .value = draft_.mode,
                      .options = modes,
                      .onChanged = idle ? std::function<void(const QString&)>([this](const QString& mode) { changeMode(mode); })
                                        : std::function<void(const QString&)>()});
    for (auto* chip : chips_->findChildren<design::NuvraChip*>()) {
        // With QUEUE chosen, only the chip named advanced_type_QUEUE matches.
        chip->setSelected(chip->objectName() == QStringLiteral("advanced_type_") + draft_.addType);
        chip->setEnabled(idle);
    }
    rebuildPicker();
    sequenceBox_->setVisible(draft_.isSequential());
    sequence_->setEnabled(idle);
    // setText() moves the cursor to the end, so it is skipped when the field already holds the
    // draft's text, as it does after typing. It is needed when the draft itself has changed the
    // text.
    if (sequence_->text() != draft_.sequenceText) sequence_->setText(draft_.sequenceText);
    sequenceError_->setText(draft_.sequenceErrorKey ? t(*draft_.sequenceErrorKey) : QString());
    sequenceError_->setVisible(draft_.sequenceErrorKey.has_value());
    required_->setChecked(draft_.requiredShown());
    // In ALL mode the switch cannot be changed by hand; setRequired() refuses the change as well.
    required_->setEnabled(idle && draft_.mode != QLatin1String("ALL"));
    add_->setParams(add_->params().copyWith({.onPressed = whenIdle([this] { addParticipant(); })}));
    // An absent key hides the label, and errorText() relies on that hidden state.
    error_->setText(draft_.errorKey ? t(*draft_.errorKey) : QString());
    error_->setVisible(draft_.errorKey.has_value());
    rebuildParticipants();
    cancel_->setParams(cancel_->params().copyWith({.onPressed = whenIdle(params_.onClose)}));
    save_->setParams(save_->params().copyWith(
        {.onPressed = whenIdle([this] { fireAndForget(save(), QStringLiteral("save participants")); }), .isLoading = saving_}));
}

// Keeps the present field when the type is unchanged, so what was entered in it survives the
// refresh() calls made for other edits. A new type gets a new field in the same slot.
void TaskAdvancedAssignmentPanel::rebuildPicker() {
    if (picker_ && pickerType_ == draft_.addType) return;
    if (picker_) {
        // Hidden at once so the old and new fields do not show side by side; deletion waits for
        // the event loop.
        picker_->hide();
        picker_->deleteLater();
    }
    pickerType_ = draft_.addType;
    // The field's callbacks test this pointer, which turns null when the panel is destroyed,
    // instead of using a bare this.
    QPointer<TaskAdvancedAssignmentPanel> self(this);
    auto changed = [self](const std::optional<QString>& uuid) {
        if (self) self->selectAssignee(uuid);
    };
    QWidget* parent = chips_->parentWidget();
    if (pickerType_ == QLatin1String("QUEUE")) {
        picker_ = new TaskQueueAutocomplete({.taskService = params_.taskService,
                                             .label = t(QStringLiteral("taskSelectQueue")),
                                             .hint = t(QStringLiteral("taskSelectQueue")),
                                             .onChanged = changed},
                                            parent);
    } else {
        const bool group = pickerType_ == QLatin1String("WORK_GROUP");
        const QString key = group ? QStringLiteral("taskSelectWorkGroup") : QStringLiteral("taskSelectUser");
        design::NuvraLookupFieldRequest request;
        request.label = t(key);
        request.hint = t(key);
        request.facilityScoped = true;
        const auto& context = PlatformIdentityRuntime::instance().currentContext();
        request.scopeId = context ? context->execution.facilityId : QString();
        request.onChanged = changed;
        // Only the user lookup reports a name with the uuid. For a work group or a queue,
        // selectAssignee() gets the uuid alone.
        if (!group) {
            request.onSelected = [self](const std::optional<QString>& uuid, const std::optional<QString>& name) {
                if (self) self->selectAssignee(uuid, name);
            };
        }
        picker_ = new design::NuvraRegisteredLookupField(
            group ? QStringLiteral("work_groups.work_group") : QStringLiteral("identity.user_account"), request, parent);
    }
    picker_->setObjectName(QStringLiteral("advanced_picker_") + pickerType_);
    pickerHost_->addWidget(picker_);
}

void TaskAdvancedAssignmentPanel::rebuildParticipants() {
    // A refresh can start from the delete button inside one of these tiles, so they are hidden now
    // and deleted later; deleting them here could destroy the button during its own click.
    design::clearLayout(participants_, design::TakenWidgets::hiddenThenDeletedLater);
    QWidget* parent = participantsTitle_->parentWidget();
    participantsTitle_->setText(t(QStringLiteral("taskHubParticipants")) + QStringLiteral(" (") +
                                QString::number(draft_.entries.size()) + QLatin1Char(')'));
    if (draft_.entries.empty()) {
        QLabel* empty = taskTextLabel(t(QStringLiteral("taskAdvancedNoParticipants")), parent);
        empty->setObjectName(QStringLiteral("advanced_no_participants"));
        empty->setStyleSheet(QStringLiteral("color: palette(placeholder-text);"));
        participants_->addWidget(empty);
        return;
    }
    // The index is the tile's identity: it is part of the object name and is what the delete
    // button passes on. It stays right because removeParticipant() rebuilds the list through
    // refresh(), which numbers the tiles again from 0.
    for (int i = 0; i < int(draft_.entries.size()); ++i) {
        const ParticipantDraft& entry = draft_.entries[std::size_t(i)];
        auto* tile = new QFrame(parent);
        tile->setObjectName(QStringLiteral("advanced_participant_") + QString::number(i));
        tile->setFrameShape(QFrame::StyledPanel);
        auto* row = new QHBoxLayout(tile);
        auto* icon = new design::IconView(tile);
        icon->setIcon(typeIcon(entry.assigneeType), 22, palette().color(QPalette::Highlight));
        row->addWidget(icon);
        auto* texts = new QVBoxLayout;
        auto* name = design::plainText(new QLabel(entry.displayName.isEmpty() ? entry.assigneeUuid : entry.displayName, tile));
        name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        design::alignToStartEdge(name, tile);
        texts->addWidget(name);
        QString subtitle = t(advancedTypeLabel(entry.assigneeType));
        // The stage appears only in sequential mode, so a subtitle has two or three parts: the
        // type, the stage if any, then required or optional.
        if (draft_.isSequential()) {
            subtitle += QStringLiteral(" • ") + t(QStringLiteral("taskHubParticipantStage"),
                                                  {{QStringLiteral("stage"), QString::number(entry.sequenceOrder)}});
        }
        subtitle += QStringLiteral(" • ") + t(entry.required ? QStringLiteral("taskHubParticipantRequired")
                                                             : QStringLiteral("taskHubParticipantOptional"));
        QLabel* sub = taskTextLabel(subtitle, tile);
        sub->setObjectName(QStringLiteral("advanced_participant_subtitle"));
        texts->addWidget(sub);
        row->addLayout(texts, 1);
        QPointer<TaskAdvancedAssignmentPanel> self(this);
        // saving_ is read twice: when the tile is built, to leave the button without a handler,
        // and again at the click, in case a save has begun since.
        auto* remove =
            new design::NuvraIconButton({.icon = QStringLiteral("delete"),
                                         .tooltip = t(QStringLiteral("btn_delete")),
                                         .onPressed = saving_ ? std::function<void()>() : std::function<void()>([self, i] {
                                             if (self && !self->saving_) self->removeParticipant(i);
                                         })},
                                        tile);
        remove->setObjectName(QStringLiteral("advanced_participant_delete"));
        row->addWidget(remove);
        participants_->addWidget(tile);
    }
}

QCoro::Task<> TaskAdvancedAssignmentPanel::loadQueues() {
    QPointer<TaskAdvancedAssignmentPanel> self(this);
    // The coroutine holds its own reference, so the service outlives the wait even if the panel
    // and its params_ are destroyed.
    const auto service = params_.taskService;
    auto loading = loadActiveQueues(*service);
    std::vector<TaskQueueModel> queues = co_await std::move(loading);
    // The panel can be destroyed during the wait, so no member may be touched without this test.
    if (self) self->draft_.queues = std::move(queues);
}

void TaskAdvancedAssignmentPanel::changeMode(const QString& mode) {
    if (saving_) return;
    draft_.changeMode(mode);
    refresh();
}

void TaskAdvancedAssignmentPanel::setAddType(const QString& type) {
    if (saving_) return;
    draft_.setAddType(type);
    refresh();
}

// A name is replaced when one is given, and cleared along with the uuid. A uuid without a name
// leaves the stored name alone: after uuid u1 with name N, a further report of u1 alone keeps N,
// while an absent uuid clears both.
void TaskAdvancedAssignmentPanel::selectAssignee(const std::optional<QString>& uuid, const std::optional<QString>& name) {
    draft_.selectedUuid = uuid;
    if (name || !uuid) draft_.selectedName = name;
}

// No refresh() here: the field already shows the typed text. An old sequence error therefore stays
// in place until the next refresh().
void TaskAdvancedAssignmentPanel::setSequenceText(const QString& text) {
    if (saving_) return;
    draft_.sequenceText = text;
}

void TaskAdvancedAssignmentPanel::setRequired(bool on) {
    if (saving_ || draft_.mode == QLatin1String("ALL")) return;
    draft_.requiredSwitch = on;
    refresh();
}

// The redraw comes whether or not the draft took the entry, since an error key in the draft shows
// only through refresh().
void TaskAdvancedAssignmentPanel::addParticipant() {
    if (saving_) return;
    draft_.add();
    refresh();
}

void TaskAdvancedAssignmentPanel::removeParticipant(int index) {
    if (saving_) return;
    draft_.remove(index);
    refresh();
}

// isHidden() tells whether the label itself was hidden, so the text can be read even while the
// panel is not on screen, where isVisible() would be false.
QString TaskAdvancedAssignmentPanel::errorText() const { return error_->isHidden() ? QString() : error_->text(); }
QString TaskAdvancedAssignmentPanel::sequenceError() const {
    return sequenceError_->isHidden() ? QString() : sequenceError_->text();
}

// Checks the draft, locks the panel, sends the entries, and then either reports the saved task or
// unlocks with a message. A second call during a save returns at once.
QCoro::Task<> TaskAdvancedAssignmentPanel::save() {
    QPointer<TaskAdvancedAssignmentPanel> self(this);
    if (saving_) co_return;
    if (!draft_.readyToSave()) {
        refresh();
        co_return;
    }
    // Set before refresh(), which then disables the controls and shows the save button as loading.
    saving_ = true;
    refresh();
    std::vector<TaskParticipantEntry> entries;
    for (const ParticipantDraft& entry : draft_.entries) {
        entries.push_back({entry.assigneeType, entry.assigneeUuid, int(entry.sequenceOrder), entry.required});
    }
    // Local copies, because the panel may be gone before the service answers.
    const auto service = params_.taskService;
    const QString taskUuid = params_.task.uuid;
    const QString mode = draft_.mode;
    try {
        auto saving = service->configureAdvancedAssignment(taskUuid, mode, std::move(entries));
        PlatformTaskModel saved = co_await std::move(saving);
        // Saving stays on: the page hides the panel and reloads.
        if (self && self->params_.onSaved) self->params_.onSaved(std::move(saved));
    } catch (const std::exception& error) {
        // Members are used without self from here on, which is valid only after this test.
        if (!self) co_return;
        saving_ = false;
        // The order matters: refresh() rewrites error_ from errorKey, so the key is cleared first
        // and the failure text is written afterwards. That text is not part of the draft, so the
        // next refresh() removes it.
        draft_.errorKey.reset();
        refresh();
        error_->setText(t(QStringLiteral("taskHubActionFailed"), {{QStringLiteral("error"), nuvra::errorText(error)}}));
        error_->show();
    }
}

}  // namespace nuvra
