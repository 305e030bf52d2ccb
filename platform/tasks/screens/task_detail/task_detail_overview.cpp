/*
 * Shows a task as a set of cards, in one column or in two when the widget is wide enough. setTask
 * stores the task and calls rebuild, which has arrange lay out the columns when needed, describes
 * each card as a key, a look text and a builder, and applies these to the KeyedRows of each
 * column. Participants are handled one level deeper: their card has its own KeyedRows, filled by
 * fillParticipants after the card exists. The builders refer to the stored task_, so they must not
 * outlive its current value. The reminders card is made once and moved between arrangements.
 */
#include "platform/tasks/screens/task_detail/task_detail_overview.h"

#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/feedback/nuvra_progress_bar.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/keyed_rows.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/tasks/models/task_ui_labels.h"
#include "platform/tasks/screens/task_detail/task_detail_label.h"
#include "platform/tasks/screens/task_detail/task_detail_reminders.h"
#include "platform/tasks/screens/task_detail/task_detail_texts.h"
#include "platform/tasks/screens/task_detail/task_overview_rules.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra {

using namespace task_detail_text;
namespace overview_rules = task_overview_rules;

namespace {

constexpr int kSectionGap = 12;

// Gives t the one-argument form that the TaskUiLabels functions take as their translator.
QString translateKey(const QString& key) { return t(key); }

QString yes(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// What a card shows, as one text: equal texts, equal cards.
QString look(const QStringList& parts) { return parts.join(QChar(u'\x1f')); }

QLabel* plain(const QString& text, QWidget* parent) {
    QLabel* label = startAlignedLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// The scale multiplies the label's own point size, so 10 pt at 0.85 becomes 8.5 pt. Without a
// color no style sheet is set and the label keeps its inherited color.
QLabel* styled(const QString& text, QWidget* parent, bool bold, double scale = 1.0, const char* color = nullptr) {
    QLabel* label = plain(text, parent);
    QFont font = label->font();
    font.setBold(bold);
    font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
    if (color != nullptr) label->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(color)));
    return label;
}

QWidget* chip(const QString& text, QWidget* parent, const QString& icon = {}) {
    auto* chip = new design::NuvraChip(text, design::NuvraChipKind::choice, parent);
    // The icon color is read before the chip is disabled; afterwards palette() would answer with
    // the disabled color.
    if (!icon.isEmpty()) chip->setLeadingIcon(icon, chip->palette().color(QPalette::WindowText));
    chip->setEnabled(false);
    return chip;
}

// A card's body: a column whose first row may be a heading with an icon.
struct CardBody {
    QWidget* widget;
    QVBoxLayout* column;
};
// With a heading key, item 0 of the column is the heading row, which participantsCard relies on.
// Without one the column starts empty and the icon is ignored. The body has no parent yet; raised
// hands it to a card.
CardBody cardBody(const QString& headingKey = {}, const QString& icon = {}) {
    auto* widget = new QWidget;
    auto* column = design::flushColumn(widget);
    if (!headingKey.isEmpty()) {
        auto* row = new QHBoxLayout;
        if (!icon.isEmpty()) row->addWidget(new design::NuvraIconButton({.icon = icon}, widget));
        row->addWidget(styled(t(headingKey), widget, true), 1);
        column->addLayout(row);
    }
    return {widget, column};
}

design::NuvraCard* raised(QWidget* body, const char* name) {
    auto* card = new design::NuvraCard(body, {.style = {.variant = design::NuvraCardVariant::raised}});
    card->setObjectName(QString::fromLatin1(name));
    return card;
}

// An icon, a small label and a semi-bold value.
QWidget* infoItem(const QString& icon, const QString& labelKey, const QString& value, QWidget* parent) {
    auto* item = new QWidget(parent);
    auto* row = design::paddedRow(item, QMargins(0, 0, 12, 0));
    row->addWidget(new design::NuvraIconButton({.icon = icon}, item));
    auto* texts = new QVBoxLayout;
    texts->addWidget(styled(t(labelKey), item, false, 0.85, "#6B6B6B"));
    // The value label is named after the translation key, not the translated text, so the name
    // stays the same in every language.
    QLabel* shown = styled(value, item, true);
    shown->setObjectName(QStringLiteral("info_value_") + labelKey);
    texts->addWidget(shown);
    row->addLayout(texts);
    return item;
}

// Rows of items that wrap to the next line when they do not fit.
QWidget* wrapRow(const std::vector<QWidget*>& items, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* grid = design::flushColumn(box);
    QHBoxLayout* row = nullptr;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The split goes by count, not by width: a new line starts at each even index. Three items
        // give a line of two and a line of one, and the single item takes the full width. An empty
        // list gives an empty box.
        if (i % 2 == 0) {
            row = new QHBoxLayout;
            grid->addLayout(row);
        }
        items[i]->setParent(box);
        row->addWidget(items[i], 1);
    }
    return box;
}

}  // namespace

