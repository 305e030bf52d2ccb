/*
 * Exercises the preview runner through its public coroutines against scripted HTTP routes and a
 * scripted canvas. A typical test registers the replies, seeds report objects, runs one operation
 * to its end and then checks the recorded prompts, messages, requests and workspace mode. Routes
 * and objects must be in place before the operation starts, because the runner reads the bindings,
 * then the questions of their queries, then the answers of the dialogs. The dialogs are replaced
 * by lambdas that record what they were asked and answer from fixture fields. Two of those fields,
 * landedInputs and failOpening, are read while the runner is built, so changing them takes another
 * makeRunner call.
 */
#include "platform/reporting/document_studio/preview_runner/document_studio_preview_runner.h"

#include "platform/common/external_opener.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/external/platform_file_environment.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_test_support.h"
#include "platform/reporting/document_studio/dispatcher/canvas_object_test_support.h"
#include "platform/reporting/document_studio/presentation/document_studio_preview_controller.h"
#include "platform/reporting/document_studio/presentation/workspace_test_rig.h"
#include "platform/reporting/document_studio/preview/document_preview_coordinator.h"
#include "platform/reporting/document_studio/preview/preview_test_support.h"
#include "testing/ui_language.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace {

using namespace preview_testing;
using nuvra::testing::runTask;

// The runner gets this instant from the fixture's clock, which makes the default period
// predictable: 30 days before 2025-06-15 12:00 UTC is 2025-05-16 12:00 UTC, the text expected in
// the request bodies further down.
const QDateTime kNow(QDate(2025, 6, 15), QTime(12, 0), Qt::UTC);
// The same references as qA and qB in the string type the Json builders take; the paths and map
// lookups use the QString forms.
const std::string kA = qA.toStdString();
const std::string kB = qB.toStdString();

QString questionsPath(const QString& ref) { return QStringLiteral("/api/v1/reporting/queries/") + ref + "/parameters/"; }
QString detailPath(const QString& ref) { return QStringLiteral("/api/v1/reporting/queries/") + ref + "/"; }
// Contains the report id r1, which the rig's workspace must have open; the first generation test
// asserts that before it relies on this path.
const QString kExecutePath = QStringLiteral("/api/v1/reporting/document-studio/r1/execute/");
// Names the PDF's file id from kGenerated. A runner that picked the docx artifact would ask for
// f-docx and miss this route.
const QString kDownloadPath = QStringLiteral("/api/v1/files/attachments/f-pdf/download/");

// Gives the query a name in two languages. The fixture sets the interface to English, so the
// expected usedBy lists and prompt prefixes hold the English name, such as "Samples".
Json namedQuery(const std::string& ref, const char* en) {
    Json query = savedQuery(ref.c_str(), "laboratory.construction", 1);
    query["name"] = Json{{"en", en}, {"ar", std::string("ع ") + en}};
    return query;
}

// Builds a parameter that has to be asked at run time. Without a last value the key is left out
// altogether instead of being sent as null, so the reply looks like one for a parameter that was
// never answered.
Json parameter(const char* code, const char* type, Json lastValue = nullptr) {
    Json p{{"code", code}, {"type", type}, {"askAtRuntime", true}};
    if (!lastValue.is_null()) p["lastValue"] = std::move(lastValue);
    return p;
}

// Builds the reply of a query's parameters route. Without a period the key is absent, which is the
// case where the runner falls back to its 30-day default.
Json questions(Json parameters, std::optional<std::pair<const char*, const char*>> period = std::nullopt) {
    Json reply{{"parameters", std::move(parameters)}};
    if (period) reply["period"] = Json{{"from", period->first}, {"to", period->second}};
    return reply;
}

// Holds two artifacts on purpose, so that the generation tests also prove that the PDF is the one
// downloaded.
const Json kGenerated{{"executionUuid", "e-42"},
                      {"artifacts", {{"pdf", {{"fileUuid", "f-pdf"}}}, {"docx", {{"fileUuid", "f-docx"}}}}}};

// A scalar object whose id doubles as its label and whose amount column feeds the value role.
// Passing the same reference for two ids puts one query behind two objects.
Json scalarOn(const char* id, const std::string& ref) {
    return canvasObject(id, "SCALAR", ref, {{"label", id}}, Json::array({{{"sourceField", "amount"}, {"targetRole", "value"}}}));
}

