/*
 * Exercises the intake widgets one by one, without a full page around them. Tests push state in
 * through the setters, then press buttons, type or resize, and check both the visible result and
 * what the callbacks recorded. The option field runs against an in-memory preference store, and
 * the request lookup against a test backend and a recording scanner. Asynchronous calls are
 * completed with runTask before their effects are checked.
 */
#include "modules/laboratory/infrastructure/repositories/api_lab_request_repository.h"
#include "modules/laboratory/infrastructure/repositories/lab_repository_test_support.h"
#include "modules/laboratory/lookup/lab_request_lookup_provider.h"
#include "modules/laboratory/presentation/hubs/lab_record_scanner.h"
#include "modules/laboratory/presentation/hubs/lab_status_pill.h"
#include "modules/laboratory/presentation/intake/intake_actions_footer.h"
#include "modules/laboratory/presentation/intake/intake_option_field.h"
#include "modules/laboratory/presentation/intake/intake_review_section.h"
#include "modules/laboratory/presentation/intake/lab_intake_rules.h"
#include "modules/laboratory/presentation/intake/request_context_section.h"
#include "modules/laboratory/presentation/intake/request_lookup_section.h"
#include "modules/laboratory/presentation/intake/sample_count_section.h"
#include "modules/laboratory/presentation/intake/test_allocation_section.h"
#include "platform/common/preference_store.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/control_theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

// Records the counts that the section reports. The callback captures this, so a fixture has to
// stay where it was created.
struct CountFixture {
    std::vector<qint64> reported;
    // Declared after reported, so the vector exists before the section can call back and outlives
    // it on destruction.
    SampleCountSection section{[this](qint64 count) { reported.push_back(count); }, 2};
};

// Replaces the field's text by real key presses, so input limits apply as they do for a user, then
// commits with Return or by leaving the field.
void typeAndCommit(QLineEdit* field, const QString& text, bool byEnter) {
    field->clear();
    QTest::keyClicks(field, text);
    if (byEnter) {
        QTest::keyClick(field, Qt::Key_Return);
    } else {
        // The event is sent directly because real focus changes depend on an active window, which
        // a test run may not have.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(field, &out);
    }
}

// A commit reports a valid count; an invalid one reports nothing and puts the last count back.
TEST(SampleCountSectionTest, FieldCommitsOnEnterAndFocusOut) {
    CountFixture f;
    // At count 1 the minus button is disabled, and without an expected count the hint stays
    // hidden.
    f.section.setValues(1, std::nullopt);
    EXPECT_FALSE(f.section.minusButton()->params().isEnabled());
    EXPECT_TRUE(f.section.plusButton()->params().isEnabled());
    EXPECT_TRUE(f.section.hint()->isHidden());

    struct Row {
        const char* typed;
        bool byEnter;
        std::optional<qint64> reported;
        const char* shown;
    };
    // The rows run on one section, so they build on each other: the first two fall back to the 1
    // set above, and "12" then becomes the current count.
    const std::vector<Row> rows{
        {"0", true, std::nullopt, "1"},
        {"", false, std::nullopt, "1"},
        {"12", false, 12, "12"},
        {"1234", true, 123, "123"},  // the fourth digit is refused
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        f.reported.clear();
        typeAndCommit(f.section.field(), QString::fromLatin1(row.typed), row.byEnter);
        // An empty record is mapped to std::nullopt, so that "nothing reported" can be compared in
        // the same table as a number.
        EXPECT_EQ(f.reported.empty() ? std::nullopt : std::optional<qint64>(f.reported.back()), row.reported);
        EXPECT_EQ(f.section.field()->text(), row.shown);
    }
}

// The buttons are pressed through their onPressed callback, which skips the mouse handling.
TEST(SampleCountSectionTest, PlusAndMinusStepTheCount) {
    CountFixture f;
    // Stepping from 999 gives 1000, so the three-digit limit on typing does not hold back the plus
    // button.
    f.section.setValues(999, std::nullopt);
    f.section.plusButton()->params().onPressed();
    EXPECT_EQ(f.reported.back(), 1000);
    EXPECT_EQ(f.section.field()->text(), "1000");
    // The new count is passed in again, as an owner would do after a report.
    f.section.setValues(2, std::nullopt);
    ASSERT_TRUE(f.section.minusButton()->params().isEnabled());
    f.section.minusButton()->params().onPressed();
    EXPECT_EQ(f.reported.back(), 1);
    f.section.setValues(1, std::nullopt);
    EXPECT_FALSE(f.section.minusButton()->params().isEnabled());
    // Position 1 is the end of the text "1", so setting a value leaves the cursor behind the
    // digits.
    EXPECT_EQ(f.section.field()->cursorPosition(), 1);
}