TaskDetailOverview::TaskDetailOverview(std::shared_ptr<PlatformTaskService> service, TaskParticipantActions actions,
                                       QWidget* parent)
    : QWidget(parent), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("task_detail_overview"));
    auto* outer = design::flushColumn(this);
    auto* scroll = design::makeFlatScrollArea(this);
    outer->addWidget(scroll);
    content_ = new QWidget(scroll);
    root_ = new QVBoxLayout(content_);
    root_->setSpacing(kSectionGap);
    scroll->setWidget(content_);
    reminders_ = new TaskDetailReminders(std::move(service));
    // The card is parented to content_ but placed in no layout yet; arrange does that, since its
    // position depends on the width.
    remindersCard_ = raised(reminders_, "overview_reminders_card");
    remindersCard_->setParent(content_);
}

TaskDetailOverview::~TaskDetailOverview() = default;

void TaskDetailOverview::setTask(const PlatformTaskModel& task, bool busy) {
    // A copy is kept because a resize can rebuild the cards long after the caller's task is gone,
    // and because the builders need something lasting to refer to.
    task_ = task;
    busy_ = busy;
    reminders_->setTask(task, busy);
    rebuild();
}

void TaskDetailOverview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only crossing the wide limit rebuilds; other resizes are left to the layouts. wide_ still
    // holds the value of the last arrangement here, which is what makes the comparison work.
    if (overview_rules::isWide(event->size().width()) != wide_) rebuild();
}

QStringList TaskDetailOverview::cardNames() const {
    QStringList names;
    // Goes depth first through nested layouts but never into a widget, so it lists the cards and
    // not the named labels inside them. In the wide form the left column's names therefore come
    // before the right column's. A std::function is used so that the lambda can call itself.
    std::function<void(QLayout*)> walk = [&](QLayout* layout) {
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem* item = layout->itemAt(i);
            QWidget* widget = item->widget();
            if (widget && !widget->isHidden() && !widget->objectName().isEmpty()) names << widget->objectName();
            if (item->layout()) walk(item->layout());
        }
    };
    walk(root_);
    return names;
}

void TaskDetailOverview::arrange() {
    arranged_ = true;
    // Dropped before the layout is cleared, because it works on a column inside the participants
    // card that is about to go.
    participantRows_.reset();
    wide_ = overview_rules::isWide(width());
    // The reminders card survives; the other cards go, later: one may hold the click being handled.
    remindersCard_->setParent(nullptr);
    design::clearLayout(root_, design::TakenWidgets::hiddenUnparentedThenDeletedLater, design::NestedLayouts::emptied);
    // Changing the parent hides a widget, so the card stays hidden until rebuild sets its
    // visibility.
    remindersCard_->setParent(content_);
    // Gives each KeyedRows a nested column of its own, so that the reminders card and the
    // stretches can sit beside it in the outer layout without mixing with its rows.
    const auto column = [](QBoxLayout* into) {
        auto* rows = design::flushColumn(nullptr, kSectionGap);
        into->addLayout(rows);
        return rows;
    };
    // Added to the root before the two columns, so a notice spans the full width in both forms.
    notice_ = std::make_unique<design::KeyedRows>(column(root_));
    if (wide_) {
        auto* columns = new QHBoxLayout;
        columns->setSpacing(kSectionGap);
        root_->addLayout(columns);
        auto* left = new QVBoxLayout;
        auto* right = new QVBoxLayout;
        for (QVBoxLayout* side : {left, right}) {
            side->setSpacing(kSectionGap);
            columns->addLayout(side, 1);
        }
        // The right side needs two row sets because the reminders card stands between them: info
        // above, delegation and watchers below. The stretches push the cards of both sides to the
        // top when one side is shorter.
        first_ = std::make_unique<design::KeyedRows>(column(left));
        left->addStretch(1);
        second_ = std::make_unique<design::KeyedRows>(column(right));
        right->addWidget(remindersCard_);
        third_ = std::make_unique<design::KeyedRows>(column(right));
        right->addStretch(1);
    } else {
        first_ = std::make_unique<design::KeyedRows>(column(root_));
        // Left empty in the narrow form, where first_ holds all the cards; code that goes through
        // the four row sets must allow for null.
        second_.reset();
        third_.reset();
        root_->addWidget(remindersCard_);
    }
    root_->addStretch(1);
}

