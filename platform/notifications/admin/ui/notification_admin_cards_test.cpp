/*
 * Builds the provider card, the template card and their shared row, and checks what is on them:
 * texts, badges, the buttons offered and what a click runs. Widgets are looked up by object name,
 * which makes those names part of what is tested. Tests about geometry or painted text show the
 * widget and process events first, since positions are not settled before that; the others inspect
 * the widget tree without showing it.
 */
#include "platform/notifications/admin/ui/notification_admin_card_row.h"
#include "platform/notifications/admin/ui/notification_admin_provider_card.h"
#include "platform/notifications/admin/ui/notification_admin_template_card.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_collapsible_section.h"
#include "platform/design_system/support/icon_view.h"
#include "testing/label_ink.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace nuvra {
namespace {

// Goes through fromJson, so the defaults for absent fields are tested together with the card.
NotificationProviderRouteItem route(const char* json) { return NotificationProviderRouteItem::fromJson(Json::parse(json)); }

// Searches all descendants by type and object name and returns null when there is no match, which
// the tests use to show that a button is not offered.
template <typename T = design::NuvraButton>
T* child(QWidget* root, const char* name) {
    return root->findChild<T*>(QLatin1String(name));
}

// The scope decides between actions and lock. "TENANT" or an absent scope offers edit and one
// toggle; "PLATFORM" shows the lock, and so does "tenant", because the comparison is exact.
TEST(NotificationAdminProviderCard, TenantRoutesOfferActionsOthersShowALock) {
    struct Row {
        const char* json;
        bool lock;
        const char* toggle;  // the button offered, or null
        const char* line;
        const char* badge;
        design::NuvraBadgeVariant variant;
    };
    // The rows cover the fallbacks too. An absent health status and the unrecognised "ODD" both
    // read "Unknown", but the first is a warning and the second plain info. The channel "FAX"
    // falls back to "In-app" and the adapter "X" to "Internal".
    const std::vector<Row> rows = {
        {R"({"route_code":"a","channel":"EMAIL","provider_adapter":"SMTP","is_active":true,"health_status":"HEALTHY"})", false,
         "btn_disable_provider", "Email • SMTP • TENANT", "Healthy", design::NuvraBadgeVariant::success},
        {R"({"route_code":"b","channel":"SMS","provider_adapter":"TWILIO","is_active":false,"scope":"TENANT"})", false,
         "btn_enable_provider", "SMS • Twilio • TENANT", "Unknown", design::NuvraBadgeVariant::warning},
        {R"({"route_code":"c","channel":"PUSH","provider_adapter":"FIREBASE","scope":"PLATFORM","health_status":"UNHEALTHY"})",
         true, nullptr, "Push • Firebase • PLATFORM", "Unhealthy", design::NuvraBadgeVariant::error},
        {R"({"route_code":"d","channel":"FAX","provider_adapter":"X","scope":"tenant","health_status":"ODD"})", true, nullptr,
         "In-app • Internal • tenant", "Unknown", design::NuvraBadgeVariant::info},
    };
    for (const Row& row : rows) {
        NotificationAdminProviderCard card({route(row.json), false, QStringLiteral("en"), [] {}, [] {}, [] {}});
        EXPECT_EQ(child<design::IconView>(&card, "provider_lock") != nullptr, row.lock) << row.json;
        // Lock and edit button exclude each other: where one exists, the other must not.
        EXPECT_EQ(child<design::NuvraIconButton>(&card, "btn_edit_provider") == nullptr, row.lock) << row.json;
        // A null `toggle` means that neither button may exist. QByteArray compares the names by
        // content, where two char pointers would compare addresses.
        EXPECT_EQ(child(&card, "btn_disable_provider") != nullptr,
                  row.toggle && QByteArray(row.toggle) == "btn_disable_provider");
        EXPECT_EQ(child(&card, "btn_enable_provider") != nullptr, row.toggle && QByteArray(row.toggle) == "btn_enable_provider");
        EXPECT_EQ(child<QLabel>(&card, "card_line")->text(), QString::fromUtf8(row.line));
        auto* badge = child<design::NuvraBadge>(&card, "provider_health");
        EXPECT_EQ(badge->label(), QLatin1String(row.badge)) << row.json;
        EXPECT_EQ(badge->variant(), row.variant) << row.json;
    }
}

TEST(NotificationAdminProviderCard, LineStaysClearOfTheBadgeAtCardWidth) {
    // A locked route has no trailing buttons; its line once wrapped at its own hint width and ran into the badge.
    NotificationAdminProviderCard card(
        {route(R"({"route_code":"c","channel":"PUSH","provider_adapter":"FIREBASE","scope":"PLATFORM"})"), false,
         QStringLiteral("en"), [] {}, [] {}, [] {}});
    // heightForWidth returns -1 when the height does not depend on the width; the size hint then
    // supplies it.
    card.resize(900, card.heightForWidth(900) > 0 ? card.heightForWidth(900) : card.sizeHint().height());
    card.show();
    QApplication::processEvents();
    auto* line = child<QLabel>(&card, "card_line");
    auto* badge = child<design::NuvraBadge>(&card, "provider_health");
    // Line and badge may sit in different parents, so both are mapped to the card's coordinates
    // before they are compared.
    const QRect lineRect(line->mapTo(&card, QPoint()), line->size());
    const QRect badgeRect(badge->mapTo(&card, QPoint()), badge->size());
    // The line must be wide enough to hold its text without wrapping, end above the badge, and be
    // as tall as its width requires.
    EXPECT_GE(line->width(), line->fontMetrics().horizontalAdvance(line->text()));
    EXPECT_LE(lineRect.bottom(), badgeRect.top());
    EXPECT_GE(line->height(), line->heightForWidth(line->width()));
}

TEST(NotificationAdminProviderCard, ActionsRunTheirInputsAndBusyDisablesThem) {
    QStringList ran;
    // The item is default-constructed apart from isActive, and its buttons still appear, so an
    // item without a scope counts as the tenant's own.
    const auto make = [&](bool active, bool busy) {
        NotificationProviderRouteItem item;
        item.isActive = active;
        return std::make_unique<NotificationAdminProviderCard>(NotificationAdminProviderCardParams{
            item, busy, QStringLiteral("ar"), [&] { ran << "edit"; }, [&] { ran << "enable"; }, [&] { ran << "disable"; }});
    };
    auto active = make(true, false);
    child<design::NuvraIconButton>(active.get(), "btn_edit_provider")->click();
    child(active.get(), "btn_disable_provider")->click();
    // The label follows the card's language while the object name stays the same.
    EXPECT_EQ(child(active.get(), "btn_disable_provider")->params().label, QStringLiteral("تعطيل"));
    auto inactive = make(false, false);
    child(inactive.get(), "btn_enable_provider")->click();
    EXPECT_EQ(ran, (QStringList{"edit", "disable", "enable"}));
    // While busy the buttons stay in place but are disabled, so the card does not change shape
    // during a call.
    auto busy = make(true, true);
    EXPECT_FALSE(child<design::NuvraIconButton>(busy.get(), "btn_edit_provider")->isEnabled());
    EXPECT_FALSE(child(busy.get(), "btn_disable_provider")->isEnabled());
}

// One version for each of three lifecycle statuses, listed out of number order. The category "ODD"
// and the upper-case "EN" and "TR" test the label helpers: they show as "Global", "English" and
// "Turkish".
NotificationTemplateItem demoTemplate() {
    return NotificationTemplateItem::fromJson(Json::parse(R"({"uuid":"t1","template_code":"lab.ready","name":"Lab ready",
        "category":"ODD","default_locale":"EN","versions":[
        {"uuid":"v1","version_number":1,"channel":"EMAIL","language_code":"en","lifecycle_status":"PUBLISHED"},
        {"uuid":"v3","version_number":3,"channel":"IN_APP","language_code":"TR","lifecycle_status":"DRAFT"},
        {"uuid":"v2","version_number":2,"channel":"SMS","language_code":"ar","lifecycle_status":"RETIRED"}]})"));
}

// The lifecycle status decides which actions a version offers; the clicks then show that each
// callback receives the version of its own tile.
TEST(NotificationAdminTemplateCard, VersionActionsByStatus) {
    QStringList ran;
    // Makes a callback that logs its label and the version's uuid, such as "publish:v3".
    const auto record = [&](const char* what) {
        return [&ran, what](const NotificationTemplateVersionItem& v) { ran << QLatin1String(what) + QLatin1Char(':') + v.uuid; };
    };
    NotificationAdminTemplateCard card({demoTemplate(), false, QStringLiteral("en"), [&] { ran << "edit"; },
                                        [&] { ran << "new"; }, record("editVersion"), record("preview"), record("publish"),
                                        record("retire")});
    EXPECT_FALSE(card.section()->isExpanded());
    EXPECT_EQ(card.section()->titleLabel()->text(), QStringLiteral("Lab ready"));
    EXPECT_EQ(card.section()->subtitleLabel()->text(), QStringLiteral("lab.ready • Global • English"));
    struct Row {
        const char* tile;
        const char* title;
        const char* badge;
        QStringList buttons;
    };
    // Preview is offered in all three statuses. A draft adds edit and publish, a published version
    // adds retire, and a retired one adds nothing.
    const std::vector<Row> rows = {
        {"version_tile_v1", "v1 • Email • English", "Published", {"btn_preview_version", "btn_retire_version"}},
        {"version_tile_v3", "v3 • In-app • Turkish", "Draft", {"btn_preview_version", "btn_edit_version", "btn_publish_version"}},
        {"version_tile_v2", "v2 • SMS • Arabic", "Retired", {"btn_preview_version"}},
    };
    for (const Row& row : rows) {
        QWidget* tile = child<QWidget>(&card, row.tile);
        // An assertion that stops the test, because the lines below dereference the tile.
        ASSERT_NE(tile, nullptr);
        // Searches without a name, so the title has to stay the label that is found first in the
        // tile.
        EXPECT_EQ(tile->findChild<QLabel*>()->text(), QString::fromUtf8(row.title));
        EXPECT_EQ(child<design::NuvraBadge>(tile, "version_status")->label(), QLatin1String(row.badge));
        QStringList shown;
        // The names are compared as a list, so the order of the buttons counts as well as their
        // presence.
        for (QAbstractButton* button : tile->findChildren<QAbstractButton*>()) shown << button->objectName();
        EXPECT_EQ(shown, row.buttons) << row.tile;
    }
    // Button names repeat from tile to tile, so the search starts at the tile; from the card it
    // could return another version's button.
    child(child<QWidget>(&card, "version_tile_v3"), "btn_publish_version")->click();
    child<design::NuvraIconButton>(child<QWidget>(&card, "version_tile_v3"), "btn_edit_version")->click();
    child(child<QWidget>(&card, "version_tile_v1"), "btn_retire_version")->click();
    child(child<QWidget>(&card, "version_tile_v2"), "btn_preview_version")->click();
    child(&card, "btn_new_version")->click();
    child<design::NuvraIconButton>(&card, "btn_edit_template")->click();
    EXPECT_EQ(ran, (QStringList{"publish:v3", "editVersion:v3", "retire:v1", "preview:v2", "new", "edit"}));
}

// Busy blocks the actions but not the header, which still opens and closes the section.
TEST(NotificationAdminTemplateCard, HeaderTogglesBusyDisablesAndRightToLeftPutsNewVersionLeft) {
    NotificationTemplateItem empty = demoTemplate();
    empty.versions.clear();
    // The callbacks for versions are left empty, since a template without versions has no tile to
    // call them.
    NotificationAdminTemplateCard card({empty, true, QStringLiteral("ar"), [] {}, [] {}, {}, {}, {}, {}});
    card.setLayoutDirection(Qt::RightToLeft);
    card.resize(700, 200);
    card.show();
    QTest::mouseClick(card.section()->header(), Qt::LeftButton);
    EXPECT_TRUE(card.section()->isExpanded());
    // Opening the section changes the layout, so pending events have to run before the button's
    // position is read.
    QApplication::processEvents();
    design::NuvraButton* add = child(&card, "btn_new_version");
    EXPECT_FALSE(add->isEnabled());
    EXPECT_FALSE(child<design::NuvraIconButton>(&card, "btn_edit_template")->isEnabled());
    EXPECT_EQ(add->params().label, QStringLiteral("إصدار جديد"));
    EXPECT_TRUE(card.findChildren<QWidget*>(QRegularExpression(QStringLiteral("^version_tile_"))).isEmpty());
    // In right-to-left layout the button belongs at the left: with a width of 700 its left edge
    // must lie below 350.
    EXPECT_LT(add->mapTo(&card, QPoint(0, 0)).x(), card.width() / 2);
    QTest::mouseClick(card.section()->header(), Qt::LeftButton);
    EXPECT_FALSE(card.section()->isExpanded());
}

// A Latin title and line keep to the card's start edge in either direction,
// beside the icon, not at the far end.
TEST(NotificationAdminCardRow, LatinTextsSitAtTheStartEdgeInBothDirections) {
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "rtl" : "ltr");
        QWidget card;
        card.setLayoutDirection(direction);
        // `card` has no layout of its own, which is why the row is given its size by hand below.
        auto* row = new NotificationAdminCardRow(QStringLiteral("send"), QStringLiteral("DSP-0001"), false, &card);
        QLabel* line = row->addLine(QStringLiteral("SMTP"));
        row->resize(600, 80);
        card.resize(600, 80);
        card.show();
        QApplication::processEvents();
        for (QLabel* label : {row->titleLabel(), line}) {
            // The label has to be much wider than its short text; if it shrank to the text, the
            // halves compared below would say nothing about alignment.
            ASSERT_GT(label->width(), 300);
            // Looks at the columns that were actually painted instead of the alignment flag, so it
            // also catches a flag that has no effect on the text.
            const auto [first, last] = testing::inkedColumns(label);
            ASSERT_GE(last, first) << "the text is painted";
            // Right to left, even the first inked column lies past the middle; left to right, even
            // the last one lies before it.
            if (direction == Qt::RightToLeft) {
                EXPECT_GT(first, label->width() / 2) << label->text().toStdString() << " at " << first;
            } else {
                EXPECT_LT(last, label->width() / 2) << label->text().toStdString() << " at " << last;
            }
        }
    }
}

