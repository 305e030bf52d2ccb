/*
 * Turns the providers' states into at most two banners in a column, one for errors and one for
 * truncated results. Each update works out the keys that are due, removes the old banners and
 * builds new ones in the current theme's colours. The keys double as the banners' object names,
 * from which the shown ones are read back.
 */
#include "platform/tasks/my_work_page/my_work_provider_health_banners.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/tasks/my_work/ui/my_work_banner.h"
#include "platform/tasks/my_work_page/my_work_page_colors.h"

#include <QVBoxLayout>

namespace nuvra {
namespace {

const QString kErrorKey = QStringLiteral("banner_my_work_provider_error");
const QString kTruncatedKey = QStringLiteral("banner_my_work_provider_truncated");

}  // namespace

MyWorkProviderHealthBanners::MyWorkProviderHealthBanners(MyWorkTranslate translate, QWidget* parent)
    : QWidget(parent), translate_(std::move(translate)) {
    setObjectName(QStringLiteral("my_work_provider_health"));
    const design::ControlTheme t = design::controlThemeFor(this);
    design::paddedColumn(this, QMargins(int(t.spacing.md), int(t.spacing.xs), int(t.spacing.md), 0), int(t.spacing.xs));
    hide();
}

// Yields each key at most once, however many providers are affected, with the error first. Three
// failing providers still give one banner.
QStringList MyWorkProviderHealthBanners::keysFor(const std::vector<WorkProviderStateModel>& states) {
    QStringList keys;
    if (std::any_of(states.begin(), states.end(), [](const auto& s) { return s.hasError(); })) keys << kErrorKey;
    if (std::any_of(states.begin(), states.end(), [](const auto& s) { return s.isTruncated(); })) keys << kTruncatedKey;
    return keys;
}

QStringList MyWorkProviderHealthBanners::shownKeys() const {
    QStringList keys;
    // Asks about visibility relative to the parent, so the answer is right even while the window
    // itself is not shown.
    if (!isVisibleTo(parentWidget())) return keys;
    for (const MyWorkBanner* banner : findChildren<MyWorkBanner*>(Qt::FindDirectChildrenOnly)) keys << banner->objectName();
    return keys;
}

void MyWorkProviderHealthBanners::setProviderStates(const std::vector<WorkProviderStateModel>& states) {
    const QStringList keys = keysFor(states);
    // Deleted at once and not with deleteLater(), so shownKeys() cannot find old banners beside
    // the new ones. Qt takes a deleted widget out of its layout.
    for (MyWorkBanner* old : findChildren<MyWorkBanner*>(Qt::FindDirectChildrenOnly)) delete old;
    setVisible(!keys.isEmpty());
    const design::ControlTheme t = design::controlThemeFor(this);
    for (const QString& key : keys) {
        MyWorkBannerLook look;
        look.iconSize = 20;
        look.font = design::themeFont(t, t.type.bodyMedium, 600);
        QString text;
        if (key == kErrorKey) {
            look.icon = QStringLiteral("warning_amber");
            look.iconColor = t.error;
            // A theme may leave out the container colours; the plain error pair then takes their
            // place.
            look.background = t.errorContainer.value_or(t.error);
            look.border = MyWorkPageColors::tinted(t.error, 0.3);
            look.text = t.onErrorContainer.value_or(t.onError);
            text = translate_(QStringLiteral("myWorkProviderErrorBanner"), {});
        } else {
            look.icon = QStringLiteral("info");
            look.iconColor = t.warning;
            look.background = MyWorkPageColors::tinted(t.warning, 0.12);
            look.border = MyWorkPageColors::tinted(t.warning, 0.35);
            look.text = t.textPrimary;
            text = translate_(QStringLiteral("myWorkProviderTruncated"), {});
        }
        layout()->addWidget(new MyWorkBanner(key, text, look, this));
    }
}

}  // namespace nuvra