void TaskDetailOverview::rebuild() {
    // Arranging comes first because everything below applies rows to the sets it creates. It also
    // replaces those sets, so a change of form builds all cards again except the reminders card.
    if (!arranged_ || overview_rules::isWide(width()) != wide_) arrange();
    if (!task_) {
        remindersCard_->hide();
        // Applying an empty list takes away cards left from before.
        for (design::KeyedRows* rows : {notice_.get(), first_.get(), second_.get(), third_.get()})
            if (rows) rows->apply({});
        return;
    }
    // The builders below capture this reference and so point into task_, not at a local copy.
    const PlatformTaskModel& task = *task_;
    const overview_rules::OverviewCards shown = overview_rules::overviewCards(task);
    const QString language = PlatformLocalizationEngine::currentLanguage();
    using Row = design::KeyedRows::Row;
    QList<Row> notice;
    if (shown.voidedNotice) {
        notice.append({QStringLiteral("voided"), look({task.voidReason, language}), [this, &task] {
                           QLabel* label = plain(QStringLiteral("⊘  ") + t(QStringLiteral("taskVoidedNotice"),
                                                                           {{QStringLiteral("reason"), task.voidReason}}),
                                                 content_);
                           label->setObjectName(QStringLiteral("overview_voided_notice"));
                           label->setStyleSheet(
                               QStringLiteral("background: #F9DEDC; color: #410E0B; border: 1px solid "
                                              "#B3261E; border-radius: 8px; padding: 10px;"));
                           return label;
                       }});
    }
    const QString assignee = task.activeAssignment ? task.activeAssignment->assigneeDisplayName : QString();
    const QString assignmentNotes = task.activeAssignment ? task.activeAssignment->notes : QString();
    // Each value that descriptionCard shows must appear in this look, or a change to it would
    // leave the old card standing. The language is included because the card holds translated
    // text. The same holds for the looks below.
    const Row description{QStringLiteral("description"),
                          look({task.status, task.priority, task.taskKind, task.taskNumber, task.title, task.description,
                                task.notes, assignmentNotes, language}),
                          [this, &task] { return descriptionCard(task); }};
    // Only the counts of participants and watchers are shown on this card, so swapping one watcher
    // for another leaves its look unchanged.
    const Row info{QStringLiteral("info"),
                   look({yes(task.advancedAssignmentEnabled), QString::number(task.participants.size()),
                         yes(task.activeAssignment.has_value()), assignee, task.dueAt.value_or(QString()),
                         QString::number(task.revision), QString::number(task.watchers.size()), language}),
                   [this, &task] { return infoCard(task); }};
    QList<Row> participants, delegation, links, watchers;
    if (shown.participants) {
        // The card's rows and progress are updated in place (fillParticipants); its heading shows the mode.
        participants.append({QStringLiteral("participants"), look({task.assignmentMode, language}),
                             [this, &task] { return participantsCard(task); }});
    } else {
        // The participants card is about to be taken away by the apply below, and its row set must
        // not be used after that.
        participantRows_.reset();
    }
    if (shown.delegation) {
        // Relies on overviewCards reporting a delegation only when activeDelegation is set, since
        // the value is dereferenced without a check. delegationCard relies on the same.
        const TaskDelegationModel& d = *task.activeDelegation;
        delegation.append({QStringLiteral("delegation"),
                           look({d.delegateeId, d.delegateeDisplay, d.expiresAt.value_or(QString()), d.reason, language}),
                           [this, &task] { return delegationCard(task); }});
    }
    if (shown.links) {
        // All links are flattened into one look, five parts for each, so adding, removing,
        // reordering or changing a link renews the whole card.
        QStringList parts{language};
        for (const TaskObjectLinkModel& link : task.objectLinks) {
            parts << link.resourceKey << link.resourceUuid << link.relationType << link.displayCodeSnapshot
                  << link.displayTitleSnapshot;
        }
        links.append({QStringLiteral("links"), look(parts), [this, &task] { return linksCard(task); }});
    }
    if (shown.watchers) {
        QStringList parts{language};
        for (const TaskWatcherModel& watcher : task.watchers) parts << watcher.userUuid << watcher.userDisplaySnapshot;
        watchers.append({QStringLiteral("watchers"), look(parts), [this, &task] { return watchersCard(task); }});
    }
    remindersCard_->setVisible(shown.reminders);
    // cardsBuilt_ adds up what the apply calls return, over the life of the widget.
    cardsBuilt_ += notice_->apply(notice);
    if (wide_) {
        // The order of the lists is the order on screen. Here links come before participants,
        // while the narrow column puts participants and delegation before links.
        cardsBuilt_ += first_->apply(QList<Row>{description} + links + participants);
        cardsBuilt_ += second_->apply({info});
        cardsBuilt_ += third_->apply(delegation + watchers);
    } else {
        cardsBuilt_ += first_->apply(QList<Row>{description, info} + participants + delegation + links + watchers);
    }
    // Must follow the apply calls: a new participants card gets its progress bar and its row set
    // only when its builder has run.
    if (shown.participants) fillParticipants(task);
}

