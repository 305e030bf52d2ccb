/*
 * Lays out a one-row strip with an icon, a single-line message and a text button, and fills its
 * background when painted. The constructor builds the row without any wording, then lets
 * `setLanguage` supply it; later `LanguageChange` events go through the same method, so texts are
 * set in one place.
 */
#include "apps/common/scaffold/offline_banner.h"

#include "apps/common/scaffold/scaffold_colors.h"
#include "apps/common/scaffold/scaffold_texts.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/line_limited_label.h"
#include "platform/localization/platform_localization_engine.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

namespace nuvra {

OfflineBanner::OfflineBanner(const QString& language, std::function<void()> onReconnect, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("nuvra_offline_banner"));
    const ScaffoldColors colors = scaffoldColors(parent);

    auto* layout = design::paddedRow(this, QMargins(16, 6, 8, 6), 8);
    icon_ = new design::IconView(this);
    icon_->setIcon(QStringLiteral("cloud_off"), 16, colors.onTertiaryContainer);
    layout->addWidget(icon_, 0, Qt::AlignVCenter);
    message_ = new design::LineLimitedLabel(this);
    message_->setObjectName(QStringLiteral("nuvra_offline_banner_message"));
    message_->setMaxLines(1);
    message_->setColor(colors.onTertiaryContainer);
    // Stretch 1 against 0 for the icon and the button gives the message all the spare width.
    layout->addWidget(message_, 1, Qt::AlignVCenter);

    design::NuvraButtonParams params;
    params.icon = QStringLiteral("refresh");
    params.variant = design::NuvraButtonVariant::text;
    params.isCompact = true;
    params.onPressed = std::move(onReconnect);
    reconnect_ = new design::NuvraButton(params, this);
    reconnect_->setObjectName(QStringLiteral("nuvra_offline_banner_reconnect"));
    layout->addWidget(reconnect_, 0, Qt::AlignVCenter);
    // Has to come last, because it writes through both `message_` and `reconnect_`.
    setLanguage(language);
}

void OfflineBanner::setLanguage(const QString& language) {
    const OfflineBannerTexts texts = offlineBannerTexts(language);
    message_->setText(texts.message);
    // Starting from the button's present params keeps the icon, variant and `onPressed` callback
    // from the constructor; building fresh params here would drop the reconnect action.
    design::NuvraButtonParams params = reconnect_->params();
    params.label = texts.reconnect;
    reconnect_->setParams(std::move(params));
}

void OfflineBanner::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) setLanguage(PlatformLocalizationEngine::currentLanguage());
}

QString OfflineBanner::message() const { return message_->text(); }

void OfflineBanner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The colour is looked up at each paint rather than stored.
    painter.fillRect(rect(), scaffoldColors(this).tertiaryContainer);
}

}  // namespace nuvra
