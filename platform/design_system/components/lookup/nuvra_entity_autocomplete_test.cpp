#include "platform/design_system/components/lookup/nuvra_entity_autocomplete.h"
#include "platform/common/preference_store.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/inputs/cache/nuvra_recent_lookup_store.h"
#include "platform/design_system/components/lookup/lookup_test_support.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "testing/run_task.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

using namespace std::chrono_literals;
using namespace nuvra::design::testing;
using Value = NuvraAutocompleteValue<Person>;
using Policy = NuvraAutocompleteSelectionPolicy;

// The packaged English texts, loaded once.
void useEnglish() {
    static const bool loaded = [] {
        PlatformLocalizationEngine::resetForTesting();
        PlatformLocalizationEngine::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
        nuvra::testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("en")));
        return true;
    }();
    (void)loaded;
}

// The field in a window beside an outside button, over an in-memory directory.
struct Harness {
    ManualClock clock;
    PersonDirectory directory;
    QWidget window;
    QPushButton* outside;
    NuvraEntityAutocomplete<Person>* field = nullptr;
    std::vector<std::optional<Value>> reports;

    explicit Harness(std::function<void(NuvraEntityAutocompleteSettings<Person>&)> configure = {},
                     Qt::LayoutDirection direction = Qt::LeftToRight, int resolveDelayMs = 0) {
        useEnglish();
        directory.people = samplePeople();
        directory.clock = &clock;
        directory.resolveDelayMs = resolveDelayMs;
        NuvraEntityAutocompleteSettings<Person> settings;
        settings.provider = directory.provider();
        settings.adapter = std::make_shared<PersonAdapter>();
        settings.clock = &clock;
        settings.label = QStringLiteral("Person");
        settings.hint = QStringLiteral("Search people");
        settings.onChanged = [this](const std::optional<Value>& value) { reports.push_back(value); };
        if (configure) configure(settings);
        window.setLayoutDirection(direction);
        auto* layout = new QVBoxLayout(&window);
        field = new NuvraEntityAutocomplete<Person>(std::move(settings), &window);
        outside = new QPushButton(QStringLiteral("Elsewhere"), &window);
        layout->addWidget(field);
        layout->addWidget(outside);
        layout->addStretch();
        window.resize(420, 480);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QLineEdit* input() const { return field->input(); }
    void focus() {
        input()->setFocus();
        settle();
    }
    void type(const QString& text) {
        QTest::keyClicks(input(), text);
        settle();
    }
    void waitDebounce() {
        clock.advance(300ms);
        settle();
    }
    void pressOutside() {
        QTest::mouseClick(outside, Qt::LeftButton);
        settle();
    }
    void key(Qt::Key key) {
        QTest::keyClick(input(), key);
        settle();
    }
    QStringList displayedIds() const {
        QStringList ids;
        for (const auto& p : field->displayItems()) ids << p.id;
        return ids;
    }
};

QString describe(const std::optional<Value>& value) {
    if (!value) return QStringLiteral("none");
    return toString<Person>(*value, [](const Person& p) { return p.id; });
}

QStringList describeAll(const std::vector<std::optional<Value>>& values) {
    QStringList out;
    for (const auto& v : values) out << describe(v);
    return out;
}

TEST(NuvraEntityAutocompleteTest, TypingAndLeavingFollowTheSelectionPolicy) {
    struct Case {
        const char* name;
        Policy policy;
        bool pickFirst;  // choose "Abbas Karim" before typing
        QString typed;   // appended to the input
        QStringList reportsWhileTyping;
        QStringList reportsOnLeaving;
        QString inputAfter;
    };
    const std::vector<Case> cases{
        {"suggestion only, text without a pick", Policy::suggestionOnly, false, "abc", {}, {}, ""},
        {"suggestion only, edited pick", Policy::suggestionOnly, true, "x", {"NuvraSelectedEntity(p1)", "none"}, {}, ""},
        {"suggestion only, kept pick", Policy::suggestionOnly, true, "", {"NuvraSelectedEntity(p1)"}, {}, "Abbas Karim"},
        {"free text allowed",
         Policy::freeTextAllowed,
         false,
         "ab ",
         {"NuvraFreeText(\"a\")", "NuvraFreeText(\"ab\")", "NuvraFreeText(\"ab\")"},
         {"NuvraFreeText(\"ab\")"},
         "ab"},
        {"free text createable", Policy::freeTextCreateable, false, " ab", {}, {"NuvraFreeText(\"ab\")"}, "ab"},
        {"free text createable, edited pick",
         Policy::freeTextCreateable,
         true,
         "z",
         {"NuvraSelectedEntity(p1)", "none"},
         {"NuvraFreeText(\"Abbas Karimz\")"},
         "Abbas Karimz"},
    };
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (const auto& c : cases) {
            Harness h(
                [&](auto& s) {
                    s.selectionPolicy = c.policy;
                    s.openOnFocus = true;
                },
                direction);
            h.focus();
            if (c.pickFirst) {
                ASSERT_TRUE(h.field->isPanelOpen()) << c.name;
                h.field->selectValue(Value(NuvraSelectedEntity<Person>{h.directory.people[0]}));
            }
            h.type(c.typed);
            EXPECT_EQ(describeAll(h.reports), c.reportsWhileTyping) << c.name;
            const size_t before = h.reports.size();
            h.pressOutside();
            QStringList leaving;
            for (size_t i = before; i < h.reports.size(); ++i) leaving << describe(h.reports[i]);
            EXPECT_EQ(leaving, c.reportsOnLeaving) << c.name << " " << int(direction);
            EXPECT_EQ(h.input()->text(), c.inputAfter) << c.name;
            EXPECT_FALSE(h.field->isPanelOpen()) << c.name;
        }
    }
}

