/*
 * Checks the person lookup from the item and its presentation up to the widget on screen. The item
 * and presentation tests run on plain values; the PersonLookupTest cases send real requests
 * through a PersonApiClient to a test backend and look at what it recorded. Replies must be
 * registered before the call that needs them, and the recorded requests are cleared wherever a
 * loop counts them anew.
 */
#include "modules/person/lookup/nuvra_person_autocomplete.h"
#include "modules/person/lookup/person_lookup_presentation_adapter.h"
#include "modules/person/lookup/person_lookup_provider.h"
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

using design::NuvraLookupQuery;
using nuvra::testing::runTask;
using nuvra::testing::TestBackend;
using Query = QList<QPair<QString, QString>>;

const QString kPeople = QStringLiteral("/api/v1/people/registry/");

// The lower-case status differs from the upper-case form the badge shows. An empty phone is still
// sent as a key.
Json person(const char* id, const char* name, const char* phone) {
    return Json{{"id", id}, {"person_code", "P-0001"}, {"first_name", name}, {"phone", phone}, {"status", "inactive"}};
}

// The parameters of every search here, whatever page the query names; a search text is appended
// after them.
const Query kFirstPage{{"page", "1"}, {"page_size", "20"}, {"sort_by", "created_at"}, {"sort_direction", "desc"}};

// GoogleTest makes a new fixture for each test, so replies and request counts do not carry over
// from one test to the next.
class PersonLookupTest : public ::testing::Test {
protected:
    void SetUp() override { backend.start(); }

    // Makes a new provider and client per call. The backend must already be started, since its
    // base URL is read here.
    std::shared_ptr<PersonLookupProvider> provider() {
        return std::make_shared<PersonLookupProvider>(
            std::make_shared<PersonApiClient>(nuvra::testing::clientOn(backend.baseUrl(), "tok-1", "org-1")));
    }

    TestBackend backend;
};

// The JSON has no display name, full name or status, so the expected item shows the joined "Rana
// Ali" twice and the default ACTIVE, with "mobile" taken as the phone.
TEST(PersonLookupItemTest, TakesThePersonAndComparesByUuid) {
    const auto item = PersonLookupItem::fromPerson(PersonDTO::fromJson(Json::parse(
        R"({"id":"p1","person_code":"P-1","first_name":"Rana","surname":"Ali","mobile":"0770","has_user_account":true})")));
    EXPECT_EQ(
        item.toJson().dump(),
        R"({"uuid":"p1","person_code":"P-1","display_name":"Rana Ali","full_name":"Rana Ali","phone":"0770","has_user_account":true,"status":"ACTIVE"})");
    // Both names are changed and the items must still be equal; changing the uuid alone then makes
    // them differ.
    PersonLookupItem other = item;
    other.displayName = "Someone else";
    other.fullName = "Else";
    EXPECT_TRUE(item == other);
    other.uuid = "p2";
    EXPECT_FALSE(item == other);
    EXPECT_EQ(PersonLookupItem{}.toJson().dump(),
              R"({"uuid":"","person_code":"","display_name":"","full_name":"","has_user_account":false,"status":"ACTIVE"})");
}

