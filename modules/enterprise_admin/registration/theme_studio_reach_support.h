#pragma once

// Shared by the theme studio's reach tests: the hub opened from the frame's
// sidebar, and a studio page opened from the hub's card.

#include "modules/enterprise_admin/registration/enterprise_reach_test_support.h"
#include "modules/enterprise_admin/theme/presentation/theme_studio_page.h"
#include "platform/design_system/components/cards/nuvra_card.h"

#include <QTest>

namespace nuvra::theme_reach {

inline const QString kStudioEntry = QStringLiteral("enterpriseNav:enterprise.studios.theme");
inline const QString kThemeStudioArea = QStringLiteral("theme_studio");

// The studio's hub, opened from the frame's sidebar; null when it does not show.
inline ThemeStudioPage* openHub(EnterpriseAdminShell& frame) {
    if (!enterprise_reach::frameReady(frame) ||
        !enterprise_reach::sidebarShows(frame, enterprise_reach::kStudiosGroup, kStudioEntry))
        return nullptr;
    enterprise_reach::visibleButton(&frame, kStudioEntry)->click();
    ThemeStudioPage* hub = nullptr;
    testing::waitUntil([&] { return (hub = enterprise_reach::shownPage<ThemeStudioPage>(frame)) != nullptr; },
                       std::chrono::seconds(10));
    return hub;
}

// The page behind the hub's card for `pageId`; null when it does not show.
template <typename Page>
Page* openFromHub(EnterpriseAdminShell& frame, const QString& pageId) {
    ThemeStudioPage* hub = openHub(frame);
    if (!hub) return nullptr;
    auto* card = hub->findChild<design::NuvraCard*>(QStringLiteral("theme_studio_card.") + pageId);
    if (!card) return nullptr;
    QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
    Page* page = nullptr;
    testing::waitUntil([&] { return (page = enterprise_reach::shownPage<Page>(frame)) != nullptr; }, std::chrono::seconds(10));
    return page;
}

inline void shoot(QWidget* widget, const QString& name) { enterprise_reach::shoot(widget, kThemeStudioArea, name); }

}  // namespace nuvra::theme_reach
