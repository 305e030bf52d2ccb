/*
 * Checks the controller, its store and the scope together against an in-memory preference store.
 * Most tests put raw JSON under the table's key, let the fixture build and load a controller, run
 * commands, and then compare three things: the ids it reports, the text left in the preferences
 * and the number of changed signals. Table-driven cases get a new fixture each, so no case sees
 * the writes of another. A delaying store wrapper covers loads that end after a dispose.
 */
#include "platform/design_system/components/tables/table_layout_controller.h"
#include "platform/common/preference_store.h"
#include "platform/design_system/components/tables/table_layout_scope.h"
#include "testing/run_task.h"

#include <QCoro/QCoroTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

using nuvra::testing::runTask;

// The label is the id in upper case, so a mix-up of the two would show. Ids listed in unhideable
// get hideable set to false, and the rest keep true.
QList<NuvraTableColumnInfo> declared(const QStringList& ids, const QStringList& unhideable = {}) {
    QList<NuvraTableColumnInfo> columns;
    for (const QString& id : ids) columns.append({id, id.toUpper(), !unhideable.contains(id)});
    return columns;
}

// Answers a little later, as a store on disk may.
class DelayedStore final : public NuvraTableLayoutStore {
public:
    explicit DelayedStore(std::shared_ptr<NuvraTableLayoutStore> inner) : inner_(std::move(inner)) {}
    QCoro::Task<std::optional<NuvraTableLayoutState>> load(QString tableId) override {
        // The wait makes load suspend, which leaves the caller time to dispose the controller
        // before the answer comes.
        co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        auto loading = inner_->load(tableId);
        co_return co_await std::move(loading);
    }
    QCoro::Task<> save(QString tableId, NuvraTableLayoutState layout) override {
        // Writes go straight through, so only loading is late.
        return inner_->save(std::move(tableId), std::move(layout));
    }
    QCoro::Task<> clear(QString tableId) override { return inner_->clear(std::move(tableId)); }

private:
    std::shared_ptr<NuvraTableLayoutStore> inner_;
};

// One memory store seen from two sides: the controller reaches it through store, the test through
// prefs and key. The members initialize in declaration order, so prefs has to stay above store,
// which is built from it.
struct Fixture {
    std::shared_ptr<MemoryPreferenceStore> prefs = std::make_shared<MemoryPreferenceStore>();
    std::shared_ptr<SharedPrefsTableLayoutStore> store = std::make_shared<SharedPrefsTableLayoutStore>(prefs);
    QString key = SharedPrefsTableLayoutStore::keyFor(QStringLiteral("t.one"));

    // Runs the load to its end before returning, so any stored text has to be put in place first.
    // The load's own changed signal is over by then, and spies attached afterwards count just what
    // the test does.
    std::unique_ptr<NuvraTableLayoutController> make(const QStringList& ids, const QStringList& unhideable = {}) {
        auto c = std::make_unique<NuvraTableLayoutController>(QStringLiteral("t.one"), store);
        c->setColumns(declared(ids, unhideable));
        runTask(c->load());
        return c;
    }
    // Puts the text in as it is, without going through the layout store, so that malformed layouts
    // can be tested too.
    void stored(const char* json) { prefs->setString(key, QString::fromUtf8(json)); }
    std::optional<QString> text() const { return prefs->getString(key); }
};

