// The roles, invitations and memberships registries against the in-process
// stand-in: in the wide table layout header, figures and filters stay while
// the results scroll by themselves; below 768 the page is one scrolling column.

#include "modules/enterprise_admin/security/presentation/enterprise_invitations_page.h"
#include "modules/enterprise_admin/security/presentation/enterprise_memberships_page.h"
#include "modules/enterprise_admin/security/presentation/enterprise_stand_in_test_support.h"
#include "modules/enterprise_admin/security/presentation/registry_scroll_layout.h"
#include "modules/enterprise_admin/security/presentation/roles_list_page.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "platform/design_system/components/navigation/nuvra_pagination.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/localization/catalog_store.h"
#include "sandbox/accounts/account_lookup_endpoints.h"
#include "sandbox/enterprise/enterprise_endpoints.h"
#include "sandbox/facilities/facility_endpoints.h"
#include "sandbox/home/home_endpoints.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/invitations/invitation_endpoints.h"
#include "sandbox/memberships/membership_endpoints.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/security/security_endpoints.h"
#include "sandbox/signed_in_stand_in.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace nuvra {
namespace {

using testing::waitUntil;

// One page under test with its type hidden: make builds it, settled tells when it has stopped
// loading, and name labels failures and screenshots. That lets a single loop drive different page
// classes.
struct Registry {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
    std::function<bool(QWidget*)> settled;
};

// Both lambdas come from one instantiation, so the static_cast in settled fits the widget that
// make built. Pairing the functions of two page types would make that cast undefined.
template <typename Page>
Registry registry(const char* name) {
    return {name, [] { return std::make_unique<Page>(); },
            [](QWidget* page) {
                const auto& c = static_cast<Page*>(page)->controller();
                return !c.isLoading();
            }};
}

class RegistryChrome : public ::testing::Test, protected enterprise_test::EnterpriseStandIn {
protected:
    RegistryChrome()
        : EnterpriseStandIn({sandbox::registerIdentityEndpoints, sandbox::registerHomeEndpoints,
                             sandbox::registerEnterpriseEndpoints, sandbox::registerSecurityEndpoints,
                             sandbox::registerFacilityEndpoints, sandbox::registerAccountLookupEndpoints,
                             sandbox::registerInvitationEndpoints, sandbox::registerMembershipEndpoints}) {}
    // The test installs its theme source through a free function, so the setting would outlast the
    // fixture. Resetting it keeps later tests from drawing with the last theme used here.
    ~RegistryChrome() override { design::setControlThemeSource({}); }
};

// Two themes, two languages and three registries make 12 pages, each measured at three widths: 36
// layouts in one test.
TEST_F(RegistryChrome, HeaderFiguresAndFiltersStayWhileTheResultsScroll) {
    const std::vector<Registry> registries{registry<RolesListPage>("roles"), registry<EnterpriseInvitationsPage>("invitations"),
                                           registry<EnterpriseMembershipsPage>("memberships")};
    struct Size {
        int width;
        bool fixed;
    };
    const std::vector<Size> sizes{{1280, true}, {900, true}, {700, false}};
    for (const bool dark : {false, true}) {
        const design::ControlTheme theme = dark ? design::ControlTheme::builtInDark() : design::ControlTheme::builtInLight();
        // The lambda holds its own copy of the theme, because the local one ends with this turn of
        // the loop while the source stays installed.
        design::setControlThemeSource([theme](const QWidget*) { return theme; });
        testing::ScreenshotLook look;
        for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
            // Set before the page is made, so that it is built in this language from the start.
            enterprise_test::useLanguage(language);
            for (const Registry& r : registries) {
                std::unique_ptr<QWidget> page = r.make();
                page->resize(1280, 860);
                page->show();
                // Loading goes on through the event loop, so nothing is measured until the
                // controller reports that it is done. Giving up after ten seconds ends the whole
                // test, as the later checks need a settled page.
                ASSERT_TRUE(waitUntil([&] { return r.settled(page.get()); }, std::chrono::seconds(10))) << r.name;
                auto* layout = page->findChild<registry_kit::RegistryScrollLayout*>(QStringLiteral("registryScrollLayout"));
                ASSERT_NE(layout, nullptr) << r.name;
                // The same page goes through the sizes from wide to narrow, so the last step also
                // proves that a page with fixed chrome can turn into one scrolling column.
                for (const Size& size : sizes) {
                    SCOPED_TRACE(std::string(r.name) + " " + std::to_string(size.width) + " " + language.toStdString() +
                                 (dark ? " dark" : " light"));
                    page->resize(size.width, 860);
                    // Handling one event can post another, as nested layouts do when they resize.
                    // The second pass gives those a turn before anything is measured.
                    QCoreApplication::processEvents();
                    QCoreApplication::processEvents();
                    QWidget* column = layout->page()->widget();
                    EXPECT_EQ(layout->isChromeFixed(), size.fixed);
                    // Scrolled as far down as the page goes.
                    QScrollBar* pageBar = layout->page()->verticalScrollBar();
                    // With fixed chrome the range is 0 and this moves nothing; in the single
                    // column it pushes the header up out of view.
                    pageBar->setValue(pageBar->maximum());
                    QCoreApplication::processEvents();
                    auto* pagination = page->findChild<design::NuvraPagination*>();
                    ASSERT_NE(pagination, nullptr);
                    // Bottom edge of the pager in page coordinates, so it can be compared with the
                    // page height however deeply the pager is nested.
                    const int pagerBottom = pagination->mapTo(page.get(), QPoint(0, pagination->height())).y();
                    if (size.fixed) {
                        // No range and no offset mean that the outer page cannot scroll. The pager
                        // must then end within the 860 pixels of height, with more than 100 left
                        // for the results.
                        EXPECT_EQ(layout->page()->verticalScrollBar()->maximum(), 0);
                        EXPECT_EQ(column->mapTo(layout->page()->viewport(), QPoint(0, 0)).y(), 0);
                        EXPECT_LE(pagerBottom, page->height());
                        EXPECT_GT(layout->results()->height(), 100);
                    } else {
                        // One column: header and filters went out of sight with the rest.
                        EXPECT_GT(layout->page()->verticalScrollBar()->maximum(), 0);
                        EXPECT_LT(column->mapTo(layout->page()->viewport(), QPoint(0, 0)).y(), 0);
                        // The inner results must have no range of their own here, or a scroll area
                        // would scroll inside another.
                        EXPECT_EQ(layout->results()->verticalScrollBar()->maximum(), 0);
                    }
                    // Back to the top, so a screenshot shows the header and the next size starts
                    // unscrolled.
                    layout->page()->verticalScrollBar()->setValue(0);
                    // Width 700 is checked but not captured. The other two give 24 pictures, with
                    // names such as roles_chrome_1280_ar_dark.
                    if (size.width != 700) {
                        testing::saveScreenshot(page.get(), QStringLiteral("enterprise_security"),
                                                QStringLiteral("%1_chrome_%2_%3_%4")
                                                    .arg(QString::fromLatin1(r.name), QString::number(size.width), language,
                                                         dark ? QStringLiteral("dark") : QStringLiteral("light")));
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace nuvra
