/*
 * Tests the resolver and the executor at two levels. The resolver cases combine hand-made items,
 * feature sets and selections and need no controller, so each check can be varied alone. The
 * executor tests run items through the controller of a StudioSession and look at both the returned
 * result and the commands the session recorded. Small helpers return fresh items by value, and the
 * tests adjust those copies with a scope, a policy or a fixed answer.
 */
#include "nuvra_documents/src/ribbon/ribbon_action_resolver.h"

#include "nuvra_documents/src/runtime/document_studio_controller.h"
#include "nuvra_documents/src/runtime/studio_commands.h"
#include "testing/document_studio/studio_session.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace nuvra::documents {
namespace {

using testing::runTask;
using testing::ScriptedCanvas;
using Reason = RibbonRejectReason;
using Policy = RibbonVisibilityPolicy;

// Capabilities and protocol are set independently, so a case can offer full support on a foreign
// protocol, or no support on the matching one.
CanvasEngineFeatureSet featuresOf(std::set<StudioCapability> supported, QString protocol = kDocumentStudioProtocol) {
    CanvasEngineFeatureSet features;
    features.protocolVersion = std::move(protocol);
    features.capabilities = DocumentStudioCapabilities(std::move(supported));
    return features;
}

// The selected test reads an optional value and counts none as not bold, so a default selection
// resolves to unselected.
RibbonActionItem boldItem() {
    return {StudioCapability::textBold,
            StudioTextCommands::bold,
            RibbonIcon::bold,
            QStringLiteral("act_bold"),
            true,
            {},
            Policy::hideIfUnsupported,
            [](const EditorSelectionState& s) { return s.bold.value.value_or(false); },
            {}};
}

// The trailing false marks copy as no mutation, which exempts it from the protocol and read-only
// checks. The fields left out keep their defaults.
RibbonActionItem copyItem() {
    return {StudioCapability::clipboardCopy, StudioEditCommands::copy, RibbonIcon::copy, QStringLiteral("act_copy"), false};
}

// Carries no command, so executing it succeeds without sending anything. The disable policy
// matters only if the capability is not host-owned, since the resolver skips the support check
// otherwise.
RibbonActionItem hostItem(StudioCapability capability, const char* key, bool mutation) {
    return {capability, std::nullopt, RibbonIcon::refresh,          QString::fromLatin1(key),
            mutation,   {},           Policy::disableIfUnsupported, {},
            {}};
}

// Works on its own copy and returns it, so these helpers can be nested, as in
// withPolicy(scoped(...), ...).
RibbonActionItem scoped(RibbonActionItem item, ContextualScope scope) {
    item.scope = scope;
    return item;
}

RibbonActionItem withPolicy(RibbonActionItem item, Policy policy) {
    item.visibilityPolicy = policy;
    return item;
}

// Installs a test that returns the given answer. With nullopt the function is present and called
// yet gives no opinion, which is a different path from an item with no test at all.
RibbonActionItem enabledBy(RibbonActionItem item, std::optional<bool> answer) {
    item.isEnabled = [answer](const RibbonActionContext&) { return answer; };
    return item;
}

// Has no scope of its own: the resolver cases add one with scoped(), while an executor test
// depends on its absence. It counts as a mutation by default.
RibbonActionItem tableBorders() {
    return {StudioCapability::tableBorder, StudioTableCommands::borderType(), RibbonIcon::borders,
            QStringLiteral("act_table_borders")};
}

// Uses a host-owned capability, so the scope cases built on it get past the support check even
// with an empty feature set.
RibbonActionItem chartItem() {
    return {StudioCapability::dataInsertChart, std::nullopt, RibbonIcon::insertChart, QStringLiteral("act_chart_tools")};
}

EditorSelectionState boldSelection() {
    EditorSelectionState s;
    s.bold = SelectionValue<bool>::of(true);
    return s;
}

EditorSelectionState inTable() {
    EditorSelectionState s;
    s.isTable = true;
    return s;
}

// Takes the kind as an argument so that a report object other than a chart can be tried: the flag
// alone must not satisfy the chart scope.
EditorSelectionState onReportObject(const char* kind) {
    EditorSelectionState s;
    s.isReportObject = true;
    s.reportObjectKind = QString::fromLatin1(kind);
    return s;
}

// The plain success answer, for items that are not selected. Cases with a bold selection have to
// spell out their own state.
constexpr RibbonActionState shown{true, true, false, std::nullopt};

TEST(RibbonActionResolverTest, TheSixTestsDecideInOrder) {
    // Table borders must be in this set, or the table scope cases would stop at unsupported before
    // their scope was looked at.
    const std::set<StudioCapability> textAndCopy{StudioCapability::textBold, StudioCapability::clipboardCopy,
                                                 StudioCapability::tableBorder};
    struct Case {
        const char* name;
        RibbonActionItem item;
        CanvasEngineFeatureSet features;
        bool readOnly;
        EditorSelectionState selection;
        RibbonActionState expected;
    };
    // Cases with two obstacles at once pin the order of the checks. For example, "scope before
    // read-only" puts table borders outside a table in a read-only document and expects
    // invalidContext; with those checks swapped it would get readOnly. A new check in the resolver
    // needs such a pair with each neighbour.
    const std::vector<Case> cases{
        {"supported and editable", boldItem(), featuresOf(textAndCopy), false, {}, shown},
        {"unsupported, hide", boldItem(), featuresOf({}), false, {}, {false, false, false, Reason::unsupported}},
        {"unsupported, disable",
         withPolicy(boldItem(), Policy::disableIfUnsupported),
         featuresOf({}),
         false,
         {},
         {true, false, false, Reason::unsupported}},
        {"host-owned with no capabilities at all",
         hostItem(StudioCapability::dataRefresh, "act_refresh", false),
         featuresOf({}),
         false,
         {},
         shown},
        {"protocol mismatch: engine items are unsupported first",
         copyItem(),
         featuresOf({}, "other.v2"),
         false,
         {},
         {false, false, false, Reason::unsupported}},
        {"protocol mismatch: host-owned mutation",
         hostItem(StudioCapability::dataInsertChart, "act_insert_chart", true),
         featuresOf({}, "other.v2"),
         false,
         {},
         RibbonActionState::protocolMismatch()},
        {"protocol mismatch: host-owned, not a mutation",
         hostItem(StudioCapability::dataRefresh, "act_refresh", false),
         featuresOf({}, "other.v2"),
         false,
         {},
         shown},
        {"supported on another protocol: mutation",
         boldItem(),
         featuresOf(textAndCopy, "other.v2"),
         false,
         {},
         RibbonActionState::protocolMismatch()},
        {"supported on another protocol: not a mutation", copyItem(), featuresOf(textAndCopy, "other.v2"), false, {}, shown},
        {"unsupported before scope",
         withPolicy(scoped(boldItem(), ContextualScope::table), Policy::disableIfUnsupported),
         featuresOf({}),
         false,
         {},
         {true, false, false, Reason::unsupported}},
        {"table scope outside a table",
         scoped(tableBorders(), ContextualScope::table),
         featuresOf(textAndCopy),
         false,
         {},
         RibbonActionState::invalidContext()},
        {"table scope inside a table", scoped(tableBorders(), ContextualScope::table), featuresOf(textAndCopy), false, inTable(),
         shown},
        {"chart scope on a table report object", scoped(chartItem(), ContextualScope::chart), featuresOf({}), false,
         onReportObject("TABLE"), RibbonActionState::invalidContext()},
        {"chart scope on a chart", scoped(chartItem(), ContextualScope::chart), featuresOf({}), false, onReportObject("CHART"),
         shown},
        {"image scope elsewhere", scoped(chartItem(), ContextualScope::image), featuresOf({}), false, inTable(),
         RibbonActionState::invalidContext()},
        {"control scope elsewhere", scoped(chartItem(), ContextualScope::control), featuresOf({}), false, inTable(),
         RibbonActionState::invalidContext()},
        {"scope before read-only",
         scoped(tableBorders(), ContextualScope::table),
         featuresOf(textAndCopy),
         true,
         {},
         RibbonActionState::invalidContext()},
        {"read-only keeps a toggle selected",
         boldItem(),
         featuresOf(textAndCopy),
         true,
         boldSelection(),
         {true, false, true, Reason::readOnly}},
        {"read-only leaves what does not change the document", copyItem(), featuresOf(textAndCopy), true, {}, shown},
        {"read-only before the item's own test",
         enabledBy(boldItem(), false),
         featuresOf(textAndCopy),
         true,
         {},
         {true, false, false, Reason::readOnly}},
        {"own test says none", enabledBy(boldItem(), std::nullopt), featuresOf(textAndCopy), false, {}, shown},
        {"own test says no",
         enabledBy(boldItem(), false),
         featuresOf(textAndCopy),
         false,
         boldSelection(),
         {true, false, true, Reason::disabled}},
        {"selected and enabled", boldItem(), featuresOf(textAndCopy), false, boldSelection(), {true, true, true, {}}},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, since all cases share the one assertion below.
        SCOPED_TRACE(c.name);
        DocumentStudioState state;
        state.isReadOnly = c.readOnly;
        // The braces build a context of references to the case and to the local state, which all
        // live past this call.
        const RibbonActionState resolved = RibbonActionResolver::resolve({c.features, state, c.selection}, c.item);
        EXPECT_EQ(resolved, c.expected) << resolved.text().toStdString();
    }
}

TEST(RibbonActionResolverTest, StatesCompareHashAndPrintByAllFourFields) {
    // Compares the whole text, so the order of the fields, the qualified reason name and the null
    // for no reason are all fixed here.
    EXPECT_EQ(RibbonActionState::protocolMismatch().text(),
              QStringLiteral("RibbonActionState(visible: true, enabled: false, selected: false, reject: "
                             "RibbonRejectReason.protocolMismatch)"));
    EXPECT_EQ(shown.text(), QStringLiteral("RibbonActionState(visible: true, enabled: true, selected: false, reject: null)"));
    // Three flags give 8 combinations, and three reasons for each make 24 states. The set drops
    // any that compare equal, so a size of 24 shows that no field is ignored by the comparison. A
    // hash collision alone would not lower the count.
    std::unordered_set<RibbonActionState> states;
    for (bool visible : {false, true}) {
        for (bool enabled : {false, true}) {
            for (bool selected : {false, true}) {
                states.insert({visible, enabled, selected, std::nullopt});
                states.insert({visible, enabled, selected, Reason::disabled});
                states.insert({visible, enabled, selected, Reason::protocolMismatch});
            }
        }
    }
    EXPECT_EQ(states.size(), 24u);
    // Looks up a newly built state, which succeeds only if equal states also hash alike.
    EXPECT_TRUE(states.contains(RibbonActionState{true, false, false, Reason::protocolMismatch}));
    EXPECT_NE(RibbonActionState::invalidContext(), (RibbonActionState{false, false, false, Reason::unsupported}));
}

// A ready session with the pinned canvas, whose answers the test may change.
class RibbonActionExecutorTest : public ::testing::Test {
protected:
    // The session is made ready here, so each test starts with a session that can take commands.
    // The flag is passed on to the session, and the derived fixture uses it for a read-only one.
    explicit RibbonActionExecutorTest(bool canEdit = true) : session(canEdit) { session.becomeReady(); }

