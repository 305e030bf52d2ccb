/*
 * Covers the facility field from its parts up to a shown widget. Table tests check the texts the
 * presentation adapter derives and the application endpoints, without any network. The widget test
 * types into a real field whose default provider finds the test backend through the environment
 * and the current session, both of which its fixture sets up and clears again.
 */
#include "modules/facilities/contracts/ui/lookup/nuvra_facility_autocomplete.h"
#include "modules/facilities/contracts/ui/lookup/facility_lookup_presentation_adapter.h"
#include "modules/facilities/infrastructure/facility_api_endpoints.h"
#include "modules/facilities/infrastructure/facility_test_answers.h"
#include "platform/design_system/support/icons.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using facility_test::kRegistry;

using nuvra::testing::TestBackend;
using nuvra::testing::waitUntil;

// The uuid and the name are the same for each item built here, so tests that need them to differ
// change them afterwards.
FacilityLookupItem facility(QString code, std::optional<QString> organization, QString category) {
    return FacilityLookupItem{
        "f1", std::move(code), "Central Laboratory", std::move(organization), std::nullopt, std::move(category), true};
}

TEST(FacilityLookupPresentation, SubtitlesAndBadgesTable) {
    struct Case {
        const char* name;
        FacilityLookupItem item;
        std::optional<QString> subtitle;
        std::optional<QString> badge;
    };
    // Code and organization are joined by a bullet when both have text. The organization is
    // trimmed and dropped when blank, so " Demo Org " gives "FAC-001 • Demo Org". A blank category
    // gives no badge, but one with text keeps its blanks, as " LAB " shows.
    const Case cases[] = {
        {"code and organization", facility("FAC-001", QStringLiteral(" Demo Org "), "LAB"), QStringLiteral("FAC-001 • Demo Org"),
         QStringLiteral("LAB")},
        {"no code, blank organization", facility("", QStringLiteral("   "), "GENERAL"), std::nullopt, QStringLiteral("GENERAL")},
        {"code without organization", facility("FAC-001", std::nullopt, "   "), QStringLiteral("FAC-001"), std::nullopt},
        {"organization only; category kept with its blanks", facility("", QStringLiteral("Org"), " LAB "), QStringLiteral("Org"),
         QStringLiteral(" LAB ")},
    };
    const auto adapter = FacilityLookupPresentationAdapter::shared();
    // Both calls must give the same adapter, not two equal ones.
    EXPECT_EQ(adapter, FacilityLookupPresentationAdapter::shared());
    for (const Case& c : cases) {
        EXPECT_EQ(adapter->title(c.item), "Central Laboratory") << c.name;
        EXPECT_EQ(adapter->subtitle(c.item), c.subtitle) << c.name;
        EXPECT_EQ(adapter->badge(c.item), c.badge) << c.name;
        EXPECT_TRUE(adapter->isEnabled(c.item)) << c.name;
        EXPECT_TRUE(design::isKnownIcon(adapter->icon(c.item).value_or(QString()))) << c.name;
    }
}

TEST(FacilityLookupPresentation, SameUuidIsTheSameFacility) {
    FacilityLookupItem a = facility("A", std::nullopt, "LAB");
    FacilityLookupItem b = facility("B", QStringLiteral("Other"), "GENERAL");
    b.name = QStringLiteral("Another name");
    EXPECT_EQ(a, b);
    // Now the names agree and the uuids differ, which shows that the name plays no part in
    // equality.
    b.uuid = QStringLiteral("f2");
    b.name = a.name;
    EXPECT_FALSE(a == b);
}

