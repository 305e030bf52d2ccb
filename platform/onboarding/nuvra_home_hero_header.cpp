/*
 * Builds the top card of the home screen: avatar and greeting, three count pills, and a row of
 * action buttons. The header's constructor makes everything from one params value and offers no
 * way to update it, so changed facts need a new header. The one late change is the avatar, which
 * starts with initials and repaints when its picture arrives. Pills and avatar read the theme at
 * each paint, while label and icon colours are fixed when the widgets are made.
 */
#include "platform/onboarding/nuvra_home_hero_header.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/localization/localization_extension.h"
#include "platform/logging/nuvra_logger.h"
#include "platform/onboarding/home_view_support.h"
#include "platform/onboarding/nuvra_home_logo_tile.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra {

// Zero and negative counts give the bare text; a count of 3 appends " (3)".
QString homeInvitationsButtonText(qint64 invitationCount) {
    const QString text = nuvra::tr(u"btnInvitations");
    if (invitationCount < 1) return text;
    return text + QStringLiteral(" (") + QString::number(invitationCount) + QStringLiteral(")");
}

SummaryStatPill::SummaryStatPill(qint64 value, const QString& label, const QString& icon, QWidget* parent) : QWidget(parent) {
    const design::ControlTheme theme = homeTheme(parent);
    auto* column = design::paddedColumn(this, QMargins(8, 8, 8, 8), 2);
    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    // This stretch and its twin after the number keep icon and value centred together.
    top->addStretch(1);
    auto* iconView = new design::IconView;
    iconView->setIcon(icon, 16, theme.primary);
    top->addWidget(iconView);
    value_ = homeLabel(QString::number(value), homeFont(theme, 18, 700), theme.primary);
    value_->setObjectName(QStringLiteral("statValue"));
    top->addWidget(value_);
    top->addStretch(1);
    column->addLayout(top);
    auto* caption = homeLabel(label, homeFont(theme, 11), theme.muted);
    caption->setAlignment(Qt::AlignCenter);
    caption->setWordWrap(false);
    caption->setMinimumWidth(0);
    // Ignoring the caption's width hint lets the pills share a narrow row evenly, instead of the
    // longest label setting the minimum width.
    caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The cut is at a fixed 160 pixels, measured once with the label's own font; shorter texts
    // stay whole.
    caption->setText(caption->fontMetrics().elidedText(label, Qt::ElideRight, 160));
    column->addWidget(caption);
}

QString SummaryStatPill::valueText() const { return value_->text(); }

