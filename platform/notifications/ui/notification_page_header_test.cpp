/*
 * Checks when the header has a back button, and that a click on it calls goBack with the header
 * itself.
 */
#include "platform/notifications/ui/notification_page_header.h"

#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/support/design_services.h"

#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

TEST(NotificationPageHeader, ATitleBarLeadsWithTheApplicationsWayBack) {
    using Look = NotificationPageHeader::Look;
    const struct {
        Look look;
        bool wayBack;
        bool shown;
    } rows[] = {{Look::titleBar, true, true}, {Look::titleBar, false, false}, {Look::band, true, false}};
    // The services outlive the test, so the guard resets them even when an ASSERT leaves early.
    const auto reset = qScopeGuard([] { design::resetDesignServices(); });
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(int(row.look)) + (row.wayBack ? " with a way back" : " without"));
        std::vector<QWidget*> asked;
        // Cleared for each row, since the last function refers to a list that is gone. It must be
        // set before the header is built, as the constructor reads it.
        design::designServices().goBack = {};
        if (row.wayBack) design::designServices().goBack = [&asked](QWidget* context) { asked.push_back(context); };
        NotificationPageHeader header(row.look);
        header.show();
        ASSERT_EQ(header.backButton() != nullptr, row.shown);
        if (!row.shown) continue;
        EXPECT_EQ(header.backButton()->toolTip(), design::translatePlatform(QStringLiteral("tooltip_navigate_back")));
        QTest::mouseClick(header.backButton(), Qt::LeftButton);
        // Comparing the whole list also proves that one click makes exactly one call.
        EXPECT_EQ(asked, std::vector<QWidget*>{&header});
    }
}

}  // namespace
}  // namespace nuvra