TEST(FacilityApplicationEndpoints, PathsVerbsAndEncodedIds) {
    using namespace facilities::FacilityEndpoints;
    struct Case {
        EndpointDescriptor descriptor;
        HttpMethod method;
        const char* path;
    };
    // The last case has ids with reserved characters. The slashes and the question mark must be
    // encoded so that each id stays one path segment: "a/../b" becomes "a%2F..%2Fb" and cannot
    // climb to another path.
    const Case cases[] = {
        {assignApplication("fac-1"), HttpMethod::post, "/api/v1/organizations/facilities/fac-1/applications/"},
        {updateApplicationAssignment("fac-1", "lab"), HttpMethod::patch,
         "/api/v1/organizations/facilities/fac-1/applications/lab/"},
        {deleteApplicationAssignment("fac-1", "lab"), HttpMethod::delete_,
         "/api/v1/organizations/facilities/fac-1/applications/lab/"},
        {updateApplicationAssignment("a/../b", "x?y"), HttpMethod::patch,
         "/api/v1/organizations/facilities/a%2F..%2Fb/applications/x%3Fy/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.descriptor.method, c.method) << c.path;
        EXPECT_EQ(c.descriptor.path, QString::fromLatin1(c.path));
        EXPECT_TRUE(c.descriptor.requiresAuth);
        EXPECT_FALSE(c.descriptor.timeout);
    }
}

// The default field talks to the configured origin through a client of its own.
class FacilityAutocompleteField : public ::testing::Test {
protected:
    // The backend has to run before its URL goes into the environment. Origin and session must
    // both be in place before a test creates the field, as the field builds its default client in
    // its constructor.
    void SetUp() override {
        backend.start();
        // The second record has no organization or category, so the list also has to cope with a
        // sparse facility.
        backend.on("GET", kRegistry)
            .reply(200, Json{{"success", true},
                             {"data",
                              {{"results",
                                {{{"id", "f1"},
                                  {"facility_code", "LAB-01"},
                                  {"name", "Central Laboratory"},
                                  {"organization_name", "Demo Org"},
                                  {"category", "LAB"}},
                                 {{"id", "f2"}, {"facility_code", "EDU-01"}, {"name", "Education Department"}}}},
                               {"count", 2}}}});
        qputenv("NUVRA_API_ORIGIN", backend.baseUrl().toString().toUtf8());
        session = std::make_shared<nuvra::testing::FakeSession>(clock);
        session->token = QStringLiteral("token-1");
        session->organization = QStringLiteral("org-1");
        SessionSource::setCurrent(session);
    }
    // The environment variable and the current session belong to the whole process and would
    // otherwise leak into later tests.
    void TearDown() override {
        SessionSource::setCurrent(nullptr);
        qunsetenv("NUVRA_API_ORIGIN");
    }

    // Declared before the session that is built with it. Members are destroyed in reverse order,
    // so the fixture lets go of the session first.
    ManualClock clock;
    TestBackend backend;
    std::shared_ptr<nuvra::testing::FakeSession> session;
};

TEST_F(FacilityAutocompleteField, SearchesFromTwoCharactersPicksAndDropsTheChoice) {
    // Declared before the window, which owns the field. The callback refers to this list, so the
    // field has to be destroyed first.
    std::vector<std::optional<QString>> changes;
    NuvraFacilityAutocompleteSettings settings;
    settings.label = QStringLiteral("Facility");
    settings.onChanged = [&](const std::optional<design::NuvraSelectedEntity<FacilityLookupItem>>& chosen) {
        changes.push_back(chosen ? std::optional(chosen->entity.uuid) : std::nullopt);
    };
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new NuvraFacilityAutocomplete(settings, &window);
    layout->addWidget(field);
    layout->addStretch();
    window.resize(460, 380);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_FALSE(field->settings().entityType) << "no recent choices";
    EXPECT_FALSE(field->settings().hint.value_or(QString()).isEmpty());

    field->input()->setFocus();
    // Longer than the field's 300 ms debounce, so a search that was wrongly scheduled would have
    // reached the backend by now. The wait after the first character works the same way.
    QTest::qWait(350);
    EXPECT_EQ(backend.requestCount(), 0) << "an empty field does not search";
    QTest::keyClicks(field->input(), QStringLiteral("C"));
    QTest::qWait(450);
    EXPECT_EQ(backend.requestCount(), 0) << "one character does not search";
    // With "Ce" the text reaches the minimum of two characters, and the first request may go out.
    QTest::keyClicks(field->input(), QStringLiteral("e"));
    // All three conditions are needed: the panel may be open while the answer is still on its way,
    // and the keys pressed below need the final rows.
    ASSERT_TRUE(
        waitUntil([&] { return field->isPanelOpen() && field->displayItems().size() == 2 && !field->controller().isBusy(); }));
    const auto request = backend.lastRequest();
    EXPECT_EQ(request.queryValue("search"), QString("Ce"));
    EXPECT_EQ(request.queryValue("page_size"), QString("20"));
    EXPECT_EQ(request.queryValue("ordering"), QString("-created_at"));
    // The test passes no client and no token, so these headers show that the default provider took
    // up the current session.
    EXPECT_EQ(request.header("authorization"), "Bearer token-1");
    EXPECT_EQ(request.header("x-organization-id"), "org-1");
    const QString dir = QDir(qEnvironmentVariable("NUVRA_ARTIFACTS_DIR", QDir::tempPath())).filePath("facilities");
    QDir().mkpath(dir);
    // The picture goes to the artifacts directory, or to the temporary one when that is not set.
    // Saving is itself checked, so a directory that cannot be written to fails the test.
    EXPECT_TRUE(window.grab().save(QDir(dir).filePath(QStringLiteral("facility_autocomplete_en.png"))));

    // Down moves to the first row and Return picks it, which must report f1 exactly once and put
    // its name into the input.
    QTest::keyClick(field->input(), Qt::Key_Down);
    QTest::keyClick(field->input(), Qt::Key_Return);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes.back(), QStringLiteral("f1"));
    EXPECT_EQ(field->input()->text(), "Central Laboratory");

    // Removing one letter leaves a text that is no longer the picked name, so a second change with
    // none is due.
    QTest::keyClick(field->input(), Qt::Key_Backspace);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes.back(), std::nullopt) << "an edited name drops the choice";
}

}  // namespace
}  // namespace nuvra