// With 3 expected, 5 samples give +2 and 2 give -1. At 3 the hint stays visible but ends in the
// expected count itself.
TEST(SampleCountSectionTest, ExpectationHintShowsTheDifference) {
    CountFixture f;
    struct Row {
        qint64 count;
        const char* tail;
        bool differs;
    };
    for (const Row& row : std::vector<Row>{{5, ": +2", true}, {2, ": -1", true}, {3, ": 3", false}}) {
        SCOPED_TRACE(row.count);
        f.section.setValues(row.count, 3);
        EXPECT_FALSE(f.section.hint()->isHidden());
        EXPECT_TRUE(f.section.hintText()->text().endsWith(QString::fromLatin1(row.tail)))
            << f.section.hintText()->text().toStdString();
        EXPECT_EQ(f.section.hintShowsDifference(), row.differs);
    }
    // The loop ended on equal counts, so the "+2" of its first round must be gone from the text.
    EXPECT_FALSE(f.section.hintText()->text().contains(QStringLiteral("+")));
}

// Members are built in order of declaration and destroyed in reverse. The field refers to the
// service and its callback writes to set, so both are declared before it.
class OptionFieldTest : public ::testing::Test {
protected:
    MemoryPreferenceStore store;
    // The service gets its store from a coroutine; this one completes at once with the in-memory
    // store.
    LabFacilityOptionsService service{[this]() -> QCoro::Task<PreferenceStore*> { co_return &store; }};
    std::vector<QString> set;
    IntakeOptionField field{IntakeOptionKind::sampleType, QStringLiteral("lbl_sample_type_material"), QStringLiteral("fac-1"),
                            service, [this](const QString& code) { set.push_back(code); }};
    // Connects the field to the service's change signal, so that it reloads its options. With the
    // field as context object, Qt drops the connection when the field is destroyed.
    QMetaObject::Connection refresh =
        QObject::connect(&service, &LabFacilityOptionsService::changed, &field, [this] { field.refreshOptions(); });

    // Counts the entries with a code, so that a duplicate can be told from a single entry.
    qsizetype countOf(const QString& code) const {
        const FacilityOptionList list = service.getSampleTypes("fac-1");
        return std::count_if(list.begin(), list.end(), [&](const FacilityOptionEntry& e) { return e.code == code; });
    }
};

// Options are identified by the code derived from the typed text, so another spelling of the same
// text must not add a second entry.
TEST_F(OptionFieldTest, CreateAddsOnceAndChoosesTheEntry) {
    runTask(service.initForFacility("fac-1"));
    EXPECT_TRUE(field.removeButton()->isHidden());
    // The size is compared with this starting value, so the test does not depend on how many
    // options a facility begins with.
    const size_t before = service.getSampleTypes("fac-1").size();
    const auto created = runTask(field.create(QStringLiteral("  fine sand ")));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->code, "FINE_SAND");
    EXPECT_EQ(created->labelAr, "fine sand");
    EXPECT_EQ(created->labelEn, "fine sand");
    EXPECT_EQ(set.back(), "FINE_SAND");
    EXPECT_EQ(service.getSampleTypes("fac-1").size(), before + 1);
    EXPECT_FALSE(field.removeButton()->isHidden());

    // Three blanks between the words still give FINE_SAND, so create returns that entry and the
    // list keeps its size.
    const auto again = runTask(field.create(QStringLiteral("fine   sand")));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->code, "FINE_SAND");
    EXPECT_EQ(countOf("FINE_SAND"), 1);
    EXPECT_EQ(service.getSampleTypes("fac-1").size(), before + 1);
}