// The runner over the studio, binding, workspace and preview controllers of
// one runtime on the scripted canvas and the scripted loopback back end. The
// inputs dialog and the placeholder prompts are answered by the test; the
// PDF opens through the platform viewer with a recording opener.
class PreviewRunnerTest : public ::testing::Test, public WorkspaceRig {
protected:
    // Fixes the language, clock, catalogue and tenant context before the first runner is built.
    // The file environment is set for the whole process and its lambdas capture this fixture, with
    // all three folders pointing into one temporary directory so that opened PDFs land there.
    PreviewRunnerTest() {
        nuvra::testing::useUiLanguage(QStringLiteral("en"));
        clock.setNow(kNow);
        catalogue->reply(200, Json{{"queries", Json::array({namedQuery(kA, "Samples"), namedQuery(kB, "Tests")})}});
        binding.setContext(QStringLiteral("tenant-1"), QStringLiteral("fac-7"));
        PlatformFileEnvironment environment;
        environment.opener = opener;
        environment.privateFolder = [this] { return folder.path(); };
        environment.downloadsFolder = [this] { return folder.path(); };
        environment.documentsFolder = [this] { return folder.path(); };
        PlatformFileEnvironment::setCurrent(environment);
        makeRunner();
    }
    // The environment outlives the fixture unless it is reset; its folder lambdas would then point
    // at a destroyed object in the next test.
    ~PreviewRunnerTest() override { PlatformFileEnvironment::resetForTesting(); }

    // Builds a runner from the current flags and replaces the earlier one. landedInputs and
    // failOpening are evaluated here, while the answer fields are read through this at the moment
    // a dialog is asked, so tests may change those between runs without rebuilding.
    void makeRunner() {
        DocumentStudioPreviewDialogs dialogs = landedDocumentStudioPreviewDialogs();
        if (!landedInputs)
            dialogs.askInputs = [this](QWidget*, QList<DocumentPreviewParameter> parameters, DocumentPreviewPeriod period,
                                       Json previous,
                                       OrderedMap<QStringList> usedBy) -> QCoro::Task<std::optional<DocumentPreviewInputs>> {
                // Recorded before the answer is looked at, so a cancelled dialog still counts as
                // asked.
                inputsAsked.push_back({parameters, period, previous, usedBy});
                // An empty inputsAnswer plays the user cancelling.
                if (!inputsAnswer) co_return std::nullopt;
                // Returns the offered period unchanged unless the test sets inputsPeriod, which
                // stands for the user picking other dates.
                co_return DocumentPreviewInputs{inputsPeriod.value_or(period), *inputsAnswer};
            };
        // Fills in a whole placeholder prompt with one text: with placeholderValue "Steel", a
        // prompt for two definitions answers "Steel" under both keys. Labels and initial values
        // are recorded for the assertions.
        dialogs.askPlaceholders = [this](QWidget*, std::optional<Json> initial,
                                         QList<QueryParameterDefinition> definitions) -> QCoro::Task<std::optional<Json>> {
            QStringList labels;
            Json values = Json::object();
            for (const auto& definition : definitions) {
                labels.append(definition.label);
                values[toStdString(definition.key)] = placeholderValue.toStdString();
            }
            // Comes before the cancel check so that a test can count the prompts up to and
            // including the cancelled one.
            placeholdersAsked.push_back({labels, initial});
            if (cancelPlaceholders) co_return std::nullopt;
            co_return values;
        };
        // With this flag the PDF step fails after execution and download have succeeded, which
        // separates an opening failure from a failed execution.
        if (failOpening) {
            dialogs.openPdf = [](QByteArray, QString) -> QCoro::Task<> {
                // The co_return after the throw is unreachable but makes the lambda a coroutine.
                // Without it the exception would leave the call itself instead of being delivered
                // when the task is awaited.
                throw StateError(QStringLiteral("No program could open the PDF file"));
                co_return;
            };
        }
        // The new runner is built in full before the assignment destroys the old one. The failure
        // reason wraps the error text in parentheses, which is why the expected suffixes below
        // begin and end with them.
        runner = std::make_unique<DocumentStudioPreviewRunner>(
            binding, studio, QStringLiteral("fac-7"), [this] { return save(); }, preview, sharedRepository,
            QStringLiteral("tenant-1"), *workspace, [this](const DocumentStudioMessage& m) { messages.append(m); },
            [](const std::exception_ptr& error) { return QStringLiteral("(") + errorText(error) + u')'; }, dialogs, clock);
    }

    // Counts the attempts and clears the dirty flag only when saveSucceeds is set. A failed save
    // therefore doesn't throw; it shows itself by the document still being dirty afterwards.
    QCoro::Task<> save() {
        ++saves;
        if (saveSucceeds) studio.setDirty(false);
        co_return;
    }

    // Puts the objects on the canvas and announces them. The rounds of event processing let queued
    // deliveries reach the controllers, so that canonicalBindings reflects the new objects when
    // the caller reads it next.
    void seed(Json objects) {
        canvas.reportObjects().setBindings(std::move(objects));
        canvas.reportObjectsNow();
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }

