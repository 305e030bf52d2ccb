/*
 * Checks the catalog store from lookup order to loading, first with small snapshots built in the
 * tests and at the end with the packaged catalogs. The tests work on the one shared store
 * instance, so what they install stays visible to later calls in the same test. Loading tests
 * count the calls of a fake loader to tell a shared or skipped read from a repeated one. Failure
 * tests look at the store afterwards as well as at the exception, because a refused snapshot must
 * leave no trace.
 */
#include "platform/localization/catalog_store.h"

#include "platform/localization/localization_errors.h"
#include "platform/localization/localization_test_support.h"
#include "platform/localization/packaged_assets.h"
#include "testing/run_task.h"

#include <QTimer>

#include <QCoro/QCoroTimer>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testsupport::snapshotText;

class CatalogStoreTest : public testsupport::LocalizationTest {};

// The repeated keys and the blank text are deliberate. "save" and "onlyBilling" each stand in two
// namespaces with different texts, so the answer shows which namespace won, and the blank one
// shows whether an empty text counts as an answer.
const Json kBillingNamespaces = Json::parse(R"json({
    "platform": {"save": "Save (platform)", "blankInPlatform": ""},
    "platform.tasks": {"blankInPlatform": "From tasks", "onlyTasks": "Tasks only"},
    "billing": {"save": "Save (billing)", "onlyBilling": "Billing only"},
    "alpha": {"onlyBilling": "Alpha wins by name"}
})json");