TEST(PersonLookupPresentationTest, TitlesSubtitlesAndBadges) {
    struct Case {
        QString code;
        std::optional<QString> phone;
        QString displayName;
        QString status;
        QString title;
        std::optional<QString> subtitle;
        QString badge;
    };
    // The 14-character phone keeps its first ten and masks four. " 0770 " is four characters once
    // trimmed, so it stays readable. A blank phone leaves just the code, and the empty display
    // name beside it brings up the full name. With neither code nor phone the subtitle is absent
    // rather than empty, and with one of them there is no separator.
    const std::vector<Case> cases{
        {"P-1", QString("07701234567890"), "Rana", "ACTIVE", "Rana", QString("P-1 • 0770123456****"), "ACTIVE"},
        {"P-2", QString(" 0770 "), "Sara", "inactive", "Sara", QString("P-2 • 0770"), "INACTIVE"},
        {"P-3", QString("12345"), "Omar", "MERGED", "Omar", QString("P-3 • 1****"), "MERGED"},
        {"P-4", QString("    "), "", "ACTIVE", "Full Name", QString("P-4"), "ACTIVE"},
        {"", std::nullopt, "Zaid", "ACTIVE", "Zaid", std::nullopt, "ACTIVE"},
        {"", QString("077"), "Zaid", "Pending", "Zaid", QString("077"), "PENDING"},
    };
    const auto adapter = PersonLookupPresentationAdapter::shared();
    for (const auto& c : cases) {
        PersonLookupItem item;
        item.personCode = c.code;
        item.phone = c.phone;
        item.displayName = c.displayName;
        item.fullName = "Full Name";
        item.status = c.status;
        EXPECT_EQ(adapter->title(item), c.title);
        EXPECT_EQ(adapter->subtitle(item), c.subtitle) << c.code.toStdString();
        EXPECT_EQ(adapter->badge(item), c.badge);
        EXPECT_TRUE(adapter->isEnabled(item));
        // The icon is a plain name, so a misspelt one would otherwise show up only when drawn.
        EXPECT_TRUE(design::isKnownIcon(*adapter->icon(item)));
    }
}

TEST_F(PersonLookupTest, SearchAsksForTheFirstPageAlways) {
    struct Case {
        NuvraLookupQuery query;
        Query expected;
        int answerPage;
        int answerPages;
        bool hasMore;
    };
    Query searched = kFirstPage;
    searched.append(qMakePair(QString("search"), QString("ra")));
    // The first query is blank, so no search parameter is sent. The second asks for page 3 of 50
    // with a scope and a filter, and only its trimmed text "ra" may reach the server. The answers
    // cover both outcomes of hasMore: page 1 of 3 has more, page 3 of 3 has not.
    const std::vector<Case> cases{
        {{"   ", std::nullopt, 1, 20, {}}, kFirstPage, 1, 3, true},
        {{" ra ", design::NuvraLookupScope::facility, 3, 50, {{"status", "ACTIVE"}}}, searched, 3, 3, false},
    };
    for (const auto& c : cases) {
        // Without this the second case would count the first one's request as well.
        backend.clearRequests();
        backend.on("GET", kPeople)
            .reply(200, Json{{"results", Json::array({person("a", "Rana", "0770"), person("b", "Sara", "")})},
                             {"count", 41},
                             {"page", c.answerPage},
                             {"total_pages", c.answerPages}});
        const auto page = runTask(provider()->search(c.query));
        ASSERT_EQ(backend.requestCount(), 1);
        EXPECT_EQ(backend.lastRequest().query, c.expected);
        EXPECT_EQ(backend.lastRequest().header("authorization"), "Bearer tok-1");
        ASSERT_EQ(page.items.size(), 2u);
        EXPECT_EQ(page.items[0].uuid, "a");
        EXPECT_EQ(page.items[1].uuid, "b");
        // The total is the server's count of 41, not the two items on this page.
        EXPECT_EQ(page.total, 41);
        EXPECT_EQ(page.hasMore, c.hasMore);
    }
}

// A failed search has to throw out of the awaited task; an empty page would look like a search
// without matches.
TEST_F(PersonLookupTest, SearchFailuresReachTheCaller) {
    backend.on("GET", kPeople).reply(500, Json{{"detail", "boom"}});
    EXPECT_ANY_THROW(runTask(provider()->search({"ra", std::nullopt, 1, 20, {}})));
}

