/*
 * Compares the commands the builders return with a JSON fixture, then checks the equality
 * operators and text forms of commands and results. builtCommands() files each command under a
 * label, and a fixture row names its command by repeating that label in "builder". The first test
 * walks the rows, looks each one up and finally compares the two counts, so a case present on one
 * side alone makes it fail. The other two tests build their values in place and need no fixture.
 */
#include "nuvra_documents/src/runtime/studio_commands.h"
#include "nuvra_documents/src/runtime/studio_command_result.h"
#include "testing/fixture_json.h"

#include <gtest/gtest.h>

#include <map>

using namespace nuvra;
using namespace nuvra::documents;

namespace {

// Passed to both the insert and the replace builder, so the fixture rows for those two commands
// have to repeat this string character for character.
const QString kPixel = QStringLiteral(
    "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==");

// The labels are plain lookup keys: nothing parses them, so the arguments in the calls are what is
// tested and the text in parentheses only describes them. A new entry needs a fixture row with
// exactly the same label. Keep the labels unique, because std::map silently drops a second entry
// with an existing key. The map is built when the test calls this function, after static
// initialization, so the constants copied from another translation unit already have their values.
std::map<std::string, StudioSemanticCommand> builtCommands() {
    return {
        {"text.bold", StudioTextCommands::bold},
        {"text.fontFamily(Cairo)", StudioTextCommands::fontFamily(QStringLiteral("Cairo"))},
        {"text.fontSize(12.5)", StudioTextCommands::fontSize(12.5)},
        {"text.color(#1A2B3C)", StudioTextCommands::color(QStringLiteral("#1A2B3C"))},
        {"text.highlight(#FFFF00)", StudioTextCommands::highlight(QStringLiteral("#FFFF00"))},
        {"text.fontSizeMinus", StudioTextCommands::fontSizeMinus},
        {"paragraph.align(justify)", StudioParagraphCommands::alignJustify},
        {"paragraph.list(ul)", StudioParagraphCommands::unorderedList},
        {"paragraph.lineSpacing(1.5)", StudioParagraphCommands::lineSpacing(1.5)},
        {"paragraph.direction(rtl)", StudioParagraphCommands::directionRtl},
        {"paragraph.heading(third)", StudioParagraphCommands::heading(QStringLiteral("third"))},
        {"paragraph.heading(body)", StudioParagraphCommands::bodyText},
        {"edit.copy", StudioEditCommands::copy},
        {"edit.cut", StudioEditCommands::cut},
        {"insert.table(3, 4)", StudioInsertCommands::table(3, 4)},
        {"insert.separator", StudioInsertCommands::separator()},
        {"insert.hyperlink", StudioInsertCommands::hyperlink(QStringLiteral("Site"), QStringLiteral("https://example.org"))},
        {"insert.date(2026-12-28)", StudioInsertCommands::date(QStringLiteral("2026-12-28"))},
        {"insert.control(text)", StudioInsertCommands::control(std::nullopt, QStringLiteral("Name"), QStringLiteral("text"))},
        {"insert.control(select)", StudioInsertCommands::control(QStringList{QStringLiteral("A"), QStringLiteral("B")},
                                                                 QStringLiteral("Pick"), QStringLiteral("select"))},
        {"insert.variable(total)", StudioInsertCommands::variable(QStringLiteral("total"))},
        {"layout.paperMargin", StudioLayoutCommands::paperMargin({100, 120, 100, 120})},
        {"layout.paperSize(794, 1123)", StudioLayoutCommands::paperSize(794, 1123)},
        {"layout.columns", StudioLayoutCommands::columns()},
        {"layout.zone(footer)", StudioLayoutCommands::zone(QStringLiteral("footer"))},
        {"layout.pageNumber(false)", StudioLayoutCommands::pageNumber(false)},
        {"layout.pageNumber(true, Page {pageNo}, 3, 2)",
         StudioLayoutCommands::pageNumber(true, QStringLiteral("Page {pageNo}"), 3, 2)},
        {"review.search(total)", StudioReviewCommands::search(QStringLiteral("total"))},
        {"review.replace(total, sum)", StudioReviewCommands::replace(QStringLiteral("total"), QStringLiteral("sum"))},
        {"view.zoomScale(1.25)", StudioViewCommands::zoomScale(1.25)},
        {"view.pageMode(continuity)", StudioViewCommands::pageMode(QStringLiteral("continuity"))},
        {"view.zoomReset", StudioViewCommands::zoomReset},
        {"table.deleteRow", StudioTableCommands::deleteRow},
        {"table.verticalAlign(middle)", StudioTableCommands::verticalAlign(QStringLiteral("middle"))},
        {"table.borderType", StudioTableCommands::borderType()},
        {"table.shading(#EEEEEE)", StudioTableCommands::shading(QStringLiteral("#EEEEEE"))},
        {"image.display(inline)", StudioImageCommands::display(QStringLiteral("inline"))},
        {"image.dimensions(width 320)", StudioImageCommands::dimensions(320, std::nullopt)},
        {"image.dimensions(height 90)", StudioImageCommands::dimensions(std::nullopt, 90)},
        {"image.crop", StudioImageCommands::crop(1, 2, 30, 40)},
        {"insert.image(pixel, 24 x 12)", StudioInsertCommands::image(kPixel, 24, 12)},
        {"image.replace(pixel, 24 x 12)", StudioImageCommands::replace(kPixel, 24, 12)},
    };
}

}  // namespace

