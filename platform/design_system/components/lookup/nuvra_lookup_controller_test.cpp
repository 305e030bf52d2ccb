/*
 * Drives the controller with a hand-advanced clock and a person directory, so that debounce waits
 * and provider delays are exact. Tests set delays or a failure text on the directory, send text
 * through onQueryChanged, and call settle() before they read the answer. The directory's record of
 * searches shows what was sent, and the notification count shows whether listeners were told.
 * Resolves and creates run through runTask and are checked by their effect on the value and the
 * error.
 */
#include "platform/design_system/components/lookup/nuvra_lookup_controller.h"
#include "platform/design_system/components/lookup/lookup_test_support.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::design;
using namespace nuvra::design::testing;
using namespace std::chrono_literals;

namespace {

// The clock is declared before the controller and so destroyed after it; the controller's
// destructor may still cancel a timer on it.
struct Fixture {
    ManualClock clock;
    PersonDirectory directory;
    std::unique_ptr<NuvraLookupController<Person>> controller;
    int notifications = 0;

    explicit Fixture(int minQueryLength = 0, QVariantMap filters = {}) {
        directory.people = samplePeople();
        directory.clock = &clock;
        // The options are filled by position, so the order must match the fields of
        // NuvraLookupControllerOptions.
        controller = std::make_unique<NuvraLookupController<Person>>(NuvraLookupControllerOptions<Person>{
            directory.provider(), NuvraLookupScope::facility, filters, minQueryLength, std::nullopt, 300ms, &clock});
        QObject::connect(controller.get(), &NuvraLookupControllerSignal::changed, [this] { ++notifications; });
    }

