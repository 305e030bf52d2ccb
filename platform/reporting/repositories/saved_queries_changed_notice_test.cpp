/*
 * Checks when the repository announces changed saved queries. It collects what the process-wide
 * signal delivers while one read and six writes run against the scripted back end. Each write runs
 * twice, first answered with 200 and then with 409.
 */
#include "platform/reporting/repositories/saved_queries_changed_notice.h"
#include "platform/reporting/repositories/repository_test_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace nuvra::reporting {
namespace {

using SavedQueryWrites = StatisticalReportRepositoryTest;

// Every write of saved queries that succeeded tells the process, once, with
// its scope; a refused write and a read tell nothing.
TEST_F(SavedQueryWrites, EachSuccessfulWriteAnnouncesItsScope) {
    QList<QPair<QString, QString>> announced;
    // A lambda connected without a context object is called directly by the emit, so the list is
    // filled by the time runTask() returns.
    const QMetaObject::Connection listening =
        QObject::connect(&SavedQueriesChangedNotice::instance(), &SavedQueriesChangedNotice::savedQueriesChanged,
                         [&](const QString& tenant, const QString& facility) {
                             announced.append({tenant, facility});
                         });
    using Write = std::function<void()>;
    // The two builder entries call the same method; the uuid decides between create and update.
    const std::pair<const char*, Write> writes[] = {
        {"create", [&] { runTask(repository.createQuery(kScope, Json::object())); }},
        {"update", [&] { runTask(repository.updateQuery(kScope, "q9", Json::object())); }},
        {"duplicate", [&] { runTask(repository.duplicateQuery(kScope, "q9")); }},
        {"delete", [&] { runTask(repository.deleteQuery(kScope, "q9")); }},
        {"builder save",
         [&] { runTask(repository.createSavedQuery(kScope, std::nullopt, "c", {}, Json::object(), kFrom, kTo, std::nullopt)); }},
        {"builder update",
         [&] { runTask(repository.createSavedQuery(kScope, QString("q9"), "c", {}, Json::object(), kFrom, kTo, 2)); }},
    };
    backend.on("GET", "/api/v1/reporting/queries/")
        .reply(200, envelope(Json{{"workspaceActions", {{"canCreateQuery", true}}}, {"queries", Json::array()}}));
    runTask(repository.fetchQueries(kScope));
    EXPECT_TRUE(announced.isEmpty()) << "a read";
    // One pattern serves the writes, and its reply is set anew before each call.
    auto& route = backend.onMatch("*", QRegularExpression("/api/v1/reporting/queries/.*"));
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        announced.clear();
        route.reply(200, envelope(Json{{"id", "q9"}, {"revision", 2}}));
        EXPECT_NO_THROW(write());
        EXPECT_EQ(announced, (QList<QPair<QString, QString>>{{"tenant-1", "fac-7"}}));
        announced.clear();
        // The refusal is thrown out of the awaited call, before the repository reaches its
        // announcement.
        route.reply(409, Json{{"code", "QUERY_CHANGED"}, {"message", "changed"}});
        EXPECT_ANY_THROW(write());
        EXPECT_TRUE(announced.isEmpty());
    }
    // The notice outlives this test and the lambda refers to a local list, so a connection left
    // open would later write to a dead object.
    QObject::disconnect(listening);
}

}  // namespace
}  // namespace nuvra::reporting
