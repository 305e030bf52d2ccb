#include "platform/onboarding/nuvra_home_top_bar.h"

#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/support/design_services.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/icons.h"
#include "platform/localization/localization_extension.h"
#include "platform/onboarding/home_view_support.h"
#include "platform/onboarding/model/home_formatters.h"
#include "platform/onboarding/model/home_summary.h"
#include "platform/onboarding/nuvra_home_hero_header.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

namespace nuvra {

NuvraHomeTopBar::NuvraHomeTopBar(NuvraHomeTopBarParams params, PlatformApiClient apiClient, QWidget* parent)
    : QWidget(parent), params_(std::move(params)), apiClient_(std::move(apiClient)) {
    setObjectName(QStringLiteral("homeTopBar"));
    setFixedHeight(kHeight);
    const design::ControlTheme theme = homeTheme(parent);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(int(theme.spacing.sm), 0, int(theme.spacing.md), 0);
    row->setSpacing(int(theme.spacing.sm));

    const bool rtl = layoutDirection() == Qt::RightToLeft || QGuiApplication::layoutDirection() == Qt::RightToLeft;
    design::NuvraIconButtonParams back;
    back.icon = rtl ? QStringLiteral("arrow_forward_rounded") : QStringLiteral("arrow_back_rounded");
    back.tooltip = rtl ? QStringLiteral("رجوع") : QStringLiteral("Back");
    auto* backButton = new design::NuvraIconButton(back);
    backButton->setObjectName(QStringLiteral("homeBack"));
    backButton->setEnabled(false);
    row->addWidget(backButton);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::VLine);
    divider->setFixedHeight(24);
    divider->setStyleSheet(QStringLiteral("color: %1;").arg(theme.border.name()));
    row->addWidget(divider);

    auto* hub = new design::IconView;
    hub->setIcon(QStringLiteral("hub_outlined"), 18, theme.primary);
    row->addWidget(hub);
    auto* crumb = homeLabel(nuvra::tr(u"homeTitle"), homeFont(theme, 15, 700), theme.onSurface);
    crumb->setObjectName(QStringLiteral("homeBreadcrumb"));
    row->addWidget(crumb);
    row->addStretch(1);

    design::NuvraIconButtonParams refresh;
    refresh.icon = QStringLiteral("refresh_rounded");
    refresh.tooltip = nuvra::tr(u"tooltipRefresh");
    refresh.onPressed = [this] { if (params_.onRefresh) params_.onRefresh(); };
    auto* refreshButton = new design::NuvraIconButton(refresh);
    refreshButton->setObjectName(QStringLiteral("homeRefresh"));
    row->addWidget(refreshButton);

    actions_ = new QHBoxLayout;
    actions_->setSpacing(int(theme.spacing.xs));
    row->addLayout(actions_);

    auto* user = new QToolButton;
    user->setObjectName(QStringLiteral("homeUserMenu"));
    user->setAutoRaise(true);
    user->setPopupMode(QToolButton::InstantPopup);
    user->setToolTip(params_.displayName);
    auto* avatarHost = new QHBoxLayout(user);
    avatarHost->setContentsMargins(0, 0, 0, 0);
    const MenuAvatar avatar = menuAvatarFrom(params_.avatarUrl);
    std::optional<QString> avatarSource = avatar.url;
    if (!avatarSource && avatar.base64) avatarSource = QStringLiteral("data:image/png;base64,") + *avatar.base64;
    const QString initial = params_.displayName.trimmed().isEmpty() ? QStringLiteral("?")
                                                                    : params_.displayName.trimmed().left(1).toUpper();
    auto* avatarView = new HomeAvatar(initial, avatarSource, 17);
    avatarView->setAttribute(Qt::WA_TransparentForMouseEvents);
    avatarHost->addWidget(avatarView);
    user->setFixedSize(40, 40);

    menu_ = new QMenu(user);
    menu_->setObjectName(QStringLiteral("homeUserMenuPopup"));
    auto* profile = menu_->addAction(design::themedIcon(QStringLiteral("person_rounded"), 18, theme.onSurface),
                                     nuvra::tr(u"btnProfileSettings"));
    connect(profile, &QAction::triggered, this, [this] { if (params_.onOpenProfile) params_.onOpenProfile(); });
    auto* toggle = menu_->addAction(design::themedIcon(QStringLiteral("dark_mode_outlined"), 18, theme.onSurface),
                                    nuvra::tr(u"btnToggleTheme"));
    connect(toggle, &QAction::triggered, this, [this] {
        if (auto& toggleTheme = design::designServices().toggleLightDark) toggleTheme(this);
    });
    QMenu* languages = menu_->addMenu(design::themedIcon(QStringLiteral("language_rounded"), 18, theme.onSurface),
                                      nuvra::tr(u"btnChangeLanguage"));
    for (const auto& [code, name] : std::initializer_list<std::pair<const char*, QString>>{
             {"ar", QStringLiteral("العربية")}, {"en", QStringLiteral("English")},
             {"ku", QStringLiteral("کوردی")}, {"tr", QStringLiteral("Türkçe")}}) {
        auto* action = languages->addAction(name);
        connect(action, &QAction::triggered, this, [language = QString::fromLatin1(code)] {
            if (auto& set = design::designServices().setLanguage) set(language);
        });
    }
    menu_->addSeparator();
    auto* logout = menu_->addAction(design::themedIcon(QStringLiteral("logout_rounded"), 18, theme.danger),
                                    nuvra::tr(u"logout"));
    logout->setObjectName(QStringLiteral("homeLogout"));
    connect(logout, &QAction::triggered, this, [this] { if (params_.onLogout) params_.onLogout(); });
    user->setMenu(menu_);
    row->addWidget(user);
}

QSize NuvraHomeTopBar::sizeHint() const { return {QWidget::sizeHint().width(), kHeight}; }

void NuvraHomeTopBar::paintEvent(QPaintEvent*) {
    const design::ControlTheme theme = homeTheme(this);
    QPainter painter(this);
    painter.fillRect(rect(), theme.surface);
    painter.setPen(theme.border);
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
}

}  // namespace nuvra
