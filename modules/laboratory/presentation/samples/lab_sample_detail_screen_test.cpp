/*
 * Exercises the sample detail page at three levels: the item list as plain data, the whole screen
 * rendered from one JSON sample, and single widgets resized across their breakpoints. Most cases
 * start from demoSample, which mixes usable values with placeholders that must not reach the user.
 * Widgets are shown and the event queue is run before a check that depends on layout, as the
 * arrangement changes in resizeEvent.
 */
#include "modules/laboratory/presentation/samples/lab_sample_detail_screen.h"
#include "modules/laboratory/presentation/samples/lab_sample_allocated_tests_card.h"
#include "modules/laboratory/presentation/samples/lab_sample_custody_section.h"
#include "modules/laboratory/presentation/samples/lab_sample_detail_header.h"
#include "modules/laboratory/presentation/samples/lab_sample_detail_overview.h"
#include "modules/laboratory/presentation/samples/lab_sample_status_badges.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "testing/run_task.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

// Put where a person's or requester's name belongs, to prove that raw identifiers are not
// displayed.
const char* kDetailUuid = "6f1c2a10-0000-4000-8000-000000005051";

// A sample with deliberate flaws: the project name and the Arabic test name are "-", the
// disposition type is in lower case, and the second custody entry has a blank action, a UUID for
// its actor and a timestamp that is no date.
LabSampleDTO demoSample() {
    return LabSampleDTO::fromJson(Json{
        {"uuid", "s-9"},
        {"barcode", "LAB-2026-0009-S01"},
        {"request_uuid", "r-9"},
        {"request_number", "LAB-2026-0009"},
        {"requester_display_name", "Northern Roads"},
        {"project_name", "-"},
        {"sample_type_code", "CONCRETE_CUBE"},
        {"container_type_code", "MOULD"},
        {"status", "STORED"},
        {"testing_state", "COMPLETED"},
        {"storage_condition_code", "ROOM_TEMP"},
        {"disposition", {{"disposition_type", "retained"}, {"storage_location", "Shelf 4"}, {"retention_until", "2026-09-01"}}},
        {"allocations", Json::array({{{"laboratory_test_code", "CMP-7"},
                                      {"test_name_ar", "-"},
                                      {"test_name_en", "Compressive strength"},
                                      {"project_name", "Ring road"},
                                      {"laboratory_test_status", "COMPLETED"}}})},
        {"custody_logs",
         Json::array({{{"action", "ACCEPTED"}, {"actor_display_name", "Sara"}, {"timestamp", "2026-03-02T10:00:00Z"}},
                      {{"action", ""}, {"actor_user_id", kDetailUuid}, {"timestamp", "yesterday"}},
                      {{"action", "RECEIVED"},
                       {"actor_display_name", "Rana"},
                       {"location_code", "BAY-1"},
                       {"notes", "Lid cracked"},
                       {"timestamp", "2026-03-02T09:00:00Z"}}})}});
}

// Collects the text of all labels below `root`, at any depth. With `objectName` it keeps only
// labels of that name, so a check can aim at the count or the positions alone.
QStringList texts(const QWidget* root, const char* objectName = nullptr) {
    QStringList shown;
    for (const QLabel* label : root->findChildren<QLabel*>()) {
        if (objectName && label->objectName() != QLatin1String(objectName)) continue;
        shown << label->text();
    }
    return shown;
}

TEST(LabSampleDetailItemsTest, ItemsFollowWhatTheSampleCarries) {
    // Reduces the items to their label keys, which makes both the selection and the order
    // comparable and independent of translation.
    const auto keys = [](const LabSampleDTO& sample) {
        QStringList labels;
        for (const LabDetailItemData& item : labSampleDetailItems(sample, "Cube", "Mould", {})) labels << item.labelKey;
        return labels;
    };
    // No project line, because its name is "-", and no collection task or collection date, because
    // the JSON has neither. The source line is there all the same, and the disposition adds only
    // the two details it carries.
    EXPECT_EQ(keys(demoSample()),
              (QStringList{"col_sample_type", "col_sample_container", "col_related_request", "col_requesting_facility",
                           "lbl_sample_source", "lbl_storage_condition", "lbl_testing_progress", "lbl_disposition_state",
                           "lbl_storage_location", "lbl_retention_until"}));

    // The opposite case: nearly every field is set to something that must not produce a line.
    LabSampleDTO bare;
    bare.testingState = QStringLiteral("NO_TESTS");
    // A location without a disposition type: the type gates the block, so the location must not
    // appear.
    bare.disposition = Json{{"storage_location", "Shelf 4"}};
    bare.requesterDisplayName = QString::fromLatin1(kDetailUuid);
    // Only the UUID of the task is known, which is enough for field collection but gives no task
    // line.
    bare.sourceCollectionTaskUuid = QStringLiteral("task-1");
    bare.collectedAt = QStringLiteral("not a date");
    const std::vector<LabDetailItemData> items = labSampleDetailItems(bare, "-", "-", {});
    QStringList labels;
    for (const LabDetailItemData& item : items) labels << item.labelKey;
    EXPECT_EQ(labels, (QStringList{"col_sample_type", "col_sample_container", "lbl_sample_source", "col_collected_date"}));
    // Index 2 is the source line here, as there is no request line before it; the icon shows that
    // it was read as field collection.
    EXPECT_EQ(items[2].icon, QStringLiteral("local_shipping"));
    // The line remains for a date that cannot be parsed, but the raw text must not be echoed.
    EXPECT_NE(items[3].value, QStringLiteral("not a date"));
}