// Removing an option touches the current choice just when the two codes match.
TEST_F(OptionFieldTest, RemovingTheChosenEntryClearsIt) {
    runTask(service.initForFacility("fac-1"));
    runTask(field.create(QStringLiteral("wet clay")));
    runTask(field.create(QStringLiteral("grit")));
    field.setValue("WET_CLAY");
    // Forgets the reports made while the two options were created, so that what follows comes from
    // the removals.
    set.clear();
    runTask(field.removeOption("GRIT"));
    EXPECT_TRUE(set.empty());  // another entry: the value stays
    EXPECT_EQ(countOf("GRIT"), 0);
    runTask(field.removeOption("WET_CLAY"));
    ASSERT_FALSE(set.empty());
    EXPECT_EQ(set.back(), "");
    EXPECT_TRUE(field.removeButton()->isHidden());
}

// A value set from outside is looked up in the option list and shown, without being reported back.
// A report here could send owner and field into a loop.
TEST_F(OptionFieldTest, ChosenValueFollowsTheController) {
    runTask(service.initForFacility("fac-1"));
    const FacilityOptionEntry first = service.getSampleTypes("fac-1").front();
    field.setValue(first.code);
    const FacilityOptionEntry* shown = design::selectedEntityOf<FacilityOptionEntry>(field.field()->controller().value());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->code, first.code);
    // A code outside the list clears the shown entry instead of leaving the previous one in place.
    field.setValue("NOT_IN_THE_LIST");
    EXPECT_FALSE(design::selectedEntityOf<FacilityOptionEntry>(field.field()->controller().value()));
    EXPECT_TRUE(set.empty());  // showing a value reports nothing
}

// Gives the lookup tests a running backend and a scanner whose answers they choose.
class RequestLookupSectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend.start();
        LabRecordScanner::setCurrent(scanner);
    }
    // The scanner is set through a static function and so outlives a single test. Resetting it
    // keeps later tests from meeting this one.
    void TearDown() override { LabRecordScanner::setCurrent(nullptr); }

    testing::TestBackend backend;
    std::shared_ptr<RecordingLabScanner> scanner = std::make_shared<RecordingLabScanner>();
    std::vector<QString> chosen;
};