    // Visibility is passed as a function, not as a value, so a test can clear pageShown while an
    // operation is suspended and the operation sees it at its next check.
    DocumentStudioViewContext context() {
        return DocumentStudioViewContext(&page, [this] { return pageShown; });
    }

    // Flattens the messages into strings such as "error:preview_failed", so one comparison covers
    // severity, key and order. Arguments and suffix are checked separately where they matter.
    QStringList messageKeys() const {
        QStringList keys;
        for (const auto& m : messages) keys.append((m.isError ? QStringLiteral("error:") : QStringLiteral("info:")) + m.key);
        return keys;
    }
    std::size_t requestsTo(const QString& method, const QString& path) const { return backend.requestsTo(method, path).size(); }
    // Needs at least one earlier preview request for this query, since it takes the last element
    // of the list without checking for an empty one.
    Json lastPreviewBody(const QString& ref) const {
        return backend.requestsTo(QStringLiteral("POST"), previewPath(ref)).back().json();
    }

    // The arguments of one inputs dialog as the runner passed them, kept by value so they can be
    // checked after the run has ended.
    struct AskedInputs {
        QList<DocumentPreviewParameter> parameters;
        DocumentPreviewPeriod period;
        Json previous;
        OrderedMap<QStringList> usedBy;
    };
    // One placeholder prompt: the labels shown and the values it was opened with, where an empty
    // initial means that nothing had been entered for the query yet.
    struct AskedPlaceholders {
        QStringList labels;
        std::optional<Json> initial;
    };

    QWidget page;
    bool pageShown = true;
    // Declared ahead of the coordinator and the preview controller because both are built from it
    // in turn. Members are initialised in declaration order, so moving one of these up would use
    // an object that doesn't exist yet.
    std::shared_ptr<StatisticalReportRepository> sharedRepository =
        std::make_shared<StatisticalReportRepository>(nuvra::testing::clientOn(backend.baseUrl()));
    DocumentPreviewCoordinator coordinator{*sharedRepository};
    DocumentStudioPreviewController preview{studio.bridge(), coordinator, QStringLiteral("tenant-1"), QStringLiteral("fac-7")};
    QTemporaryDir folder;
    std::shared_ptr<RecordingExternalOpener> opener = std::make_shared<RecordingExternalOpener>();

    std::vector<AskedInputs> inputsAsked;
    // By default the dialog is submitted with this answer; resetting it turns the next dialog into
    // a cancelled one.
    std::optional<Json> inputsAnswer = Json{{"material", "Steel"}};
    std::optional<DocumentPreviewPeriod> inputsPeriod;
    std::vector<AskedPlaceholders> placeholdersAsked;
    QString placeholderValue = QStringLiteral("Steel");
    bool cancelPlaceholders = false;
    bool failOpening = false;
    bool landedInputs = false;
    int saves = 0;
    bool saveSucceeds = true;
    QList<DocumentStudioMessage> messages;
    // Declared last so that it is destroyed first, while the controllers, repository and message
    // list it was given are still alive.
    std::unique_ptr<DocumentStudioPreviewRunner> runner;
};

