/*
 * Provides the frame shared by simple screens: a replaceable page, a coloured title bar over a
 * centred content column, and a gradient banner. A screen can register one rebuild function that
 * runs when the look or the language catalog changes; that function can swap the page with
 * replaceScreenPage and fill it again with buildScreenFrame. The title bar also follows restyling
 * by itself between rebuilds.
 */
#include "platform/onboarding/screen_frame.h"

#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/onboarding/home_view_support.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <memory>

namespace nuvra {

// Returns an empty page for the caller to fill. The old page is deleted later rather than at once,
// because the call may come from a handler of a widget inside it.
QWidget* replaceScreenPage(QWidget* screen, QWidget* old) {
    // The layout is made on the first call and reused by later ones.
    if (screen->layout() == nullptr) {
        design::flushColumn(screen, 0);
    }
    if (old != nullptr) {
        screen->layout()->removeWidget(old);
        old->hide();
        old->deleteLater();
    }
    auto* page = new QWidget(screen);
    screen->layout()->addWidget(page);
    return page;
}

namespace {

// What the core's screens draw with; a notice that changes none of it (a
// control's own override, set while building) rebuilds nothing.
QString drawnWith(const design::ControlTheme& theme) {
    // Joins the values into one text, so comparing two looks is a single string comparison. Only
    // what is listed here counts: a theme that differs just in spacing gives the same text.
    QStringList parts{theme.isDark ? QStringLiteral("dark") : QStringLiteral("light"), theme.fontFamily,
                      QString::number(theme.textScale)};
    for (const QColor& colour : {theme.primary, theme.onPrimary, theme.secondary, theme.surface, theme.onSurface, theme.canvas,
                                 theme.cardBackground, theme.muted, theme.subtle, theme.warning, theme.success, theme.danger}) {
        parts << colour.name(QColor::HexArgb);
    }
    return parts.join(u'|');
}

}  // namespace

// Meant to be called once for a screen, as each call adds another pair of connections. The screen
// is their context object, so they end when it is destroyed.
void rebuildOnThemeAndCatalogChanges(QWidget* screen, std::function<void()> rebuild) {
    // Shared by pointer so that the handler can update the remembered look between notices.
    auto built = std::make_shared<QString>(drawnWith(homeTheme(screen)));
    QObject::connect(design::ControlThemeNotifier::instance(), &design::ControlThemeNotifier::changed, screen,
                     [screen, rebuild, built] {
                         const QString now = drawnWith(homeTheme(screen));
                         if (now == *built) return;
                         *built = now;
                         // The new look is stored before this call, so a notice sent during the
                         // rebuild with the same look stops at the comparison above.
                         rebuild();
                     });
    // A new catalog rebuilds without a comparison, since the look says nothing about texts.
    QObject::connect(PlatformLocalizationEngine::notifier(), &LocalizationNotifier::catalogRevisionChanged, screen,
                     [rebuild](int) { rebuild(); });
}

// Installs its own column on `screen`, which must not have a layout yet; a page from
// replaceScreenPage fits. An empty onBack leaves out the back button.
ScreenFrame buildScreenFrame(QWidget* screen, const QString& title, std::function<void()> onBack, int maxWidth) {
    const design::ControlTheme theme = homeTheme(screen);
    ScreenFrame frame;
    auto* outer = design::flushColumn(screen, 0);

    frame.titleBar = new QWidget;
    frame.titleBar->setObjectName(QStringLiteral("screenTitleBar"));
    frame.titleBar->setFixedHeight(56);
    frame.titleBar->setAutoFillBackground(true);
    auto* bar = design::paddedRow(frame.titleBar, QMargins(int(theme.spacing.sm), 0, int(theme.spacing.md), 0));
    design::NuvraIconButton* backButton = nullptr;
    if (onBack) {
        // Back points against the reading direction: left in a left-to-right layout, right in a
        // right-to-left one.
        const bool rtl = screen->layoutDirection() == Qt::RightToLeft;
        design::NuvraIconButtonParams back;
        back.icon = rtl ? QStringLiteral("arrow_forward_rounded") : QStringLiteral("arrow_back_rounded");
        back.tooltip = rtl ? QStringLiteral("رجوع") : QStringLiteral("Back");
        back.onPressed = std::move(onBack);
        backButton = new design::NuvraIconButton(back);
        backButton->setObjectName(QStringLiteral("screenBack"));
        bar->addWidget(backButton);
    }
    auto* titleLabel = homeLabel(title, homeFont(theme, 18, 600), theme.onPrimary);
    titleLabel->setObjectName(QStringLiteral("screenTitle"));
    bar->addWidget(titleLabel, 1);
    // The themed app bar: the primary colour with on-primary text and icons.
    QWidget* titleBar = frame.titleBar;
    // Holds the widget pointers by value, because `frame` is a local that is gone when a later
    // restyle calls this. The theme is read afresh on each run.
    const auto paintAppBar = [titleBar, titleLabel, backButton] {
        const design::ControlTheme current = homeTheme(titleBar);
        setHomePaletteColor(titleBar, QPalette::Window, current.primary);
        setHomePaletteColor(titleLabel, QPalette::WindowText, current.onPrimary);
        if (backButton != nullptr) {
            // Starts from the button's current parameters, so the icon, tooltip and press handler
            // survive the colour change.
            design::NuvraIconButtonParams params = backButton->iconParams();
            params.color = current.onPrimary;
            backButton->setIconParams(std::move(params));
        }
    };
    paintAppBar();
    design::watchRestyle(titleBar, paintAppBar);
    outer->addWidget(frame.titleBar);

    frame.body = new QWidget;
    frame.body->setObjectName(QStringLiteral("screenBody"));
    frame.body->setAutoFillBackground(true);
    setHomePaletteColor(frame.body, QPalette::Window, theme.canvas);
    auto* centring = new QHBoxLayout(frame.body);
    const int xl = int(theme.spacing.xl);
    centring->setContentsMargins(xl, xl, xl, xl);
    auto* content = new QWidget;
    // The content takes all the width up to maxWidth and the two stretches share the rest. With
    // 1200 pixels free and a maxWidth of 800, each side gets 200.
    content->setMaximumWidth(maxWidth);
    centring->addStretch(0);
    centring->addWidget(content, 1);
    centring->addStretch(0);
    frame.column = design::flushColumn(content, int(theme.spacing.md));
    outer->addWidget(frame.body, 1);
    return frame;
}

GradientBanner::GradientBanner(QColor from, QColor to, QWidget* parent)
    : QWidget(parent), from_(std::move(from)), to_(std::move(to)) {}

void GradientBanner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // The gradient follows the reading direction: from_ sits at the right edge in a right-to-left
    // layout.
    QLinearGradient gradient(rtl ? rect().topRight() : rect().topLeft(), rtl ? rect().topLeft() : rect().topRight());
    gradient.setColorAt(0, from_);
    gradient.setColorAt(1, to_);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 14, 14);
    painter.fillPath(path, gradient);
}

}  // namespace nuvra
