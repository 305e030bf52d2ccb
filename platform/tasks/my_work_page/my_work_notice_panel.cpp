/*
 * Shows one notice at a time and swaps its whole content in place. The constructor builds the
 * fixed frame of icon, title, hint and action row; setContent then fills it and replaces the
 * buttons, as often as needed. The stored content is the source for everything shown.
 */
#include "platform/tasks/my_work_page/my_work_notice_panel.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/icon_view.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nuvra {

MyWorkNoticePanel::MyWorkNoticePanel(QWidget* parent)
    : QWidget(parent),
      icon_(new design::IconView(this)),
      title_(new QLabel(this)),
      hint_(new QLabel(this)),
      actions_(new QWidget(this)) {
    const design::ControlTheme t = design::controlThemeFor(this);
    title_->setObjectName(QStringLiteral("my_work_notice_title"));
    hint_->setObjectName(QStringLiteral("my_work_notice_hint"));
    for (QLabel* label : {title_, hint_}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
    }
    title_->setFont(design::themeFont(t, t.type.titleSmall, 600));
    hint_->setFont(design::themeFont(t, t.type.bodySmall));
    QPalette palette = hint_->palette();
    palette.setColor(QPalette::WindowText, t.onSurfaceVariant.value_or(t.textSecondary));
    hint_->setPalette(palette);
    auto* flow = new design::FlowLayout(actions_, int(t.spacing.sm), int(t.spacing.sm));
    flow->setContentsMargins(0, 0, 0, 0);
    // Centres each line of buttons, also after they wrap.
    flow->setCentredAlong(true);
    auto* layout = new QVBoxLayout(this);
    const int lg = int(t.spacing.lg);
    layout->setContentsMargins(lg, lg, lg, lg);
    layout->setSpacing(int(t.spacing.sm));
    // Equal stretches above and below keep the notice in the middle of the height.
    layout->addStretch(1);
    layout->addWidget(icon_, 0, Qt::AlignHCenter);
    layout->addWidget(title_);
    layout->addWidget(hint_);
    layout->addWidget(actions_);
    layout->addStretch(1);
}

void MyWorkNoticePanel::setContent(Content content) {
    content_ = std::move(content);
    // The panel takes the notice's key as its object name, so the name changes with the content.
    setObjectName(content_.key);
    icon_->setIcon(content_.icon, 48, content_.iconColor);
    title_->setText(content_.title);
    hint_->setText(content_.hint);
    // A hidden hint leaves no blank line or spacing in the column.
    hint_->setVisible(!content_.hint.isEmpty());
    // Deleted later: the press of one of these buttons may have led here.
    for (QWidget* old : actions_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Until its deletion the old button is still a child, so its name is cleared: a new button
        // may carry the same key, and a lookup by name must not find the old one.
        old->setObjectName({});
        old->hide();
        old->deleteLater();
    }
    for (const Action& action : content_.actions) {
        auto* button = new design::NuvraButton(action.button, actions_);
        button->setObjectName(action.key);
        actions_->layout()->addWidget(button);
    }
    // Without actions the row is hidden, so it takes no space either.
    actions_->setVisible(!content_.actions.empty());
}

}  // namespace nuvra
