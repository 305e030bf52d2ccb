/*
 * Runs both page readers over the same answers and expects the same paging numbers, item counts
 * and failures from each.
 */
#include "modules/laboratory/infrastructure/mappers/lab_page_readers.h"
#include "modules/laboratory/contracts/common/lab_json_fields.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

TEST(LabPageReadersTest, SampleAndResultPagesReadEveryShape) {
    struct Row {
        const char* answer;
        size_t items;
        qint64 total;
        qint64 page;
        qint64 pageSize;
        qint64 pages;
    };
    // Asked for page 2 of size 10.
    const std::vector<Row> rows{
        {R"({"results":[{"uuid":"a"}],"count":41,"page":3,"page_size":20})", 1, 41, 3, 20, 3},
        {R"({"items":[{"uuid":"a"},{"uuid":"b"}]})", 2, 2, 1, 25, 1},
        {R"({"data":[],"total_count":60})", 0, 60, 1, 25, 3},
        {R"({"results":[],"count":0})", 0, 0, 1, 25, 1},
        {R"([{"uuid":"a"},7,{"uuid":"b"}])", 2, 2, 2, 10, 1},
        {R"("nothing")", 0, 0, 2, 10, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer);
        const Json answer = Json::parse(row.answer);
        const auto samples = readSamplesPage(answer, 2, 10);
        const auto results = readResultSetsPage(answer, 2, 10);
        // Both tuples must have the same type, or the braced list they form can't be deduced.
        for (const auto& [items, total, page, size, pages] :
             {std::tuple(samples.items.size(), samples.totalCount, samples.page, samples.pageSize, samples.totalPages),
              std::tuple(results.items.size(), results.totalCount, results.page, results.pageSize, results.totalPages)}) {
            EXPECT_EQ(items, row.items);
            EXPECT_EQ(total, row.total);
            EXPECT_EQ(page, row.page);
            EXPECT_EQ(size, row.pageSize);
            EXPECT_EQ(pages, row.pages);
        }
    }
}

// The text entry "b" fails the page, while the bare array in the table above merely drops its 7.
TEST(LabPageReadersTest, ObjectPagesNeedObjectEntries) {
    const Json answer = Json::parse(R"({"results":[{"uuid":"a"},"b"]})");
    EXPECT_THROW(readSamplesPage(answer, 1, 25), LabRecordReadError);
    EXPECT_THROW(readResultSetsPage(answer, 1, 25), LabRecordReadError);
}

}  // namespace
}  // namespace nuvra::lab
