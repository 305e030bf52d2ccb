/*
 * Shows the pending invitations found in the platform context and passes each accept or decline to
 * the controller. The constructor reads the list and wires the controller before the first
 * build(), because build() needs both. build() makes a stack with the busy view at index 0 and the
 * scrolled content at index 1, and render() chooses between them whenever the controller reports a
 * change. A new theme, catalogue or language replaces the page, while the list and the controller
 * stay with the screen. Back, skip and the controller's answered callback all lead to
 * returnToQuillonHome().
 */
#include "platform/onboarding/invitation_center_screen.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/localization/localization_extension.h"
#include "platform/onboarding/home_view_support.h"
#include "platform/onboarding/screen_frame.h"
#include "platform/routing/service/quillon_home.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace nuvra {

namespace {

// The switch has no default, so a compiler can warn when a new kind is left out. The return after
// it covers a value outside the enumerators and falls back to info.
design::NuvraSnackBarType toastType(InvitationCenterController::ToastKind kind) {
    switch (kind) {
    case InvitationCenterController::ToastKind::success: return design::NuvraSnackBarType::success;
    case InvitationCenterController::ToastKind::info: return design::NuvraSnackBarType::info;
    case InvitationCenterController::ToastKind::error: return design::NuvraSnackBarType::error;
    }
    return design::NuvraSnackBarType::info;
}

}  // namespace

InvitationCenterScreen::InvitationCenterScreen(InvitationCenterScreenParams params, QWidget* parent)
    : QWidget(parent), params_(std::move(params)) {
    setObjectName(QStringLiteral("InvitationCenterScreen"));
    // Read once and kept: a rebuild shows the same invitations again. The pointer refers to
    // params_, not to the moved-from parameter, and is null when there is no context.
    invitations_ = pendingInvitations(params_.platformContext ? &*params_.platformContext : nullptr);
    // The screen is the controller's QObject parent and so deletes it; controller_ is a plain
    // pointer that needs no delete.
    controller_ = new InvitationCenterController(params_.apiClient.value_or(PlatformApiClient()), this);
    controller_->setOnToast([this](InvitationCenterController::ToastKind kind, const QString& message) {
        design::NuvraSnackBar::show(this, toastType(kind), message);
    });
    controller_->setOnAnswered([] { returnToQuillonHome(); });
    // A state change only switches the visible page. The cards are not rebuilt, so the buttons
    // survive while an answer is on its way.
    connect(controller_, &InvitationCenterController::changed, this, &InvitationCenterScreen::render);
    rebuildOnThemeAndCatalogChanges(this, [this] { build(); });
    // Has to come after the controller is created, since build() ends in render(), which asks the
    // controller whether it is busy.
    build();
}

void InvitationCenterScreen::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) build();
}

