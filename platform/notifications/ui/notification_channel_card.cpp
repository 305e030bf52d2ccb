/*
 * Shows one delivery channel as an outlined card and turns presses on its switches into signals.
 * The constructor builds the fixed parts once; setState then fills them from the settings and
 * shows the event part only while the channel is on. Event rows are found again by the code stored
 * on each as a property. A toggle is only passed on as a signal, so the settings shown here change
 * with the next setState. Fonts and colours are kept apart from the texts, in restyle.
 */
#include "platform/notifications/ui/notification_channel_card.h"

#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/notifications/notification_settings_rules.h"
#include "platform/notifications/ui/notification_switch_row.h"
#include "platform/notifications/ui/notification_ui_text.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace nuvra {
namespace {

const char kEventCode[] = "eventCode";

// A row without the property gives an empty string, so a row has to get its code before it is
// looked up or toggled.
QString codeOf(const NotificationSwitchRow* row) { return row->property(kEventCode).toString(); }

}  // namespace

NotificationChannelCard::NotificationChannelCard(const QString& channel, QWidget* parent) : QWidget(parent), channel_(channel) {
    setObjectName(QStringLiteral("notification_channel_") + channel);
    auto* content = new QWidget;
    auto* column = design::flushColumn(content);
    channelRow_ = new NotificationSwitchRow;
    channelRow_->setObjectName(QStringLiteral("notification_channel_switch_") + channel);
    connect(channelRow_, &NotificationSwitchRow::toggleRequested, this,
            [this](bool on) { emit channelToggleRequested(channel_, on); });
    column->addWidget(channelRow_);
    // The labels start empty because setState sets every text, in the language of that moment.
    offNote_ = design::makePlainLabel({});
    offNote_->setWordWrap(true);
    column->addWidget(offNote_);
    divider_ = new QWidget;
    divider_->setFixedHeight(1);
    // The divider is a bare widget, so its line is just its own background, filled with the
    // palette colour that restyle sets.
    divider_->setAutoFillBackground(true);
    column->addWidget(divider_);
    heading_ = design::makePlainLabel({});
    column->addWidget(heading_);
    eventsColumn_ = new QVBoxLayout;
    eventsColumn_->setSpacing(2);
    column->addLayout(eventsColumn_);
    noEvents_ = design::makePlainLabel({});
    noEvents_->setWordWrap(true);
    column->addWidget(noEvents_);

    design::NuvraCardParams card;
    card.style.variant = design::NuvraCardVariant::outlined;
    surface_ = new design::NuvraCard(content, card);
    auto* outer = design::flushColumn(this);
    outer->addWidget(surface_);
    design::watchRestyle(this, [this] { restyle(); });
    // Comes last because restyle uses the labels, the divider and surface_ without testing them
    // for null.
    restyle();
}

NotificationSwitchRow* NotificationChannelCard::makeEventRow() {
    auto* row = new NotificationSwitchRow;
    // The code is read from the row at the time of the toggle, not captured here, since setState
    // stores it only after the row is made.
    connect(row, &NotificationSwitchRow::toggleRequested, this,
            [this, row](bool on) { emit eventToggleRequested(channel_, codeOf(row), on); });
    return row;
}