TEST(NuvraEntityAutocompleteTest, FreeTextIsReportedAgainWhenAnUnfocusedFieldIsLeftAndEmptyingReportsNone) {
    Harness h([](auto& s) { s.selectionPolicy = Policy::freeTextAllowed; });
    h.focus();
    h.type("lab");
    h.outside->setFocus();
    h.reports.clear();
    h.pressOutside();
    EXPECT_EQ(describeAll(h.reports), QStringList{"NuvraFreeText(\"lab\")"});

    h.focus();
    h.reports.clear();
    QTest::keyClick(h.input(), Qt::Key_A, Qt::ControlModifier);
    h.key(Qt::Key_Backspace);
    EXPECT_EQ(describeAll(h.reports), QStringList{"none"});
}

TEST(NuvraEntityAutocompleteTest, KeyboardHighlightWrapsAndEnterChoosesOnlyEnabledEntries) {
    struct Case {
        const char* name;
        QString typed;
        std::vector<Qt::Key> keys;
        int highlighted;
        std::optional<QString> chosen;  // id
        bool panelOpen;
    };
    const std::vector<Case> cases{
        {"up from nothing, three entries", "ab", {Qt::Key_Up}, 1, std::nullopt, true},
        {"up from nothing, one entry", "bash", {Qt::Key_Up}, 0, std::nullopt, true},
        {"down wraps to the first", "ab", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, 0, std::nullopt, true},
        {"up from the first goes to the last", "ab", {Qt::Key_Down, Qt::Key_Up}, 2, std::nullopt, true},
        {"enter chooses", "ab", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, -1, QString("p2"), false},
        {"enter on a disabled entry is consumed", "carla", {Qt::Key_Down, Qt::Key_Return}, 0, std::nullopt, true},
        {"escape closes and keeps the text", "ab", {Qt::Key_Down, Qt::Key_Escape}, -1, std::nullopt, false},
    };
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (const auto& c : cases) {
            Harness h([](auto& s) { s.openOnFocus = true; }, direction);
            h.focus();
            h.type(c.typed);
            h.waitDebounce();
            ASSERT_TRUE(h.field->isPanelOpen()) << c.name;
            for (const auto key : c.keys) h.key(key);
            EXPECT_EQ(h.field->highlightedIndex(), c.highlighted) << c.name;
            EXPECT_EQ(h.field->isPanelOpen(), c.panelOpen) << c.name;
            const Person* chosen = selectedEntityOf<Person>(h.field->controller().value());
            EXPECT_EQ(chosen ? std::optional<QString>(chosen->id) : std::nullopt, c.chosen) << c.name;
            if (!c.chosen) {
                EXPECT_EQ(h.input()->text(), c.typed) << c.name;
            }
        }
    }
}

TEST(NuvraEntityAutocompleteTest, EnterWithoutHighlightGoesToTheInputAndClosedPanelsLeaveArrowsAlone) {
    Harness h([](auto& s) { s.openOnFocus = true; });
    h.focus();
    QSignalSpy submitted(h.input(), &QLineEdit::returnPressed);
    h.key(Qt::Key_Return);
    EXPECT_EQ(submitted.count(), 1);
    h.key(Qt::Key_Escape);
    ASSERT_FALSE(h.field->isPanelOpen());
    h.key(Qt::Key_Down);
    EXPECT_EQ(h.field->highlightedIndex(), -1);
}