void TaskDetailOverview::fillParticipants(const PlatformTaskModel& task) {
    // Without a built participants card there is nothing to fill.
    if (!participantRows_ || !participantProgress_ || !participantProgressText_) return;
    participantProgress_->setValue(overview_rules::progressFraction(task.participantProgress));
    const overview_rules::ProgressArgs args = overview_rules::progressArgs(task.participantProgress);
    participantProgressText_->setText(
        t(QStringLiteral("taskHubParticipantProgress"),
          {{QStringLiteral("completed"), args.completed}, {QStringLiteral("required"), args.required}}));
    // These values affect every participant's row: the mode decides whether a stage is shown,
    // completion removes the buttons, and busy disarms them. Being part of each look, a change in
    // one renews all rows, while a change to one participant renews just that row.
    const QString shared =
        look({task.assignmentMode, yes(task.isCompleted()), yes(busy_), PlatformLocalizationEngine::currentLanguage()});
    QList<design::KeyedRows::Row> rows;
    for (const TaskParticipantModel& p : task.participants) {
        const QString shown =
            look({p.assigneeType, p.assigneeUuid, p.displayName, QString::number(p.sequenceOrder), yes(p.isRequired), p.state,
                  yes(p.isClaimedByMe), yes(p.canClaim), yes(p.canComplete), shared});
        rows.append({p.uuid, shown, [this, &task, &p] { return participantRow(task, p, nullptr); }});
    }
    participantRowsBuilt_ += participantRows_->apply(rows);
}

QWidget* TaskDetailOverview::descriptionCard(const PlatformTaskModel& task) {
    CardBody body = cardBody();
    auto* chips = new QHBoxLayout;
    chips->addWidget(chip(TaskUiLabels::status(translateKey, task.status), body.widget));
    chips->addWidget(chip(TaskUiLabels::priority(translateKey, task.priority), body.widget));
    chips->addWidget(chip(TaskUiLabels::kind(translateKey, task.taskKind), body.widget));
    if (!task.taskNumber.isEmpty()) chips->addWidget(chip(task.taskNumber, body.widget));
    chips->addStretch(1);
    body.column->addLayout(chips);
    // The title's size depends on wide_, which is not in the card's look. That works because a
    // change of wide_ goes through arrange, which drops the card anyway.
    QLabel* title = styled(task.title, body.widget, true, wide_ ? 1.1 : 1.2);
    title->setObjectName(QStringLiteral("overview_title"));
    body.column->addWidget(title);
    QLabel* description = task.description.isEmpty()
                              ? styled(t(QStringLiteral("taskDetailNoDescription")), body.widget, false, 1.0, "#6B6B6B")
                              : plain(task.description, body.widget);
    description->setObjectName(QStringLiteral("overview_description"));
    body.column->addWidget(description);
    const QString assignmentNotes = task.activeAssignment ? task.activeAssignment->notes : QString();
    // Task notes come first, then the assignment's notes unless they are the same text. Notes "A"
    // and "A" give one block, "A" and "B" give two, and an empty text gives none, not even a
    // heading.
    for (const QString& notes : {task.notes, assignmentNotes != task.notes ? assignmentNotes : QString()}) {
        if (notes.isEmpty()) continue;
        body.column->addWidget(styled(t(QStringLiteral("taskNotesLabel")), body.widget, true));
        QLabel* shown = plain(notes, body.widget);
        shown->setObjectName(QStringLiteral("overview_notes"));
        body.column->addWidget(shown);
    }
    if (wide_) body.column->setSpacing(4);
    return raised(body.widget, "overview_description_card");
}

