/*
 * Edits one milestone rule, with its names, anchor, due offset, completing event and reminders, on
 * a MilestoneDraft that the widgets write to as they change. The reminder rows are rebuilt from
 * the draft after each change to them, while the other fields are built once. Saving turns the
 * draft into a rule and closes only if that succeeds. While the dialog is visible, a filter on the
 * whole application blocks input to the window behind it and treats a mouse press there as a
 * cancel.
 */
#include "platform/dynamic_builder/capability_panels/dynamic_milestone_dialog.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/dynamic_builder/capability_panels/capability_panel_parts.h"
#include "platform/dynamic_builder/capability_panels/milestone_texts.h"
#include "platform/dynamic_builder/presentation/builder_views.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::dynamic_builder {

// A rule in the config means editing, and its absence means adding, where the draft starts from
// the available anchors. The draft reads config_, since the parameter has been moved from, so
// config_ has to be initialised first.
DynamicMilestoneDialog::DynamicMilestoneDialog(Config config, QWidget* parent)
    : QDialog(parent),
      config_(std::move(config)),
      draft_(config_.rule ? MilestoneDraft::forRule(*config_.rule) : MilestoneDraft::forNew(config_.anchors)) {
    // Only the width is fixed; 680 is just the starting height.
    setFixedWidth(520);
    resize(520, 680);
    const auto theme = design::controlThemeFor(this);
    const QString title = views::text(config_.rule ? "editMilestoneRule" : "addMilestoneRule");
    auto* column = panel_parts::editorDialogColumn(this, title);
    column->addWidget(views::label(title, this, true, theme.onSurface, theme.type.titleMedium.pixelSize));

    auto* formHost = new QWidget(this);
    QVBoxLayout* form = views::scrollingColumn(formHost, 12);
    QWidget* body = form->parentWidget();
    form->addWidget(addField("milestoneKey", "e.g. 7D_COMPRESSION, 28D_COMPRESSION", &MilestoneDraft::milestoneKey, body));
    form->addLayout(panel_parts::pairRow(addField("nameAr", "مقاومة 7 أيام", &MilestoneDraft::nameAr, body),
                                         addField("nameEn", "7-Day Compression", &MilestoneDraft::nameEn, body)));
    form->addWidget(views::label(views::text("anchorPoint"), body, true, theme.onSurface));
    std::vector<design::NuvraDropdownOption<QString>> anchors;
    // Records whether the draft's anchor is among the options, so that a rule naming an anchor
    // missing from the list can still be opened and saved with it.
    bool known = false;
    for (const LifecycleAnchor& a : std::as_const(config_.anchors)) {
        anchors.push_back({a.code, milestone_texts::anchorOptionLabel(a)});
        known = known || a.code == draft_.anchorCode;
    }
    design::NuvraDropdown<QString>::Params anchorParams{.options = std::move(anchors)};
    // An unknown anchor shows no selection and stays until another is chosen.
    if (known) anchorParams.value = draft_.anchorCode;
    anchorParams.onChanged = [this](const QString& code) { draft_.chooseAnchor(code, config_.anchors); };
    anchor_ = new design::NuvraDropdown<QString>(
        std::move(anchorParams), [](const QString& v) { return v; }, body);
    form->addWidget(anchor_);
    form->addLayout(panel_parts::pairRow(addField("dueOffsetDays", "", &MilestoneDraft::dueDays, body),
                                         addField("dueOffsetHours", "", &MilestoneDraft::dueHours, body)));
    form->addWidget(addField("cancelsOnEvent", "e.g. RESULT_VERIFIED, RESULT_ENTERED", &MilestoneDraft::completionEvent, body));
    auto* remindersHead = new QHBoxLayout();
    remindersHead->addWidget(views::label(views::text("preDueReminders"), body, true, theme.onSurface), 1);
    addReminder_ = new design::NuvraButton({.label = views::text("addReminder"),
                                            .onPressed =
                                                [this] {
                                                    draft_.addReminder();
                                                    redrawReminders();
                                                },
                                            .variant = design::NuvraButtonVariant::text,
                                            .icon = QStringLiteral("add")},
                                           body);
    remindersHead->addWidget(addReminder_);
    form->addLayout(remindersHead);
    // Kept apart from the fixed fields so that redrawReminders can empty this layout without
    // touching the rest of the form.
    reminderRows_ = new QVBoxLayout();
    form->addLayout(reminderRows_);
    form->addStretch(1);
    column->addWidget(formHost, 1);

    auto* footer = new QHBoxLayout();
    footer->addStretch(1);
    cancel_ = new design::NuvraButton(
        {.label = views::text("cancel"), .onPressed = [this] { reject(); }, .variant = design::NuvraButtonVariant::text}, this);
    save_ = new design::NuvraButton({.label = views::text("saveDraft"), .onPressed = [this] { save(); }}, this);
    footer->addWidget(cancel_);
    footer->addWidget(save_);
    column->addLayout(footer);
    // Has to follow form->addLayout(reminderRows_): the rows take their parent from that layout,
    // which has no parent widget until it is part of the form.
    redrawReminders();

    // The top-level window is kept, not the parent itself, so that input is blocked all over it.
    // Without a parent nothing is blocked.
    if (parent) behind_ = parent->window();
    // Installed on the application because presses meant for the window behind go to its own child
    // widgets and would never reach this dialog.
    qApp->installEventFilter(this);
}

