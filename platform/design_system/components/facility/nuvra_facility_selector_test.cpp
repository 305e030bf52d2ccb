/*
 * Checks the selector's visible part, texts and reported picks, and the directory's paging. The
 * selector tests build widgets straight from params and read them back through the accessors,
 * while the directory test installs loaders over a fake service that logs its requests. The loader
 * is shared by the whole process, so that test resets it at both ends.
 */
#include "platform/design_system/components/facility/nuvra_facility_selector.h"
#include "platform/design_system/components/facility/nuvra_facility_directory.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/localization/localization_extension.h"
#include "testing/run_task.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

// Row positions matter below: f1 is drop-down index 0, f2 is 1 and f3 is 2.
const NuvraFacilityItems kFacilities{{"f1", "Central Lab"}, {"f2", "North Clinic"}, {"f3", "School"}};

TEST(NuvraFacilitySelectorTest, ShowsOnePartForEachState) {
    enum class Part { spinner, empty, dropDown, name };
    struct Case {
        const char* name;
        NuvraFacilityItems facilities;
        std::optional<QString> selectedId;
        bool loading;
        bool enabled;
        Part shown;
        QString text;       // message text, or the drop-down's shown name
        int dropDownIndex;  // -1: the placeholder
    };
    const std::vector<Case> cases{
        {"loading hides everything else", kFacilities, QString("f2"), true, true, Part::spinner, "", -1},
        {"empty list even when enabled", {}, std::nullopt, false, true, Part::empty, tr("facility_selector_empty"), -1},
        {"enabled with a match", kFacilities, QString("f2"), false, true, Part::dropDown, "North Clinic", 1},
        {"enabled without a match shows the hint", kFacilities, QString("zz"), false, true, Part::dropDown, "", -1},
        {"disabled with a match", kFacilities, QString("f3"), false, false, Part::name, "School", -1},
        {"disabled without a match", kFacilities, std::nullopt, false, false, Part::name, tr("facility_selector_unassigned"), -1},
    };
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (const auto& c : cases) {
            // Positional initialisation follows the field order of NuvraFacilitySelectorParams, so
            // reordering fields there changes what these values mean. The empty braces are
            // onChanged, and 260 is the fixed width checked below.
            NuvraFacilitySelectorParams params{c.facilities, c.selectedId, {}, c.loading, c.enabled, std::nullopt, 260};
            NuvraFacilitySelector selector(params);
            selector.setLayoutDirection(direction);
            // isVisible stays false for the children of a window that was never shown.
            selector.show();
            EXPECT_EQ(selector.captionLabel()->text(), tr("lbl_facility_context")) << c.name;
            EXPECT_EQ(selector.accessibleName(), tr("lbl_facility_context"));
            EXPECT_EQ(selector.spinner()->isVisible(), c.shown == Part::spinner) << c.name;
            EXPECT_EQ(selector.dropDown()->isVisible(), c.shown == Part::dropDown) << c.name;
            EXPECT_EQ(selector.messageLabel()->isVisible(), c.shown == Part::empty || c.shown == Part::name) << c.name;
            EXPECT_EQ(selector.width(), 260);
            if (c.shown == Part::dropDown) {
                EXPECT_EQ(selector.dropDown()->currentIndex(), c.dropDownIndex) << c.name;
                EXPECT_EQ(selector.dropDown()->currentText(), c.text) << c.name;
                EXPECT_EQ(selector.dropDown()->placeholderText(), tr("facility_selector_hint"));
            } else if (c.shown != Part::spinner) {
                EXPECT_EQ(selector.messageLabel()->text(), c.text) << c.name;
            }
        }
    }
}

// Emits activated directly, as a user's choice would. Starting from the unmatched id zz or from
// f2, rows 0 and 2 must report f1 and f3; the params do not change in between, so the second pick
// is resolved against the same list.
TEST(NuvraFacilitySelectorTest, PickingReportsTheFacilityEvenFromThePlaceholder) {
    for (const std::optional<QString>& selected : {std::optional<QString>("zz"), std::optional<QString>("f2")}) {
        std::vector<QString> picked;
        NuvraFacilitySelectorParams params{kFacilities, selected,
                                           [&](const NuvraFacilityItem& item) { picked.push_back(item.id); }};
        params.label = QStringLiteral("Work in");
        NuvraFacilitySelector selector(params);
        EXPECT_EQ(selector.captionLabel()->text(), "Work in");
        emit selector.dropDown()->activated(0);
        emit selector.dropDown()->activated(2);
        EXPECT_EQ(picked, (std::vector<QString>{"f1", "f3"}));
    }
}

// Stands in for the service with ids numbered from 0. For a total of 250, page 3 of size 100
// yields 200 to 249, and 300 < 250 is false, so hasMore ends the walk there.
QCoro::Task<NuvraFacilityPage> pageOf(int page, int pageSize, int total, std::vector<std::pair<int, int>>* asked) {
    asked->push_back({page, pageSize});
    NuvraFacilityPage answer;
    for (int i = (page - 1) * pageSize; i < std::min(total, page * pageSize); ++i) {
        answer.items.push_back({QString::number(i), QStringLiteral("F%1").arg(i)});
    }
    answer.hasMore = page * pageSize < total;
    co_return answer;
}

TEST(NuvraFacilityDirectoryTest, LoadsEveryPageInOrderAndNothingWithoutALoader) {
    NuvraFacilityDirectory::resetForTesting();
    EXPECT_TRUE(nuvra::testing::runTask(NuvraFacilityDirectory::load()).empty());
    // The totals cover no items, one exactly full page and a partly filled last page.
    for (const int total : {0, 100, 250}) {
        std::vector<std::pair<int, int>> asked;
        // The fetcher captures total and asked by reference, so each load must finish within its
        // own iteration.
        NuvraFacilityDirectory::setLoader(
            NuvraFacilityDirectory::pagingLoader([&](int page, int pageSize) { return pageOf(page, pageSize, total, &asked); }));
        const auto items = nuvra::testing::runTask(NuvraFacilityDirectory::load());
        ASSERT_EQ(int(items.size()), total);
        for (int i = 0; i < total; ++i) EXPECT_EQ(items[size_t(i)].id, QString::number(i));
        // Rounds up, with at least one request: 0 gives 1, 100 gives 199 / 100 = 1, and 250 gives
        // 349 / 100 = 3.
        const int pages = std::max(1, (total + 99) / 100);
        ASSERT_EQ(int(asked.size()), pages) << total;
        EXPECT_EQ(asked.back(), std::make_pair(pages, 100));
    }
    EXPECT_TRUE((NuvraFacilityItem{"a", "One"} == NuvraFacilityItem{"a", "Other"}));
    NuvraFacilityDirectory::resetForTesting();
}

}  // namespace
}  // namespace nuvra::design
