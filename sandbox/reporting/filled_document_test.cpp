/*
 * Checks filled layouts mainly through what is made of them. Each test builds a small saved
 * definition, fills it with made-up sections and looks at the text, word positions or pixels of
 * the resulting PDF; four of the six also write the Word file, and three of those read it back as
 * a layout. The helpers at the top build the elements, the definition and the sections that the
 * tests share.
 */
#include "sandbox/reporting/filled_document.h"

#include "sandbox/pdf/word_layout_pdf.h"
#include "sandbox/reporting/reporting_test_support.h"
#include "sandbox/word/word_layout_docx.h"
#include "testing/image_colours.h"
#include "testing/pdf_page_image.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox::reporting {
namespace {

// Closes the open paragraph without attributes. After a table or chart object, which has already
// flushed the paragraph, it adds an empty one.
const Json kEnd{{"value", "\n"}};

// The control id is the key looked up among the objects. The value repeats it, and would be shown
// as the label if the key were not found.
Json objectControl(const char* id, const char* kind) {
    return Json{{"type", "control"}, {"value", id}, {"controlId", id}, {"reportObjectKind", kind}};
}

// A saved document whose body is `main`, between a header and a footer.
Json definitionWith(const Json& main) {
    // The empty layout leaves the page at its defaults; tests that need another page replace
    // "layout" afterwards. The header and footer texts are fixed so that tests can look for them
    // on a page.
    return Json{{"editor",
                 {{"value",
                   {{"header", Json::array({Json{{"value", "Head of every page"}}, kEnd})},
                    {"main", main},
                    {"footer", Json::array({Json{{"value", "Foot of every page"}}, kEnd})}}}}},
                {"layout", Json::object()}};
}

// The title sits in the section and the subtitle in the chart options, so the two reach the page
// by different ways. CONCRETE_CUBE occurs nowhere else in the document, which makes it a marker
// for the page with the bars.
ReportSection chartSection() {
    ChartData data{.categories = {QStringLiteral("SOIL"), QStringLiteral("WATER"), QStringLiteral("CONCRETE_CUBE")},
                   .series = {ChartSeries{QStringLiteral("Sample count"), {4, 2, 7}}}};
    return ReportSection{.kind = ReportSection::Kind::chart,
                         .title = QStringLiteral("Materials"),
                         .chart = data,
                         .chartType = QStringLiteral("BAR"),
                         .chartOptions = Json{{"subtitle", "Received this month"}}};
}

// Numbers are padded to three digits, from R-001 on. Up to 999 rows no number is then part of
// another, as R-1 would be of R-10, and a search for one row cannot find a different one.
ReportSection tableSection(int rows) {
    ReportSection table{.kind = ReportSection::Kind::table,
                        .title = QStringLiteral("Requests"),
                        .header = {QStringLiteral("Number"), QStringLiteral("State")}};
    for (int i = 1; i <= rows; ++i)
        table.rows << QStringList{QStringLiteral("R-%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("OPEN")};
    return table;
}

// However far down the page a chart's object stands, its title and subtitle are on the page of its bars.
TEST(FilledDocument, AChartsTitleStaysWithItsChart) {
    const QHash<QString, ReportSection> objects{{QStringLiteral("chart"), chartSection()}};
    // Each round moves the chart one line further down, from 24 paragraphs before it to 43, to try
    // many distances from the end of a page.
    for (int paragraphs = 24; paragraphs < 44; ++paragraphs) {
        Json main = Json::array();
        for (int i = 0; i < paragraphs; ++i) main.push_back(Json{{"value", "Line " + std::to_string(i)}}), main.push_back(kEnd);
        main.push_back(objectControl("chart", "CHART"));
        main.push_back(kEnd);
        const QStringList pages =
            testsupport::pdfPages(pdf::wordLayoutPdf(filledDocumentLayout(definitionWith(main), objects, QStringLiteral("en"))));
        // A category name can be found as text because the PDF runs the chart's own drawing
        // instead of placing the PNG. The assertion comes first, since comparing pages means
        // nothing until the bars have been found.
        const int bars = testsupport::pageHolding(pages, QStringLiteral("CONCRETE_CUBE"));
        ASSERT_GE(bars, 0) << paragraphs;
        EXPECT_EQ(testsupport::pageHolding(pages, QStringLiteral("Materials")), bars) << paragraphs << " paragraphs before";
        EXPECT_EQ(testsupport::pageHolding(pages, QStringLiteral("Received this month")), bars)
            << paragraphs << " paragraphs before";
    }
}

// A table object of 120 rows keeps every row in the PDF, each page under its header and between the page's header
// and footer, and the Word file holds the same rows with the header row marked to repeat.
TEST(FilledDocument, ALongTableKeepsEveryRowInThePdfAndTheWordFile) {
    const Json main = Json::array({Json{{"value", "Before"}}, kEnd, objectControl("table", "TABLE"), kEnd});
    const word::WordLayout layout =
        filledDocumentLayout(definitionWith(main), {{QStringLiteral("table"), tableSection(120)}}, QStringLiteral("en"));
    const QStringList pages = testsupport::pdfPages(pdf::wordLayoutPdf(layout));
    const QString written =
        testsupport::wordTexts(testsupport::zipEntry(word::wordLayoutDocx(layout), QStringLiteral("word/document.xml")));
    int tablePages = 0;
    for (const QString& page : pages) {
        // Pages without a row number are passed over; the title "Requests" does not contain "R-",
        // so it does not count as a row.
        if (!page.contains(QStringLiteral("R-"))) continue;
        ++tablePages;
        EXPECT_TRUE(page.contains(QStringLiteral("Number")) && page.contains(QStringLiteral("State"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("Head of every page")) && page.contains(QStringLiteral("Foot of every page")));
    }
    // With at least three pages of rows, the checks in the loop cover pages where the table merely
    // continues, and the header there must be a repeated one.
    EXPECT_GE(tablePages, 3);
    for (int i = 1; i <= 120; ++i) {
        const QString number = QStringLiteral("R-%1").arg(i, 3, 10, QLatin1Char('0'));
        EXPECT_GE(testsupport::pageHolding(pages, number), 0) << number.toStdString() << " is left out of the PDF";
        EXPECT_TRUE(written.contains(number)) << number.toStdString() << " is left out of the Word file";
    }
    // The mark comes from `headerRows`, which is 1 because the section has a header.
    EXPECT_TRUE(
        testsupport::zipEntry(word::wordLayoutDocx(layout), QStringLiteral("word/document.xml")).contains("<w:tblHeader/>"));
}

// The Word file reads back as the layout it was written from, so its PDF export draws the generated document.
TEST(FilledDocument, TheWordFileReadsBackAsItsLayout) {
    // Gives seven blocks: the heading, the centred paragraph, the table's title, the table, the
    // empty paragraph from the end element after it, the page break and the last paragraph.
    const Json main =
        Json::array({Json{{"value", "Summary"}}, Json{{"value", "\n"}, {"heading", "second"}}, Json{{"value", "Plain words"}},
                     Json{{"value", "\n"}, {"align", "center"}}, objectControl("table", "TABLE"), kEnd,
                     Json{{"type", "pageBreak"}, {"value", ""}}, Json{{"value", "After the break"}}, kEnd});
    Json definition = definitionWith(main);
    // No paper size is given, so the default sides are swapped to lie across. Margins of 48 pixels
    // become 36 points, which is the left margin expected below.
    definition["layout"] = Json{{"orientation", "horizontal"}, {"margins", {48, 48, 48, 48}}, {"watermark", {{"text", "COPY"}}}};
    const word::WordLayout layout =
        filledDocumentLayout(definition, {{QStringLiteral("table"), tableSection(3)}}, QStringLiteral("en"));
    const word::WordLayout read = word::readWordLayout(word::wordLayoutDocx(layout));
    EXPECT_GT(read.page.width, read.page.height) << "landscape";
    EXPECT_NEAR(read.page.left, 36, 0.01);
    EXPECT_EQ(read.watermark.text, QStringLiteral("COPY"));
    ASSERT_EQ(read.header.size(), 1);
    EXPECT_EQ(read.header[0].paragraph.text, QStringLiteral("Head of every page"));
    ASSERT_EQ(read.footer.size(), 1);
    EXPECT_EQ(read.footer[0].paragraph.text, QStringLiteral("Foot of every page"));
    // The kinds are gathered into lists of strings, so a failure prints both sequences whole and
    // shows where they part.
    QStringList kinds;
    for (const word::WordBlock& block : read.blocks) kinds << QString::number(int(block.kind));
    QStringList expected;
    for (const word::WordBlock& block : layout.blocks) expected << QString::number(int(block.kind));
    EXPECT_EQ(kinds, expected);
    // Has to stop the test on a mismatch, because the lines below index into the blocks.
    ASSERT_EQ(read.blocks.size(), layout.blocks.size());
    EXPECT_EQ(read.blocks[0].paragraph.heading, 2);
    EXPECT_EQ(read.blocks[1].paragraph.alignment, QStringLiteral("center"));
    for (const word::WordBlock& block : read.blocks)
        if (block.kind == word::WordBlock::Kind::table) {
            EXPECT_EQ(block.table.headerRows, 1);
        }
    EXPECT_EQ(nuvra::testing::pdfText(pdf::wordLayoutPdf(read)), nuvra::testing::pdfText(pdf::wordLayoutPdf(layout)));
}

// A paragraph keeps the looks of its stretches: bold, italic and coloured words stay so in the PDF and the Word file.
TEST(FilledDocument, AParagraphKeepsTheLooksOfItsWords) {
    // The runs join to "Plain, bold and red words". Two of them are not plain and leave spans:
    // "bold" from 7 with length 4, and "red" from 16 with length 3.
    const Json main =
        Json::array({Json{{"value", "Plain, "}}, Json{{"value", "bold"}, {"bold", true}}, Json{{"value", " and "}},
                     Json{{"value", "red"}, {"color", "#c62828"}, {"italic", true}}, Json{{"value", " words"}}, kEnd});
    const word::WordLayout layout = filledDocumentLayout(definitionWith(main), {}, QStringLiteral("en"));
    const QByteArray pdf = pdf::wordLayoutPdf(layout);
    EXPECT_TRUE(nuvra::testing::pdfText(pdf).contains(QStringLiteral("Plain, bold and red words")));
    EXPECT_TRUE(pdf.contains("Roboto-Bold")) << "the bold word in the bold face";
    // Text taken from the PDF says nothing of colour, so the page is drawn and the pixels near the
    // red are counted.
    EXPECT_GT(nuvra::testing::pixelsOfColour(nuvra::testing::pdfPageImage(pdf, 150), QColor(0xc6, 0x28, 0x28), 40), 20)
        << "the red word in red";
    const QByteArray docx = word::wordLayoutDocx(layout);
    const QByteArray xml = testsupport::zipEntry(docx, QStringLiteral("word/document.xml"));
    // In the Word format w:sz counts half points, so 22 stands for 11 points; no run here sets a
    // size of its own.
    EXPECT_TRUE(
        xml.contains(R"(<w:b/><w:bCs/><w:sz w:val="22"/><w:szCs w:val="22"/></w:rPr><w:t xml:space="preserve">bold</w:t>)"))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(R"(<w:i/><w:iCs/><w:color w:val="C62828"/>)")) << xml.toStdString();
    const word::WordLayout read = word::readWordLayout(docx);
    ASSERT_FALSE(read.blocks.isEmpty());
    const word::WordParagraph& paragraph = read.blocks.first().paragraph;
    // One plain run is enough to keep the paragraph itself from being bold, so the bold has to
    // come back as a span.
    EXPECT_FALSE(paragraph.bold);
    ASSERT_EQ(paragraph.spans.size(), 2);
    EXPECT_EQ(paragraph.text.mid(paragraph.spans[0].from, paragraph.spans[0].length), QStringLiteral("bold"));
    EXPECT_TRUE(paragraph.spans[0].bold);
    EXPECT_EQ(paragraph.text.mid(paragraph.spans[1].from, paragraph.spans[1].length), QStringLiteral("red"));
    EXPECT_TRUE(paragraph.spans[1].italic);
    EXPECT_EQ(paragraph.spans[1].colour, QStringLiteral("C62828"));
}

// A list item stands one level in, an indented paragraph as many levels as it says, in the PDF and the Word file.
TEST(FilledDocument, ListItemsAndIndentedParagraphsStandIn) {
    // "Listed" has no indent of its own and stands in by the one level of a list item, 40 * 0.75 =
    // 30 points. "Deeper" is no list item, and its two levels make 60 points.
    const Json main =
        Json::array({Json{{"value", "Plain"}}, kEnd, Json{{"value", "Listed"}}, Json{{"value", "\n"}, {"listType", "ul"}},
                     Json{{"value", "Deeper"}}, Json{{"value", "\n"}, {"indent", 2}}});
    const word::WordLayout layout = filledDocumentLayout(definitionWith(main), {}, QStringLiteral("en"));
    // Gives the left edge of the first word that matches exactly, or -1 if there is none, which
    // fails each of the checks below.
    const auto leftOf = [](const QByteArray& pdf, const QString& text) {
        for (const nuvra::testing::PdfWord& word : nuvra::testing::pdfWords(pdf))
            if (word.text == text) return word.box.left();
        return -1.0;
    };
    // The same positions must hold in the PDF made directly and in the one made after a round trip
    // through the Word file.
    for (const QByteArray& pdf :
         {pdf::wordLayoutPdf(layout), pdf::wordLayoutPdf(word::readWordLayout(word::wordLayoutDocx(layout)))}) {
        const qreal plain = leftOf(pdf, QStringLiteral("Plain"));
        ASSERT_GT(plain, 0);
        EXPECT_GT(leftOf(pdf, QStringLiteral("Listed")), plain + 20);
        EXPECT_NEAR(leftOf(pdf, QStringLiteral("Deeper")), plain + 60, 2);
    }
}

// A document with elements of the wrong shape still draws what it can read; an object without data keeps its label.
TEST(FilledDocument, ElementsOfTheWrongShapeAreLeftOut) {
    // The first three entries are not objects and are skipped. In the table, the row 5 is left
    // out, while the cells 3 and {"value": 7} stay as empty cells. The image's payload gives no
    // readable picture. "gone" is not among the objects, so its label "Lost table" is shown. The
    // size "big" is ignored, and the colour 12 is too short to count.
    const Json main = Json::array(
        {1, "text", nullptr,
         Json{{"type", "table"}, {"trList", Json::array({5, Json{{"tdList", Json::array({3, Json{{"value", 7}}})}}})}},
         Json{{"type", "image"}, {"value", "data:image/png;base64,!!!"}},
         Json{{"type", "control"}, {"controlId", "gone"}, {"reportObjectKind", "TABLE"}, {"value", "Lost table"}}, kEnd,
         Json{{"value", "Still here"}, {"size", "big"}, {"color", 12}}, kEnd});
    Json definition = definitionWith(main);
    // Margins that are not an array and a negative paper width both leave the page's defaults in
    // place.
    definition["layout"] = Json{{"margins", "wide"}, {"paperWidth", -3}, {"watermark", 4}};
    const QByteArray pdf = pdf::wordLayoutPdf(filledDocumentLayout(definition, {}, QStringLiteral("en")));
    const QString shown = nuvra::testing::pdfText(pdf);
    EXPECT_TRUE(shown.contains(QStringLiteral("Lost table"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Still here"))) << shown.toStdString();
}

}  // namespace
}  // namespace nuvra::sandbox::reporting
