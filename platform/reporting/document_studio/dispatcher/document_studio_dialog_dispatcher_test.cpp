/*
 * Runs the dispatcher against a scripted canvas and backend, with fake dialogs that note each
 * opening and answer at once. A canvas command travels from the raised event through the binding
 * controller to the dispatcher, while ribbon operations are called on it directly. Tests then
 * compare three traces: the dialogs opened, the messages shown and what the canvas was sent or
 * lists. Two plain tests cover the command names and the rename rules, and the last one asks which
 * operations are offered.
 */
#include "platform/reporting/document_studio/dispatcher/document_studio_dialog_dispatcher.h"

#include "nuvra_documents/src/runtime/document_studio_controller.h"
#include "platform/common/error_kinds.h"
#include "platform/reporting/document_studio/binding/authoring/binding_controller_test_fixture.h"
#include "platform/reporting/document_studio/dispatcher/canvas_object_test_support.h"
#include "platform/reporting/document_studio/dispatcher/document_studio_object_commands.h"
#include "platform/reporting/document_studio/localization/document_studio_safe_error_key.h"
#include "platform/reporting/document_studio/query_management/query_management_controller.h"
#include "platform/reporting/document_studio/query_management/query_management_fixture.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace {

using nuvra::testing::runTask;

// Dialog launchers that record each opening, as "<dialog> <existing id or new> ..."
// and answer as the test sets them.
struct LauncherLog {
    // Grows over a whole test in call order; tests clear it when they want to look at a later step
    // alone.
    QStringList opened;
    // No value stands for a cancelled prompt.
    std::optional<QString> renameAnswer;
    QString renameAskedWith;
    // Starts as a refusal, so a removal goes through only in tests that set it to true.
    bool confirmAnswer = false;
    QStringList parametersRefs;
    // Records whether a callback came along, which is how the read-only rule for the parameters
    // dialog is observed.
    bool parametersHadEdit = false;

    static QString existingOf(const std::optional<documents::DocumentStudioReportBinding>& existing) {
        return existing ? existing->id() : QStringLiteral("new");
    }

    // The lambdas keep a pointer to this log, so it must outlive the launchers made from it. None
    // of them waits for anything, so an awaited dialog ends immediately.
    DocumentStudioDialogLaunchers launchers() {
        DocumentStudioDialogLaunchers l;
        l.scalar = [this](QWidget*, DocumentDataBindingController&,
                          std::optional<documents::DocumentStudioReportBinding> existing,
                          DocumentStudioScalarBindingMode mode) -> QCoro::Task<bool> {
            // Gives entries such as "scalar s1 field" for an edit or "scalar new field" for an
            // insertion.
            opened.append(QStringLiteral("scalar %1 %2")
                              .arg(existingOf(existing), mode == DocumentStudioScalarBindingMode::kpi ? QStringLiteral("kpi")
                                                                                                      : QStringLiteral("field")));
            co_return true;
        };
        // The launcher has no parameter for an existing binding, so the entry can say "new"
        // outright.
        l.kpi = [this](QWidget*, DocumentDataBindingController&) -> QCoro::Task<bool> {
            opened.append(QStringLiteral("kpi new"));
            co_return true;
        };
        l.fieldGroup = [this](QWidget*, DocumentDataBindingController&) -> QCoro::Task<bool> {
            opened.append(QStringLiteral("fieldGroup new"));
            co_return true;
        };
        l.chart = [this](QWidget*, DocumentDataBindingController&,
                         std::optional<documents::DocumentStudioReportBinding> existing) -> QCoro::Task<bool> {
            opened.append(QStringLiteral("chart ") + existingOf(existing));
            co_return true;
        };
        l.tableWizard = [this](QWidget*, DocumentDataBindingController&,
                               std::optional<documents::DocumentStudioReportBinding> existing) -> QCoro::Task<bool> {
            opened.append(QStringLiteral("table ") + existingOf(existing));
            co_return true;
        };
        l.bindingManagement = [this](QWidget*, DocumentDataBindingController&) -> QCoro::Task<> {
            opened.append(QStringLiteral("management"));
            co_return;
        };
        // Takes a saved query controller, unlike the others, and keeps the refs and the presence
        // of the callback for the test to read.
        l.parameters = [this](QWidget*, QueryManagementController&, DocumentStudioEditQuery edit,
                              QStringList refs) -> QCoro::Task<> {
            opened.append(QStringLiteral("parameters"));
            parametersRefs = refs;
            parametersHadEdit = bool(edit);
            co_return;
        };
        l.rename = [this](QWidget*, QString label) -> QCoro::Task<std::optional<QString>> {
            opened.append(QStringLiteral("rename"));
            renameAskedWith = label;
            co_return renameAnswer;
        };
        l.confirmRemoval = [this](QWidget*, QString bindingId) -> QCoro::Task<bool> {
            opened.append(QStringLiteral("confirm ") + bindingId);
            co_return confirmAnswer;
        };
        return l;
    }
};