QWidget* TaskDetailOverview::infoCard(const PlatformTaskModel& task) {
    CardBody body = cardBody();
    QWidget* first = nullptr;
    if (task.advancedAssignmentEnabled) {
        first = infoItem(
            QStringLiteral("groups"), QStringLiteral("taskHubParticipants"),
            t(QStringLiteral("taskHubParticipantsCount"), {{QStringLiteral("count"), QString::number(task.participants.size())}}),
            body.widget);
    } else {
        first =
            infoItem(QStringLiteral("person"), QStringLiteral("taskDetailAssignee"),
                     task.activeAssignment ? task.activeAssignment->assigneeDisplayName : t(QStringLiteral("taskDetailNotSet")),
                     body.widget);
    }
    // Four items make two lines of two: the participant count or assignee with the due date, then
    // the revision with the watcher count.
    body.column->addWidget(wrapRow(
        {first,
         infoItem(QStringLiteral("event"), QStringLiteral("taskDetailDue"), shortDate(task.dueAt.value_or(QString())),
                  body.widget),
         infoItem(QStringLiteral("history"), QStringLiteral("taskDetailRevision"), QString::number(task.revision), body.widget),
         infoItem(QStringLiteral("visibility"), QStringLiteral("taskDetailWatchers"), QString::number(task.watchers.size()),
                  body.widget)},
        body.widget));
    return raised(body.widget, "overview_info_card");
}

QWidget* TaskDetailOverview::participantsCard(const PlatformTaskModel& task) {
    CardBody body = cardBody(QStringLiteral("taskHubParticipants"), QStringLiteral("groups"));
    // The cast holds because cardBody was given a heading, so item 0 is its QHBoxLayout. The
    // heading label has stretch 1, which pushes the mode chip to the far end.
    static_cast<QHBoxLayout*>(body.column->itemAt(0)->layout())
        ->addWidget(chip(assignmentModeLabel(task.assignmentMode), body.widget));
    // The bar and its text stay blank here; fillParticipants sets them. The column's count is read
    // after this line is added, so the participant rows start at index 2.
    auto* progress = new QHBoxLayout;
    participantProgress_ = new design::NuvraProgressBar(body.widget);
    participantProgress_->setObjectName(QStringLiteral("overview_participant_progress"));
    progress->addWidget(participantProgress_, 1);
    participantProgressText_ = plain(QString(), body.widget);
    participantProgressText_->setObjectName(QStringLiteral("overview_participant_progress_text"));
    progress->addWidget(participantProgressText_);
    body.column->addLayout(progress);
    // The participants follow the heading and the progress, kept by participant.
    participantRows_ = std::make_unique<design::KeyedRows>(body.column, body.column->count());
    return raised(body.widget, "overview_participants_card");
}

QWidget* TaskDetailOverview::participantRow(const PlatformTaskModel& task, const TaskParticipantModel& participant,
                                            QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("task_participant_") + participant.uuid);
    auto* line = design::flushRow(row);
    // Any type other than WORK_GROUP and QUEUE gets the person icon, unknown ones included.
    const QString icon = participant.assigneeType == QLatin1String("WORK_GROUP") ? QStringLiteral("groups")
                         : participant.assigneeType == QLatin1String("QUEUE")    ? QStringLiteral("inbox")
                                                                                 : QStringLiteral("person");
    line->addWidget(new design::NuvraIconButton({.icon = icon}, row));
    auto* texts = new QVBoxLayout;
    texts->addWidget(styled(participant.displayName.isEmpty() ? participant.assigneeUuid : participant.displayName, row, true));
    QStringList details{participantStateLabel(participant.state)};
    // The stage number means something only when participants act in turn, so other modes leave it
    // out.
    if (task.assignmentMode == QLatin1String("SEQUENTIAL")) {
        details << t(QStringLiteral("taskHubParticipantStage"),
                     {{QStringLiteral("stage"), QString::number(participant.sequenceOrder)}});
    }
    details << t(participant.isRequired ? QStringLiteral("taskHubParticipantRequired")
                                        : QStringLiteral("taskHubParticipantOptional"));
    QLabel* detail = plain(details.join(QStringLiteral("  ·  ")), row);
    detail->setObjectName(QStringLiteral("participant_details"));
    texts->addWidget(detail);
    line->addLayout(texts, 1);
    // A completed task shows its participants without any buttons.
    if (task.isCompleted()) return row;
    // The handler gets copies of the action and the participant, because the button stays after
    // this call returns. While busy, or without an action, the button is still shown but gets an
    // empty handler. Since this is decided at build time, busy_ has to be part of the row's look.
    const auto addAction = [&](const char* key, const char* icon, const char* name, const ParticipantAction& action) {
        auto* button = new design::NuvraIconButton(
            {.icon = QString::fromLatin1(icon),
             .tooltip = t(QString::fromLatin1(key)),
             .onPressed = busy_ || !action ? std::function<void()>() : [action, participant] { action(participant); }},
            row);
        button->setObjectName(QString::fromLatin1(name) + participant.uuid);
        line->addWidget(button);
    };
    if (participant.canClaim) addAction("taskHubClaim", "handshake", "btn_participant_claim_", actions_.claim);
    // Releasing gives a claimed item back to its group or queue, so a participant of another type
    // never gets that button, and neither does a claim held by someone else.
    const bool sharedAssignee =
        participant.assigneeType == QLatin1String("WORK_GROUP") || participant.assigneeType == QLatin1String("QUEUE");
    if (sharedAssignee && participant.isClaimed() && participant.isClaimedByMe) {
        addAction("taskHubRelease", "undo", "btn_participant_release_", actions_.release);
    }
    if (participant.canComplete) addAction("taskHubComplete", "check", "btn_participant_complete_", actions_.complete);
    return row;
}