TEST(NuvraEntityAutocompleteTest, TheCreateEntryShowsOnlyForNewTextAndCreates) {
    struct Case {
        QString typed;
        bool withCreate;
        Policy policy;
        bool shown;
    };
    const std::vector<Case> cases{
        {"abb", true, Policy::freeTextCreateable, true},
        {"  ABBAS karim ", true, Policy::freeTextCreateable, false},  // equals a title
        {"nurse", true, Policy::freeTextCreateable, false},           // equals a subtitle
        {"abb", false, Policy::freeTextCreateable, false},
        {"abb", true, Policy::freeTextAllowed, false},
        {"   ", true, Policy::freeTextCreateable, false},
    };
    for (const auto& c : cases) {
        QStringList created;
        Harness h([&](auto& s) {
            s.selectionPolicy = c.policy;
            s.openOnFocus = true;
            if (c.withCreate) {
                s.onCreate = [&created](QString text) -> QCoro::Task<std::optional<Person>> {
                    created << text;
                    co_return Person{"new", text, ""};
                };
            }
        });
        h.focus();
        h.type(c.typed);
        h.waitDebounce();
        EXPECT_EQ(h.field->shouldShowCreateOption(), c.shown) << c.typed.toStdString();
        if (!c.shown) continue;
        ASSERT_NE(h.field->panel(), nullptr);
        EXPECT_TRUE(h.field->panel()->createEntry()->isVisible());
        EXPECT_TRUE(h.field->panel()->createEntry()->text().contains(c.typed.trimmed()));
        const int n = int(h.field->displayItems().size());
        for (int i = 0; i <= n; ++i) h.key(Qt::Key_Down);
        EXPECT_EQ(h.field->highlightedIndex(), n);
        h.key(Qt::Key_Return);
        settle();
        EXPECT_EQ(created, QStringList{c.typed.trimmed()});
        const Person* chosen = selectedEntityOf<Person>(h.field->controller().value());
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->id, "new");
        EXPECT_EQ(h.input()->text(), c.typed.trimmed());
    }
}

TEST(NuvraEntityAutocompleteTest, ValidationChecksRequiredThenChoiceThenTheValidator) {
    struct Case {
        const char* name;
        Policy policy;
        bool required;
        QString typed;
        bool pick;
        std::optional<QString> expected;
    };
    const QString required = nuvra::tr("autocomplete_field_required");
    const QString choose = nuvra::tr("autocomplete_select_required");
    const std::vector<Case> cases{
        {"required and empty", Policy::suggestionOnly, true, "", false, required},
        {"required and empty, free text allowed", Policy::freeTextAllowed, true, "", false, required},
        {"typed without a choice", Policy::suggestionOnly, true, "abc", false, choose},
        {"typed, not required", Policy::suggestionOnly, false, "abc", false, choose},
        {"free text passes to the validator", Policy::freeTextAllowed, true, "abc", false, QString("validator: abc")},
        {"a choice passes to the validator", Policy::suggestionOnly, true, "", true, QString("validator: Abbas Karim")},
        {"empty and optional", Policy::suggestionOnly, false, "", false, QString("validator: none")},
    };
    for (const auto& c : cases) {
        Harness h([&](auto& s) {
            s.selectionPolicy = c.policy;
            s.required = c.required;
            s.validator = [](const std::optional<Value>& value) -> std::optional<QString> {
                const PersonAdapter adapter;
                return QStringLiteral("validator: ") + (value ? adapter.displayText(*value) : QStringLiteral("none"));
            };
        });
        h.focus();
        h.type(c.typed);
        if (c.pick) h.field->selectValue(Value(NuvraSelectedEntity<Person>{h.directory.people[0]}));
        EXPECT_EQ(h.field->validate(), c.expected) << c.name;
        EXPECT_EQ(h.field->errorLabel()->isVisibleTo(&h.window), c.expected.has_value()) << c.name;
    }
}