// Pins the badge tone of each status for both cards. Matching is by exact case: "HEALTHY" is a
// success, "healthy" falls back to "INFO".
TEST(NotificationAdminCards, SemanticStatusTables) {
    const std::vector<std::pair<const char*, const char*>> health = {
        {"UNHEALTHY", "ERROR"}, {"DEGRADED", "WARNING"}, {"UNKNOWN", "WARNING"}, {"HEALTHY", "SUCCESS"}, {"healthy", "INFO"}};
    for (const auto& [status, semantic] : health) {
        EXPECT_EQ(NotificationAdminProviderCard::semanticStatus(QLatin1String(status)), QLatin1String(semantic));
    }
    // Besides the version statuses, the template card's table knows "FAILED" and "DEAD_LETTER" as
    // errors; an empty status yields "INFO".
    const std::vector<std::pair<const char*, const char*>> lifecycle = {{"FAILED", "ERROR"},  {"DEAD_LETTER", "ERROR"},
                                                                        {"DRAFT", "WARNING"}, {"PUBLISHED", "SUCCESS"},
                                                                        {"RETIRED", "INFO"},  {"", "INFO"}};
    for (const auto& [status, semantic] : lifecycle) {
        EXPECT_EQ(NotificationAdminTemplateCard::semanticStatus(QLatin1String(status)), QLatin1String(semantic));
    }
}

}  // namespace
}  // namespace nuvra