// Ends the filtering before the members that eventFilter reads are destroyed.
DynamicMilestoneDialog::~DynamicMilestoneDialog() { qApp->removeEventFilter(this); }

void DynamicMilestoneDialog::open() {
    // Qt's own modality would drop presses on the window behind before
    // anything sees them; the filter blocks that window instead and lets a
    // press there close the dialog.
    setWindowModality(Qt::NonModal);
    // Zero is QDialog::Rejected, so a result from an earlier showing cannot be taken for this one.
    setResult(0);
    show();
    raise();
    activateWindow();
}

DynamicMilestoneDialog* DynamicMilestoneDialog::showOver(QWidget* context, Config config) {
    auto* dialog = new DynamicMilestoneDialog(std::move(config), context);
    fireAndForget(design::openDialog(dialog), QStringLiteral("milestone dialog"));
    return dialog;
}

// Runs for events all over the application, so it first passes on everything that does not concern
// the window behind. Widgets of this dialog, and popups such as an open dropdown list, belong to
// other windows and keep working. Returning true swallows an event.
bool DynamicMilestoneDialog::eventFilter(QObject* watched, QEvent* event) {
    // The widget check must come before the cast below, as the application also delivers events to
    // objects that are not widgets.
    if (!behind_ || !isVisible() || !watched->isWidgetType()) return QDialog::eventFilter(watched, event);
    if (static_cast<QWidget*>(watched)->window() != behind_) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Deferred: the press is still being delivered.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return true;
    // Swallowed without closing, so that keys, shortcuts and scrolling cannot change anything
    // behind the open dialog.
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride: return true;
    // Painting, resizing and the like still go through, so the window behind keeps drawing itself.
    default: return QDialog::eventFilter(watched, event);
    }
}

// Fills the field from the draft member and writes each edit straight back to it, so save has no
// widgets to read. The label key doubles as the lookup key in fields_ and must not be used twice.
design::NuvraTextField* DynamicMilestoneDialog::addField(const char* labelKey, const char* hint, QString MilestoneDraft::*member,
                                                         QWidget* parent) {
    auto* field = panel_parts::textField(
        views::text(labelKey), QString::fromUtf8(hint), draft_.*member,
        [this, member](const QString& text) { draft_.*member = text; }, parent);
    fields_.insert(QString::fromLatin1(labelKey), field);
    return field;
}