void SummaryStatPill::paintEvent(QPaintEvent*) {
    const design::ControlTheme theme = homeTheme(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(withAlpha(theme.outlineVariant, 120), 1));
    painter.setBrush(withAlpha(theme.primary, 10));
    // The half-pixel inset puts the 1-pixel border on pixel centres and keeps it inside the
    // widget, where it would otherwise be half clipped.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

HomeAvatar::HomeAvatar(QString initials, std::optional<QString> avatarUrl, int radius, QWidget* parent)
    : QWidget(parent), initials_(std::move(initials)), avatarUrl_(std::move(avatarUrl)), radius_(radius) {
    setObjectName(QStringLiteral("homeHeroAvatar"));
    setFixedSize(radius * 2, radius * 2);
    // Without a URL nothing is loaded and the initials stay for good.
    if (!avatarUrl_) return;
    // The picture can arrive after the avatar has been deleted, so the callback checks this
    // guarded pointer before it touches any member.
    QPointer<HomeAvatar> self(this);
    const QString url = *avatarUrl_;
    loadHomeImage(
        this, Json(toStdString(url)),
        [self](const QImage& image) {
            if (!self) return;
            self->image_ = image;
            // Mirrors showsImage() as a dynamic property. A null image leaves it false, and
            // paintEvent goes on drawing initials.
            self->setProperty("showsImage", !image.isNull());
            self->update();
        },
        [url](const QString& error) {
            // Failure only writes to the log and captures the URL by value, so it needs no guard
            // for the widget; the initials remain.
            NuvraLogger::warning(QStringLiteral("[HOME_LAUNCHER] profile picture not shown (") + url + QStringLiteral("): ") +
                                 error);
        });
}

void HomeAvatar::paintEvent(QPaintEvent*) {
    const design::ControlTheme theme = homeTheme(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(QRectF(rect()));
    // The clip rounds both the tinted background and the picture, which are drawn as plain
    // rectangles.
    painter.setClipPath(circle);
    painter.fillRect(rect(), withAlpha(theme.primary, 36));
    if (!image_.isNull()) {
        // Scaling fills the whole square and lets the longer side overflow. With radius 26 the
        // widget is 52 by 52: a 200 by 100 picture becomes 104 by 52 and is drawn at x = (52 -
        // 104) / 2 = -26, so its middle shows.
        const QImage covered = image_.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        painter.drawImage(QPoint((width() - covered.width()) / 2, (height() - covered.height()) / 2), covered);
        return;
    }
    painter.setPen(theme.primary);
    // The initials scale with the circle in whole numbers: radius 26 gives 26 * 7 / 10 = 18.
    painter.setFont(homeFont(theme, radius_ * 7 / 10, 700));
    painter.drawText(rect(), Qt::AlignCenter, initials_);
}

NuvraHomeHeroHeader::NuvraHomeHeroHeader(NuvraHomeHeroHeaderParams params, QWidget* parent)
    : QWidget(parent), params_(std::move(params)) {
    setObjectName(QStringLiteral("homeHeroHeader"));
    const design::ControlTheme theme = homeTheme(parent);
    // Filled without a parent first and handed to the card at the end of the constructor.
    auto* content = new QWidget;
    auto* column = design::flushColumn(content, int(theme.spacing.md));

    auto* greeting = new QHBoxLayout;
    greeting->setSpacing(int(theme.spacing.md));
    greeting->addWidget(new HomeAvatar(params_.initials, params_.avatarUrl, 26), 0, Qt::AlignTop);
    auto* who = new QVBoxLayout;
    who->setSpacing(2);
    auto* name = homeLabel(params_.displayName, homeFont(theme, 20, 700), theme.onSurface);
    name->setObjectName(QStringLiteral("homeDisplayName"));
    who->addWidget(name);
    if (!params_.emailMasked.isEmpty()) who->addWidget(homeLabel(params_.emailMasked, homeFont(theme, 12), theme.muted));
    who->addWidget(homeLabel(nuvra::tr(u"homeSubtitle"), homeFont(theme, 12), theme.muted));
    greeting->addLayout(who, 1);
    column->addLayout(greeting);

    auto* pills = new QHBoxLayout;
    pills->setSpacing(int(theme.spacing.sm));
    // Each entry holds a count, a translation key and an icon name. The key also becomes the
    // pill's object name, so renaming it changes both.
    const std::pair<qint64, std::pair<const char16_t*, const char*>> stats[] = {
        {params_.organizationCount, {u"summaryOrganizations", "business"}},
        {params_.facilityCount, {u"summaryFacilities", "storefront"}},
        {params_.applicationCount, {u"summaryApplications", "apps"}}};
    for (const auto& [value, what] : stats) {
        // The pill takes its theme from the parent given here; adding the row to the column then
        // moves it under the content widget.
        auto* pill = new SummaryStatPill(value, nuvra::tr(what.first), QString::fromLatin1(what.second), this);
        pill->setObjectName(QString::fromUtf16(what.first));
        pills->addWidget(pill, 1);
    }
    column->addLayout(pills);

    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: %1;").arg(theme.border.name()));
    column->addWidget(divider);

    auto* actions = new QWidget;
    auto* flow = new design::FlowLayout(actions, int(theme.spacing.sm), int(theme.spacing.sm));
    // Makes one compact button and appends it to the flow, so the order of the calls below is the
    // order on screen. The wrapper around the callback matters: calling an empty std::function
    // would throw, whereas here an unset action does nothing.
    auto add = [&](const QString& name, const QString& label, const QString& icon, design::NuvraButtonVariant variant,
                   std::function<void()> onPressed) {
        design::NuvraButtonParams button;
        button.label = label;
        button.icon = icon;
        button.variant = variant;
        button.isCompact = true;
        button.onPressed = [onPressed] {
            if (onPressed) onPressed();
        };
        auto* widget = new design::NuvraButton(button);
        widget->setObjectName(name);
        flow->addWidget(widget);
    };
    add(QStringLiteral("homeCreateOrganization"), nuvra::tr(u"homeCreateOrganization"), QStringLiteral("add_business_outlined"),
        design::NuvraButtonVariant::secondary, params_.onCreateOrganization);
    // Creating an organization is offered to everyone, a facility only when the facts allow it.
    if (params_.canCreateFacility) {
        add(QStringLiteral("btnCreateFacility"), nuvra::tr(u"btnCreateFacility"), QStringLiteral("add_location_alt_outlined"),
            design::NuvraButtonVariant::secondary, params_.onCreateFacility);
    }
    // Icon and text switch at the same count: 0 shows the plain envelope and bare text, 1 the
    // unread envelope and "(1)".
    add(QStringLiteral("btnInvitations"), homeInvitationsButtonText(params_.invitationCount),
        params_.invitationCount < 1 ? QStringLiteral("mail_outline") : QStringLiteral("mark_email_unread_outlined"),
        design::NuvraButtonVariant::outlined, params_.onOpenInvitations);
    add(QStringLiteral("btnProfileSettings"), nuvra::tr(u"btnProfileSettings"), QStringLiteral("person_rounded"),
        design::NuvraButtonVariant::outlined, params_.onOpenProfile);
    column->addWidget(actions);

    design::NuvraCardParams card;
    card.style.variant = design::NuvraCardVariant::raised;
    card.style.elevation = 1;
    auto* layout = design::flushColumn(this);
    layout->addWidget(new design::NuvraCard(content, card));
}

}  // namespace nuvra