TEST_F(CatalogStoreTest, LookupWalksNamespaceParentsThenSharedTable) {
    CatalogStore& store = CatalogStore::instance();
    store.install(snapshotText(QStringLiteral("en"), 3, kBillingNamespaces));

    // "billing.invoices" has no texts of its own, so "save" comes from its parent "billing".
    // "unrelated" has no such parent and gets the shared answer, where "platform" goes before
    // "billing". "billing.x.y" finds "onlyBilling" in its parent, while "other" gets the one from
    // "alpha", which sorts before "billing". The blank text in "platform" is passed over in favour
    // of "From tasks".
    struct Row {
        const char* ns;
        const char* key;
        std::optional<QString> expected;
    } rows[] = {
        {"billing.invoices", "save", QStringLiteral("Save (billing)")},
        {"billing", "save", QStringLiteral("Save (billing)")},
        {"unrelated", "save", QStringLiteral("Save (platform)")},
        {"platform.tasks.board", "onlyTasks", QStringLiteral("Tasks only")},
        {"platform", "blankInPlatform", QStringLiteral("From tasks")},
        {"other", "onlyBilling", QStringLiteral("Alpha wins by name")},
        {"billing.x.y", "onlyBilling", QStringLiteral("Billing only")},
        {"billing", "missing", std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(store.lookup(QString::fromLatin1(row.ns), QString::fromLatin1(row.key), u"en"), row.expected)
            << row.ns << " / " << row.key;
    }
    // Only English is installed, and a lookup in Arabic does not fall back to it.
    EXPECT_EQ(store.lookup(u"billing", u"save", u"ar"), std::nullopt);
    EXPECT_EQ(store.sequenceOf(QStringLiteral("en")), 3);
    EXPECT_EQ(store.sequenceOf(QStringLiteral("ar")), 0);
}

TEST_F(CatalogStoreTest, NamespacePrecedenceOrdersPlatformFirst) {
    CatalogStore::instance().install(snapshotText(QStringLiteral("en"), 1, kBillingNamespaces));
    // "platform" and its children come first, then the rest by name, although the fixture writes
    // "billing" before "alpha".
    EXPECT_EQ(CatalogStore::instance().catalogFor(u"en")->namespaces(),
              QStringList({QStringLiteral("platform"), QStringLiteral("platform.tasks"), QStringLiteral("alpha"),
                           QStringLiteral("billing")}));
    // Only the sign of the result counts. By plain name order "a" would go before "platform.z";
    // the platform group overrides that, and within the group a parent goes before its child.
    EXPECT_LT(TranslationCatalog::compareNamespacePrecedence(QStringLiteral("platform.z"), QStringLiteral("a")), 0);
    EXPECT_GT(TranslationCatalog::compareNamespacePrecedence(QStringLiteral("platform.b"), QStringLiteral("platform")), 0);
}

TEST_F(CatalogStoreTest, InstallRefusesBrokenSnapshotsAndKeepsTheOldCatalog) {
    CatalogStore& store = CatalogStore::instance();
    // The text "old" and sequence 4 are the marks looked for after each row. The row without a
    // revision offers "new" for the same key, so an install that stopped halfway would show.
    store.install(snapshotText(QStringLiteral("en"), 4, Json{{"platform", {{"k", "old"}}}}));

    // A wrong type for "namespaces" itself is a format error, but a wrong type for one namespace
    // or one text inside it is a type error. Rows of the second kind leave the message empty
    // because only the exception type is compared.
    struct Row {
        const char* name;
        QString text;
        bool formatError;  // else a type error
        QString message;
    } rows[] = {
        {"not an object", QStringLiteral("[1]"), true, QStringLiteral("catalog snapshot is not a JSON object")},
        {"not JSON", QStringLiteral("{oops"), true, QStringLiteral("catalog snapshot is not a JSON object")},
        {"schema 2", QStringLiteral(R"({"schema":2,"language":"en","namespaces":{},"revision":"r"})"), true,
         QStringLiteral("unsupported catalog schema 2")},
        {"no language", QStringLiteral(R"({"schema":1,"namespaces":{},"revision":"r"})"), true,
         QStringLiteral("catalog snapshot has no language or namespaces")},
        {"namespaces not an object", QStringLiteral(R"({"schema":1,"language":"en","namespaces":[],"revision":"r"})"), true,
         QStringLiteral("catalog snapshot has no language or namespaces")},
        {"no revision", QStringLiteral(R"({"schema":1,"language":"en","namespaces":{"platform":{"k":"new"}}})"), false, {}},
        {"text not a string",
         QStringLiteral(R"({"schema":1,"language":"en","namespaces":{"platform":{"k":5}},"revision":"r"})"),
         false,
         {}},
        {"namespace not an object",
         QStringLiteral(R"({"schema":1,"language":"en","namespaces":{"platform":"k"},"revision":"r"})"),
         false,
         {}},
    };
    for (const Row& row : rows) {
        if (row.formatError) {
            try {
                store.install(row.text);
                // Records the failure without ending the test, so the remaining rows still run.
                ADD_FAILURE() << row.name << ": installed";
            } catch (const TextFormatError& error) {
                EXPECT_EQ(error.message(), row.message) << row.name;
            }
        } else {
            EXPECT_THROW(store.install(row.text), JsonValueTypeError) << row.name;
        }
        EXPECT_EQ(store.lookup(u"platform", u"k", u"en"), QStringLiteral("old")) << row.name;
        EXPECT_EQ(store.sequenceOf(QStringLiteral("en")), 4) << row.name;
    }
}

TEST_F(CatalogStoreTest, SequenceDefaultsToZeroAndCheckCanRefuse) {
    CatalogStore& store = CatalogStore::instance();
    // The sequence is the string "7", not a number: it is read as 0 and does not make the install
    // fail.
    const auto info =
        store.install(QStringLiteral(R"({"schema":1,"language":"tr","namespaces":{},"sequence":"7","revision":"x"})"));
    EXPECT_EQ(info, (CatalogSnapshotInfo{QStringLiteral("tr"), 0, QStringLiteral("x")}));
    // Empty namespaces are accepted, as the install above shows, so the refusal here comes from
    // the check alone.
    EXPECT_THROW(store.install(snapshotText(QStringLiteral("ku"), 2, Json::object()),
                               [](const CatalogSnapshotInfo&) { throw TextFormatError(QStringLiteral("no")); }),
                 TextFormatError);
    EXPECT_FALSE(store.isLoaded(QStringLiteral("ku")));
}

TEST_F(CatalogStoreTest, ConcurrentLoadsOfOneLanguageReadThePackagedFileOnce) {
    int reads = 0;
    QStringList paths;
    // The captures live in the lambda object, not in the coroutine frame, so the loader must stay
    // a named variable that outlives the tasks made from it.
    auto loader = [&](QString path) -> QCoro::Task<QString> {
        ++reads;
        paths.append(path);
        QTimer timer;
        // The wait keeps the first read open while the second call arrives. A loader that answered
        // at once would not put the two calls to the test in the same way.
        timer.start(20);
        co_await timer;
        co_return snapshotText(QStringLiteral("en"), 1, Json{{"platform", {{"hello", "Hello"}}}});
    };
    CatalogStore& store = CatalogStore::instance();
    auto both = [&]() -> QCoro::Task<> {
        QCoro::Task<> first = store.ensureLoaded(QStringLiteral("en"), loader);
        QCoro::Task<> second = store.ensureLoaded(QStringLiteral("en"), loader);
        // Both tasks exist before either is awaited; awaiting the first before making the second
        // would test two loads in a row.
        co_await std::move(first);
        co_await std::move(second);
    };
    testing::runTask(both());
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(paths, QStringList{QStringLiteral("assets/i18n/unified/en.json")});
    EXPECT_EQ(store.lookup(u"platform", u"hello", u"en"), QStringLiteral("Hello"));
    // The language is installed by now, so this call returns before it reaches the loader and the
    // count stays at 1.
    testing::runTask(store.ensureLoaded(QStringLiteral("en"), loader));
    EXPECT_EQ(reads, 1);
}

TEST_F(CatalogStoreTest, FailedLoadIsPassedOnAndCanBeRetried) {
    int reads = 0;
    auto loader = [&](QString) -> QCoro::Task<QString> {
        ++reads;
        // The count has already gone up here, so the first call gets the broken text and the
        // second a valid one.
        co_return reads == 1 ? QStringLiteral("{broken") : snapshotText(QStringLiteral("ar"), 1, Json::object());
    };
    EXPECT_THROW(testing::runTask(CatalogStore::instance().ensureLoaded(QStringLiteral("ar"), loader)), TextFormatError);
    EXPECT_FALSE(CatalogStore::instance().isLoaded(QStringLiteral("ar")));
    // A second read shows that the failed task is not kept as the final result for the language.
    testing::runTask(CatalogStore::instance().ensureLoaded(QStringLiteral("ar"), loader));
    EXPECT_TRUE(CatalogStore::instance().isLoaded(QStringLiteral("ar")));
    EXPECT_EQ(reads, 2);
}

// The packaged catalogs: every language parses and names itself, and Arabic
// and English carry a text for every key the other one has.
TEST_F(CatalogStoreTest, PackagedCatalogsAreCompleteInArabicAndEnglish) {
    std::map<QString, std::map<QString, QStringList>> keys;  // language -> namespace -> keys
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en"), QStringLiteral("ku"), QStringLiteral("tr")}) {
        const QString text = PackagedAssets::readText(CatalogStore::assetPath(language));
        const auto info = CatalogStore::instance().install(text);
        EXPECT_EQ(info.language, language);
        // The store reports 0 for a language that is not installed, so a packaged catalog has to
        // start at 1 to be told apart from none.
        EXPECT_GE(info.sequence, 1);
        // The raw JSON is walked because a lookup would pass over a blank text and could answer
        // from another namespace, hiding the gap.
        const Json json = Json::parse(text.toStdString());
        for (const auto& [ns, texts] : json["namespaces"].items()) {
            for (const auto& [key, value] : texts.items()) {
                EXPECT_FALSE(value.get<std::string>().empty()) << language.toStdString() << " " << key;
                keys[language][toQString(ns)].append(toQString(key));
            }
        }
    }
    // QStringList equality respects order, so the keys must match in the order they were visited
    // as well as in content.
    EXPECT_EQ(keys[QStringLiteral("ar")], keys[QStringLiteral("en")]);
    // Turkish is not part of the full comparison above, so these keys are checked for it one by
    // one.
    for (const char* key : {"authenticating", "appTitle", "tabLogin", "errorNetwork", "homeTitle", "invitationAccept",
                            "msgErrorInvalidFormat", "facilitySelect", "labelYourRole"}) {
        EXPECT_TRUE(CatalogStore::instance().lookup(u"platform", QString::fromLatin1(key), u"ar")) << key;
        EXPECT_TRUE(CatalogStore::instance().lookup(u"platform", QString::fromLatin1(key), u"tr")) << key;
    }
    EXPECT_EQ(CatalogStore::instance().lookup(u"platform.identity", u"loginSubtitle", u"en"),
              QStringLiteral("Sign in to continue to your workspace"));
    EXPECT_THROW(PackagedAssets::readText(QStringLiteral("assets/i18n/unified/xx.json")), TextFormatError);
}

}  // namespace
}  // namespace nuvra