// Collecting the inputs over the cases that decide what is asked.
TEST_F(PreviewRunnerTest, CollectingInputsEdgeCases) {
    // One case with its replies and expected outcome. The period is compared in the dialog when
    // one is asked and again in the result when there is one, so for the conflict row the field
    // goes unchecked.
    struct Row {
        const char* name;
        Json objects;
        std::optional<Json> questionsA;  // none: the route fails
        std::optional<Json> questionsB;
        bool asked;
        OrderedMap<QStringList> usedBy;
        DocumentPreviewPeriod period;
        QStringList messages;
        bool collected;
    };
    // 2,592,000 seconds is 30 times 86,400, the same span as kDefaultPeriodSeconds. The last
    // member is true for this fallback and false for a period that came from a query's reply.
    const DocumentPreviewPeriod lastMonth{kNow.addSecs(-2'592'000), kNow, true};
    const DocumentPreviewPeriod march{kFrom, kTo, false};
    OrderedMap<QStringList> materialBySamples;
    materialBySamples.append(QStringLiteral("material"), QStringList{"Samples"});
    // Expected when two queries ask for the same code with the same type: one question, listed
    // with the names of both queries in binding order.
    OrderedMap<QStringList> materialByBoth;
    materialByBoth.append(QStringLiteral("material"), QStringList{"Samples", "Tests"});
    const Json material = Json::array({parameter("material", "text", "Cement")});
    const std::vector<Row> rows{
        {"one query behind two objects",
         Json::array({scalarOn("a1", kA), scalarOn("a2", " " + kA + " ")}),
         questions(material),
         std::nullopt,
         true,
         materialBySamples,
         lastMonth,
         {},
         true},
        {"nothing to ask and no period",
         Json::array({scalarOn("a1", kA), scalarOn("b1", kB)}),
         questions(Json::array({{{"code", "x"}, {"type", "text"}, {"askAtRuntime", false}}})),
         questions(Json::array()),
         false,
         {},
         lastMonth,
         {},
         true},
        {"the second query's period",
         Json::array({scalarOn("a1", kA), scalarOn("b1", kB)}),
         questions(material),
         questions(material, std::make_pair(kFromText, kToText)),
         true,
         materialByBoth,
         march,
         {},
         true},
        {"an unreadable query asks nothing",
         Json::array({scalarOn("a1", kA), scalarOn("b1", kB)}),
         std::nullopt,
         questions(material),
         true,
         [] {
             OrderedMap<QStringList> tests;
             tests.append(QStringLiteral("material"), QStringList{"Tests"});
             return tests;
         }(),
         lastMonth,
         {},
         true},
        {"a type conflict",
         Json::array({scalarOn("a1", kA), scalarOn("b1", kB)}),
         questions(material),
         questions(Json::array({parameter("material", "number")})),
         false,
         {},
         lastMonth,
         {"error:preview_inputs_conflict"},
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Drops the catalogue route along with the others, so it has to be registered again and
        // the catalogue pointer moved to the new route before anything loads.
        backend.clearRoutes();
        catalogue = &backend.on(QStringLiteral("GET"), QStringLiteral("/api/v1/reporting/queries/"));
        catalogue->reply(200, Json{{"queries", Json::array({namedQuery(kA, "Samples"), namedQuery(kB, "Tests")})}});
        const auto route = [&](const QString& ref, const std::optional<Json>& reply) {
            if (reply) {
                backend.on(QStringLiteral("GET"), questionsPath(ref)).reply(200, *reply);
            } else {
                // A failing questions route must not end the run. The case with this reply for the
                // first query still asks the second query's parameter and collects a result.
                backend.on(QStringLiteral("GET"), questionsPath(ref)).reply(500, Json{{"code", "DOWN"}});
            }
        };
        route(qA, row.questionsA);
        route(qB, row.questionsB);
        seed(row.objects);
        runTask(binding.ensureCatalogueLoaded());
        inputsAsked.clear();
        messages.clear();
        // Counting from a baseline keeps the check below independent of reads made by earlier
        // rows.
        const std::size_t readsBefore = requestsTo(QStringLiteral("GET"), questionsPath(qA));

        const auto run = runTask(runner->collectPreviewInputs(context(), binding.canonicalBindings()));

        // In the first row two objects refer to the same query, one of them with spaces around the
        // reference, and still cause a single read. The failing row also reads once, so an error
        // isn't retried.
        EXPECT_EQ(requestsTo(QStringLiteral("GET"), questionsPath(qA)), readsBefore + 1) << "each query read once";
        EXPECT_EQ(run.has_value(), row.collected);
        EXPECT_EQ(messageKeys(), row.messages);
        // Stops the test before the indexing below when the dialog count is wrong.
        ASSERT_EQ(inputsAsked.size(), row.asked ? 1u : 0u);
        if (row.asked) {
            EXPECT_EQ(inputsAsked[0].usedBy, row.usedBy);
            EXPECT_EQ(inputsAsked[0].period, row.period);
        }
        if (run) {
            EXPECT_EQ(run->period, row.period);
        }
        // The conflict message has to name the parameter, so its argument is checked as well as
        // its key.
        if (!row.messages.isEmpty()) {
            EXPECT_EQ(messages.front().args, (StudioTextArgs{{QStringLiteral("code"), QStringLiteral("material")}}));
        }
    }
}

// Follows the remembered answers over three runs: first submitted, then offered and replaced, then
// left alone by a cancelled dialog.
TEST_F(PreviewRunnerTest, TheDialogOpensAgainWithTheLastSubmittedAnswers) {
    backend.on(QStringLiteral("GET"), questionsPath(qA))
        .reply(200, questions(Json::array({parameter("material", "text", "Cement")})));
    seed(Json::array({scalarOn("a1", kA)}));
    runTask(binding.ensureCatalogueLoaded());

    auto first = runTask(runner->collectPreviewInputs(context(), binding.canonicalBindings()));
    ASSERT_TRUE(first);
    // The first dialog gets an empty object as previous answers. The server's last value travels
    // separately inside the parameter, so the two sources stay distinguishable.
    EXPECT_EQ(inputsAsked.at(0).previous, Json::object());
    EXPECT_EQ(inputsAsked.at(0).parameters.at(0).lastValue, Json("Cement"));
    EXPECT_EQ(first->answers, (Json{{"material", "Steel"}}));
    // The answers are also split up by query, so that a query receives the values of the
    // parameters it asked for.
    EXPECT_EQ(first->parameterValues.forQuery(qA), (Json{{"material", "Steel"}}));

    inputsAnswer = Json{{"material", "Sand"}};
    auto second = runTask(runner->collectPreviewInputs(context(), binding.canonicalBindings()));
    EXPECT_EQ(inputsAsked.at(1).previous, (Json{{"material", "Steel"}})) << "the previous answers are offered";
    EXPECT_EQ(runner->lastAnswers(), (Json{{"material", "Sand"}}));

    inputsAnswer.reset();
    EXPECT_FALSE(runTask(runner->collectPreviewInputs(context(), binding.canonicalBindings()))) << "cancelled";
    EXPECT_EQ(runner->lastAnswers(), (Json{{"material", "Sand"}})) << "a cancelled dialog keeps the last answers";
}

// Runs the same two queries with one, then two of them holding a placeholder, and finally with a
// cancelled prompt.
TEST_F(PreviewRunnerTest, PlaceholderPromptsAreLabelledByQueryOnlyWhenSeveralAsk) {
    backend.on(QStringLiteral("GET"), QStringLiteral("/api/v1/reporting/semantic/catalog/"))
        .reply(200, Json{{"fields", Json::array()},
                         {"dimensions",
                          Json::array({{{"code", "sample.material"}, {"kind", "DIMENSION"}, {"labels", {{"en", "Material"}}}}})},
                         {"measures", Json::array()}});
    backend.on(QStringLiteral("GET"), questionsPath(qA)).reply(200, questions(Json::array()));
    backend.on(QStringLiteral("GET"), questionsPath(qB)).reply(200, questions(Json::array()));
    backend.on(QStringLiteral("GET"), detailPath(qA)).reply(200, materialQueryDetail(kA, "[Material]"));
    // A value in square brackets makes the runner prompt, while the plain value "Cement" does not,
    // so at this point only the first query asks.
    backend.on(QStringLiteral("GET"), detailPath(qB)).reply(200, materialQueryDetail(kB, "Cement"));
    seed(Json::array({scalarOn("a1", kA), scalarOn("b1", kB)}));
    runTask(binding.ensureCatalogueLoaded());

    auto one = runTask(runner->collectPreviewInputs(context(), binding.canonicalBindings()));
    ASSERT_TRUE(one);
    ASSERT_EQ(placeholdersAsked.size(), 1u);
    ASSERT_EQ(placeholdersAsked[0].labels.size(), 1);
    EXPECT_FALSE(placeholdersAsked[0].labels[0].contains(QStringLiteral(" — "))) << "one query: labels unchanged";
    EXPECT_FALSE(placeholdersAsked[0].initial.has_value());
    ASSERT_TRUE(one->bindingOverrides.contains(qA));
    // The entered value ends up in the filter tree of that query's override. The query without a
    // placeholder gets no override at all.
    EXPECT_EQ(one->bindingOverrides.find(qA)->at("filterTree").at("value"), "Steel");
    EXPECT_FALSE(one->bindingOverrides.contains(qB));

    // Gives the second query a placeholder too. With two prompts a bare label would be ambiguous,
    // so each is prefixed with its query's name, as in "Samples — ".
    backend.on(QStringLiteral("GET"), detailPath(qB)).reply(200, materialQueryDetail(kB, "[Material]"));
    placeholdersAsked.clear();
    auto two = runTask(runner->collectPreviewInputs(context(), binding.canonicalBindings()));
    ASSERT_TRUE(two);
    ASSERT_EQ(placeholdersAsked.size(), 2u);
    EXPECT_TRUE(placeholdersAsked[0].labels[0].startsWith(QStringLiteral("Samples — ")));
    EXPECT_TRUE(placeholdersAsked[1].labels[0].startsWith(QStringLiteral("Tests — ")));
    // The value comes from the first run in this test, whose answers are kept per query reference.
    EXPECT_TRUE(placeholdersAsked[0].initial.has_value()) << "the query's last values are offered";

    placeholdersAsked.clear();
    cancelPlaceholders = true;
    EXPECT_FALSE(runTask(runner->collectPreviewInputs(context(), binding.canonicalBindings())));
    // Both queries would prompt here, so a count of one shows that the second prompt is not opened
    // after the first is cancelled.
    EXPECT_EQ(placeholdersAsked.size(), 1u) << "a cancelled prompt ends the run";
}

// Starts without any objects, which yields an error message, then enters preview through the
// toggle and leaves it through the same call.
TEST_F(PreviewRunnerTest, FullPreviewRunsInPreviewModeAndTheToggleLeavesIt) {
    runTask(runner->previewFullReport(context()));
    EXPECT_EQ(messageKeys(), QStringList{"error:preview_no_bindings"});
    messages.clear();

    backend.on(QStringLiteral("GET"), questionsPath(qA)).reply(200, questions(Json::array()));
    backend.on(QStringLiteral("POST"), previewPath(qA)).reply(200, totalAnswer(7));
    seed(Json::array({scalarOn("a1", kA)}));
    runTask(runner->toggleLivePreview(context()));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(workspace->state().authoringMode, DocumentStudioAuthoringMode::preview);
    EXPECT_TRUE(inputsAsked.empty()) << "nothing to ask";
    EXPECT_EQ(canvas.payloadsOf(QStringLiteral("previewReportBindings")).size(), 1u);
    const Json body = lastPreviewBody(qA);
    // The questions reply holds no period, so the body must carry the default one reckoned from
    // the fixed clock.
    EXPECT_EQ(body.dump().find("2025-05-16T12:00:00.000Z") != std::string::npos, true) << body.dump();
    EXPECT_EQ(body.dump().find("2025-06-15T12:00:00.000Z") != std::string::npos, true) << body.dump();

    runTask(runner->toggleLivePreview(context()));
    EXPECT_EQ(workspace->state().authoringMode, DocumentStudioAuthoringMode::design);
    EXPECT_FALSE(preview.state().isActive);
}

// Uses the real inputs dialog instead of the scripted one, so the prefilled field, the button and
// the resulting request are checked together.
TEST_F(PreviewRunnerTest, RuntimeParametersAreAskedInTheInputsDialog) {
    landedInputs = true;
    makeRunner();
    backend.on(QStringLiteral("GET"), questionsPath(qA))
        .reply(200, questions(Json::array({parameter("material", "text", "Cement")}), std::make_pair(kFromText, kToText)));
    backend.on(QStringLiteral("POST"), previewPath(qA)).reply(200, totalAnswer(7));
    seed(Json::array({scalarOn("a1", kA)}));

    // Started without waiting for the end, because the operation cannot finish until the dialog it
    // opens has been submitted by the lines below.
    auto running = runner->previewFullReport(context());
    // The dialog opens once the catalogue and the questions have arrived.
    DocumentStudioPreviewInputsDialog* dialog = nullptr;
    // Processes events until the dialog shows up. The 15-second limit turns a dialog that never
    // opens into a failed assertion instead of an endless loop.
    for (QDeadlineTimer limit(std::chrono::seconds(15)); dialog == nullptr && !limit.hasExpired();) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
        dialog = dialog_testing::shownDialog<DocumentStudioPreviewInputsDialog>();
    }
    ASSERT_NE(dialog, nullptr);
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("preview-param-material-field"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), QStringLiteral("Cement"));
    field->setText(QStringLiteral("Gravel"));
    QTest::mouseClick(dialog->findChild<design::NuvraButton*>(QStringLiteral("preview-inputs-run")), Qt::LeftButton);
    // The click has released the dialog; the rest of the run, with the preview request, is
    // completed here before anything is checked.
    runTask(std::move(running));

    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(runner->lastAnswers(), (Json{{"material", "Gravel"}}));
    const Json body = lastPreviewBody(qA);
    EXPECT_NE(body.dump().find("Gravel"), std::string::npos) << body.dump();
    EXPECT_NE(body.dump().find(kFromText), std::string::npos) << body.dump();
    EXPECT_EQ(workspace->state().authoringMode, DocumentStudioAuthoringMode::preview);
}