// The dispatcher over a binding controller on the scripted canvas, whose
// object commands reach the dispatcher as the page wires them.
class DialogDispatcherTest : public ::testing::Test, public BindingControllerRig {
protected:
    // Lists four objects that cover the three kinds, with a KPI card as a second scalar. The
    // padded ref " q1 " on t1 is deliberate: it lets the parameters test see trimming and
    // duplicates in one list.
    void SetUp() override {
        loadContext();
        canvas.reportObjects().setBindings(Json::array({
            canvasObject("s1", "SCALAR", "q1", {{"label", "Total"}}),
            canvasObject("k1", "SCALAR", "q1", {{"label", "Cases"}, {"presentation", "CARD"}}),
            canvasObject("c1", "CHART", "q2", {{"label", "Trend"}, {"chartOptions", {{"title", "Trend"}}}}),
            canvasObject("t1", "TABLE", " q1 ", {{"label", "Rows"}}),
        }));
        // The objects are only scripted so far; reporting them and settling brings them into the
        // controller's list, which the next check relies on.
        canvas.reportObjectsNow();
        settle();
        ASSERT_EQ(listedIds(), (QStringList{"s1", "k1", "c1", "t1"}));
        makeDispatcher(true);
    }

    // Builds the studio and the dispatcher anew, so one test can switch to read-only. The old
    // dispatcher goes first, before the studio it points to is replaced.
    void makeDispatcher(bool canEdit) {
        dispatcher.reset();
        studio = std::make_unique<documents::DocumentStudioController>(canEdit, clock);
        dispatcher = std::make_unique<DocumentStudioDialogDispatcher>(
            *studio, controller, queries, [this](const DocumentStudioMessage& m) { messages.append(m); }, log.launchers());
        // The handler looks up the dispatcher member when a command arrives, so it reaches the one
        // that is current then.
        controller.setObjectCommandHandler([this](const QString& command, const QString& objectId) {
            // The task is kept so that command can run it to its end; the handler itself cannot
            // wait for it.
            runningCommand = std::make_unique<QCoro::Task<>>(dispatcher->handleObjectCommand(context(), command, objectId));
        });
    }

    DocumentStudioViewContext context() {
        // The page state is read anew on each question, so setting pageShown to false affects an
        // operation that is already under way.
        return DocumentStudioViewContext(&page, [this] { return pageShown; });
    }

    // An object command as the canvas raises it, run to its end.
    void command(const char* name, const char* objectId) {
        canvas.raise(QStringLiteral("reportObjectCommand"), Json{{"command", name}, {"objectId", objectId}});
        settle();
        // Empty when the command never reached the dispatcher, which is then not an error.
        if (runningCommand) runTask(std::move(*runningCommand));
        // Cleared so that a later command that is dropped does not find this finished task again.
        runningCommand.reset();
        // Lets the canvas's answer arrive, so that listedIds shows the order after the command.
        settle();
    }

    // Selects an object without raising a command, for tests that call the dispatcher directly.
    void select(const char* objectId) {
        documents::EditorSelectionState selection;
        selection.isReportObject = true;
        selection.controlId = QString::fromUtf8(objectId);
        controller.updateSelection(selection);
    }

    // Joins the kind and the key of each message, as in "error:move_object_failed", so one list
    // comparison covers number, order and severity.
    QStringList messageKeys() const {
        QStringList keys;
        for (const auto& m : messages) keys.append((m.isError ? QStringLiteral("error:") : QStringLiteral("info:")) + m.key);
        return keys;
    }

