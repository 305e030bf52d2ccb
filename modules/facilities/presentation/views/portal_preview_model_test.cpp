/*
 * Table tests for the preview texts: each row pairs a small JSON value with the text expected from
 * it, and one loop per test checks the rows.
 */
#include "modules/facilities/presentation/views/portal_preview_model.h"

#include <gtest/gtest.h>

namespace nuvra::facilities {
namespace {

TEST(PortalPreviewModel, TitleFallsBackToTheOfficialNameThenTheFixedText) {
    struct Case {
        const char* name;
        Json model;
        const char* title;
    };
    // The third row also has an official name, which proves that the localized title wins. The
    // fourth has an empty localized object, which must not stop the fallback.
    const Case cases[] = {
        {"no identity", Json::object(), "بوابة المنشأة"},
        {"official name only", Json{{"identity", Json{{"officialName", "Central Laboratory"}}}}, "Central Laboratory"},
        {"localized title", Json{{"identity", Json{{"officialName", "X"}, {"localized", Json{{"title", "Lab"}}}}}}, "Lab"},
        {"localized without title", Json{{"identity", Json{{"localized", Json::object()}, {"officialName", "Y"}}}}, "Y"},
    };
    for (const Case& c : cases) EXPECT_EQ(previewTitle(c.model), QString::fromUtf8(c.title)) << c.name;
}

TEST(PortalPreviewModel, BlockHeadingsAndBodies) {
    struct Case {
        const char* name;
        Json block;
        const char* heading;
        const char* body;
    };
    // The first row holds both title and heading to prove their order. The last two show that a
    // missing body and an empty one read the same.
    const Case cases[] = {
        {"title wins", Json{{"type", "Hero"}, {"content", Json{{"title", "T"}, {"heading", "H"}, {"body", "B"}}}}, "Hero: T",
         "B"},
        {"heading only", Json{{"type", "FAQ"}, {"content", Json{{"heading", "Questions"}}}}, "FAQ: Questions", ""},
        {"no content", Json{{"type", "Map"}}, "Map: Map", ""},
        {"empty body", Json{{"type", "About"}, {"content", Json{{"title", "A"}, {"body", ""}}}}, "About: A", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(previewBlockHeading(c.block), QString::fromUtf8(c.heading)) << c.name;
        EXPECT_EQ(previewBlockBody(c.block), QString::fromUtf8(c.body)) << c.name;
    }
}

}  // namespace
}  // namespace nuvra::facilities