TEST_F(PreviewRunnerTest, CancellingTheInputsTouchesNeitherCanvasNorMode) {
    backend.on(QStringLiteral("GET"), questionsPath(qA)).reply(200, questions(Json::array({parameter("material", "text")})));
    seed(Json::array({scalarOn("a1", kA)}));
    inputsAnswer.reset();
    // The log is compared after the run, which also catches a workspace that switched to preview
    // and back, something a look at the final mode would miss.
    const QStringList logBefore = log;
    runTask(runner->previewFullReport(context()));
    EXPECT_EQ(inputsAsked.size(), 1u);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(canvas.payloadsOf(QStringLiteral("previewReportBindings")).empty());
    EXPECT_EQ(log, logBefore) << "the workspace never moved";
}

// Covers three outcomes in turn: no selection, a successful preview of one object and a canvas
// that refuses to render.
TEST_F(PreviewRunnerTest, SelectedPreviewNeedsASelectionAndReportsFailures) {
    backend.on(QStringLiteral("GET"), questionsPath(qA)).reply(200, questions(Json::array()));
    backend.on(QStringLiteral("POST"), previewPath(qA)).reply(200, totalAnswer(7));
    seed(Json::array({scalarOn("a1", kA), scalarOn("a2", kA)}));
    runTask(runner->previewSelectedObject(context()));
    EXPECT_EQ(messageKeys(), QStringList{"error:no_binding_selected"});
    messages.clear();

    documents::EditorSelectionState selection;
    selection.isReportObject = true;
    // Both objects use the same query, so the selection has to be told apart by control id and not
    // by query reference.
    selection.controlId = QStringLiteral("a2");
    binding.updateSelection(selection);
    runTask(runner->previewSelectedObject(context()));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(preview.state().scope, DocumentStudioPreviewScope::selected);
    EXPECT_EQ(workspace->state().authoringMode, DocumentStudioAuthoringMode::preview);
    // Leaves preview again so that the failing run starts from design mode, the mode it is then
    // expected to return to.
    runTask(runner->toggleLivePreview(context()));

    canvas.refuse(QStringLiteral("previewReportBindings"), "RENDER_FAILED");
    runTask(runner->previewSelectedObject(context()));
    EXPECT_EQ(messageKeys(), QStringList{"error:preview_failed"});
    EXPECT_EQ(workspace->state().authoringMode, DocumentStudioAuthoringMode::design) << "the workspace restored its mode";
}