TEST(LabSampleDetailItemsTest, RequestNumberShownAsDashWhenOnlyTheUuidIsKnown) {
    LabSampleDTO sample;
    // The UUID alone makes the sample count as having a request, even with no number to show.
    sample.requestUuid = QStringLiteral("r-1");
    bool opened = false;
    const auto items = labSampleDetailItems(sample, "A", "B", [&] { opened = true; });
    // ASSERT rather than EXPECT: the lines below read and call this item, which makes sense only
    // if it is the request line.
    ASSERT_EQ(items[2].labelKey, QStringLiteral("col_related_request"));
    EXPECT_EQ(items[2].value, QStringLiteral("-"));
    // Called directly, which proves that the callback passed in arrives in the item unchanged in
    // effect.
    items[2].onTap();
    EXPECT_TRUE(opened);
}

TEST(LabSampleDetailScreenTest, HeaderCustodyAndAllocationsRenderTheSample) {
    LabSampleDetailScreen screen(demoSample());
    screen.resize(1280, 900);
    screen.show();
    // Delivers the pending show, resize and layout events before the widgets are inspected.
    QCoreApplication::processEvents();

    // No runtime context: the request number is plain text, not a link.
    EXPECT_FALSE(screen.onOpenRequest());
    // Searches the whole screen, so it covers the header and the details grid together.
    EXPECT_TRUE(screen.findChildren<QLabel*>(QStringLiteral("lab.sample_detail.link")).isEmpty());

    auto* badges = screen.header()->findChild<LabSampleStatusBadges*>();
    ASSERT_NE(badges, nullptr);
    QStringList keys;
    for (const LabSampleBadge* badge : badges->badges()) keys << badge->face()->labelKey;
    // The order counts too: the testing state comes before the sample status.
    EXPECT_EQ(keys, (QStringList{"testing_state_completed", "status_stored"}));

    const auto* custody = screen.findChild<LabSampleCustodySection*>();
    ASSERT_NE(custody, nullptr);
    // Only the leading number is compared, as the words after it depend on the language.
    EXPECT_TRUE(texts(custody, "lab.custody.count").front().startsWith(QStringLiteral("3 ")));
    // All three entries get a position, including the one with a blank action and an unreadable
    // time.
    EXPECT_EQ(texts(custody, "lab.custody.position"), (QStringList{"1", "2", "3"}));
    const QStringList all = texts(custody);
    EXPECT_TRUE(all.contains(QStringLiteral("Lid cracked")));
    // The actor's UUID must not show up in any label of the section, and neither may the raw
    // timestamp checked next.
    EXPECT_FALSE(all.contains(QString::fromLatin1(kDetailUuid)));
    EXPECT_FALSE(all.join(' ').contains(QStringLiteral("yesterday")));

    const auto* tests = screen.findChild<LabSampleAllocatedTestsCard*>();
    ASSERT_NE(tests, nullptr);
    // The Arabic name is "-", so the English one has to appear whichever language is active.
    EXPECT_TRUE(texts(tests).contains(QStringLiteral("Compressive strength")));
    EXPECT_TRUE(texts(tests).contains(QStringLiteral("CMP-7")));
}

