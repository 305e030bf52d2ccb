/*
 * Exercises the query builder panel at three points: how its title is picked, when it replaces its
 * entry service, and what it does once a save was applied. The title cases need no panel, since
 * titleFor takes the context and the language directly. The other two tests build a panel over a
 * repository that talks to a local test backend, so the backend has to be started before its base
 * URL is read.
 */
#include "platform/reporting/document_studio/builder_panel/document_studio_query_builder_panel.h"

#include "platform/network/client_test_support.h"
#include "platform/reporting/presentation/designer/query_builder_entry.h"
#include "platform/reporting/repositories/saved_queries_changed_notice.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::reporting;
using nuvra::testing::runTask;

namespace {

// Labels and code are the parts a case may vary; the id stays the same, so a different title never
// comes from a different id.
QueryEditorLaunchContext panelContext(LabelMap name, const char* code = "REQ") {
    QueryEditorLaunchContext context;
    context.id = "q-1";
    context.code = QString::fromLatin1(code);
    context.name = std::move(name);
    return context;
}

}  // namespace

TEST(QueryBuilderPanel, Title) {
    // The expected texts fix the order of fallbacks: the asked language first, then Arabic before
    // English ("ku" with both gives the Arabic label), and the code "REQ" when the labels are
    // empty. Without a context the panel's own name is shown, in the asked language.
    struct Case {
        std::optional<QueryEditorLaunchContext> context;
        const char* language;
        QString expected;
    } cases[] = {
        {std::nullopt, "en", "Query builder"},
        {std::nullopt, "ar", "منشئ الاستعلامات"},
        {panelContext({{"en", "Only English"}}), "ar", "Only English"},
        {panelContext({{"en", "Only English"}}), "tr", "Only English"},
        {panelContext({{"ar", "عربي"}, {"en", "English"}, {"tr", "Türkçe"}}), "tr", "Türkçe"},
        {panelContext({{"ar", "عربي"}, {"en", "English"}}), "ku", "عربي"},
        {panelContext({{"ar", ""}, {"en", ""}}), "en", "REQ"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DocumentStudioQueryBuilderPanel::titleFor(c.context, QString::fromLatin1(c.language)), c.expected)
            << c.language << " " << c.expected.toStdString();
}

TEST(QueryBuilderPanel, AScopeChangeMakesANewEntryServiceAnotherQueryDoesNot) {
    nuvra::testing::TestBackend backend;
    backend.start();
    auto repository = std::make_shared<StatisticalReportRepository>(nuvra::testing::clientOn(backend.baseUrl()));
    QueryBuilderPanelInputs inputs{.tenantId = "t-1", .facilityId = "f-1", .repository = repository};
    DocumentStudioQueryBuilderPanel panel(inputs);
    // A QPointer turns null when its object is destroyed, which lets the end of the test check
    // that the old entry is really gone.
    QPointer<QueryBuilderEntry> first = panel.entry();
    EXPECT_EQ(panel.entryServices(), 1);

    // Just the launch context changes here; tenant, facility and repository stay equal, so the
    // same entry must survive while the title follows the new query.
    inputs.launchContext = panelContext({{"en", "Other"}});
    panel.setInputs(inputs);
    EXPECT_EQ(panel.entryServices(), 1);
    EXPECT_EQ(panel.entry(), first.data());
    EXPECT_EQ(panel.title(), "Other");

    // A new facility is a new scope, so the count goes from 1 to 2 and the panel hands out another
    // entry.
    inputs.facilityId = "f-2";
    panel.setInputs(inputs);
    EXPECT_EQ(panel.entryServices(), 2);
    EXPECT_NE(panel.entry(), first.data());
    // No event loop runs in this test, so deferred deletions have to be delivered by hand before
    // the pointer can be expected to be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
}

// The repository announced the save when it succeeded; the panel only hands it on.
TEST(QueryBuilderPanel, AnAppliedSaveCallsTheHostWithoutASecondNotice) {
    nuvra::testing::TestBackend backend;
    backend.start();
    // Declared before the panel so that it outlives both lambdas that append to it.
    QStringList events;
    QueryBuilderPanelInputs inputs{
        .tenantId = "t-1",
        .facilityId = "f-1",
        .onApplied = [&events](Json payload) -> QCoro::Task<> {
            events << "applied " + QString::fromStdString(payload.value("id", ""));
            co_return;
        },
        .repository = std::make_shared<StatisticalReportRepository>(nuvra::testing::clientOn(backend.baseUrl()))};
    DocumentStudioQueryBuilderPanel panel(inputs);
    // The notice is a process-wide singleton; using the panel as the context object ends the
    // connection with the panel.
    QObject::connect(&SavedQueriesChangedNotice::instance(), &SavedQueriesChangedNotice::savedQueriesChanged, &panel,
                     [&events](const QString& t, const QString& f) { events << "notice " + t + "/" + f; });
    runTask(panel.handleApplied(Json{{"id", "q-9"}}));
    // One exact list checks both halves: the host was called once with the payload's id, and no
    // "notice t-1/f-1" entry stands beside it.
    EXPECT_EQ(events, (QStringList{"applied q-9"}));
}