TEST_F(PreviewRunnerTest, GeneratingACleanDocumentWithoutObjectsAsksNothingAndOpensThePdf) {
    backend.on(QStringLiteral("POST"), kExecutePath).reply(200, kGenerated);
    backend.on(QStringLiteral("GET"), kDownloadPath).replyRaw(200, "%PDF-1.4 generated", "application/pdf");
    // The two assertions state what the test depends on: the report id in the scripted path and a
    // clean document, without which a save would come first.
    ASSERT_EQ(workspace->state().reportUuid, QStringLiteral("r1"));
    ASSERT_FALSE(studio.state().isDirty);

    runTask(runner->generateDocument(context()));

    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(inputsAsked.empty());
    EXPECT_EQ(messageKeys(), (QStringList{"info:generate_started", "info:generate_done"}));
    const auto executed = backend.requestsTo(QStringLiteral("POST"), kExecutePath);
    ASSERT_EQ(executed.size(), 1u);
    EXPECT_EQ(executed[0].json().at("language"), "en");
    // The exact comparison also proves that queryParameters is absent when there is nothing to
    // send, not present as an empty object.
    EXPECT_EQ(executed[0].json().at("parameters"),
              (Json{{"date_from", "2025-05-16T12:00:00.000Z"}, {"date_to", "2025-06-15T12:00:00.000Z"}}))
        << "the 30-day default period and no query parameters";
    const auto downloads = backend.requestsTo(QStringLiteral("GET"), kDownloadPath);
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(downloads[0].header("x-tenant-id"), "tenant-1");
    ASSERT_EQ(opener->openedFiles.size(), 1u);
    EXPECT_TRUE(opener->openedFiles[0].contains(QStringLiteral("document"))) << opener->openedFiles[0].toStdString();
    // Reads the opened file back to show that the downloaded bytes reach the viewer unchanged.
    QFile opened(opener->openedFiles[0]);
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    EXPECT_EQ(opened.readAll(), QByteArray("%PDF-1.4 generated"));
    EXPECT_EQ(runner->lastExecutionUuid(), QStringLiteral("e-42"));
}

