/*
 * Puts the inbox's search box and two dropdowns in a grid that changes shape with the width. User
 * input leaves as signals, and the chosen values come back in through setValues, since the bar
 * keeps no copy of them. The search text lives in the controller shared with the caller. Both a
 * resize and a restyle lead to arrange, which moves the controls only when the shape really
 * changes.
 */
#include "platform/notifications/ui/notification_filter_bar.h"

#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/design_system/support/text_controller.h"
#include "platform/notifications/notification_inbox_rules.h"
#include "platform/notifications/ui/notification_ui_text.h"

#include <QGridLayout>
#include <QResizeEvent>

namespace nuvra {
namespace {

using Options = std::vector<design::NuvraDropdownOption<QString>>;

// A filter's dropdown at `value`: "all" (`allKey`) first, then each of `values` by its label.
NotificationFilterBar::Dropdown::Params filterParams(QStringView labelKey, const QString& value, QStringView allKey,
                                                     const QStringList& values,
                                                     QString (*labelOf)(const QString&, const QString&),
                                                     std::function<void(const QString&)> onChanged) {
    // Read on each call, so calling setValues again is enough to bring all labels into a new
    // language.
    const QString language = notificationUiLanguage();
    NotificationFilterBar::Dropdown::Params params;
    params.label = notificationText(labelKey);
    params.value = value;
    // "All" is an ordinary option whose value is the empty string, so choosing it reaches
    // onChanged like any other choice.
    params.options = Options{{QString(), notificationText(allKey)}};
    for (const QString& each : values) params.options.push_back({each, labelOf(language, each)});
    params.onChanged = std::move(onChanged);
    return params;
}

}  // namespace

NotificationFilterBar::NotificationFilterBar(std::shared_ptr<design::NuvraTextController> search, QWidget* parent)
    : QWidget(parent), controller_(std::move(search)) {
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(0, 0, 0, 0);
    search_ = new design::NuvraSearchBox;
    search_->setObjectName(QStringLiteral("notification_search"));
    const auto same = [](const QString& value) { return value; };
    category_ = new Dropdown({}, same);
    category_->setObjectName(QStringLiteral("notification_category_filter"));
    priority_ = new Dropdown({}, same);
    priority_->setObjectName(QStringLiteral("notification_priority_filter"));
    // The breakpoint comes from the theme, so a restyle can change the shape even when the width
    // stays the same.
    design::watchRestyle(this, [this] {
        const design::ControlTheme theme = design::controlThemeFor(this);
        grid_->setHorizontalSpacing(int(theme.spacing.md) - 4);
        grid_->setVerticalSpacing(int(theme.spacing.sm));
        arrange(width() >= theme.breakpoints.md);
    });
    setValues({}, {});
    // Places the controls for the first time, in the narrow shape; resizeEvent picks the right one
    // once the real width is known.
    arrange(false);
}

void NotificationFilterBar::setValues(const QString& category, const QString& priority) {
    design::NuvraSearchBoxParams search;
    search.hint = notificationText(u"searchHint");
    // The parameters are built afresh on each call, so the shared controller has to be handed over
    // every time.
    search.controller = controller_;
    search.onChanged = [this](const QString& text) { emit searchEdited(text); };
    search.onClear = [this] { emit searchCleared(); };
    search_->setParams(std::move(search));

    category_->setParams(filterParams(u"categoryFilter", category, u"categoryAll", NotificationInboxRules::categories(),
                                      &NotificationInboxRules::categoryLabel,
                                      [this](const QString& value) { emit categoryChosen(value); }));
    priority_->setParams(filterParams(u"priorityFilter", priority, u"priorityAll", NotificationInboxRules::priorities(),
                                      &NotificationInboxRules::priorityLabel,
                                      [this](const QString& value) { emit priorityChosen(value); }));
}

void NotificationFilterBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange(event->size().width() >= design::controlThemeFor(this).breakpoints.md);
}

void NotificationFilterBar::arrange(bool oneRow) {
    // oneRow_ starts as false, so without arranged_ the first arrange(false) would return here and
    // leave the grid empty.
    if (arranged_ && oneRow == oneRow_) return;
    arranged_ = true;
    oneRow_ = oneRow;
    for (QWidget* control :
         {static_cast<QWidget*>(search_), static_cast<QWidget*>(category_), static_cast<QWidget*>(priority_)}) {
        // Each control leaves its old cell before it gets a new one; removeWidget neither deletes
        // nor hides it.
        grid_->removeWidget(control);
    }
    // Stretch belongs to the column, not to the control in it. Without the reset, column 2 would
    // keep its share after a change to the narrow shape, leaving a gap at the end.
    for (int column = 0; column < 3; ++column) grid_->setColumnStretch(column, 0);
    if (oneRow) {
        grid_->addWidget(search_, 0, 0, Qt::AlignBottom);
        grid_->addWidget(category_, 0, 1, Qt::AlignBottom);
        grid_->addWidget(priority_, 0, 2, Qt::AlignBottom);
        // Of 400 pixels, spacing aside, the search box gets 200 and each dropdown 100.
        grid_->setColumnStretch(0, 2);
        grid_->setColumnStretch(1, 1);
        grid_->setColumnStretch(2, 1);
    } else {
        // Spans both columns, so the search box is as wide as the two dropdowns together.
        grid_->addWidget(search_, 0, 0, 1, 2);
        grid_->addWidget(category_, 1, 0);
        grid_->addWidget(priority_, 1, 1);
        grid_->setColumnStretch(0, 1);
        grid_->setColumnStretch(1, 1);
    }
}

}  // namespace nuvra