TEST(NuvraEntityAutocompleteTest, RecentChoicesAreOfferedToTheNextFieldOfTheSameContext) {
    NuvraRecentLookupStore::resetSharedForTesting();
    struct Case {
        bool openOnFocus;
        QStringList expected;
    };
    const std::vector<Case> cases{
        {false, {"p4", "p2"}},
        {true, {"p4", "p2", "p1", "p3", "p5"}},
    };
    for (const auto& c : cases) {
        NuvraRecentLookupStore::resetSharedForTesting();
        const auto configure = [&](NuvraEntityAutocompleteSettings<Person>& s) {
            s.openOnFocus = c.openOnFocus;
            s.minQueryLength = 2;
            s.required = true;
            s.entityType = QStringLiteral("person");
            s.scope = NuvraLookupScope::facility;
            s.filters = {{"facility_id", "fac-1"}, {"active", true}};
            s.idOf = [](const Person& p) { return p.id; };
        };
        {
            Harness first(configure);
            first.field->selectValue(Value(NuvraSelectedEntity<Person>{first.directory.people[1]}));
            first.field->selectValue(Value(NuvraSelectedEntity<Person>{first.directory.people[3]}));
            settle();
        }
        // Same context with the filters given in the other order.
        Harness second([&](auto& s) {
            configure(s);
            s.filters = {{"active", true}, {"facility_id", "fac-1"}};
        });
        EXPECT_EQ(second.field->recentKey(), "person|facility|active=true&facility_id=fac-1");
        second.focus();
        second.clock.advance(300ms);
        settle();
        EXPECT_EQ(second.displayedIds(), c.expected) << c.openOnFocus;
        ASSERT_NE(second.field->panel(), nullptr);
        EXPECT_TRUE(second.field->panel()->findChild<QWidget*>("autocomplete_recent_header")->isVisible());
        EXPECT_FALSE(second.field->controller().value().has_value());
        for (int row = 0; row < second.field->panel()->model()->rowCount(); ++row) {
            EXPECT_FALSE(second.field->panel()->model()->rowAt(row).selected);
        }
        EXPECT_EQ(second.field->validate(), nuvra::tr("autocomplete_field_required"));
        // Ids resolved from the directory, not cached by this field.
        EXPECT_EQ(second.directory.resolved, (QStringList{"p4", "p2"}));
    }
}

TEST(NuvraEntityAutocompleteTest, APickMadeWhileRecentIdsResolveStaysTheValue) {
    NuvraRecentLookupStore::resetSharedForTesting();
    const auto configure = [](NuvraEntityAutocompleteSettings<Person>& s) {
        s.entityType = QStringLiteral("person");
        s.idOf = [](const Person& p) { return p.id; };
    };
    {
        Harness first(configure);
        first.field->selectValue(Value(NuvraSelectedEntity<Person>{first.directory.people[1]}));
        first.field->selectValue(Value(NuvraSelectedEntity<Person>{first.directory.people[3]}));
        settle();
    }
    // The field takes the focus as its window shows, and its recent ids start resolving.
    Harness second(configure, Qt::LeftToRight, 2000);
    second.focus();
    // Both recent ids are being resolved when the person picks.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return second.directory.resolved.size() == 2; }));
    second.type("Abir");
    second.waitDebounce();
    second.key(Qt::Key_Down);
    second.key(Qt::Key_Return);
    ASSERT_EQ(describe(second.field->controller().value()), "NuvraSelectedEntity(p3)");
    // The recent resolves finish after the pick.
    second.clock.advance(2000ms);
    settle();
    EXPECT_EQ(second.directory.resolved, (QStringList{"p4", "p2"}));
    EXPECT_EQ(describe(second.field->controller().value()), "NuvraSelectedEntity(p3)");
    EXPECT_EQ(describeAll(second.reports), QStringList{"NuvraSelectedEntity(p3)"});
    EXPECT_EQ(second.field->validate(), std::nullopt);
    second.pressOutside();
    EXPECT_EQ(second.input()->text(), "Abir Salem");
    EXPECT_EQ(describe(second.field->controller().value()), "NuvraSelectedEntity(p3)");
}

TEST(NuvraEntityAutocompleteTest, AShortMinimumWaitsForTheSecondCharacter) {
    Harness h([](auto& s) { s.minQueryLength = 2; });
    h.focus();
    EXPECT_FALSE(h.field->isPanelOpen());
    h.type("a");
    h.waitDebounce();
    EXPECT_FALSE(h.field->isPanelOpen());
    EXPECT_TRUE(h.directory.searched.isEmpty());
    h.type("b");
    EXPECT_TRUE(h.directory.searched.isEmpty());
    h.waitDebounce();
    EXPECT_EQ(h.directory.searched, QStringList{"ab"});
    EXPECT_TRUE(h.field->isPanelOpen());
    EXPECT_EQ(h.displayedIds(), (QStringList{"p1", "p2", "p3"}));
}

TEST(NuvraEntityAutocompleteTest, AFailedSearchShowsItsTextInThePanel) {
    Harness h([](auto& s) { s.openOnFocus = true; });
    h.outside->setFocus();
    h.directory.failWith = QStringLiteral("directory offline");
    h.focus();
    ASSERT_NE(h.field->panel(), nullptr);
    auto* message = h.field->panel()->findChild<QLabel*>("autocomplete_load_failed");
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisible());
    EXPECT_TRUE(message->text().startsWith(nuvra::tr("autocomplete_load_failed") + "\n"));
    EXPECT_TRUE(message->text().contains("directory offline"));
    EXPECT_EQ(message->textFormat(), Qt::PlainText);
}