    QWidget page;
    bool pageShown = true;
    // Comes before queries because members are initialised in order of declaration and queries
    // takes this repository.
    std::shared_ptr<StatisticalReportRepository> sharedRepository = qm_testing::repositoryOn(backend);
    QueryManagementController queries{QStringLiteral("fac-7"), sharedRepository, QStringLiteral("tenant-1")};
    std::unique_ptr<documents::DocumentStudioController> studio;
    // Declared before the dispatcher and so destroyed after it, since the launchers inside the
    // dispatcher point here.
    LauncherLog log;
    QList<DocumentStudioMessage> messages;
    std::unique_ptr<DocumentStudioDialogDispatcher> dispatcher;
    std::unique_ptr<QCoro::Task<>> runningCommand;
};

TEST(DocumentStudioObjectCommands, VocabularyIsExact) {
    using C = DocumentStudioObjectCommand;
    // Matching is by exact text: case counts, spaces are not trimmed and a similar word such as
    // "delete" is unknown.
    const std::vector<std::pair<const char*, std::optional<C>>> rows{
        {"edit", C::edit},         {"rename", C::rename},  {"remove", C::remove},    {"moveUp", C::moveUp},
        {"moveDown", C::moveDown}, {"Edit", std::nullopt}, {"moveup", std::nullopt}, {" remove", std::nullopt},
        {"delete", std::nullopt},  {"", std::nullopt},
    };
    for (const auto& [name, expected] : rows) {
        SCOPED_TRACE(name);
        EXPECT_EQ(documentStudioObjectCommand(QString::fromUtf8(name)), expected);
    }
}