TEST(LabSampleDetailScreenTest, CustodyTitlesAndActors) {
    LabCustodyLogDTO blank;
    // An entry without an action still needs a heading, so it takes the general event key.
    EXPECT_EQ(labCustodyEventTitleKey(blank), QStringLiteral("status_event"));
    blank.action = QStringLiteral("RECEIVED");
    EXPECT_EQ(labCustodyEventTitleKey(blank), QStringLiteral("status_received"));

    // An empty chain still shows its count of 0, but no position labels.
    LabSampleCustodySection empty({});
    EXPECT_TRUE(texts(&empty, "lab.custody.count").front().startsWith(QStringLiteral("0 ")));
    EXPECT_EQ(texts(&empty, "lab.custody.position"), QStringList());
}

TEST(LabSampleDetailScreenTest, EveryCustodyActionTheLaboratoryRecordsHasATitle) {
    // The check below looks for the English fallback word, so the language has to be set and
    // loaded first.
    nuvra::testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("en")));
    for (const char* action :
         {"REGISTERED", "COLLECTED", "RECEIVED", "ACCEPTED", "REJECTED", "RETAINED", "CONSUMED", "DISPOSED"}) {
        LabCustodyLogDTO entry;
        entry.action = QString::fromLatin1(action);
        const QString title = nuvra::tr(labCustodyEventTitleKey(entry), {}, u"laboratory");
        EXPECT_FALSE(title.isEmpty()) << action;
        // A missing key falls back to its words, "Status registered".
        EXPECT_FALSE(title.startsWith(QStringLiteral("Status"), Qt::CaseInsensitive)) << action << " " << title.toStdString();
        // Also rules out a title that is nothing but the key handed back.
        EXPECT_NE(title, labCustodyEventTitleKey(entry)) << action;
    }
}

TEST(LabSampleDetailScreenTest, AllocationNameFollowsTheInterfaceLanguage) {
    LabSampleAllocationDTO allocation;
    allocation.testNameAr = QStringLiteral("-");
    allocation.testNameEn = QStringLiteral("Slump");
    // Arabic is asked for, but "-" counts as no name, so English steps in.
    EXPECT_EQ(labAllocationTestName(allocation, true), QStringLiteral("Slump"));
    allocation.testNameAr = QStringLiteral("الهطول");
    EXPECT_EQ(labAllocationTestName(allocation, true), QStringLiteral("الهطول"));
    allocation.testNameEn = QString();
    // The fallback works the other way as well: English is asked for and empty, so the Arabic name
    // is used.
    EXPECT_EQ(labAllocationTestName(allocation, false), QStringLiteral("الهطول"));
}

TEST(LabSampleDetailScreenTest, RelayoutAtTheWidthBands) {
    const LabSampleDTO sample = demoSample();
    const LabSampleReceptionPresentation facts = LabSampleReceptionPresentation::fromSample(sample);
    LabSampleDetailOverview overview(sample, facts, "Cube", "Mould", {});
    // Shown before the resizes, since a hidden widget would get its resize event only on being
    // shown.
    overview.show();
    const struct {
        int width;
        bool side;
    } overviewCases[] = {{1099, false}, {1100, true}, {1099, false}};
    for (const auto& c : overviewCases) {
        overview.resize(c.width, 600);
        QCoreApplication::processEvents();
        EXPECT_EQ(overview.isSideBySide(), c.side) << c.width;
    }

    LabSampleReceptionCard reception(facts);
    reception.show();
    // The card starts as a row, so 759 comes first: that step has to change the direction, and 760
    // has to change it back.
    for (const auto& [width, row] : {std::pair{759, false}, std::pair{760, true}}) {
        reception.resize(width, 200);
        QCoreApplication::processEvents();
        EXPECT_EQ(reception.isRow(), row) << width;
    }

    LabSampleDetailsGrid grid(labSampleDetailItems(sample, "Cube", "Mould", {}));
    grid.show();
    // The widths jump up and down, so the grid both gains and loses columns: 2, 3, 1, 2, 1. The
    // tiles must survive being placed again each time.
    for (const auto& [width, columns] :
         {std::pair{1199, 2}, std::pair{1200, 3}, std::pair{599, 1}, std::pair{600, 2}, std::pair{376, 1}}) {
        grid.resize(width, 400);
        QCoreApplication::processEvents();
        EXPECT_EQ(grid.columns(), columns) << width;
    }

    LabSampleDetailHeader header(sample, "Cube", "Mould", {});
    header.show();
    // The header's flag also starts true, so 599 first shows that it really switches to the
    // stacked form.
    for (const auto& [width, side] : {std::pair{599, false}, std::pair{600, true}}) {
        header.resize(width, 200);
        QCoreApplication::processEvents();
        EXPECT_EQ(header.isSideBySide(), side) << width;
    }
}

}  // namespace
}  // namespace nuvra::lab