    QStringList commandsSent() const { return session.commandsSent(); }

    testing::StudioSession session;
    // These references bind to members of session, so session has to stay declared above them:
    // members are initialized in declaration order.
    DocumentStudioController& controller = session.controller;
    ScriptedCanvas& canvas = session.canvas;
};

class RibbonActionExecutorReadOnlyTest : public RibbonActionExecutorTest {
protected:
    // The test framework creates fixtures without arguments, so a read-only session needs a class
    // of its own.
    RibbonActionExecutorReadOnlyTest() : RibbonActionExecutorTest(false) {}
};

TEST_F(RibbonActionExecutorTest, AnEnabledItemSendsItsCommandAndOneWithoutSendsNothing) {
    // Checked first, so that a session that failed to start is not mistaken for a fault in the
    // executor.
    ASSERT_EQ(controller.state().status, DocumentStudioStatus::ready);
    const StudioCommandResult sent = runTask(RibbonActionExecutor::execute(controller, boldItem()));
    EXPECT_TRUE(std::holds_alternative<StudioCommandSuccess>(sent)) << studioCommandResultText(sent).toStdString();
    EXPECT_EQ(commandsSent(), QStringList{QStringLiteral("text.bold")});

    const StudioCommandResult local =
        runTask(RibbonActionExecutor::execute(controller, hostItem(StudioCapability::dataRefresh, "act_refresh", false)));
    EXPECT_EQ(local, StudioCommandResult(StudioCommandSuccess{}));
    // An item without a command reports success with no data, as nothing ran that could return
    // any.
    EXPECT_FALSE(std::get<StudioCommandSuccess>(local).data.has_value());
    // The list still holds only the bold command from the first call, which shows that the second
    // added nothing.
    EXPECT_EQ(commandsSent(), QStringList{QStringLiteral("text.bold")});
}

TEST_F(RibbonActionExecutorTest, NothingToUndoIsRejectedAsDisabledAndLogged) {
    RibbonActionItem undo{StudioCapability::historyUndo, StudioEditCommands::undo, RibbonIcon::undo, QStringLiteral("act_undo")};
    // Nothing has been edited in this session, so canUndo is expected to be false and the item's
    // own test is what blocks it.
    undo.isEnabled = [](const RibbonActionContext& context) { return std::optional<bool>(context.selection.canUndo); };
    const StudioCommandResult result = runTask(RibbonActionExecutor::execute(controller, undo));
    const QString message = QStringLiteral("Action \"act_undo\" was rejected: RibbonRejectReason.disabled");
    EXPECT_EQ(result, StudioCommandResult(StudioCommandRejected{Reason::disabled, message}));
    // Stops the test here on an empty list, because last() below requires an element.
    ASSERT_FALSE(controller.diagnostics().isEmpty());
    // Matches the end only, since the controller puts text in front of the message.
    EXPECT_TRUE(controller.diagnostics().last().endsWith(message)) << controller.diagnostics().last().toStdString();
    EXPECT_NE(controller.diagnostics().last(), message);  // time-stamped
    // The rejection comes before the controller is asked to execute, so no command is recorded.
    EXPECT_TRUE(commandsSent().isEmpty());
}

// Runs a mutation and a plain copy on the same session, so the differing results come from
// isMutation and not from the setup.
TEST_F(RibbonActionExecutorReadOnlyTest, ReadOnlyRejectsAMutationButRunsCopy) {
    ASSERT_TRUE(controller.state().isReadOnly);
    const StudioCommandResult bold = runTask(RibbonActionExecutor::execute(controller, boldItem()));
    const QString message = QStringLiteral("Action \"act_bold\" was rejected: RibbonRejectReason.readOnly");
    EXPECT_EQ(bold, StudioCommandResult(StudioCommandRejected{Reason::readOnly, message}));
    EXPECT_TRUE(controller.diagnostics().last().endsWith(message));

    const StudioCommandResult copy = runTask(RibbonActionExecutor::execute(controller, copyItem()));
    EXPECT_TRUE(std::holds_alternative<StudioCommandSuccess>(copy)) << studioCommandResultText(copy).toStdString();
    // Copy is the sole entry: the rejected bold left no trace among the commands.
    EXPECT_EQ(commandsSent(), QStringList{QStringLiteral("edit.copy")});
}

// Covers refusals that arise after the resolver has said yes. The executor hands back what
// executeCommand returned, so callers must expect rejections and failures from there as well as
// its own.
TEST_F(RibbonActionExecutorTest, TheControllersOwnRefusalPassesThrough) {
    // No scope on the item, so only the command's table context stops it.
    const StudioCommandResult result = runTask(RibbonActionExecutor::execute(controller, tableBorders()));
    ASSERT_TRUE(std::holds_alternative<StudioCommandRejected>(result)) << studioCommandResultText(result).toStdString();
    // The reason matches what the resolver gives for a wrong scope, so a caller can treat both
    // alike.
    EXPECT_EQ(std::get<StudioCommandRejected>(result).reason, Reason::invalidContext);
    EXPECT_TRUE(commandsSent().isEmpty());

    // Makes the canvas call itself fail. Bold resolves as enabled, so the result is a
    // StudioCommandFailed and not a rejection: the command was allowed but did not succeed.
    canvas.refuse(QStringLiteral("executeSemanticCommand"), "engine said no");
    const StudioCommandResult failed = runTask(RibbonActionExecutor::execute(controller, boldItem()));
    EXPECT_TRUE(std::holds_alternative<StudioCommandFailed>(failed)) << studioCommandResultText(failed).toStdString();
}

}  // namespace
}  // namespace nuvra::documents