TEST(DocumentStudioObjectCommands, RenameRules) {
    struct Row {
        const char* name;
        Json displayConfig;
        // The complete binding spec of the row's object, despite the short test objects elsewhere
        // that add keys to a standard one.
        std::optional<Json> extraSpec;
        QString current;
        const char* newName;
        std::optional<Json> spec;  // none: no rename
        Json display;
    };
    const Json base{{"specVersion", "1.0"}, {"objectId", "o1"}};
    // Returns a copy with the label added, leaving the shared base without one for the other rows.
    auto withLabel = [&](Json label) {
        Json spec = base;
        spec["label"] = std::move(label);
        return spec;
    };
    // Three rules are laid out here. The current label is the display label, else the spec label,
    // else empty. The new name always goes to the display config, but to the spec only if it had a
    // label. A chart title is replaced when it is non-empty, so "Old title" becomes "New" though
    // it never equalled the label "Old"; the legend beside it stays.
    const std::vector<Row> rows{
        {"display label wins", {{"label", "Shown"}}, withLabel("Spec"), "Shown", "New", withLabel("New"), {{"label", "New"}}},
        {"spec label without display label",
         Json::object(),
         withLabel("Spec"),
         "Spec",
         "New",
         withLabel("New"),
         {{"label", "New"}}},
        {"a spec without label keeps none", {{"label", "Old"}}, base, "Old", "New", base, {{"label", "New"}}},
        {"no label anywhere", Json::object(), base, "", "New", base, {{"label", "New"}}},
        {"a number label in text form", {{"label", 42}}, base, "42", "42", std::nullopt, {}},
        {"same name", {{"label", "Old"}}, base, "Old", "Old", std::nullopt, {}},
        {"empty name", {{"label", "Old"}}, base, "Old", "", std::nullopt, {}},
        {"chart title follows",
         {{"label", "Old"}, {"chartOptions", {{"title", "Old title"}, {"legend", true}}}},
         base,
         "Old",
         "New",
         base,
         {{"label", "New"}, {"chartOptions", {{"title", "New"}, {"legend", true}}}}},
        {"empty chart title stays",
         {{"label", "Old"}, {"chartOptions", {{"title", ""}}}},
         base,
         "Old",
         "New",
         base,
         {{"label", "New"}, {"chartOptions", {{"title", ""}}}}},
        {"missing chart title stays",
         {{"label", "Old"}, {"chartOptions", {{"legend", false}}}},
         base,
         "Old",
         "New",
         base,
         {{"label", "New"}, {"chartOptions", {{"legend", false}}}}},
        {"chart options not a map",
         {{"label", "Old"}, {"chartOptions", "x"}},
         base,
         "Old",
         "New",
         base,
         {{"label", "New"}, {"chartOptions", "x"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row uses a chart binding, so the rows differ in their labels and options and not in
        // the kind.
        const documents::DocumentStudioReportBinding binding(
            QStringLiteral("o1"), QStringLiteral("o1"), QStringLiteral("q1"), documents::ReportObjectKind::chart,
            documents::BindingCardinality::many, {}, row.displayConfig, row.extraSpec);
        EXPECT_EQ(documentStudioCurrentLabel(binding), row.current);
        const auto plan = documentStudioRenamePlan(binding, QString::fromUtf8(row.newName));
        // Must hold before the comparisons: a row without an expected spec means that no plan may
        // come back, and there is nothing further to compare.
        ASSERT_EQ(plan.has_value(), row.spec.has_value());
        if (!plan) continue;
        EXPECT_EQ(plan->bindingSpec, *row.spec);
        EXPECT_EQ(plan->displayConfig, row.display);
    }
}

TEST(DocumentStudioObjectCommands, ABindingWithoutSpecRenamesIntoAnEmptySpec) {
    const documents::DocumentStudioReportBinding binding(QStringLiteral("o1"), QStringLiteral("o1"), QStringLiteral("q1"),
                                                         documents::ReportObjectKind::scalar, documents::BindingCardinality::one,
                                                         {}, Json::object(), std::nullopt);
    const auto plan = documentStudioRenamePlan(binding, QStringLiteral("New"));
    ASSERT_TRUE(plan);
    // A missing spec becomes an empty object, not null, and gains no label; the new name is found
    // in the display config alone.
    EXPECT_EQ(plan->bindingSpec, Json::object());
    EXPECT_EQ(plan->displayConfig, (Json{{"label", "New"}}));
}

TEST_F(DialogDispatcherTest, EditOpensTheDialogOfTheObjectsKind) {
    const std::vector<std::pair<const char*, QString>> rows{
        {"s1", "scalar s1 field"},
        {"k1", "scalar k1 field"},  // a KPI card: the scalar dialog reads its mode from the binding
        {"c1", "chart c1"},
        {"t1", "table t1"},
    };
    for (const auto& [id, expected] : rows) {
        SCOPED_TRACE(id);
        log.opened.clear();
        // Raising the command also selects the object, which is what edit goes by.
        command("edit", id);
        EXPECT_EQ(log.opened, QStringList{expected});
    }
    EXPECT_TRUE(messages.isEmpty());
}

// The bridge already drops such events; the dispatcher holds to the vocabulary too.
TEST_F(DialogDispatcherTest, OutsideTheVocabularyNothingOpens) {
    select("c1");
    for (const char* name : {"duplicate", "Edit", "move", ""}) {
        // Called directly, past the bridge, with c1 selected: a name wrongly accepted would have a
        // binding to open a dialog for.
        runTask(dispatcher->handleObjectCommand(context(), QString::fromUtf8(name), QStringLiteral("c1")));
    }
    EXPECT_EQ(controller.selectedObjectId(), QStringLiteral("c1"));
    EXPECT_TRUE(log.opened.isEmpty());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(canvas.actions().contains(QStringLiteral("moveReportObject")));
}

TEST_F(DialogDispatcherTest, ReadOnlyIgnoresEveryObjectCommandAndInsertButStillOpensManagementAndParameters) {
    // Replaces the editable setup; the four listed objects remain.
    makeDispatcher(false);
    ASSERT_TRUE(studio->state().isReadOnly);
    for (const char* name : {"edit", "rename", "remove", "moveUp", "moveDown"}) command(name, "k1");
    // Removal and the five insertions are called as the ribbon would, so their own read-only
    // checks are tested, not the one in handleObjectCommand.
    runTask(dispatcher->removeSelectedBinding(context()));
    runTask(dispatcher->insertScalarField(context()));
    runTask(dispatcher->insertKpiCard(context()));
    runTask(dispatcher->insertFieldGroup(context()));
    runTask(dispatcher->insertDynamicTable(context()));
    runTask(dispatcher->insertChart(context()));
    EXPECT_TRUE(log.opened.isEmpty());
    EXPECT_FALSE(canvas.actions().contains(QStringLiteral("moveReportObject")));

    runTask(dispatcher->manageObjectBindings(context()));
    // A real callback is passed in, so its absence in the log proves that the dispatcher took it
    // away.
    runTask(dispatcher->configureParameters(context(), [](const QueryManagementRow&, bool) {}));
    EXPECT_EQ(log.opened, (QStringList{"management", "parameters"}));
    EXPECT_FALSE(log.parametersHadEdit) << "read-only withholds the edit callback";
    EXPECT_TRUE(messages.isEmpty());

    // Editing from the ribbon has no read-only guard.
    runTask(dispatcher->editSelectedBinding(context()));
    // The ignored commands above still selected k1, so the edit has a binding to open.
    EXPECT_EQ(log.opened.last(), QStringLiteral("scalar k1 field"));
}

TEST_F(DialogDispatcherTest, InsertsOpenNewDialogsAfterTheCatalogue) {
    // Moving to another facility discards the loaded catalogue, which the next line confirms;
    // otherwise the first insertion would have nothing to load.
    controller.setContext(QStringLiteral("tenant-1"), QStringLiteral("fac-9"));
    ASSERT_FALSE(controller.isCatalogueLoaded());
    const int before = catalogueRequests();
    runTask(dispatcher->insertScalarField(context()));
    // Exactly one request more, made by the insertion itself.
    EXPECT_EQ(catalogueRequests(), before + 1);
    EXPECT_TRUE(controller.isCatalogueLoaded());
    runTask(dispatcher->insertKpiCard(context()));
    runTask(dispatcher->insertFieldGroup(context()));
    runTask(dispatcher->insertDynamicTable(context()));
    runTask(dispatcher->insertChart(context()));
    // Every entry says "new": no insertion passes an existing binding, even while the list holds
    // objects.
    EXPECT_EQ(log.opened, (QStringList{"scalar new field", "kpi new", "fieldGroup new", "table new", "chart new"}));
}

TEST_F(DialogDispatcherTest, AFailedCatalogueStillOpensTheDialog) {
    // Set before the context changes, so the load for the new tenant meets the failure.
    catalogueRoute().reply(500, Json{{"code", "DOWN"}});
    controller.setContext(QStringLiteral("tenant-2"), QStringLiteral("fac-8"));
    runTask(dispatcher->insertChart(context()));
    EXPECT_FALSE(controller.isCatalogueLoaded());
    EXPECT_EQ(log.opened, QStringList{"chart new"});
}

TEST_F(DialogDispatcherTest, APageGoneWhileTheCatalogueLoadsOpensNothing) {
    controller.setContext(QStringLiteral("tenant-2"), QStringLiteral("fac-8"));
    // A QCoro task starts running when it is called, so the insertion is already waiting for the
    // catalogue when the page is hidden on the next line.
    auto insert = dispatcher->insertChart(context());
    pageShown = false;
    runTask(std::move(insert));
    EXPECT_TRUE(log.opened.isEmpty());
    // With the page still hidden the command has to stop at the first check, before the canvas is
    // asked to move anything.
    command("moveDown", "s1");
    EXPECT_FALSE(canvas.actions().contains(QStringLiteral("moveReportObject"))) << "object commands need a shown page";
}

TEST_F(DialogDispatcherTest, MovesGoToTheCanvasAndFailuresShowOneMessage) {
    command("moveDown", "s1");
    // s1 and k1 have swapped places. The next command lifts t1 over c1 and leaves the first two
    // alone.
    EXPECT_EQ(listedIds(), (QStringList{"k1", "s1", "c1", "t1"}));
    command("moveUp", "t1");
    EXPECT_EQ(listedIds(), (QStringList{"k1", "s1", "t1", "c1"}));
    const auto sent = canvas.payloadsOf(QStringLiteral("moveReportObject"));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent.at(0).at("direction"), "down");
    EXPECT_EQ(sent.at(1).at("direction"), "up");
    EXPECT_TRUE(messages.isEmpty());

    // From here on the canvas refuses moves, so the last command must leave the order as it was
    // and add one message.
    canvas.refuse(QStringLiteral("moveReportObject"), "LOCKED");
    command("moveUp", "c1");
    EXPECT_EQ(messageKeys(), QStringList{"error:move_object_failed"});
    EXPECT_EQ(listedIds(), (QStringList{"k1", "s1", "t1", "c1"}));
}

TEST_F(DialogDispatcherTest, WithoutSelectionEditRenameAndRemoveSayNoBindingSelected) {
    // The default answer is no, so this only selects s1 and the object stays.
    command("remove", "s1");  // selects s1
    log.confirmAnswer = true;
    // The confirmed removal takes the selected object away, which leaves the controller with no
    // selection.
    runTask(dispatcher->removeSelectedBinding(context()));
    ASSERT_FALSE(controller.selectedBinding().has_value());
    // The removal left its own message and prompts behind; they are cleared so that only the three
    // calls below are counted.
    messages.clear();
    log.opened.clear();
    runTask(dispatcher->editSelectedBinding(context()));
    runTask(dispatcher->renameSelectedBinding(context()));
    runTask(dispatcher->removeSelectedBinding(context()));
    EXPECT_EQ(messageKeys(),
              (QStringList{"error:no_binding_selected", "error:no_binding_selected", "error:no_binding_selected"}));
    // The missing selection is reported before any prompt, so neither the rename nor the removal
    // dialog opens.
    EXPECT_TRUE(log.opened.isEmpty());
}

TEST_F(DialogDispatcherTest, RemovalAsksByIdAndRemovesOnlyOnYes) {
    command("remove", "c1");
    EXPECT_EQ(log.opened, QStringList{"confirm c1"}) << "named by its id, not its label";
    // The prompt was declined, so the object is still listed and no message appears.
    EXPECT_EQ(listedIds(), (QStringList{"s1", "k1", "c1", "t1"}));
    EXPECT_TRUE(messages.isEmpty());

    log.confirmAnswer = true;
    command("remove", "c1");
    EXPECT_EQ(listedIds(), (QStringList{"s1", "k1", "t1"}));
    EXPECT_EQ(messageKeys(), QStringList{"info:binding_removed"});
}

TEST_F(DialogDispatcherTest, AFailedRemovalShowsASafeErrorAndKeepsTheList) {
    log.confirmAnswer = true;
    // The canvas error is free text unfit for display. The user gets the general key, and the text
    // must not show up in it.
    canvas.refuse(QStringLiteral("removeReportObject"), "renderer exploded at 0xdeadbeef");
    command("remove", "s1");
    EXPECT_EQ(messageKeys(), QStringList{"error:object_canvas_failed"});
    EXPECT_EQ(listedIds(), (QStringList{"s1", "k1", "c1", "t1"}));

    messages.clear();
    // The second failure comes from the controller's guard instead of the canvas, to cover an
    // exception of another kind.
    controller.setMutationGuard([]() -> QCoro::Task<> {
        throw StateError(QStringLiteral("DOCUMENT_PREVIEW_MUTATION_REJECTED"));
        // Never reached, but it makes the lambda a coroutine, so the exception arrives where the
        // task is awaited.
        co_return;
    });
    command("remove", "s1");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().isError);
    // The expected key is derived from the error's text by the sibling function, which ties both
    // ways of finding a key to the same result.
    EXPECT_EQ(messages.front().key,
              documentStudioSafeErrorKeyForText(QStringLiteral("Bad state: DOCUMENT_PREVIEW_MUTATION_REJECTED"),
                                                QStringLiteral("object_canvas_failed")));
    EXPECT_EQ(listedIds(), (QStringList{"s1", "k1", "c1", "t1"}));
}

TEST_F(DialogDispatcherTest, RenameWritesLabelAndChartTitle) {
    log.renameAnswer = QStringLiteral("Monthly trend");
    command("rename", "c1");
    // The prompt starts from the display label that the canvas reported for c1.
    EXPECT_EQ(log.renameAskedWith, QStringLiteral("Trend"));
    const auto updates = canvas.payloadsOf(QStringLiteral("updateReportObjectBinding"));
    ASSERT_EQ(updates.size(), 1u);
    // The chart title changes together with the label, since c1 had a non-empty one.
    EXPECT_EQ(updates.front().at("displayConfig"),
              (Json{{"label", "Monthly trend"}, {"chartOptions", {{"title", "Monthly trend"}}}}));
    // The spec of c1 never had a label, so the rename must not add one.
    EXPECT_FALSE(updates.front().at("bindingSpec").contains("label"));
    // The controller's own copy has to show the new name as well, not just the payload sent to the
    // canvas.
    const auto renamed = controller.selectedBinding();
    ASSERT_TRUE(renamed);
    EXPECT_EQ(documentStudioCurrentLabel(*renamed), QStringLiteral("Monthly trend"));
    EXPECT_TRUE(messages.isEmpty()) << "a successful rename shows nothing";
}

TEST_F(DialogDispatcherTest, RenameToNothingNewChangesNothing) {
    // A cancelled prompt, an empty name and the present label "Total" all end without an update.
    for (std::optional<QString> answer :
         {std::optional<QString>(), std::optional<QString>(QString()), std::optional<QString>(QStringLiteral("Total"))}) {
        log.renameAnswer = answer;
        command("rename", "s1");
    }
    // The prompt did open each time, so the missing updates are due to the answers and not to a
    // command that was ignored.
    EXPECT_EQ(log.opened, (QStringList{"rename", "rename", "rename"}));
    EXPECT_TRUE(canvas.payloadsOf(QStringLiteral("updateReportObjectBinding")).empty());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(DialogDispatcherTest, AFailedRenameShowsOneMessage) {
    log.renameAnswer = QStringLiteral("New");
    canvas.refuse(QStringLiteral("updateReportObjectBinding"), "NO");
    command("rename", "s1");
    EXPECT_EQ(messageKeys(), QStringList{"error:rename_object_failed"});
    // The refused update leaves s1 selected with its old label.
    EXPECT_EQ(documentStudioCurrentLabel(*controller.selectedBinding()), QStringLiteral("Total"));
}

TEST_F(DialogDispatcherTest, ParametersGetEachUsedQueryOnceAndTheEditCallback) {
    backend.on(QStringLiteral("GET"), qm_testing::kQueriesPath)
        .reply(200, qm_testing::queryListJson(Json::array({qm_testing::queryRowJson("q1", "س", "One")})));
    runTask(dispatcher->configureParameters(context(), [](const QueryManagementRow&, bool) {}));
    EXPECT_EQ(log.opened, QStringList{"parameters"});
    // The four objects refer to q1, q1, q2 and " q1 ". Trimmed and without repeats that leaves q1
    // and q2, in the order of the list.
    EXPECT_EQ(log.parametersRefs, (QStringList{"q1", "q2"})) << "trimmed, each once";
    EXPECT_TRUE(log.parametersHadEdit);
    // The payload is there only after a load, and this test starts none itself.
    EXPECT_TRUE(queries.payload().has_value()) << "the saved queries were loaded first";
}

TEST_F(DialogDispatcherTest, DroppingTheDispatcherMidDialogIsSafe) {
    select("s1");
    // A facility without a loaded catalogue makes the edit wait, which gives the test a moment to
    // drop the dispatcher.
    controller.setContext(QStringLiteral("tenant-1"), QStringLiteral("fac-9"));
    auto running = dispatcher->editSelectedBinding(context());
    // The coroutine is suspended here and continues on its own share of the parts; the controller
    // and the log it still uses belong to the fixture.
    dispatcher.reset();
    runTask(std::move(running));
    EXPECT_EQ(log.opened, QStringList{"scalar s1 field"});
}

TEST(DocumentStudioDialogDispatcherOffers, EmptyLaunchersAreNotOffered) {
    BindingControllerRig rig;
    documents::DocumentStudioController studio(true, rig.clock);
    auto repository = qm_testing::repositoryOn(rig.backend);
    QueryManagementController queries(QStringLiteral("fac-7"), repository, QStringLiteral("tenant-1"));
    using Op = DocumentStudioDialogOperation;
    const DocumentStudioDialogDispatcher landed(studio, rig.controller, queries, [](const DocumentStudioMessage&) {});
    const std::vector<std::pair<Op, bool>> rows{
        {Op::editSelectedBinding, true},   {Op::renameSelectedBinding, true}, {Op::removeSelectedBinding, true},
        {Op::manageObjectBindings, false}, {Op::insertScalarField, true},     {Op::insertKpiCard, true},
        {Op::insertFieldGroup, true},      {Op::insertDynamicTable, false},   {Op::insertChart, true},
        {Op::configureParameters, false},
    };
    for (const auto& [operation, offered] : rows) {
        // The enumeration's number marks a failing row, counting from 0 for editSelectedBinding.
        SCOPED_TRACE(static_cast<int>(operation));
        EXPECT_EQ(landed.offers(operation), offered);
    }
    // Passing an empty set overrides the default launchers, so each of the ten operations must be
    // refused, whatever the table expects of the other dispatcher.
    const DocumentStudioDialogDispatcher none(
        studio, rig.controller, queries, [](const DocumentStudioMessage&) {}, DocumentStudioDialogLaunchers{});
    for (const auto& [operation, offered] : rows) EXPECT_FALSE(none.offers(operation));
}

}  // namespace
}  // namespace nuvra::reporting