TEST_F(PreviewRunnerTest, GeneratingSendsOnlyTheMergedAnswersAndAsksNoPlaceholders) {
    backend.on(QStringLiteral("GET"), questionsPath(qA)).reply(200, questions(Json::array({parameter("material", "text")})));
    backend.on(QStringLiteral("GET"), detailPath(qA)).reply(200, materialQueryDetail(kA, "[Material]"));
    backend.on(QStringLiteral("POST"), kExecutePath).reply(200, kGenerated);
    backend.on(QStringLiteral("GET"), kDownloadPath).replyRaw(200, "%PDF", "application/pdf");
    seed(Json::array({scalarOn("a1", kA)}));
    // Keeps the save step out of this test, whatever placing the objects did to the dirty flag.
    studio.setDirty(false);
    // Differs from the default offered in the dialog, so the request shows that the submitted
    // period is the one used.
    inputsPeriod = DocumentPreviewPeriod{kFrom, kTo, false};

    runTask(runner->generateDocument(context()));

    EXPECT_EQ(inputsAsked.size(), 1u);
    EXPECT_TRUE(placeholdersAsked.empty()) << "placeholder values would not be sent";
    // The query's detail would be needed to find placeholders. No read of it means the step is
    // skipped, not merely that its prompt stayed hidden.
    EXPECT_EQ(requestsTo(QStringLiteral("GET"), detailPath(qA)), 0u);
    const auto executed = backend.requestsTo(QStringLiteral("POST"), kExecutePath);
    ASSERT_EQ(executed.size(), 1u);
    EXPECT_EQ(executed[0].json().at("parameters"),
              (Json{{"date_from", kFromText}, {"date_to", kToText}, {"queryParameters", {{"material", "Steel"}}}}));
    EXPECT_EQ(messageKeys(), (QStringList{"info:generate_started", "info:generate_done"}));
}