// Unlike a search, resolving an id turns a failure into no result. The blank id comes first, while
// the request count is still zero, to prove that it sends nothing.
TEST_F(PersonLookupTest, ResolveTrimsAndGivesNoneForBlankOrUnknown) {
    EXPECT_EQ(runTask(provider()->resolveById("   ")), std::nullopt);
    EXPECT_EQ(backend.requestCount(), 0);

    backend.on("GET", kPeople + "p-1/").reply(200, person("p-1", "Rana", "0770"));
    // The spaces around the id must be gone before the path is built, or the registered reply
    // would not match.
    const auto found = runTask(provider()->resolveById("  p-1 "));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->displayName, "Rana");
    EXPECT_EQ(backend.lastRequest().path, kPeople + "p-1/");

    backend.on("GET", kPeople + "gone/").reply(404, Json{{"detail", "Not found."}});
    EXPECT_EQ(runTask(provider()->resolveById("gone")), std::nullopt);
    // One request for "p-1" and one for "gone"; the blank id added none.
    EXPECT_EQ(backend.requestCount(), 2);
}

// Drives the real widget by keyboard, once right to left and once left to right. The reply is
// registered once and serves both rounds.
TEST_F(PersonLookupTest, FieldSearchesFromTwoCharactersAndPicks) {
    backend.on("GET", kPeople)
        .reply(200, Json{{"results", Json::array({person("a", "Rana", "07701234567"), person("b", "Rami", "")})}, {"count", 2}});
    for (const auto& [language, direction] :
         {std::pair{QString("ar"), Qt::RightToLeft}, std::pair{QString("en"), Qt::LeftToRight}}) {
        // Drops the first round's requests, so the zero count after one character holds in the
        // second round too.
        backend.clearRequests();
        // Declared before the window, so it outlives the field whose callback refers to it.
        std::vector<QString> picked;
        NuvraPersonAutocompleteSettings settings;
        settings.label = language == "ar" ? QStringLiteral("الشخص") : QStringLiteral("Person");
        settings.provider = provider();
        // The callback can also run with no value or with something other than a chosen person, so
        // only selected entities are recorded.
        settings.onChanged = [&](const std::optional<design::NuvraAutocompleteValue<PersonLookupItem>>& value) {
            if (!value) return;
            if (const auto* selected = std::get_if<design::NuvraSelectedEntity<PersonLookupItem>>(&*value))
                picked.push_back(selected->entity.uuid);
        };
        QWidget window;
        window.setLayoutDirection(direction);
        auto* layout = new QVBoxLayout(&window);
        // The window is the parent and deletes the field at the end of each round.
        auto* field = new NuvraPersonAutocomplete(settings, &window);
        layout->addWidget(field);
        layout->addStretch();
        window.resize(460, 380);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        field->input()->setFocus();
        QTest::keyClicks(field->input(), QStringLiteral("R"));
        // Longer than the 300 ms typing delay, so a search started by the single character would
        // have reached the backend by now.
        QTest::qWait(450);
        EXPECT_EQ(backend.requestCount(), 0) << "one character does not search";
        QTest::keyClicks(field->input(), QStringLiteral("a"));
        // The request and its answer arrive through the event loop, so the test waits for the
        // finished state: panel open, two items shown and nothing running.
        ASSERT_TRUE(nuvra::testing::waitUntil(
            [&] { return field->isPanelOpen() && field->displayItems().size() == 2 && !field->controller().isBusy(); }));
        EXPECT_EQ(backend.lastRequest().queryValue("search"), QString("Ra"));
        // Lets pending events run before the window is captured.
        QCoreApplication::processEvents();
        // The pictures go to the temporary folder when the variable is not set. The folder is
        // created first because saving an image does not create it.
        const QString dir = QDir(qEnvironmentVariable("NUVRA_ARTIFACTS_DIR", QDir::tempPath())).filePath("people");
        QDir().mkpath(dir);
        EXPECT_TRUE(window.grab().save(QDir(dir).filePath(QStringLiteral("person_lookup_%1.png").arg(language))));
        // Down moves to the first entry and Return picks it, so exactly one selection, "a", is
        // expected and the input shows that person's title.
        QTest::keyClick(field->input(), Qt::Key_Down);
        QTest::keyClick(field->input(), Qt::Key_Return);
        ASSERT_EQ(picked.size(), 1u);
        EXPECT_EQ(picked.front(), "a");
        EXPECT_EQ(field->input()->text(), "Rana");
    }
}

}  // namespace
}  // namespace nuvra
