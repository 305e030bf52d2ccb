/*
 * Checks the XML pieces by exact text or by counting tags, then sends a whole document through
 * scanDocx, so that writer and reader are tested against each other.
 */
#include "sandbox/word/word_writer.h"
#include "sandbox/word/word_reader.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox::word {
namespace {

TEST(WordWriter, ParagraphsEscapeTheirTextAndMarkRightToLeft) {
    EXPECT_EQ(paragraphXml(QStringLiteral("a<b>&")), R"(<w:p><w:r><w:t xml:space="preserve">a&lt;b&gt;&amp;</w:t></w:r></w:p>)");
    EXPECT_TRUE(paragraphXml(QStringLiteral("عنوان"), true, true).startsWith("<w:p><w:pPr><w:bidi/></w:pPr>"));
    // Bold alone must not bring in the paragraph's right-to-left mark.
    EXPECT_FALSE(paragraphXml(QStringLiteral("Title"), true).contains("bidi"));
}

TEST(WordWriter, ATableWithoutHeaderHasOnlyItsRows) {
    const QByteArray table = tableXml({}, {{QStringLiteral("a"), QStringLiteral("b")}});
    // An empty header must add no empty first row; with a header, one data row makes two.
    EXPECT_EQ(table.count("<w:tr>"), 1);
    EXPECT_EQ(table.count("<w:tc>"), 2);
    EXPECT_EQ(tableXml({QStringLiteral("h")}, {{QStringLiteral("a")}}).count("<w:tr>"), 2);
    EXPECT_TRUE(tableXml({}, {}, true).contains("<w:bidiVisual/>"));
}

TEST(WordWriter, TheReaderFindsTokensInParagraphsAndTableCells) {
    const QByteArray docx = docxWithBody(paragraphXml(QStringLiteral("{{report.title}}")) +
                                         tableXml({QStringLiteral("{{a}}")}, {{QStringLiteral("{{b}}")}}, true));
    const DocxScan scan = scanDocx(docx);
    EXPECT_EQ(scan.errorCode, QString());
    // Document order: the paragraph first, then the header cell, then the data cell.
    EXPECT_EQ(scan.placeholders, (QStringList{"{{report.title}}", "{{a}}", "{{b}}"}));
}

}  // namespace
}  // namespace nuvra::sandbox::word
