/*
 * Checks that a controller operation still waiting on the canvas ends with the disposed error once
 * the controller goes away, whether through dispose() or deletion. Each row names an operation and
 * the canvas request to hold, and runs both with a late reply and with none. Time comes from the
 * rig's clock, so the delay and the bridge timeout pass by advancing it. The order matters:
 * bindings are listed first, then the reply is held, the operation started, the controller ended
 * and only then the clock moved.
 */
#include "platform/reporting/document_studio/binding/authoring/binding_controller_test_fixture.h"
#include "platform/reporting/document_studio/binding/authoring/chart_binding_maps.h"

#include <chrono>
#include <memory>

namespace nuvra::reporting {
namespace {

using namespace std::chrono_literals;
using Controller = DocumentDataBindingController;

// Drops the result of a task, so that operations returning a binding, a list, a bool or a frame
// all fit the one signature a row has for start. The task is taken by value, so the coroutine
// frame owns it while it waits, and an exception from it passes through unchanged.
template <typename T>
QCoro::Task<> ended(QCoro::Task<T> task) {
    co_await std::move(task);
}

// Two fields, so that a group held at its first insert still has a second one to send; the test
// would see it go out if the group carried on.
FieldGroupBindingInsert fieldGroup() {
    FieldGroupBindingInsert request;
    request.fieldLabels = {{QStringLiteral("amount"), QStringLiteral("Amount")},
                           {QStringLiteral("name"), QStringLiteral("Name")}};
    request.savedQueryRef = QStringLiteral("q1");
    request.sourceAlias = QStringLiteral("primary");
    return request;
}

TableBindingInsert table() {
    TableBindingInsert request;
    request.savedQueryRef = QStringLiteral("q1");
    request.sourceAlias = QStringLiteral("primary");
    request.label = QStringLiteral("Samples");
    request.columns.append(
        RepeatingTableColumn(QStringLiteral("name"), QStringLiteral("Name"), std::nullopt, 120, QStringLiteral("left"), true));
    return request;
}

ChartBindingInsert chart() {
    return ChartBindingInsert{QStringLiteral("q1"),
                              QStringLiteral("primary"),
                              QStringLiteral("bar"),
                              QStringLiteral("name"),
                              QStringList{QStringLiteral("amount")},
                              QStringLiteral("Chart")};
}

// Holds the reply to `holdAt` (the first such request the operation sends),
// ends the controller while it waits, then lets the reply come: the
// operation must end with the disposed error and touch nothing of the
// controller. `setUp` scripts the canvas before the operation starts.
struct Row {
    const char* name;
    QString holdAt;
    // May be empty, in which case the test skips it.
    std::function<void(BindingControllerRig&)> setUp;
    // Receives the second of the two bindings inserted beforehand; the rows that insert or
    // describe ignore it.
    std::function<QCoro::Task<>(Controller&, const DocumentStudioReportBinding& listed)> start;
};

TEST(BindingControllerDisposalTest, AnOperationWaitingWhenTheControllerEndsStopsWithTheDisposedError) {
    // A refused insert sends the operation into its clean-up, which lets the last two rows hold
    // the removal or the snapshot instead of the insert itself.
    const auto insertRefused = [](BindingControllerRig& t) {
        t.canvas.refuse(QStringLiteral("insertReportObject"), "CANVAS_BUSY");
    };
    const QString insert = QStringLiteral("insertReportObject");
    const std::vector<Row> rows{
        {"insert scalar",
         insert,
         {},
         [](Controller& c, auto&) { return ended(c.insertScalarBinding(BindingControllerRig::scalar("q1"))); }},
        {"insert KPI",
         insert,
         {},
         [](Controller& c, auto&) { return ended(c.insertKpiBinding(BindingControllerRig::scalar("q1"))); }},
        {"insert field group", insert, {}, [](Controller& c, auto&) { return ended(c.insertFieldGroupBindings(fieldGroup())); }},
        {"insert table", insert, {}, [](Controller& c, auto&) { return ended(c.insertTableBinding(table())); }},
        {"insert chart", insert, {}, [](Controller& c, auto&) { return ended(c.insertChartBinding(chart())); }},
        {"move",
         QStringLiteral("moveReportObject"),
         {},
         [](Controller& c, auto& listed) { return ended(c.moveBinding(listed.id(), true)); }},
        {"remove",
         QStringLiteral("removeReportObject"),
         {},
         [](Controller& c, auto& listed) { return ended(c.removeBinding(listed.id())); }},
        {"update spec",
         QStringLiteral("updateReportObjectBinding"),
         {},
         [](Controller& c, auto& listed) { return ended(c.updateBindingSpec(listed.id(), *listed.bindingSpec())); }},
        {"describe chart",
         QStringLiteral("describeChart"),
         {},
         [](Controller& c, auto&) {
             return ended(c.describeChartDraft(Json::object(), Json::object(), Json::array(), QStringLiteral("q1")));
         }},
        {"clean-up removal", QStringLiteral("removeReportObject"), insertRefused,
         [](Controller& c, auto&) { return ended(c.insertScalarBinding(BindingControllerRig::scalar("q1"))); }},
        {"clean-up snapshot", QStringLiteral("snapshot"), insertRefused,
         [](Controller& c, auto&) { return ended(c.insertScalarBinding(BindingControllerRig::scalar("q1"))); }},
    };
    constexpr auto kLater = 50ms;
    for (const Row& row : rows) {
        for (const bool silent : {false, true}) {
            for (const bool deleted : {true, false}) {
                SCOPED_TRACE(::testing::Message() << row.name << (silent ? ", never answered" : ", answered later")
                                                  << (deleted ? ", deleted" : ", disposed"));
                BindingControllerRig t;
                auto controller = std::make_unique<Controller>(t.bridge, t.service);
                // With a context set, a mutation needs the catalogue. Loading it here keeps that
                // request out of the part under test.
                controller->setContext(QStringLiteral("tenant-1"), QStringLiteral("fac-7"));
                runTask(controller->loadCatalogue());
                // Two objects, so that moving the second up changes the canvas.
                runTask(controller->insertScalarBinding(BindingControllerRig::scalar("q1")));
                const DocumentStudioReportBinding listed =
                    runTask(controller->insertScalarBinding(BindingControllerRig::scalar("q1", "name")));
                t.settle();
                if (row.setUp) row.setUp(t);
                if (silent) {
                    t.canvas.staySilent(row.holdAt);
                } else {
                    t.canvas.answerLater(row.holdAt, kLater);
                }
                // Marks where the operation's own requests begin, leaving out those of the two
                // inserts above.
                const std::size_t before = t.canvas.received().size();
                QCoro::Task<> pending = row.start(*controller, listed);
                t.settle();
                const QStringList sent = t.canvas.actions().mid(static_cast<qsizetype>(before));
                // Together these two checks prove that the operation is waiting at the held
                // request: it went out once and nothing followed it. In the clean-up snapshot row
                // the insert and the removal come before it.
                ASSERT_EQ(sent.count(row.holdAt), 1) << sent.join(u',').toStdString();
                ASSERT_EQ(sent.back(), row.holdAt);

                if (deleted) {
                    // After deletion the suspended operation resumes without its object, so it
                    // must not reach for a member. With dispose() the object lives on, yet the
                    // outcome must be the same.
                    controller.reset();
                } else {
                    controller->dispose();
                }
                // A silent canvas lets the wait end only through the bridge's request timeout.
                t.clock.advance(silent ? documents::DocumentStudioBridge::kRequestTimeout : kLater);
                t.settle();
                // The end of the controller outranks whatever else happened: not the late reply,
                // the timeout or an earlier CANVAS_BUSY may show up as the outcome.
                EXPECT_EQ(outcomeOf(std::move(pending)).toStdString(), "Bad state: DOCUMENT_BINDING_CONTROLLER_DISPOSED");
                // Nothing more was asked of the canvas once the controller ended.
                EXPECT_EQ(t.canvas.actions().mid(static_cast<qsizetype>(before)).join(u','), sent.join(u','));
            }
        }
    }
}

}  // namespace
}  // namespace nuvra::reporting