// A request is chosen when the scan gives a uuid, the backend finds it and the answer carries that
// same uuid. The rows break these conditions one at a time.
TEST_F(RequestLookupSectionTest, ScanChoosesOnlyTheScannedRequest) {
    struct Row {
        const char* name;
        QString scanned;
        int status;
        Json body;
        bool chooses;
    };
    // The second row is a successful answer with the wrong id, which shows that status 200 alone
    // does not choose a request.
    const std::vector<Row> rows{
        {"no uuid", QString(), 200, Json::object(), false},
        {"another uuid", QStringLiteral("r-scan"), 200, test::envelope(Json{{"id", "r-other"}, {"request_number", "LAB-2"}}),
         false},
        {"not found", QStringLiteral("r-scan"), 404, test::errorBody("NOT_FOUND", "gone"), false},
        {"the scanned request", QStringLiteral("r-scan"), 200,
         test::envelope(Json{{"id", "r-scan"}, {"request_number", "LAB-1"}}), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        chosen.clear();
        // Registered for each row, including the one without a uuid, so the request count below
        // shows whether a call was made.
        backend.on("GET", QStringLiteral("/api/v1/laboratory/requests/r-scan/")).reply(row.status, row.body);
        RequestLookupSection section(
            std::make_shared<LabRequestLookupProvider>(ApiLabRequestRepository(test::clientFor(backend)), "ten-1", "fac-1"),
            [this](const LaboratoryRequestLookupDTO& request) { chosen.push_back(request.requestUuid); });
        scanner->setAnswer(row.scanned);
        // The backend is shared by the rows, so its counter is compared with the value before the
        // scan.
        const int before = backend.requestCount();
        runTask(section.scan());
        EXPECT_EQ(backend.requestCount() - before, row.scanned.isEmpty() ? 0 : 1);
        // Comparing the whole vector also catches a request that is chosen twice.
        EXPECT_EQ(chosen, row.chooses ? std::vector<QString>{QStringLiteral("r-scan")} : std::vector<QString>{});
        // The section asks the scanner for laboratory requests alone, even when nothing is
        // scanned.
        EXPECT_EQ(scanner->requests().back(), QSet<QString>{QStringLiteral("laboratory.request")});
    }
}

// Builds an item without a test code, so a missing name leads to the numbered fallback label.
LabRequestItemDTO itemOf(const char* id, std::optional<QString> name, const char* priority = "ROUTINE") {
    LabRequestItemDTO item;
    item.id = QString::fromLatin1(id);
    item.testNameEn = std::move(name);
    item.priority = QString::fromLatin1(priority);
    return item;
}

// Takes one section through full, partial, empty and loading states in turn, which also shows that
// nothing is left over from the state before.
TEST(TestAllocationSectionTest, ButtonCounterAndRows) {
    int selectAll = 0, deselectAll = 0;
    QStringList toggled;
    TestAllocationSection section({[&](const QString& id) { toggled.append(id); }, [&] { ++selectAll; }, [&] { ++deselectAll; }},
                                  3);
    const std::vector<LabRequestItemDTO> items{itemOf("a", QStringLiteral("Slump")), itemOf("b", std::nullopt, "URGENT"),
                                               itemOf("c", std::nullopt)};
    // With all three items selected, the one button offers to deselect them.
    section.setState(items, {"a", "b", "c"}, false);
    EXPECT_EQ(section.selectButton()->params().label, intakeText("btn_deselect_all"));
    section.selectButton()->params().onPressed();
    EXPECT_EQ(deselectAll, 1);
    EXPECT_EQ(section.counterChip()->look().text, "3/3");
    ASSERT_EQ(section.rows().size(), 3u);
    // Index 2 is labelled "#3" because positions count from 1.
    EXPECT_EQ(section.rows()[2]->text(), intakeText("lbl_test_generic") + " #3");
    EXPECT_TRUE(section.rows()[0]->font().bold());
    // The theme is read from the section itself, so the colours compared are those that apply to
    // it.
    const design::ControlTheme theme = design::controlThemeFor(&section);
    EXPECT_EQ(section.priorityChips()[1]->look().tone, theme.error);
    EXPECT_NE(section.priorityChips()[0]->look().tone, theme.error);

    // Two of three is not a full selection, so the button goes back to selecting.
    section.setState(items, {"a", "c"}, false);
    EXPECT_EQ(section.selectButton()->params().label, intakeText("btn_select_all_tests"));
    EXPECT_FALSE(section.rows()[1]->isChecked());
    EXPECT_FALSE(section.rows()[1]->font().bold());
    // A click on the row reports the id of its item; the owner is the one to change the selection.
    section.rows()[1]->click();
    EXPECT_EQ(toggled, QStringList{"b"});
    section.selectButton()->params().onPressed();
    EXPECT_EQ(selectAll, 1);

    section.setState({}, {}, false);
    EXPECT_FALSE(section.emptyText()->isHidden());
    EXPECT_TRUE(section.selectButton()->isHidden());
    EXPECT_EQ(section.counterChip()->look().tone, theme.outline);
    // An empty list that is still loading shows the spinner in place of the empty text.
    section.setState({}, {}, true);
    EXPECT_FALSE(section.spinner()->isHidden());
    // isVisibleTo asks whether the text would show if the section did, so it works before show()
    // and also takes hidden parents in between into account.
    EXPECT_FALSE(section.emptyText()->isVisibleTo(&section));

    // Qt holds back resize events for a hidden widget until it is shown, so the section has to be
    // visible before the widths are tried. 500 and 400 lie on either side of the 420 threshold.
    section.show();
    section.resize(500, 300);
    EXPECT_TRUE(section.selectButtonBeside());
    section.resize(400, 300);
    EXPECT_FALSE(section.selectButtonBeside());
}

// Feeds two sets of inputs to one section, since the second has to replace the rows of the first.
TEST(IntakeReviewSectionTest, FiguresAndChips) {
    IntakeReviewSection review;
    IntakeReviewInputs in;
    in.request.requestNumber = QStringLiteral("LAB-7");
    in.sampleCount = 3;
    // Equal to the sample count, so the expected row shows a bare "3" in the outline colour.
    in.expectedCount = 3;
    // The second item has neither a name nor a code, so its chip is a dash.
    in.selectedItems = {itemOf("a", QStringLiteral("Slump")), itemOf("b", std::nullopt)};
    in.containerTypeCode = QStringLiteral("MOULD");
    review.setInputs(in);
    EXPECT_EQ(review.valueOf("lbl_request"), "LAB-7");
    EXPECT_EQ(review.valueOf("lbl_allocated_tests"), "2");
    EXPECT_EQ(review.valueOf("lbl_allocation_links"), "6");
    EXPECT_EQ(review.valueOf("lbl_expected_count"), "3");
    EXPECT_EQ(review.colorOf("lbl_expected_count"), design::controlThemeFor(&review).outline);
    EXPECT_EQ(review.valueOf("lbl_sample_type_material"), QStringLiteral("—"));
    EXPECT_EQ(review.valueOf("lbl_container_type"), "MOULD");
    EXPECT_FALSE(review.valueOf("lbl_storage_condition"));
    EXPECT_EQ(review.chips(), (QStringList{"Slump", QStringLiteral("—")}));
    EXPECT_EQ(review.hintText(), "3 × 2 = 6 " + intakeText("lbl_allocation_links"));

    // Now the expected row has to disappear and the storage row to appear, while the links become
    // 5 × 2 = 10.
    in.sampleCount = 5;
    in.expectedCount = std::nullopt;
    in.storageConditionCode = QStringLiteral("COLD");
    review.setInputs(in);
    EXPECT_FALSE(review.valueOf("lbl_expected_count"));
    EXPECT_EQ(review.valueOf("lbl_storage_condition"), "COLD");
    EXPECT_EQ(review.valueOf("lbl_allocation_links"), "10");
}

// Shows the same card with nothing remaining and then with 2 remaining, so the colour of that tile
// has to follow the new request.
TEST(RequestContextSectionTest, FiguresTilesAndChip) {
    RequestContextSection card(QStringLiteral("CT-9"));
    LaboratoryRequestLookupDTO request;
    request.requestNumber = QStringLiteral("LAB-3");
    request.organizationDisplayName = QStringLiteral("Acme");
    request.testsCount = 2;
    request.expectedSamplesCount = 6;
    request.receivedSamplesCount = 6;
    request.remainingSamplesCount = 0;
    card.setRequest(request);
    const design::ControlTheme theme = design::controlThemeFor(&card);
    // The separator belongs to the subtitle, which follows the request number.
    EXPECT_EQ(card.subtitleLabel()->text(), QStringLiteral(" • Acme"));
    ASSERT_TRUE(card.taskChip());
    EXPECT_EQ(card.tileValue(3)->palette().color(QPalette::WindowText), theme.outline);
    request.remainingSamplesCount = 2;
    card.setRequest(request);
    EXPECT_EQ(card.tileValue(3)->text(), "2");
    EXPECT_EQ(card.tileValue(3)->palette().color(QPalette::WindowText), theme.warning);
    card.show();
    // One width for each tile band: four in a row from 450, two from 320, otherwise one.
    for (const auto& [width, perRow] : std::vector<std::pair<int, int>>{{500, 4}, {400, 2}, {300, 1}}) {
        card.resize(width, 400);
        EXPECT_EQ(card.tilesPerRow(), perRow) << width;
    }
    // Without a task code the card has no chip, so callers have to expect null here.
    EXPECT_FALSE(RequestContextSection(std::nullopt).taskChip());
}

// Checks that the buttons reach the right callbacks and that the busy state locks the footer.
TEST(IntakeActionsFooterTest, BusyAndWidthBands) {
    std::vector<bool> submitted;
    int cancelled = 0;
    IntakeActionsFooter footer([&] { ++cancelled; }, [&](bool print) { submitted.push_back(print); });
    footer.saveAndPrintButton()->params().onPressed();
    footer.saveOnlyButton()->params().onPressed();
    footer.cancelButton()->params().onPressed();
    // The flag tells the two save buttons apart: true asks for printing, false does not. Cancel
    // adds nothing to this list.
    EXPECT_EQ(submitted, (std::vector<bool>{true, false}));
    EXPECT_EQ(cancelled, 1);
    // Submitting disables the three buttons, which blocks a second submit, while the loading look
    // is kept off the cancel button.
    footer.setSubmitting(true);
    for (design::NuvraButton* button : {footer.cancelButton(), footer.saveOnlyButton(), footer.saveAndPrintButton()})
        EXPECT_FALSE(button->params().isEnabled());
    EXPECT_TRUE(footer.saveOnlyButton()->params().isLoading);
    EXPECT_FALSE(footer.cancelButton()->params().isLoading);
    footer.show();
    // 449 and 450 are the last stacked width and the first one with the buttons in a row.
    footer.resize(449, 200);
    EXPECT_FALSE(footer.inRow());
    EXPECT_TRUE(footer.saveOnlyButton()->params().isLoading);  // stays busy through the move
    footer.resize(450, 200);
    EXPECT_TRUE(footer.inRow());
}

}  // namespace
}  // namespace nuvra::lab