QWidget* TaskDetailOverview::delegationCard(const PlatformTaskModel& task) {
    CardBody body = cardBody(QStringLiteral("taskDelegationActive"), QStringLiteral("forward_to_inbox"));
    const TaskDelegationModel& delegation = *task.activeDelegation;
    // Person and expiry are always listed, so they fill the first line; a reason, when given,
    // takes the second line alone. A missing display name falls back to the id.
    std::vector<QWidget*> items{
        infoItem(QStringLiteral("person"), QStringLiteral("taskDelegateUser"),
                 delegation.delegateeDisplay.isEmpty() ? delegation.delegateeId : delegation.delegateeDisplay, body.widget),
        infoItem(QStringLiteral("event"), QStringLiteral("taskDelegationExpires"),
                 delegation.expiresAt ? shortDate(*delegation.expiresAt) : t(QStringLiteral("taskDelegateNoExpiry")),
                 body.widget)};
    if (!delegation.reason.isEmpty()) {
        items.push_back(
            infoItem(QStringLiteral("notes"), QStringLiteral("taskDelegationReason"), delegation.reason, body.widget));
    }
    body.column->addWidget(wrapRow(items, body.widget));
    return raised(body.widget, "overview_delegation_card");
}

QWidget* TaskDetailOverview::linksCard(const PlatformTaskModel& task) {
    CardBody body = cardBody(QStringLiteral("taskDetailLinkedObjects"), QStringLiteral("link"));
    for (const TaskObjectLinkModel& link : task.objectLinks) {
        auto* row = new QHBoxLayout;
        row->addWidget(new design::NuvraIconButton({.icon = QStringLiteral("link")}, body.widget));
        auto* texts = new QVBoxLayout;
        // The texts stored with the link are preferred; without a title the resource key is shown,
        // and without a code the resource uuid.
        texts->addWidget(
            styled(link.displayTitleSnapshot.isEmpty() ? link.resourceKey : link.displayTitleSnapshot, body.widget, true));
        texts->addWidget(styled(link.displayCodeSnapshot.isEmpty() ? link.resourceUuid : link.displayCodeSnapshot, body.widget,
                                false, 0.9, "#6B6B6B"));
        row->addLayout(texts, 1);
        row->addWidget(chip(TaskUiLabels::relationType(translateKey, link.relationType), body.widget));
        body.column->addLayout(row);
    }
    return raised(body.widget, "overview_links_card");
}

QWidget* TaskDetailOverview::watchersCard(const PlatformTaskModel& task) {
    CardBody body = cardBody(QStringLiteral("taskDetailWatchers"));
    std::vector<QWidget*> chips;
    // Five watchers give lines of two, two and one. The chips share one object name, so a lookup
    // by that name finds them all and not a certain watcher.
    for (const TaskWatcherModel& watcher : task.watchers) {
        QWidget* shown = chip(watcher.userDisplaySnapshot.isEmpty() ? watcher.userUuid : watcher.userDisplaySnapshot, body.widget,
                              QStringLiteral("person"));
        shown->setObjectName(QStringLiteral("overview_watcher"));
        chips.push_back(shown);
    }
    body.column->addWidget(wrapRow(chips, body.widget));
    return raised(body.widget, "overview_watchers_card");
}

}  // namespace nuvra