// The runner learns the result of a save from the dirty flag. If the flag is still set the run
// ends before the started message, and a later attempt saves again and goes through.
TEST_F(PreviewRunnerTest, ADirtyDocumentIsSavedFirstAndAFailedSaveStopsSilently) {
    backend.on(QStringLiteral("POST"), kExecutePath).reply(200, kGenerated);
    backend.on(QStringLiteral("GET"), kDownloadPath).replyRaw(200, "%PDF", "application/pdf");
    studio.setDirty(true);
    saveSucceeds = false;
    runTask(runner->generateDocument(context()));
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(requestsTo(QStringLiteral("POST"), kExecutePath), 0u);

    saveSucceeds = true;
    runTask(runner->generateDocument(context()));
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(requestsTo(QStringLiteral("POST"), kExecutePath), 1u);
    EXPECT_EQ(messageKeys(), (QStringList{"info:generate_started", "info:generate_done"}));
}

// The execution id must be stored before the PDF is opened; otherwise a viewer problem would lose
// track of a document that the server has already generated.
TEST_F(PreviewRunnerTest, TheExecutionIsKeptWhenOpeningThePdfFails) {
    failOpening = true;
    // The fixture's constructor built its runner while failOpening was false, so the flag takes
    // effect only with this second build.
    makeRunner();
    backend.on(QStringLiteral("POST"), kExecutePath).reply(200, kGenerated);
    backend.on(QStringLiteral("GET"), kDownloadPath).replyRaw(200, "%PDF", "application/pdf");
    runTask(runner->generateDocument(context()));
    EXPECT_EQ(runner->lastExecutionUuid(), QStringLiteral("e-42"));
    ASSERT_EQ(messageKeys(), (QStringList{"info:generate_started", "error:generate_failed"}));
    // StateError contributes the "Bad state: " prefix and the fixture's failure reason the
    // parentheses.
    EXPECT_EQ(messages.back().suffix, QStringLiteral("(Bad state: No program could open the PDF file)"));
}

TEST_F(PreviewRunnerTest, AFailedExecutionShowsTheReasonAsSuffix) {
    backend.on(QStringLiteral("POST"), kExecutePath)
        .reply(503, Json{{"code", "SERVER_ERROR"}, {"detail", "Service unavailable"}});
    runTask(runner->generateDocument(context()));
    ASSERT_EQ(messageKeys(), (QStringList{"info:generate_started", "error:generate_failed"}));
    EXPECT_EQ(messages.back().suffix, QStringLiteral("(NuvraApiException [SERVER_ERROR]: Service unavailable (HTTP 503))"))
        << "the failure reason of the error";
    // A failed execution leaves the id empty, in contrast to the opening failure above.
    EXPECT_FALSE(runner->lastExecutionUuid().has_value());
}

TEST_F(PreviewRunnerTest, APageGoneDuringTheCatalogueStopsWithoutAMessage) {
    seed(Json::array({scalarOn("a1", kA)}));
    binding.setContext(QStringLiteral("tenant-1"), QStringLiteral("fac-9"));
    auto running = runner->previewFullReport(context());
    // The page disappears after the operation has started but before runTask lets it finish, so
    // the runner must check visibility again after waiting. It then stops without a prompt, a
    // message or a mode change.
    pageShown = false;
    runTask(std::move(running));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(inputsAsked.empty());
    EXPECT_EQ(workspace->state().authoringMode, DocumentStudioAuthoringMode::design);
}

TEST_F(PreviewRunnerTest, DroppingTheRunnerMidRunIsSafe) {
    backend.on(QStringLiteral("GET"), questionsPath(qA)).reply(200, questions(Json::array()));
    backend.on(QStringLiteral("POST"), previewPath(qA)).reply(200, totalAnswer(7));
    seed(Json::array({scalarOn("a1", kA)}));
    auto running = runner->previewFullReport(context());
    // Destroys the runner while its operation is still pending. The run is expected to complete
    // and not just to stop quietly: the workspace ends in preview mode, so the operation cannot
    // depend on the runner object itself.
    runner.reset();
    runTask(std::move(running));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(workspace->state().authoringMode, DocumentStudioAuthoringMode::preview);
}

}  // namespace
}  // namespace nuvra::reporting