void InvitationCenterScreen::build() {
    // Everything below hangs on the new page. stack_, busy_ and content_ are all pointed at new
    // widgets before render() uses them, so none of them is left referring to the previous page.
    page_ = replaceScreenPage(this, page_);
    const design::ControlTheme theme = homeTheme(this);
    ScreenFrame frame = buildScreenFrame(
        page_, nuvra::tr(u"invitationTitle"), [] { returnToQuillonHome(); }, kMaxContentWidth);
    auto* stackHost = new QWidget;
    stack_ = new QStackedLayout(stackHost);
    busy_ = new QWidget;
    busy_->setObjectName(QStringLiteral("invitationBusy"));
    auto* busyLayout = new QVBoxLayout(busy_);
    auto* spinner = new QProgressBar;
    // A range of 0 to 0 puts QProgressBar in its indeterminate mode, which shows activity without
    // a percentage.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(160, 4);
    busyLayout->addWidget(spinner, 0, Qt::AlignCenter);
    // Must be added before the scroll area: render() finds the content by its index, 1.
    stack_->addWidget(busy_);

    content_ = new QWidget;
    auto* column = design::flushColumn(content_, int(theme.spacing.md));

    auto* banner = new QFrame;
    banner->setObjectName(QStringLiteral("invitationBanner"));
    // Both tints come from the warning colour and differ only in alpha: 28 of 255 (#1c...) is
    // about 11% for the fill, and 90 (#5a...) about 35% for the border.
    banner->setStyleSheet(
        QStringLiteral("QFrame#invitationBanner { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(withAlpha(theme.warning, 28).name(QColor::HexArgb), withAlpha(theme.warning, 90).name(QColor::HexArgb)));
    auto* bannerRow = design::paddedRow(
        banner, QMargins(int(theme.spacing.md), int(theme.spacing.md), int(theme.spacing.md), int(theme.spacing.md)),
        int(theme.spacing.md));
    auto* mail = homeIcon(QStringLiteral("mail_outline"), 28, theme.warning);
    bannerRow->addWidget(mail);
    auto* bannerText = new QVBoxLayout;
    bannerText->setSpacing(2);
    bannerText->addWidget(homeLabel(nuvra::tr(u"invitationSubtitle"), homeFont(theme, 15, 700), theme.onSurface));
    // The number comes before the translated word in every language. An empty list still shows 0
    // here, above the empty state.
    auto* count = homeLabel(QString::number(invitations_.size()) + QLatin1Char(' ') + nuvra::tr(u"invitationCount"),
                            homeFont(theme, 12), theme.muted);
    count->setObjectName(QStringLiteral("invitationCount"));
    bannerText->addWidget(count);
    bannerRow->addLayout(bannerText, 1);
    column->addWidget(banner);

    if (invitations_.empty()) {
        auto* empty = new QWidget;
        empty->setObjectName(QStringLiteral("invitationNoInvitations"));
        auto* emptyColumn = new QVBoxLayout(empty);
        emptyColumn->setSpacing(int(theme.spacing.sm));
        auto* read = homeIcon(QStringLiteral("mark_email_read_outlined"), 72, theme.subtle);
        emptyColumn->addWidget(read, 0, Qt::AlignHCenter);
        auto* title = centredHomeLabel(nuvra::tr(u"invitationNoInvitations"), homeFont(theme, 15), theme.muted);
        emptyColumn->addWidget(title);
        auto* desc = centredHomeLabel(nuvra::tr(u"invitationNoInvitationsDesc"), homeFont(theme, 12), theme.subtle);
        emptyColumn->addWidget(desc);
        column->addWidget(empty);
    } else {
        for (const PendingInvitation& invitation : invitations_) column->addWidget(buildCard(invitation));
    }
    // Takes the spare height, which keeps the cards at the top and the skip button at the bottom
    // when the list is short.
    column->addStretch(1);
    design::NuvraButtonParams skip;
    skip.label = nuvra::tr(u"invitationSkip");
    skip.icon = QStringLiteral("skip_next_rounded");
    skip.variant = design::NuvraButtonVariant::outlined;
    skip.onPressed = [] { returnToQuillonHome(); };
    auto* skipButton = new design::NuvraButton(skip);
    skipButton->setObjectName(QStringLiteral("invitationSkip"));
    column->addWidget(skipButton, 0, Qt::AlignHCenter);

    auto* scroll = design::makeFlatScrollArea();
    scroll->setWidget(content_);
    scroll->viewport()->setAutoFillBackground(false);
    // Has to follow setWidget(), because QScrollArea turns autoFillBackground on for the widget it
    // receives. Set earlier, it would be undone and the content would paint its own background.
    content_->setAutoFillBackground(false);
    stack_->addWidget(scroll);
    frame.column->addWidget(stackHost, 1);
    // A stacked layout shows the first page added to it, which is the busy view, so without this
    // call a fresh page would open on the spinner. It also keeps the spinner up when a rebuild
    // happens during an answer.
    render();
}

// Makes one card: icon, title over subtitle, then accept and decline. Both buttons are present
// even when the invitation cannot be answered; their onPressed is then left unset.
QWidget* InvitationCenterScreen::buildCard(const PendingInvitation& invitation) {
    const design::ControlTheme theme = homeTheme(this);
    auto* content = new QWidget;
    auto* row = design::flushRow(content, int(theme.spacing.md));
    auto* avatar = homeIcon(QStringLiteral("business"), 20, theme.onPrimary);
    avatar->setDisc(theme.primary, 10);
    row->addWidget(avatar);
    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    text->addWidget(homeLabel(invitation.title, homeFont(theme, 15, 700), theme.onSurface));
    text->addWidget(homeLabel(invitation.subtitle, homeFont(theme, 12), theme.muted));
    row->addLayout(text, 1);

    // The press handlers capture this copy, so they do not depend on the invitation reference
    // after the method returns.
    const QString id = invitation.id;
    design::NuvraButtonParams accept;
    accept.label = nuvra::tr(u"invitationAccept");
    accept.isCompact = true;
    if (invitation.canAnswer()) {
        // The handler does not wait for the task. The outcome comes back through the toast,
        // answered and changed connections made in the constructor.
        accept.onPressed = [this, id] { fireAndForget(controller_->answer(id, InvitationAnswer::accept)); };
    }
    auto* acceptButton = new design::NuvraButton(accept);
    // The id makes the name distinct per invitation: id i1 gives invitationAccept:i1.
    acceptButton->setObjectName(QStringLiteral("invitationAccept:") + id);
    // The accept action is always drawn in the success colour with white text.
    auto successTheme = std::make_shared<design::ControlTheme>(theme);
    successTheme->primary = theme.success;
    successTheme->onPrimary = Qt::white;
    design::setControlThemeOverride(acceptButton, successTheme);
    row->addWidget(acceptButton);
    row->addSpacing(8);
    design::NuvraButtonParams decline;
    decline.label = nuvra::tr(u"invitationDecline");
    decline.variant = design::NuvraButtonVariant::text;
    decline.isCompact = true;
    if (invitation.canAnswer()) {
        decline.onPressed = [this, id] { fireAndForget(controller_->answer(id, InvitationAnswer::decline)); };
    }
    auto* declineButton = new design::NuvraButton(decline);
    declineButton->setObjectName(QStringLiteral("invitationDecline:") + id);
    auto dangerTheme = std::make_shared<design::ControlTheme>(theme);
    dangerTheme->primary = theme.danger;
    design::setControlThemeOverride(declineButton, dangerTheme);
    row->addWidget(declineButton);

    design::NuvraCardParams card;
    card.style.variant = design::NuvraCardVariant::raised;
    card.style.elevation = 2;
    card.margin = QMargins(0, 0, 0, int(theme.spacing.md));
    return new design::NuvraCard(content, card);
}

// The content page is fetched by index because the stack holds the scroll area, not content_
// itself, which sits inside it.
void InvitationCenterScreen::render() { stack_->setCurrentWidget(controller_->isBusy() ? busy_ : stack_->widget(1)); }

}  // namespace nuvra