    QStringList resultIds() const {
        QStringList ids;
        for (const auto& p : controller->results()) ids << p.id;
        return ids;
    }
};

TEST(NuvraLookupControllerTest, TypingWithinTheDebounceStartsOneSearchForTheLastText) {
    struct Case {
        std::vector<std::pair<QString, int>> typed;  // text, ms after the previous
        int waitMs;
        QStringList expectedSearches;
    };
    // In the second case "ab" replaces "a" 1 ms before it is due and would itself be due at 599
    // ms, but the clock stops at 598. In the third, "a" is due at exactly 300 ms and fires before
    // "ab" is typed.
    const std::vector<Case> cases{
        {{{"a", 0}, {"ab", 100}, {"abc", 100}}, 300, {"abc"}},
        {{{"a", 0}, {"ab", 299}}, 299, {}},
        {{{"a", 0}, {"ab", 300}}, 300, {"a", "ab"}},
        {{{"  ab  ", 0}}, 300, {"ab"}},
    };
    for (const auto& c : cases) {
        Fixture f;
        for (const auto& [text, after] : c.typed) {
            f.clock.advance(std::chrono::milliseconds(after));
            f.controller->onQueryChanged(text);
        }
        f.clock.advance(std::chrono::milliseconds(c.waitMs));
        settle();
        EXPECT_EQ(f.directory.searched, c.expectedSearches) << c.typed.back().first.toStdString();
        // query() keeps the text as typed, spaces included, though the search used the trimmed
        // form.
        EXPECT_EQ(f.controller->query(), c.typed.back().first);
    }
}

TEST(NuvraLookupControllerTest, OnlyTheNewestSearchAppliesItsAnswer) {
    Fixture f;
    // The older search answers last: "abc" after 50 ms, "ab" after 200 ms.
    f.directory.delayMs = {{"ab", 200}, {"abc", 50}};
    f.controller->onQueryChanged("ab", true);
    f.controller->onQueryChanged("abc", true);
    EXPECT_TRUE(f.controller->isSearching());
    f.clock.advance(50ms);
    settle();
    EXPECT_EQ(f.resultIds(), QStringList{});  // nothing contains "abc"
    EXPECT_FALSE(f.controller->isSearching());
    // An outdated answer must not even emit changed(), so the count is compared as well as the
    // list.
    const int before = f.notifications;
    f.clock.advance(200ms);  // the late "ab" answer
    settle();
    EXPECT_EQ(f.resultIds(), QStringList{});
    EXPECT_EQ(f.notifications, before);
}

TEST(NuvraLookupControllerTest, ClearingDuringASearchKeepsTheLateAnswerOut) {
    Fixture f;
    // The delay keeps the search unanswered while clearResults runs; advancing the clock by 100 ms
    // then brings the answer.
    f.directory.delayMs = {{"ab", 100}};
    f.controller->onQueryChanged("ab", true);
    f.controller->clearResults();
    EXPECT_FALSE(f.controller->isSearching());
    f.clock.advance(100ms);
    settle();
    EXPECT_TRUE(f.controller->results().empty());
    EXPECT_FALSE(f.controller->isSearching());
}

TEST(NuvraLookupControllerTest, MinimumQueryLength) {
    struct Case {
        int minLength;
        QString text;
        QStringList expectedSearches;
        QStringList expectedIds;
    };
    // With minimum 0, three spaces trim to an empty text that is still searched and lists all five
    // people. With minimum 2, "a" and " a " both count as length 1, so nothing is sent and the
    // list is empty.
    const std::vector<Case> cases{
        {0, "   ", {""}, {"p1", "p2", "p3", "p4", "p5"}},
        {2, "a", {}, {}},
        {2, " a ", {}, {}},
        {2, "ab", {"ab"}, {"p1", "p2", "p3"}},
    };
    for (const auto& c : cases) {
        Fixture f(c.minLength);
        f.directory.failWith = "offline";  // a failing search leaves an error behind
        // Three letters satisfy both minimums, so this search runs in every case.
        f.controller->onQueryChanged("abb", true);
        settle();
        ASSERT_TRUE(f.controller->error().has_value());
        f.directory.failWith.clear();
        f.directory.searched.clear();
        f.controller->onQueryChanged(c.text);
        f.clock.advance(300ms);
        settle();
        EXPECT_EQ(f.directory.searched, c.expectedSearches) << c.minLength << c.text.toStdString();
        EXPECT_EQ(f.resultIds(), c.expectedIds) << c.text.toStdString();
        // The error goes either way: a text that is too short clears it through clearResults, a
        // longer one when its search starts.
        EXPECT_FALSE(f.controller->error().has_value());
    }
}

TEST(NuvraLookupControllerTest, AFailingProviderEmptiesTheResultsUntilTheNextSearch) {
    Fixture f;
    f.controller->onQueryChanged("ab", true);
    settle();
    ASSERT_EQ(f.resultIds().size(), 3);
    f.directory.failWith = "directory offline";
    f.controller->onQueryChanged("abb", true);
    settle();
    EXPECT_TRUE(f.controller->results().empty());
    ASSERT_TRUE(f.controller->error().has_value());
    EXPECT_TRUE(f.controller->error()->contains("directory offline"));
    f.directory.failWith.clear();
    // Holds the answer back for 10 ms, so the error can be read between the start of the search
    // and its answer.
    f.directory.delayMs = {{"ab", 10}};
    f.controller->onQueryChanged("ab", true);
    EXPECT_FALSE(f.controller->error().has_value());  // cleared when the search starts
    f.clock.advance(10ms);
    settle();
    EXPECT_EQ(f.resultIds().size(), 3);
}

TEST(NuvraLookupControllerTest, QueriesCarryTheFixedPageScopeAndFilters) {
    Fixture f(0, {{"facility_id", "fac-9"}});
    f.controller->onQueryChanged("ab", true);
    settle();
    EXPECT_EQ(f.directory.lastQuery.page, 1);
    EXPECT_EQ(f.directory.lastQuery.pageSize, 20);
    EXPECT_EQ(f.directory.lastQuery.scope, NuvraLookupScope::facility);
    EXPECT_EQ(f.directory.lastQuery.filters.value("facility_id").toString(), "fac-9");

    // a and b differ in their filters alone, yet compare equal and share a hash. c differs from a
    // only in scope, which does count.
    const NuvraLookupQuery a{"x", NuvraLookupScope::unit, 1, 20, {{"status", "ACTIVE"}}};
    const NuvraLookupQuery b{"x", NuvraLookupScope::unit, 1, 20, {{"category", "lab"}}};
    const NuvraLookupQuery c{"x", NuvraLookupScope::facility, 1, 20, {{"status", "ACTIVE"}}};
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_FALSE(a == c);
}

TEST(NuvraLookupControllerTest, ResolveAndCreate) {
    Fixture f;
    const Person chosen = samplePeople()[3];
    f.controller->selectValue(NuvraAutocompleteValue<Person>(NuvraSelectedEntity<Person>{chosen}));

    auto unknown = nuvra::testing::runTask(f.controller->resolveById("missing"));
    EXPECT_FALSE(unknown.has_value());
    // The selected p4 outlives a resolve that finds nothing.
    EXPECT_EQ(selectedEntityOf<Person>(f.controller->value())->id, "p4");

    auto known = nuvra::testing::runTask(f.controller->resolveById("p2"));
    ASSERT_TRUE(known.has_value());
    EXPECT_EQ(selectedEntityOf<Person>(f.controller->value())->id, "p2");
    EXPECT_FALSE(f.controller->isResolving());

    // The creates below take their text from this query, trimmed to "New Person".
    f.controller->onQueryChanged("  New Person ", true);
    settle();
    QString createdFrom;
    auto none = nuvra::testing::runTask(f.controller->executeCreate([&](QString text) -> QCoro::Task<std::optional<Person>> {
        createdFrom = text;
        co_return std::nullopt;
    }));
    EXPECT_FALSE(none.has_value());
    EXPECT_EQ(createdFrom, "New Person");
    EXPECT_FALSE(f.controller->isCreating());
    EXPECT_EQ(selectedEntityOf<Person>(f.controller->value())->id, "p2");

    auto failed = nuvra::testing::runTask(f.controller->executeCreate([](QString) -> QCoro::Task<std::optional<Person>> {
        throw std::runtime_error("create refused");
        // Not reached, but the co_return makes the lambda a coroutine, so the exception travels
        // through its task instead of leaving the call itself.
        co_return std::nullopt;
    }));
    EXPECT_FALSE(failed.has_value());
    ASSERT_TRUE(f.controller->error().has_value());
    EXPECT_TRUE(f.controller->error()->contains("create refused"));

    auto made = nuvra::testing::runTask(f.controller->executeCreate([](QString text) -> QCoro::Task<std::optional<Person>> {
        co_return Person{"p9", text, ""};
    }));
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(selectedEntityOf<Person>(f.controller->value())->name, "New Person");
    // Success also empties the list, because executeCreate then calls clearResults.
    EXPECT_TRUE(f.controller->results().empty());
}

TEST(NuvraLookupControllerTest, TextForms) {
    EXPECT_EQ(toString(NuvraLookupScope::organization), "NuvraLookupScope.organization");
    EXPECT_EQ(toString(NuvraAutocompleteSelectionPolicy::freeTextCreateable),
              "NuvraAutocompleteSelectionPolicy.freeTextCreateable");
    // Supplies the text shown for a selected entity; free text appears in quotes instead.
    const std::function<QString(const Person&)> name = [](const Person& p) { return p.name; };
    EXPECT_EQ(toString(NuvraAutocompleteValue<Person>(NuvraFreeText<Person>{"ab"}), name), "NuvraFreeText(\"ab\")");
    EXPECT_EQ(toString(NuvraAutocompleteValue<Person>(NuvraSelectedEntity<Person>{samplePeople()[0]}), name),
              "NuvraSelectedEntity(Abbas Karim)");
}

}  // namespace