// The fixture is the wire form the canvas expects; dumps compare key order
// and integer versus real exactly.
TEST(StudioCommandsTest, CatalogueSendsTheExactArguments) {
    const Json cases = nuvra::testing::readFixtureJson(QStringLiteral("document-studio/semantic-commands.json"));
    // Stops the test here if the fixture is not an array; the loop below relies on every element
    // being a row object.
    ASSERT_TRUE(cases.is_array());
    const auto built = builtCommands();
    for (const Json& row : cases) {
        const std::string label = row.at("builder").get<std::string>();
        SCOPED_TRACE(label);
        const auto found = built.find(label);
        // A fatal check, since the next line dereferences the iterator. An unknown label therefore
        // ends the whole test, and the rows after it are not compared.
        ASSERT_NE(found, built.end());
        const StudioSemanticCommand& command = found->second;
        EXPECT_EQ(toStdString(command.command), row.at("command").get<std::string>());
        // A command without arguments is compared as the text "null", which is also what a JSON
        // null in the row dumps to. Text is stricter than operator== here: {"cols":4,"rows":3} and
        // {"rows":3,"cols":4} are different dumps, and so are 794 and 794.0.
        EXPECT_EQ(command.args ? command.args->dump() : "null", row.at("args").dump());
        EXPECT_EQ(command.isMutation, row.at("isMutation").get<bool>());
        // An absent context becomes JSON null, so the row must carry the "context" key even when
        // there is none; at() throws on a missing key.
        EXPECT_EQ(command.context ? Json(toStdString(*command.context)) : Json(nullptr), row.at("context"));
    }
    // The loop proves that each row has a command. Equal counts add the other direction, that each
    // command has a row, as long as no label occurs twice in the fixture.
    EXPECT_EQ(built.size(), cases.size());
}

TEST(StudioCommandsTest, EqualityComparesArgumentMapsWithoutKeyOrder) {
    StudioSemanticCommand reordered = StudioInsertCommands::table(3, 4);
    // Json keeps keys in the order they are parsed, so these arguments really differ in order from
    // the built ones and the comparison below has something to ignore.
    reordered.args = Json::parse(R"({"cols": 4, "rows": 3})");
    EXPECT_EQ(reordered, StudioInsertCommands::table(3, 4));
    // Same keys with the values swapped: ignoring key order must not turn into ignoring which
    // value belongs to which key.
    EXPECT_FALSE(StudioInsertCommands::table(3, 4) == StudioInsertCommands::table(4, 3));
    StudioSemanticCommand otherContext = StudioTableCommands::deleteRow;
    // Changes the context alone, so the inequality can come from no other member.
    otherContext.context = QStringLiteral("image");
    EXPECT_FALSE(otherContext == StudioTableCommands::deleteRow);
    EXPECT_FALSE(StudioEditCommands::copy == StudioEditCommands::cut);
    // Covers both fallbacks of the text form at once: a false flag, and a missing context written
    // as a bare null.
    EXPECT_EQ(StudioViewCommands::zoomScale(1.25).text(),
              R"(StudioSemanticCommand(view.zoomScale, args: {"scale":1.25}, isMutation: false, context: null))");
}

// Two successes count as equal whatever data they carry, here 1 and "other", so a test that cares
// about the data has to compare it separately. Rejections and failures are compared by their
// members.
TEST(StudioCommandsTest, ResultEqualityAndTextForms) {
    EXPECT_EQ(StudioCommandResult(StudioCommandSuccess{Json(1)}), StudioCommandResult(StudioCommandSuccess{Json("other")}));
    const StudioCommandRejected readOnly{RibbonRejectReason::readOnly, QStringLiteral("A")};
    // Each comparison with readOnly varies one member, first the message and then the reason. The
    // parentheses around the braced value are needed because the preprocessor would otherwise
    // split the macro argument at the comma inside the braces.
    EXPECT_FALSE(readOnly == (StudioCommandRejected{RibbonRejectReason::readOnly, QStringLiteral("B")}));
    EXPECT_FALSE(readOnly == (StudioCommandRejected{RibbonRejectReason::disabled, QStringLiteral("A")}));
    EXPECT_EQ(readOnly, (StudioCommandRejected{RibbonRejectReason::readOnly, QStringLiteral("A")}));
    EXPECT_FALSE((StudioCommandFailed{QStringLiteral("E"), QStringLiteral("m")}) ==
                 (StudioCommandFailed{QStringLiteral("F"), QStringLiteral("m")}));
    // Wrapped as results, a success and a rejection must differ even though both are valid
    // outcomes.
    EXPECT_FALSE(StudioCommandResult(StudioCommandSuccess{}) == StudioCommandResult(readOnly));
    EXPECT_EQ(studioCommandResultText(readOnly), "StudioCommandRejected(reason: RibbonRejectReason.readOnly, message: A)");
    EXPECT_EQ(studioCommandResultText(StudioCommandFailed{QStringLiteral("ERR_X"), QStringLiteral("no")}),
              "StudioCommandFailed(code: ERR_X, message: no)");
    // The data appears as a compact dump, without spaces after the colon, while messages and codes
    // are written without quotes.
    EXPECT_EQ(studioCommandResultText(StudioCommandSuccess{Json::parse(R"({"ok":true})")}),
              R"(StudioCommandSuccess(data: {"ok":true}))");
    EXPECT_EQ(ribbonRejectReasonText(RibbonRejectReason::protocolMismatch), "RibbonRejectReason.protocolMismatch");
}