// Rebuilds all rows from the draft. Handlers capture a row's index, which goes stale when a row is
// removed: with three reminders, removing row 0 turns rows 1 and 2 into 0 and 1. Each handler
// therefore changes the draft first and redraws right after.
void DynamicMilestoneDialog::redrawReminders() {
    // The call usually comes from a control inside one of these rows, so the old widgets are
    // deleted later and not while their own handler is still running.
    design::clearLayout(reminderRows_, design::TakenWidgets::hiddenUnparentedThenDeletedLater, design::NestedLayouts::emptied);
    hours_.clear();
    channels_.clear();
    removes_.clear();
    const auto theme = design::controlThemeFor(this);
    QWidget* body = reminderRows_->parentWidget();
    for (qsizetype i = 0; i < draft_.reminders.size(); ++i) {
        // This reference is used only while the row is being built. The handlers must not capture
        // it, since changing the list can leave it dangling.
        const PreDueReminderDTO& reminder = draft_.reminders[i];
        auto* row = new QWidget(body);
        auto* line = design::flushRow(row);
        line->addWidget(
            views::label(QStringLiteral("🔔 ") + views::text("before") + QStringLiteral(": "), row, false, theme.onSurface));

        std::vector<design::NuvraDropdownOption<int>> hourOptions;
        // An offset that is not among the options leaves the dropdown without a selection. The
        // draft keeps the value, so opening and saving the rule does not alter it.
        bool knownHours = false;
        for (const auto& [hours, text] : milestone_texts::reminderHourOptions()) {
            hourOptions.push_back({hours, text});
            knownHours = knownHours || hours == reminder.offsetHours;
        }
        design::NuvraDropdown<int>::Params hourParams{.options = std::move(hourOptions)};
        if (knownHours) hourParams.value = reminder.offsetHours;
        hourParams.onChanged = [this, i](const int& hours) {
            draft_.setReminderHours(i, hours);
            redrawReminders();
        };
        auto* hours = new design::NuvraDropdown<int>(
            std::move(hourParams), [](const int& h) { return QString::number(h); }, row);
        hours_.append(hours);
        line->addWidget(hours, 1);

        std::vector<design::NuvraDropdownOption<QString>> channelOptions;
        // Channels follow the same rule as the hours: an unlisted one shows as unselected and
        // stays in the draft until another is picked.
        bool knownChannel = false;
        for (const auto& [channel, text] : milestone_texts::reminderChannelOptions()) {
            channelOptions.push_back({channel, text});
            knownChannel = knownChannel || channel == reminder.channel;
        }
        design::NuvraDropdown<QString>::Params channelParams{.options = std::move(channelOptions)};
        if (knownChannel) channelParams.value = reminder.channel;
        channelParams.onChanged = [this, i](const QString& channel) {
            draft_.setReminderChannel(i, channel);
            redrawReminders();
        };
        auto* channel = new design::NuvraDropdown<QString>(
            std::move(channelParams), [](const QString& c) { return c; }, row);
        channels_.append(channel);
        line->addWidget(channel, 1);

        auto* remove = panel_parts::iconButton(
            QStringLiteral("remove_circle_outline"), views::text("btnDeleteEntry"),
            [this, i] {
                draft_.removeReminder(i);
                redrawReminders();
            },
            row, true);
        removes_.append(remove);
        line->addWidget(remove);
        reminderRows_->addWidget(row);
    }
}

// When the draft cannot be turned into a rule, the dialog stays open with the input intact and the
// callback is not called. The original rule, if there is one, is passed along as the base for the
// new one.
void DynamicMilestoneDialog::save() {
    const auto rule = draft_.toRule(config_.rule);
    if (!rule) return;
    // The owner receives the rule before the dialog closes; an unset callback is skipped and the
    // dialog still closes as accepted.
    if (config_.onSave) config_.onSave(*rule);
    accept();
}

}  // namespace nuvra::dynamic_builder