// Covers orderedIds and visibleIds for layouts that no longer match the declared columns. Hiding
// affects the second alone: an id that is hidden keeps its place in the order.
TEST(TableLayoutController, ReconcilesTheStoredLayoutWithTheDeclaredColumns) {
    struct Case {
        const char* name;
        const char* stored;  // null: nothing stored
        QStringList declared, unhideable;
        QStringList ordered, visible;
    };
    // In the case with all columns hidden, the order c, a, b decides which one stays visible: c,
    // and not a, which was declared first. In the unhideable case b is still in the stored hidden
    // set, but isHidden ignores it once the column says it may not be hidden.
    const Case cases[] = {
        {"stored order over new columns",
         R"({"order":["b","x","a"],"hidden":[],"widths":{}})",
         {"a", "b", "c"},
         {},
         {"b", "a", "c"},
         {"b", "a", "c"}},
        {"nothing stored", nullptr, {"a", "b", "c"}, {}, {"a", "b", "c"}, {"a", "b", "c"}},
        {"every column hidden shows the first",
         R"({"order":["c","a","b"],"hidden":["a","b","c"]})",
         {"a", "b", "c"},
         {},
         {"c", "a", "b"},
         {"c"}},
        {"a column that became unhideable shows again",
         R"({"hidden":["b"]})",
         {"a", "b", "c"},
         {"b"},
         {"a", "b", "c"},
         {"a", "b", "c"}},
        {"hidden ids no longer declared count for nothing", R"({"hidden":["gone","a"]})", {"a", "b"}, {}, {"a", "b"}, {"b"}},
        {"no columns", R"({"order":["a"]})", {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        Fixture f;
        if (c.stored) f.stored(c.stored);
        auto controller = f.make(c.declared, c.unhideable);
        EXPECT_EQ(controller->orderedIds(), c.ordered) << c.name;
        EXPECT_EQ(controller->visibleIds(), c.visible) << c.name;
    }
}

// A refused command has to return before commit, since commit both announces and writes. Text,
// state and signal count are therefore checked together.
TEST(TableLayoutController, RefusedChangesWriteNothing) {
    struct Case {
        const char* name;
        QStringList unhideable;
        const char* stored;
        std::function<void(NuvraTableLayoutController&)> act;
    };
    // In the first case a is hidden already, so b is the sole visible column and hiding it is
    // refused. With two columns the valid indices are 0 and 1, which makes 2 the first one outside
    // the list.
    const Case cases[] = {
        {"hiding the last shown column", {}, R"({"hidden":["a"]})", [](auto& c) { c.setHidden("b", true); }},
        {"hiding an unhideable column", {"a"}, nullptr, [](auto& c) { c.setHidden("a", true); }},
        {"moving a column before itself", {}, nullptr, [](auto& c) { c.moveBefore("a", "a"); }},
        {"moving before an undeclared column", {}, nullptr, [](auto& c) { c.moveBefore("a", "zz"); }},
        {"reordering from outside the list", {}, nullptr, [](auto& c) { c.reorder(2, 0); }},
        {"reordering from a negative index", {}, nullptr, [](auto& c) { c.reorder(-1, 0); }},
    };
    for (const auto& c : cases) {
        Fixture f;
        if (c.stored) f.stored(c.stored);
        auto controller = f.make({"a", "b"}, c.unhideable);
        // With nothing stored this is an empty optional, and the later comparison then also proves
        // that no key was created.
        const auto before = f.text();
        const auto state = controller->state();
        QSignalSpy spy(controller.get(), &NuvraTableLayoutController::changed);
        c.act(*controller);
        EXPECT_EQ(f.text(), before) << c.name;
        EXPECT_EQ(controller->state(), state) << c.name;
        EXPECT_EQ(spy.count(), 0) << c.name;
    }
}

// Each command starts from an empty state, whose order is empty too. The stored order must still
// name all four columns, because the commands write orderedIds and not the order they found.
TEST(TableLayoutController, CommandsStoreTheFullCurrentOrder) {
    struct Case {
        const char* name;
        std::function<void(NuvraTableLayoutController&)> act;
        QStringList ordered;
        const char* json;
    };
    // Reordering takes the column out first: 0 to 99 leaves b, c, d and clamps to 3, the end,
    // while 3 to -5 leaves a, b, c and clamps to 0, the front.
    const Case cases[] = {
        {"reorder 0 to 99 moves the first to the end",
         [](auto& c) { c.reorder(0, 99); },
         {"b", "c", "d", "a"},
         R"({"order":["b","c","d","a"],"hidden":[],"widths":{}})"},
        {"reorder to a negative index moves to the front",
         [](auto& c) { c.reorder(3, -5); },
         {"d", "a", "b", "c"},
         R"({"order":["d","a","b","c"],"hidden":[],"widths":{}})"},
        {"move before places the dragged column",
         [](auto& c) { c.moveBefore("d", "b"); },
         {"a", "d", "b", "c"},
         R"({"order":["a","d","b","c"],"hidden":[],"widths":{}})"},
        {"hide then show keeps an empty hidden set",
         [](auto& c) {
             c.setHidden("c", true);
             // The hidden set is empty again, but the order was filled by the first call, so the
             // layout is no longer the default one and is stored as text instead of having its key
             // removed.
             c.setHidden("c", false);
         },
         {"a", "b", "c", "d"},
         R"({"order":["a","b","c","d"],"hidden":[],"widths":{}})"},
        {"hidden ids are stored sorted",
         [](auto& c) {
             // Hidden in the order d, b to show that the stored list is sorted and does not follow
             // the calls.
             c.setHidden("d", true);
             c.setHidden("b", true);
         },
         {"a", "b", "c", "d"},
         R"({"order":["a","b","c","d"],"hidden":["b","d"],"widths":{}})"},
    };
    for (const auto& c : cases) {
        Fixture f;
        auto controller = f.make({"a", "b", "c", "d"});
        c.act(*controller);
        EXPECT_EQ(controller->orderedIds(), c.ordered) << c.name;
        // Has to stop the test here, as the next line dereferences the optional.
        ASSERT_TRUE(f.text()) << c.name;
        // Both sides are parsed, so spacing and the order of members do not matter.
        EXPECT_EQ(Json::parse(f.text()->toStdString()), Json::parse(c.json)) << c.name;
    }
}

TEST(TableLayoutController, ResetRemovesTheKeyAndNotifiesAtOnce) {
    Fixture f;
    f.stored(R"({"order":["b","a"],"hidden":["a"],"widths":{"a":90}})");
    auto controller = f.make({"a", "b"});
    EXPECT_TRUE(controller->isCustomized());
    QSignalSpy spy(controller.get(), &NuvraTableLayoutController::changed);
    runTask(controller->reset());
    // One signal in all: reset announces the emptied state before it waits for the store and stays
    // silent afterwards.
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(controller->isCustomized());
    EXPECT_FALSE(f.prefs->contains(f.key));
    EXPECT_EQ(controller->orderedIds(), (QStringList{"a", "b"}));
}

// The hidden id belongs to no declared column, so it has no effect on what is shown, yet it stays
// in the state until showAll replaces the whole set.
TEST(TableLayoutController, ShowAllEmptiesTheHiddenSetEvenForVanishedColumns) {
    Fixture f;
    f.stored(R"({"hidden":["gone"]})");
    auto controller = f.make({"a", "b"});
    EXPECT_FALSE(controller->state().hidden.isEmpty());
    controller->showAll();
    EXPECT_TRUE(controller->state().hidden.isEmpty());
    EXPECT_EQ(Json::parse(f.text()->toStdString()), Json::parse(R"({"order":["a","b"],"hidden":[],"widths":{}})"));
}

TEST(TableLayoutController, SetWidthsWritesNothingUntilTheResizeEnds) {
    Fixture f;
    auto controller = f.make({"a", "b"});
    QSignalSpy spy(controller.get(), &NuvraTableLayoutController::changed);
    controller->setWidths({{"a", 120}});
    // Merged over the first call: a goes from 120 to 130 and b is added, with one signal for each
    // call.
    controller->setWidths({{"b", 80}, {"a", 130}});
    EXPECT_EQ(spy.count(), 2);
    EXPECT_FALSE(f.prefs->contains(f.key));
    EXPECT_EQ(controller->widthOf("a"), 130.0);
    EXPECT_EQ(controller->widthOf("b"), 80.0);
    controller->persist();
    // The order is still empty, as setWidths and persist leave it alone; the widths alone make the
    // layout differ from the default and get it written.
    EXPECT_EQ(Json::parse(f.text()->toStdString()), Json::parse(R"({"order":[],"hidden":[],"widths":{"a":130.0,"b":80.0}})"));
}

// Shows which defects cost one entry and which cost the whole layout. Rejected text leaves the
// controller with its default state, so isCustomized tells the two apart.
TEST(TableLayoutController, ReadsStoredLayoutsTolerantly) {
    struct Case {
        const char* name;
        const char* stored;
        bool accepted;
        QStringList order;
        QMap<QString, double> widths;
    };
    // The first two cases lose widths but keep their order, in which the number 3 is read as the
    // id "3". A wrong kind for order or hidden rejects everything, even the valid width 90 beside
    // it.
    const Case cases[] = {
        {"bad widths are dropped", R"({"order":["b"],"widths":{"a":0,"b":-4,"c":"wide","d":90.5}})", true, {"b"}, {{"d", 90.5}}},
        {"widths of the wrong kind give none", R"({"order":[3,"a"],"widths":[1,2]})", true, {"3", "a"}, {}},
        {"an order given as an object rejects the layout", R"({"order":{"a":1},"widths":{"a":90}})", false, {}, {}},
        {"a hidden text rejects the layout", R"({"hidden":"a"})", false, {}, {}},
        {"text that is not JSON", "not json", false, {}, {}},
        {"JSON that is not an object", "[1,2]", false, {}, {}},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.stored(c.stored);
        auto controller = f.make({"a", "b"});
        EXPECT_EQ(controller->isCustomized(), c.accepted) << c.name;
        // Compares the raw state and not orderedIds, which would leave out the undeclared "3" and
        // append the missing columns.
        EXPECT_EQ(controller->state().order, c.order) << c.name;
        EXPECT_EQ(controller->state().widths, c.widths) << c.name;
        // The stored text is never cleaned by reading.
        EXPECT_EQ(f.text(), QString::fromUtf8(c.stored)) << c.name;
    }
}

TEST(TableLayoutController, ALoadEndingAfterDisposeNotifiesNobody) {
    Fixture f;
    f.stored(R"({"order":["b","a"]})");
    auto delayed = std::make_shared<DelayedStore>(f.store);
    {
        // Without a dispose the late answer arrives and is announced.
        NuvraTableLayoutController control(QStringLiteral("t.one"), delayed);
        control.setColumns(declared({"a", "b"}));
        QSignalSpy spy(&control, &NuvraTableLayoutController::changed);
        // Runs the event loop until the delayed answer has been taken over, which proves that the
        // same setup does announce a load.
        runTask(control.load());
        EXPECT_EQ(spy.count(), 1);
        EXPECT_EQ(control.orderedIds(), (QStringList{"b", "a"}));
    }
    NuvraTableLayoutController controller(QStringLiteral("t.one"), delayed);
    controller.setColumns(declared({"a", "b"}));
    QSignalSpy spy(&controller, &NuvraTableLayoutController::changed);
    // Starts the load, which is now suspended in the store's wait; the dispose that follows falls
    // between its start and its end.
    auto loading = controller.load();
    controller.dispose();
    runTask(std::move(loading));
    EXPECT_EQ(spy.count(), 0);
    // The late answer b, a was dropped along with its signal, so the declared order stands.
    EXPECT_EQ(controller.orderedIds(), (QStringList{"a", "b"}));
    // Commands on a disposed controller must stay silent too.
    controller.moveBefore("b", "a");
    EXPECT_EQ(spy.count(), 0);
}

TEST(TableLayoutController, FailedWritesAreDroppedAndTheLayoutStays) {
    Fixture f;
    auto controller = f.make({"a", "b", "c"});
    // Switched off only after the load, so that the write started by setHidden is the one that
    // fails.
    f.prefs->setWritable(false);
    controller->setHidden("b", true);
    EXPECT_EQ(controller->visibleIds(), (QStringList{"a", "c"}));
    EXPECT_FALSE(f.prefs->contains(f.key));
}

TEST(TableLayoutController, MeasuresOnlyThroughHandlesItWasAskedFor) {
    Fixture f;
    auto controller = f.make({"a", "b"});
    EXPECT_FALSE(controller->measureHeader("a"));  // creates no handle
    auto& header = controller->headerKey("a");
    EXPECT_EQ(header.debugLabel(), QStringLiteral("hdr:a"));
    // A second request returns the same handle, so a reader attached through one reference is seen
    // by the other.
    EXPECT_EQ(&controller->headerKey("a"), &header);
    EXPECT_FALSE(controller->measureHeader("a"));  // nothing carries it yet
    header.attach([] { return std::optional<double>(70); });
    EXPECT_EQ(controller->measureHeader("a"), 70.0);
    EXPECT_EQ(controller->cellKey("a", 3).debugLabel(), QStringLiteral("hdr:a#3"));

    // Rows are measured up to the first without a reading, and never past 39.
    for (int row = 0; row < 45; ++row) {
        // Row 41 would win with 900 if it were measured. Rows 0 to 39 give 50 to 89, so 89 shows
        // that measuring stopped at the limit.
        const double width = row == 41 ? 900 : 50 + row;
        controller->cellKey("a", row).attach([width] { return std::optional<double>(width); });
    }
    EXPECT_EQ(controller->measureContent("a"), 89.0);
    controller->cellKey("a", 2).detach();
    // With row 2 silent just 50 and 51 are read from the cells, and the header's 70 is the widest.
    EXPECT_EQ(controller->measureContent("a"), 70.0);
    EXPECT_FALSE(controller->measureContent("b"));
}

TEST(TableLayoutScope, ANewIdDisposesTheOldControllerAndLoadsTheNewLayout) {
    Fixture f;
    f.prefs->setString(SharedPrefsTableLayoutStore::keyFor("t.two"), R"({"order":["b","a"]})");
    NuvraTableLayoutScope scope(QStringLiteral("t.one"), nullptr, f.store);
    // A guarded pointer, because the scope gives up this controller during setTableId.
    QPointer<NuvraTableLayoutController> first = scope.controller();
    QSignalSpy replaced(&scope, &NuvraTableLayoutScope::controllerReplaced);
    scope.setTableId(QStringLiteral("t.two"));
    EXPECT_EQ(replaced.count(), 1);
    // The old controller still exists here, as its deletion waits for the event loop; that makes
    // it possible to read its disposed flag.
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isDisposed());
    // Columns may be set after the load, because the stored order is matched with them at each
    // query.
    scope.controller()->setColumns(declared({"a", "b"}));
    EXPECT_EQ(scope.controller()->tableId(), QStringLiteral("t.two"));
    EXPECT_EQ(scope.controller()->orderedIds(), (QStringList{"b", "a"}));
}

}  // namespace
}  // namespace nuvra::design
