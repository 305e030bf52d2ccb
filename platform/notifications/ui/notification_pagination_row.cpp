/*
 * Shows which entries are on screen and lets the user ask for the page before or after. The state
 * comes in through setPage and is stored, so render can rebuild every text, icon and handler from
 * it at any time, also after a change of language or style. The buttons only emit requests; the
 * page shown changes when the owner calls setPage again.
 */
#include "platform/notifications/ui/notification_pagination_row.h"

#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/direction.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/notifications/notification_inbox_rules.h"
#include "platform/notifications/ui/notification_ui_text.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace nuvra {

NotificationPaginationRow::NotificationPaginationRow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("notification_pagination"));
    auto* row = design::flushRow(this);
    showing_ = design::makePlainLabel({});
    showing_->setObjectName(QStringLiteral("notification_showing"));
    summary_ = design::makePlainLabel({});
    summary_->setObjectName(QStringLiteral("notification_page_summary"));
    // Both buttons start without parameters; the render call at the end of the constructor fills
    // them in.
    previous_ = new design::NuvraIconButton;
    previous_->setObjectName(QStringLiteral("btn_notification_previous_page"));
    next_ = new design::NuvraIconButton;
    next_->setObjectName(QStringLiteral("btn_notification_next_page"));
    row->addWidget(showing_, 1);
    row->addWidget(previous_);
    row->addWidget(summary_);
    row->addWidget(next_);
    // Also on a direction change: the chevrons point the other way.
    design::watchRestyle(this, [this] { render(); });
    render();
}

// The two flags are taken as given and not worked out from page and total, so the caller has to
// keep them in step.
void NotificationPaginationRow::setPage(int page, int total, bool hasPrevious, bool hasNext) {
    page_ = page;
    total_ = total;
    hasPrevious_ = hasPrevious;
    hasNext_ = hasNext;
    render();
}

void NotificationPaginationRow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The base class goes first, then all texts are built again, as the labels hold finished
    // strings.
    if (event->type() == QEvent::LanguageChange) render();
}

void NotificationPaginationRow::render() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const QString language = notificationUiLanguage();
    showing_->setText(NotificationInboxRules::showingText(language, page_, total_));
    design::applyLabelStyle(showing_, design::themeFont(theme, theme.type.bodySmall), theme.textSecondary);
    summary_->setText(NotificationInboxRules::pageSummaryText(language, page_, total_));
    design::applyLabelStyle(summary_, design::themeFont(theme, theme.type.bodyMedium, 600), theme.textPrimary);

    design::NuvraIconButtonParams previous;
    // The icon depends on the layout direction, so "previous" points towards the start of the row
    // in both reading directions.
    previous.icon = design::glyphIconName(design::DirectionalGlyph::previous, layoutDirection());
    previous.tooltip = notificationText(u"previousPage");
    // Without an earlier page the handler stays empty. As the parameters are new on each render,
    // no handler from an earlier page is carried over.
    if (hasPrevious_) previous.onPressed = [this] { emit previousRequested(); };
    previous_->setIconParams(std::move(previous));
    previous_->setAccessibleName(notificationText(u"previousPage"));

    design::NuvraIconButtonParams next;
    next.icon = design::glyphIconName(design::DirectionalGlyph::next, layoutDirection());
    next.tooltip = notificationText(u"nextPage");
    if (hasNext_) next.onPressed = [this] { emit nextRequested(); };
    next_->setIconParams(std::move(next));
    // The button shows only an icon, so screen readers need the name in words.
    next_->setAccessibleName(notificationText(u"nextPage"));
}

}  // namespace nuvra