void NotificationChannelCard::setState(const AppChannelSetting& channel, const std::vector<AppEventSetting>& events,
                                       const QSet<QString>& saving) {
    namespace Rules = NotificationSettingsRules;
    const QString language = notificationUiLanguage();
    // Any channel other than PUSH gets the inbox icon and the in-app help text.
    const bool push = channel.channel == QLatin1String("PUSH");

    NotificationSwitchRow::Row row;
    row.icon = push ? QStringLiteral("notifications_active") : QStringLiteral("inbox");
    row.title = Rules::channelLabel(language, channel.channel);
    // Only the subtitle depends on this: an unavailable channel that is still enabled is shown as
    // on, with its events listed below.
    if (!channel.available) {
        row.subtitle = Rules::unavailableReason(language, channel.reason);
    } else {
        row.subtitle = Rules::text(language, push ? u"pushHelp" : u"inAppHelp");
    }
    row.on = channel.enabled;
    row.operable = Rules::channelOperable(channel, saving);
    channelRow_->setRow(std::move(row));

    offNote_->setText(Rules::text(language, u"channelOff"));
    offNote_->setVisible(!channel.enabled);
    divider_->setVisible(channel.enabled);
    heading_->setText(Rules::text(language, u"events"));
    heading_->setVisible(channel.enabled);
    noEvents_->setText(Rules::text(language, u"noEvents"));
    noEvents_->setVisible(channel.enabled && events.empty());

    // The old rows are set aside and claimed one by one. With rows A, B, C and events C, A, row C
    // goes to place 0 and A to place 1, while B stays in `previous` and is removed at the end.
    // While the channel is off nothing is claimed, so all rows go.
    std::vector<NotificationSwitchRow*> previous = std::move(eventRows_);
    // A moved-from vector has no guaranteed content, and the insert position below is counted from
    // its size.
    eventRows_.clear();
    if (channel.enabled) {
        for (const AppEventSetting& event : events) {
            const auto kept = std::find_if(previous.begin(), previous.end(), [&](NotificationSwitchRow* known) {
                return known != nullptr && codeOf(known) == event.code;
            });
            NotificationSwitchRow* eventRow = nullptr;
            if (kept != previous.end()) {
                // The emptied slot keeps a row from being claimed twice; a second event with the
                // same code gets a row of its own.
                eventRow = *kept;
                *kept = nullptr;
            } else {
                eventRow = makeEventRow();
            }
            eventRow->setProperty(kEventCode, event.code);
            eventRow->setObjectName(QStringLiteral("notification_event_") + channel.channel + QLatin1Char('_') + event.code);
            NotificationSwitchRow::Row tile;
            tile.dense = true;
            tile.icon = event.isMandatory ? QStringLiteral("lock") : QString();
            tile.title = Rules::eventLabel(language, event);
            tile.chip = event.important ? Rules::text(language, u"important") : QString();
            tile.on = Rules::eventShownOn(event, channel.channel);
            tile.operable = Rules::eventOperable(event, channel.channel, saving);
            eventRow->setRow(std::move(tile));
            // A kept row may sit at another place, so it leaves the layout first. The rows placed
            // so far fill the front, which makes their count the next index; unclaimed rows are
            // pushed behind them.
            eventsColumn_->removeWidget(eventRow);
            eventsColumn_->insertWidget(int(eventRows_.size()), eventRow);
            eventRow->show();
            eventRows_.push_back(eventRow);
        }
    }
    // Later: the row may be the one whose signal led here.
    for (NotificationSwitchRow* unused : previous) {
        if (unused == nullptr) continue;
        // The deletion waits for the event loop, so the row is taken out of the layout and hidden
        // now, or it would stay visible until then.
        eventsColumn_->removeWidget(unused);
        unused->hide();
        unused->deleteLater();
    }
}

// Gives null for an unknown code, and for every code while the channel is off, as no event rows
// exist then.
NotificationSwitchRow* NotificationChannelCard::eventRow(const QString& code) const {
    const auto found =
        std::find_if(eventRows_.begin(), eventRows_.end(), [&](NotificationSwitchRow* row) { return codeOf(row) == code; });
    return found == eventRows_.end() ? nullptr : *found;
}

void NotificationChannelCard::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    // This is the spacing of the content column inside the card; the layout of this widget holds
    // only the card.
    surface_->child()->layout()->setSpacing(int(theme.spacing.sm));
    const QFont small = design::themeFont(theme, theme.type.bodySmall);
    design::applyLabelStyle(offNote_, small, theme.textSecondary);
    design::applyLabelStyle(noEvents_, small, theme.textSecondary);
    design::applyLabelStyle(heading_, design::themeFont(theme, theme.type.labelLarge, 600), theme.textPrimary);
    QPalette line = divider_->palette();
    line.setColor(QPalette::Window, theme.border);
    divider_->setPalette(line);
}

}  // namespace nuvra