TEST(NuvraEntityAutocompleteTest, ClickingATileChoosesItAndTheClearButtonEmptiesTheField) {
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        Harness h([](auto& s) { s.openOnFocus = true; }, direction);
        h.focus();
        ASSERT_NE(h.field->panel(), nullptr);
        // The panel hangs 4 below the input box, exactly as wide, and follows it.
        const auto expectPlacedUnderBox = [&] {
            const QWidget* box = h.field->inputBox();
            const QRect boxInWindow(box->mapTo(&h.window, QPoint(0, 0)), box->size());
            EXPECT_EQ(h.field->panel()->geometry().left(), boxInWindow.left()) << int(direction);
            EXPECT_EQ(h.field->panel()->geometry().top(), boxInWindow.bottom() + 1 + 4);
            EXPECT_EQ(h.field->panel()->width(), boxInWindow.width());
            EXPECT_LE(h.field->panel()->height(), AutocompletePanel::kMaxHeight);
        };
        expectPlacedUnderBox();
        h.window.layout()->setContentsMargins(40, 60, 40, 0);
        h.window.layout()->activate();
        settle();
        expectPlacedUnderBox();
        QListView* list = h.field->panel()->list();
        const QRect second = list->visualRect(list->model()->index(1, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        settle();
        EXPECT_EQ(describeAll(h.reports), QStringList{"NuvraSelectedEntity(p2)"});
        EXPECT_EQ(h.input()->text(), "Abdullah Noor");
        EXPECT_FALSE(h.field->isPanelOpen());
        EXPECT_TRUE(h.input()->hasFocus());
        // The panel hangs under the input, exactly as wide.
        h.reports.clear();
        QTest::mouseClick(h.field->clearButton(), Qt::LeftButton);
        settle();
        EXPECT_EQ(describeAll(h.reports), QStringList{"none"});
        EXPECT_TRUE(h.input()->text().isEmpty());
    }
}

}  // namespace
}  // namespace nuvra::design

namespace nuvra::design {
namespace {

TEST(NuvraEntityAutocompleteStartTest, InitialValueWinsAndInitialIdsResolve) {
    struct Case {
        const char* name;
        std::optional<QString> initialId;
        bool withInitialValue;
        QString expectedText;
        QStringList expectedReports;
        QStringList expectedResolves;
    };
    const std::vector<Case> cases{
        {"initial value wins", QString("p3"), true, "Abbas Karim", {}, {}},
        {"initial id resolves", QString("p3"), false, "Abir Salem", {"NuvraSelectedEntity(p3)"}, {"p3"}},
        {"unknown id stays empty", QString("nobody"), false, "", {}, {"nobody"}},
        {"empty id is not resolved", QString(""), false, "", {}, {}},
    };
    for (const auto& c : cases) {
        Harness h([&](auto& s) {
            s.initialId = c.initialId;
            if (c.withInitialValue) s.initialValue = NuvraSelectedEntity<Person>{samplePeople()[0]};
        });
        settle();
        EXPECT_EQ(h.input()->text(), c.expectedText) << c.name;
        EXPECT_EQ(describeAll(h.reports), c.expectedReports) << c.name;
        EXPECT_EQ(h.directory.resolved, c.expectedResolves) << c.name;
    }
}

TEST(NuvraEntityAutocompleteStartTest, ANewConfigurationFollowsAChangedIdOrValue) {
    Harness h([](auto& s) { s.initialId = QStringLiteral("p2"); });
    settle();
    ASSERT_EQ(h.input()->text(), "Abdullah Noor");
    h.reports.clear();

    h.field->reconfigure(QStringLiteral("p4"), std::nullopt);
    settle();
    EXPECT_EQ(h.input()->text(), "Bashir Yusuf");
    EXPECT_EQ(describeAll(h.reports), QStringList{"NuvraSelectedEntity(p4)"});

    h.reports.clear();
    h.field->reconfigure(QStringLiteral("p4"), NuvraSelectedEntity<Person>{samplePeople()[0]});
    EXPECT_EQ(h.input()->text(), "Abbas Karim");
    EXPECT_EQ(selectedEntityOf<Person>(h.field->controller().value())->id, "p1");
    h.field->reconfigure(QStringLiteral("p4"), std::nullopt);
    EXPECT_TRUE(h.input()->text().isEmpty());
    EXPECT_FALSE(h.field->controller().value().has_value());
    EXPECT_TRUE(h.reports.empty());
}

}  // namespace
}  // namespace nuvra::design
