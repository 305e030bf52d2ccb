/*
 * Drives the document studio over HTTP against a server held by the fixture: a report template is
 * saved, executed into PDF and Word files, and its execution taken through approval to an archived
 * official document, with Word to PDF conversion tested beside it. Most approval tests start with
 * execute(), feed the execution id it returns to issuePath(), and unwrap answers with data(). The
 * signed-in caller is shared state that at() switches, so each step runs as whoever was set last,
 * and a request has to come before the decision on it. Produced files are judged by reading them
 * back: extracted text, rendered pixels, zip entries, hashes and decoded QR codes.
 */
#include "platform/identifications/codecs/barcode_reader.h"
#include "sandbox/accounts/account_lookup_demo_data.h"
#include "sandbox/enterprise/enterprise_seed.h"
#include "sandbox/files/file_endpoints.h"
#include "sandbox/identifications/identification_endpoints.h"
#include "sandbox/laboratory/laboratory_endpoints.h"
#include "sandbox/laboratory/laboratory_test_stand_in.h"
#include "sandbox/pdf/word_layout_pdf.h"
#include "sandbox/reporting/document_conversion_endpoints.h"
#include "sandbox/reporting/reporting_endpoints.h"
#include "sandbox/reporting/reporting_test_support.h"
#include "sandbox/security/security_test_support.h"
#include "sandbox/word/word_reader.h"
#include "sandbox/word/word_writer.h"
#include "testing/image_colours.h"
#include "testing/pdf_page_image.h"
#include "testing/screenshots.h"

#include <QBuffer>
#include <QColor>
#include <QCryptographicHash>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QTimeZone>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>

namespace nuvra::sandbox {
namespace document_studio_issue_test {
namespace {

using namespace reporting::testsupport;

// Both routes end in a slash, so a template id, "convert/" or "tasks/" is appended directly.
// Dropping the slash would break every path built from them.
const QString kStudio = QStringLiteral("/api/v1/reporting/document-studio/");
const QString kDocuments = QStringLiteral("/api/v1/document_management/documents/");

// A missing key reads as an empty string instead of failing, which is why callers that need the
// value test it with isEmpty() before building a path or a comparison on it.
QString text(const Json& json, const char* key) { return QString::fromStdString(json.value(key, "")); }

// Holds the calls the tests have in common. Nothing here remembers an execution or a file: ids are
// passed from answer to call by the test itself, while the server, the client and the signed-in
// user come from the base class.
class DocumentStudioIssue : public labtest::LaboratoryCallerStandIn {
protected:
    // The tests begin as the laboratory administrator, who runs the template and asks for
    // approval. A test that switches to another user must switch back before it acts as the
    // requester again.
    DocumentStudioIssue() {
        registerFileEndpoints(server);
        registerIdentificationEndpoints(server);
        registerLaboratoryEndpoints(server);
        registerReportingEndpoints(server);
        at(users::labAdmin);
    }

    // Returns the raw answer without judging its status, so the same call serves tests that expect
    // success and tests that expect a refusal.
    HttpResult post(const QString& path, const Json& body) {
        return client.send("POST", path, QByteArray::fromStdString(body.dump()));
    }

    // Uses EXPECT because the ASSERT macros cannot stand in a function that returns a value. A
    // wrong status is therefore recorded and the test goes on with whatever the body held; callers
    // that cannot continue assert on the result themselves.
    Json data(const HttpResult& answer, int status = 200) {
        EXPECT_EQ(answer.status, status) << answer.body.toStdString();
        return answer.json()["data"];
    }

    // The facility in the body is separate from the one in the X-Facility-Id header, so passing
    // another `scopeId` makes the two disagree. The period is January 2026, from its first
    // millisecond second to 23:59:59 on the 31st; a test that needs other dates replaces
    // "parameters" afterwards.
    Json executeBody(const QString& scopeId = demo::laboratoryFacilityId, const char* language = "en") {
        return Json{{"language", language},
                    {"effective_scope", {{"scope_type", "FACILITY"}, {"scope_id", toStdString(scopeId)}}},
                    {"parameters", {{"date_from", "2026-01-01T00:00:00.000Z"}, {"date_to", "2026-01-31T23:59:59.000Z"}}}};
    }

    // Each call makes a new execution of the monthly template as the user signed in at that
    // moment, and an approval request hangs on that one execution. The id comes back empty when
    // the run was refused, after data() has recorded the failure.
    QString execute() { return text(data(post(kStudio + kMonthlyTemplate + "/execute/", executeBody())), "executionUuid"); }

    // For execution E and the verb "issue-request" the path ends in
    // "/executions/E/issue-request/". The verb "issue" alone is the route that reads the state.
    QString issuePath(const QString& execution, const char* verb) {
        return kStudio + kMonthlyTemplate + "/executions/" + execution + "/" + QLatin1String(verb) + "/";
    }

    // The bytes are encoded as they are, with no look at whether they form a Word file, so the
    // refusal tests can send junk through the same body as the good cases.
    Json conversionBody(const QByteArray& bytes, bool async = false) {
        Json body{{"applicationCode", "laboratory.construction"},
                  {"source", "docx"},
                  {"target", "pdf"},
                  {"contentBase64", bytes.toBase64().toStdString()}};
        // The key is left out for a synchronous conversion, so those tests exercise the endpoint's
        // default and not an explicit false.
        if (async) body["async"] = true;
        return body;
    }

    // Fetches a file without the facility header and then puts the header back, because the client
    // is shared and later calls in the test rely on it. The header is restored to the laboratory's
    // id whatever it held before, so a test that works at another facility has to set it again.
    HttpResult download(const QString& fileUuid) {
        client.removeHeader("X-Facility-Id");
        const HttpResult answer = client.get(kFilesRoute + fileUuid + "/download/");
        client.setHeader("X-Facility-Id", demo::laboratoryFacilityId.toUtf8());
        return answer;
    }

    // Searches the document list of the current caller for an official number. A number that is
    // not listed gives a null value, which callers tell apart with is_object().
    Json archived(const QString& number) {
        // The list returned by data() is a temporary, but as the range of the loop it lives until
        // the loop ends, so the references into it stay valid.
        for (const Json& document : data(client.get(kDocuments)))
            if (text(document, "document_code") == number) return document;
        return Json();
    }
};

// Covers three outcomes of one route: a run at the caller's own facility, a run whose body names
// another facility, and a run by a user without the right. The last uses the correct facility, so
// its 403 can only come from the user's rights.
TEST_F(DocumentStudioIssue, ExecutionGeneratesAtTheHeaderFacilityOnly) {
    const Json ran = data(post(kStudio + kMonthlyTemplate + "/execute/", executeBody()));
    EXPECT_FALSE(text(ran, "executionUuid").isEmpty());
    const HttpResult pdf = download(text(ran["artifacts"]["pdf"], "fileUuid"));
    ASSERT_EQ(pdf.status, 200);
    EXPECT_TRUE(pdf.body.startsWith("%PDF"));
    // Running a template starts no approval: the state stays "NONE" until someone posts an issue
    // request for this execution.
    EXPECT_EQ(data(client.get(issuePath(text(ran, "executionUuid"), "issue")))["state"], "NONE");

    // The header still names the laboratory here, since download() restored it; only the body's
    // scope points to the education facility.
    const HttpResult elsewhere = post(kStudio + kMonthlyTemplate + "/execute/", executeBody(demo::educationFacilityId));
    EXPECT_EQ(elsewhere.status, 403) << elsewhere.body.toStdString();
    at(users::labViewer);
    EXPECT_EQ(post(kStudio + kMonthlyTemplate + "/execute/", executeBody()).status, 403) << "viewers do not run templates";
}

// The demo template saved with its chart as a line and a copy of it as a pie,
// both with the chart dialog's options: the generated PDF draws each as such,
// in the palette's colours, with the legend, the value labels in the number
// format and the line's axis titles.
TEST_F(DocumentStudioIssue, GeneratedChartsDrawTheOptionsTheTemplateStores) {
    // This answer is kept whole, because its revision and definition hash have to go back with the
    // save below.
    const Json stored = data(client.get(kStudio + kMonthlyTemplate + "/"));
    Json definition = stored["definitionJson"];
    Json pie;
    // Iterates by non-const reference so the edits land in `definition` itself. Bindings of other
    // kinds are skipped and stay as they were.
    for (Json& binding : definition["bindings"]) {
        if (binding.value("kind", "") != "CHART") continue;
        binding["bindingSpec"]["chartType"] = "LINE";
        binding["displayConfig"]["chartOptions"] = reporting::testsupport::styledChartOptions("sample.count");
        // The copy is taken after the options are set, so the pie inherits them and only its
        // differences need writing below.
        pie = binding;
    }
    ASSERT_TRUE(pie.is_object()) << "the demo template holds a chart";
    // The copy needs an identity of its own, otherwise it would share the line chart's. The same
    // id appears in the binding, in its bindingSpec and in the control placed in the document, and
    // the three must agree.
    for (const char* key : {"id", "canvasControlId"}) pie[key] = "lab-monthly-samples-pie";
    pie["bindingSpec"]["objectId"] = "lab-monthly-samples-pie";
    pie["bindingSpec"]["chartType"] = "PIE";
    pie["displayConfig"]["label"] = "Samples as shares";
    // Gives the pie colours that differ from the line's, so that the pixel counts below can tell
    // the two charts apart on one page.
    pie["displayConfig"]["chartOptions"]["appearance"]["palette"] = Json::array({"#00897b", "#f4511e"});
    definition["bindings"].push_back(pie);
    // The author places the pie in the document, after the line chart.
    for (const Json& element : {Json{{"type", "control"},
                                     {"value", "Samples as shares"},
                                     {"controlId", "lab-monthly-samples-pie"},
                                     {"reportObjectKind", "CHART"}},
                                Json{{"value", "\n"}}})
        definition["editor"]["value"]["main"].push_back(element);
    // The revision and hash are those of the definition the edits started from, so the save states
    // which stored version it means to replace.
    const HttpResult saved = client.send("PATCH", kStudio + kMonthlyTemplate + "/",
                                         QByteArray::fromStdString(Json{{"definition", definition},
                                                                        {"expectedRevision", stored["revision"]},
                                                                        {"expectedDefinitionHash", stored["definitionHash"]}}
                                                                       .dump()));
    ASSERT_EQ(saved.status, 200) << saved.body.toStdString();

    const Json ran = data(post(kStudio + kMonthlyTemplate + "/execute/", executeBody()));
    const HttpResult pdf = download(text(ran["artifacts"]["pdf"], "fileUuid"));
    ASSERT_EQ(pdf.status, 200);
    // The pixel thresholds below belong to this resolution of 100; rendering at another one
    // changes how many pixels each shape covers.
    const QImage page = nuvra::testing::pdfPageImage(pdf.body, 100);
    ASSERT_FALSE(page.isNull());
    page.save(nuvra::testing::artifactsDir(QStringLiteral("reporting")) +
              QStringLiteral("/stand-in-generated-styled-charts.png"));
    const QString shown = nuvra::testing::pdfText(pdf.body);
    for (const char* expected : {"Samples by material", "Samples as shares", "Samples received", "Material", "Count"})
        EXPECT_TRUE(shown.contains(QLatin1String(expected))) << expected << " in\n" << shown.toStdString();
    EXPECT_TRUE(shown.contains(QLatin1Char('%'))) << "values as percentages";
    EXPECT_GT(nuvra::testing::pixelsOfColour(page, QColor(0x8e, 0x24, 0xaa)), 60) << "the line in the palette's first colour";
    // 0x00, 0x89, 0x7b is the "#00897b" written into the pie's palette above, so these pixels show
    // the stored palette reaching the drawing.
    EXPECT_GT(nuvra::testing::pixelsOfColour(page, QColor(0x00, 0x89, 0x7b)), 200) << "the pie's first slice";
    // Expecting none of this colour rules out a chart that ignores its stored palette. The two
    // counts above give the zero its meaning, since an empty page would pass it as well.
    EXPECT_EQ(nuvra::testing::pixelsOfColour(page, QColor(0x2e, 0x6b, 0xc6)), 0) << "no chart in the report's own colours";
}

// Runs the same template once for each language code. Accepted codes must yield a PDF, and for
// those marked so one that carries the Arabic typeface; the unknown and the empty code must be
// refused before anything is generated.
TEST_F(DocumentStudioIssue, EveryInterfaceLanguageGeneratesInTheTemplatesOwnLanguage) {
    struct Case {
        const char* language;
        int status;
        // True demands the Arabic font in the PDF. False demands nothing, so the English row does
        // not claim that the font is absent.
        bool arabicFace;  // the demo template is named in Arabic and English
    };
    // Kurdish and Turkish are accepted although the template has no text in them, and both are
    // expected in the Arabic face. "fr" and the empty string are refused with 400.
    const Case cases[] = {{"ar", 200, true}, {"en", 200, false}, {"ku", 200, true},
                          {"tr", 200, true}, {"fr", 400, false}, {"", 400, false}};
    for (const Case& c : cases) {
        const HttpResult answer =
            post(kStudio + kMonthlyTemplate + "/execute/", executeBody(demo::laboratoryFacilityId, c.language));
        // An ASSERT here ends the whole test and not just this round, so the languages after a
        // wrong status are not tried.
        ASSERT_EQ(answer.status, c.status) << c.language << ": " << answer.body.toStdString();
        if (c.status != 200) {
            EXPECT_NE(answer.body.indexOf("language"), -1) << "the refusal names the field";
            continue;
        }
        const HttpResult pdf = download(text(answer.json()["data"]["artifacts"]["pdf"], "fileUuid"));
        ASSERT_EQ(pdf.status, 200) << c.language;
        EXPECT_TRUE(pdf.body.startsWith("%PDF")) << c.language;
        if (c.arabicFace) {
            EXPECT_TRUE(pdf.body.contains("NotoSansArabic")) << c.language << " is drawn in Arabic";
        }
    }
}

// The first of `texts` that `within` does not hold after the one before it; empty when all stand in that order.
QString outOfOrder(const QString& within, const QStringList& texts) {
    // The search position moves behind each match, so a text listed twice must occur twice. For "a
    // b a" and the list a, a, b the matches end at 1 and 5, nothing is left for b, and "b" is
    // returned. Taking the earliest match each time leaves the most room for the rest, so a valid
    // order is never missed.
    qsizetype at = 0;
    for (const QString& text : texts) {
        const qsizetype found = within.indexOf(text, at);
        if (found < 0) return text;
        at = found + text.size();
    }
    return {};
}

// Makes a picture of one flat colour and packs it into the address itself, so the template needs
// no stored file. PNG keeps the colour exactly, which the pixel counts depend on.
QString pngDataUrl(const QColor& colour, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    // The buffer is not opened here, because the image writer opens a closed device for writing by
    // itself.
    QBuffer buffer(&png);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// A placeholder in the author's text for a report object. `id` has to match a control id in the
// template's bindings for data to take its place; the label is only the text the element carries.
Json control(const char* id, const char* kind, const char* label) {
    return Json{{"type", "control"}, {"value", label}, {"controlId", id}, {"reportObjectKind", kind}};
}

// The generated PDF and Word file are the document the author wrote: its heading, paragraphs in both languages, list,
// own table, picture, header and footer, with each report object's data in its place among them.
TEST_F(DocumentStudioIssue, GenerationFillsTheAuthorsDocumentWithTheObjectsInPlace) {
    const Json stored = data(client.get(kStudio + kMonthlyTemplate + "/"));
    Json definition = stored["definitionJson"];
    // A paragraph ends with a newline element, and its properties sit on that newline, after the
    // text they apply to. This plain one closes a paragraph without properties; the heading,
    // right-to-left and list paragraphs below write their own newline with the property added.
    const Json end{{"value", "\n"}};
    // Kept in a variable because the full sentence is needed again below, when the Word file is
    // compared.
    const std::string arabic = "عزيزي القارئ، هذه هي الأرقام.";
    // Only the editor's content is replaced. The bindings stay as stored, so the control ids used
    // below must be ids that the demo template already has.
    definition["editor"]["value"] = Json{
        {"header", Json::array({Json{{"value", "Laboratory of the north"}}, end})},
        {"main",
         Json::array(
             {Json{{"value", "Quarterly summary"}},
              Json{{"value", "\n"}, {"heading", "first"}},
              Json{{"value", "Dear reader, the figures follow."}},
              end,
              Json{{"value", arabic}},
              Json{{"value", "\n"}, {"direction", "rtl"}},
              Json{{"value", "First point"}},
              Json{{"value", "\n"}, {"listType", "ul"}},
              Json{{"value", "Second point"}},
              Json{{"value", "\n"}, {"listType", "ul"}},
              Json{{"type", "table"},
                   {"value", ""},
                   {"trList",
                    Json::array(
                        {Json{{"tdList", Json::array({Json{{"value", Json::array({Json{{"value", "Own cell A"}}, end})}},
                                                      Json{{"value", Json::array({Json{{"value", "Own cell B"}}, end})}}})}}})}},
              Json{{"type", "image"},
                   {"value", toStdString(pngDataUrl(QColor(0xd0, 0x20, 0x20), 80, 40))},
                   {"width", 80},
                   {"height", 40}},
              Json{{"value", "Requests counted: "}},
              control("lab-monthly-request-count", "SCALAR", "Requests"),
              end,
              control("lab-monthly-request-kpi", "SCALAR", "Requests"),
              end,
              Json{{"value", "Before the table."}},
              end,
              control("lab-monthly-requests-table", "TABLE", "Requests by status"),
              end,
              Json{{"value", "Before the chart."}},
              end,
              control("lab-monthly-samples-chart", "CHART", "Samples by material"),
              end,
              Json{{"value", "Closing words."}},
              end})},
        {"footer", Json::array({Json{{"value", "Issued by the laboratory of the north"}}, end})}};
    const HttpResult saved = client.send("PATCH", kStudio + kMonthlyTemplate + "/",
                                         QByteArray::fromStdString(Json{{"definition", definition},
                                                                        {"expectedRevision", stored["revision"]},
                                                                        {"expectedDefinitionHash", stored["definitionHash"]}}
                                                                       .dump()));
    ASSERT_EQ(saved.status, 200) << saved.body.toStdString();
    Json body = executeBody();
    // Widens the period from January 2026 to the years 2020 to 2030, because the test needs a
    // request count other than zero.
    body["parameters"] = {{"date_from", "2020-01-01T00:00:00.000Z"}, {"date_to", "2030-12-31T23:59:59.000Z"}};
    const Json ran = data(post(kStudio + kMonthlyTemplate + "/execute/", body));
    const HttpResult pdf = download(text(ran["artifacts"]["pdf"], "fileUuid"));
    const HttpResult docx = download(text(ran["artifacts"]["docx"], "fileUuid"));
    ASSERT_EQ(pdf.status, 200);
    ASSERT_EQ(docx.status, 200);

    // Arabic in a PDF reads back as shaped presentation forms. Compatibility normalisation folds
    // these into the ordinary letters, without which the Arabic entry in the list below would not
    // be found.
    const QString shown = nuvra::testing::pdfText(pdf.body).normalized(QString::NormalizationForm_KC);
    // The number depends on the demo data, so it is read from the page and not fixed here. Without
    // a match the capture is empty and the test stops, as the list below is built from it.
    const QRegularExpression counted(QStringLiteral(R"(Requests counted: (\d+))"));
    const QString count = counted.match(shown).captured(1);
    ASSERT_FALSE(count.isEmpty()) << "the single field's value stands in its line:\n" << shown.toStdString();
    EXPECT_NE(count, QStringLiteral("0")) << "the period holds requests";
    // The list follows the order of the document above, and because the search only moves forward,
    // "Requests" and the count after it cannot be satisfied by the "Requests counted:" line. They
    // have to come from the second control, which shows its label and the same number again.
    const QStringList order{QStringLiteral("Laboratory of the north"),
                            QStringLiteral("Quarterly summary"),
                            QStringLiteral("Dear reader, the figures follow."),
                            QStringLiteral("عزيزي القارئ"),
                            QStringLiteral("First point"),
                            QStringLiteral("Second point"),
                            QStringLiteral("Own cell A"),
                            QStringLiteral("Own cell B"),
                            QStringLiteral("Requests counted: ") + count,
                            QStringLiteral("Requests"),
                            count,
                            QStringLiteral("Before the table."),
                            QStringLiteral("Request"),
                            QStringLiteral("Status"),
                            QStringLiteral("Before the chart."),
                            QStringLiteral("Samples by material"),
                            QStringLiteral("Sample count"),
                            QStringLiteral("Closing words."),
                            QStringLiteral("Issued by the laboratory of the north")};
    EXPECT_EQ(outOfOrder(shown, order), QString()) << "out of order in the PDF:\n" << shown.toStdString();
    // At 96 picture pixels to the inch, 80 by 40 becomes about 83 by 42 at this resolution, close
    // to 3500 pixels, so the limit of 1000 leaves ample room for smoothed edges.
    EXPECT_GT(nuvra::testing::pixelsOfColour(nuvra::testing::pdfPageImage(pdf.body, 100), QColor(0xd0, 0x20, 0x20)), 1000)
        << "the author's picture is on the page";

    // The main part of a Word file holds only the body; header and footer are parts of their own.
    // That is why the first and last of the 19 expected texts are cut off below and looked up
    // separately.
    const QString written = wordTexts(zipEntry(docx.body, QStringLiteral("word/document.xml")));
    // The Word file holds the same texts in the same order, the chart's own names in its picture.
    QStringList wordOrder = order.mid(1, order.size() - 2);
    // This text belongs to the chart's drawing. In the Word file a chart is a picture, so its
    // inner labels cannot be read as text.
    wordOrder.removeAll(QStringLiteral("Sample count"));
    // Word stores Arabic in logical order and unshaped, so the whole sentence can be compared
    // where the PDF list uses its first two words. The lookup needs an entry spelled exactly like
    // the one in `order`, since replacing at index -1 is not allowed.
    wordOrder.replace(wordOrder.indexOf(QStringLiteral("عزيزي القارئ")), QString::fromStdString(arabic));
    EXPECT_EQ(outOfOrder(written, wordOrder), QString()) << "out of order in the Word file:\n" << written.toStdString();
    EXPECT_TRUE(
        wordTexts(zipEntry(docx.body, QStringLiteral("word/header1.xml"))).contains(QStringLiteral("Laboratory of the north")));
    EXPECT_TRUE(wordTexts(zipEntry(docx.body, QStringLiteral("word/footer1.xml")))
                    .contains(QStringLiteral("Issued by the laboratory of the north")));
    // The "first" heading level of the editor has to arrive as Word's Heading1 style and not
    // merely as larger text.
    EXPECT_TRUE(zipEntry(docx.body, QStringLiteral("word/document.xml")).contains(R"(<w:pStyle w:val="Heading1"/>)"))
        << "the heading keeps its style";
    // The file holds two pictures, so the presence of a second one shows that neither replaced the
    // other.
    EXPECT_FALSE(zipEntry(docx.body, QStringLiteral("word/media/picture2.png")).isEmpty())
        << "the author's picture and the chart's";
}

// Converts without the async flag, so the answer itself carries the PDF as base64 and no task is
// involved.
TEST_F(DocumentStudioIssue, SyncConversionDrawsTheParagraphs) {
    const QByteArray docx = word::docxWithParagraphs({QStringLiteral("Cube strength"), QStringLiteral("32 MPa")});
    const Json converted = data(post(kStudio + "convert/", conversionBody(docx)));
    const QByteArray pdf = QByteArray::fromBase64(QByteArray::fromStdString(converted.value("contentBase64", "")));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // Neither paragraph has Arabic letters, so the Arabic font must not be embedded.
    EXPECT_FALSE(pdf.contains("NotoSansArabic"));
    // A document with no content serves as the measure, so the comparison does not hang on a fixed
    // size. The local variable `pdf` does not hide the namespace here, because a name before :: is
    // looked up only among namespaces and types.
    EXPECT_GT(pdf.size(), pdf::wordLayoutPdf({}).size()) << "the paragraphs are on the page";
}

// Numbered words, "w0001 w0002 ...", each found once in a text that holds them all.
QString numberedWords(int count) {
    // Padding to four digits keeps any word from being part of another: unpadded, "w1" would also
    // be found inside "w10". This holds for counts up to 9999.
    QStringList words;
    for (int i = 1; i <= count; ++i) words << QStringLiteral("w%1").arg(i, 4, 10, QLatin1Char('0'));
    return words.join(QLatin1Char(' '));
}

// Counts how many of the numbered words occur at least once, not how often they occur. The result
// equals `count` only if none was lost, and must be given the same `count` as numberedWords().
int wordsShown(const QString& text, int count) {
    int shown = 0;
    for (int i = 1; i <= count; ++i) shown += text.contains(QStringLiteral("w%1").arg(i, 4, 10, QLatin1Char('0'))) ? 1 : 0;
    return shown;
}

// A paragraph, or a table row, taller than a page goes on over the next pages: every word of it is drawn, and a
// heading keeps its style.
TEST_F(DocumentStudioIssue, ConversionContinuesWhatIsTallerThanAPageAndKeepsHeadings) {
    const QByteArray heading = R"(<w:p><w:pPr><w:pStyle w:val="Heading1"/></w:pPr><w:r><w:t>Chapter</w:t></w:r></w:p>)";
    // Both cases hold one block that cannot fit on a page: a paragraph of 3000 words, and a single
    // table cell of 1500. Each starts with the same heading, so the style is tested alongside both
    // kinds of break.
    const struct {
        const char* name;
        QByteArray body;
        int words;
    } cases[] = {
        {"paragraph", heading + word::paragraphXml(QStringLiteral("Body ") + numberedWords(3000)), 3000},
        {"table row",
         heading + word::paragraphXml(QStringLiteral("Body")) +
             word::tableXml({QStringLiteral("Number"), QStringLiteral("Notes")}, {{QStringLiteral("C-1"), numberedWords(1500)}}),
         1500},
    };
    for (const auto& c : cases) {
        const Json converted = data(post(kStudio + "convert/", conversionBody(word::docxWithBody(c.body))));
        const QByteArray pdf = QByteArray::fromBase64(QByteArray::fromStdString(converted.value("contentBase64", "")));
        // Words lost at a page break would lower this count. The text is taken from the whole
        // file, not from its first page.
        EXPECT_EQ(wordsShown(nuvra::testing::pdfText(pdf), c.words), c.words) << c.name;
        const QList<nuvra::testing::PdfWord> words = nuvra::testing::pdfWords(pdf);
        // Gives the box of the first word that matches exactly. A word that is not found gives an
        // empty box of height 0, so a lost heading fails the comparison below.
        const auto boxOf = [&words](const QString& text) {
            for (const auto& word : words)
                if (word.text == text) return word.box;
            return QRectF();
        };
        // With body text 10 high the heading must be over 14, a gap that rounding of the boxes
        // cannot produce.
        EXPECT_GT(boxOf(QStringLiteral("Chapter")).height(), boxOf(QStringLiteral("Body")).height() * 1.4)
            << c.name << ": the heading is drawn as a heading";
    }
}

// A Word export holding a picture, a table with coloured lines and a shaded cell, a watermark in its header and
// a page setting, as the canvas writes them.
QByteArray layoutDocx(bool landscape, const char* borderStyle, bool watermark) {
    // The source picture is 40 by 20 pixels, but the document asks for 200 by 100. Its area on the
    // page therefore shows whether the converter follows the size in the document or that of the
    // file.
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(QColor(0xd0, 0x20, 0x20));
    QByteArray png;
    QBuffer pngBuffer(&png);
    red.save(&pngBuffer, "PNG");
    QByteArray borders = "<w:tblBorders>";
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"})
        borders += QByteArray("<w:") + side + " w:val=\"" + borderStyle + "\" w:sz=\"24\" w:color=\"1F4FBF\"/>";
    // Each column is 3000 twentieths of a point, that is 150 points, so the table is 300 points
    // wide. Only the first cell is shaded.
    const QByteArray table = "<w:tbl><w:tblPr>" + borders +
                             "</w:tblBorders></w:tblPr><w:tblGrid><w:gridCol w:w=\"3000\"/>"
                             "<w:gridCol w:w=\"3000\"/></w:tblGrid><w:tr><w:tc><w:tcPr><w:shd w:val=\"clear\" w:color=\"auto\""
                             " w:fill=\"2FA84F\"/></w:tcPr>" +
                             word::paragraphXml(QStringLiteral("Sample")) + "</w:tc><w:tc>" +
                             word::paragraphXml(QStringLiteral("Strength")) + "</w:tc></w:tr><w:tr><w:tc>" +
                             word::paragraphXml(QStringLiteral("C-1")) + "</w:tc><w:tc>" +
                             word::paragraphXml(QStringLiteral("32 MPa")) + "</w:tc></w:tr></w:tbl>";
    // 16838 by 11906 twentieths of a point is about 842 by 595 points, A4 on its side, and the
    // margins of 720 are 36 points. In the portrait case the setting is left out, which leaves the
    // page to the converter's default. Section properties close the body, so they are appended
    // last.
    const QByteArray page = landscape ? "<w:sectPr><w:pgSz w:w=\"16838\" w:h=\"11906\" w:orient=\"landscape\"/>"
                                        "<w:pgMar w:top=\"720\" w:right=\"720\" w:bottom=\"720\" w:left=\"720\"/></w:sectPr>"
                                      : "";
    // The watermark's words stand in an attribute of a drawn shape and not in a text run, so a
    // converter that reads only text runs would miss them.
    const QByteArray header =
        R"(<?xml version="1.0" encoding="UTF-8"?><w:hdr xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")"
        R"( xmlns:v="urn:schemas-microsoft-com:vml" xmlns:o="urn:schemas-microsoft-com:office:office"><w:p><w:r><w:pict>)"
        R"(<v:shape id="PowerPlusWaterMarkObject1" type="#_x0000_t136" style="position:absolute;rotation:-35" fillcolor="#78828F")"
        R"( stroked="f"><v:fill opacity="0.16"/><v:textpath style="font-weight:bold" string="DRAFT COPY"/></v:shape>)"
        R"(</w:pict></w:r></w:p></w:hdr>)";
    // The one picture in the list is the one that pictureXml refers to as number 1. Without a
    // watermark the header part is absent altogether, not empty.
    return word::docxWithBody(
        word::paragraphXml(QStringLiteral("Cube strength")) + word::pictureXml(1, 200, 100) + table + page,
        watermark ? QMap<QString, QByteArray>{{QStringLiteral("word/header1.xml"), header}} : QMap<QString, QByteArray>{}, {png});
}

// pdftotext reads diagonal text letter by letter, out of reading order: every letter of `word` is there.
bool holdsTheLettersOf(QString text, const QString& word) {
    for (const QChar letter : word) {
        if (letter.isSpace()) continue;
        const qsizetype at = text.indexOf(letter);
        if (at < 0) return false;
        // Each letter found is struck out, so a letter that occurs twice in `word` needs two in
        // the text: "AA" is not held by "BAB". `text` is taken by value for this, and the caller's
        // string stays whole.
        text.remove(at, 1);
    }
    return true;
}

// The name goes into the file name of the saved page image as well as into failure messages, so it
// has to be usable in a path. The border style is written into the document unchanged, and "none"
// also selects the expectation that no line is drawn.
struct LayoutCase {
    const char* name;
    bool landscape;
    const char* borderStyle;
    bool watermark;
};

// The studio's PDF export is this conversion of its Word export: what the Word file holds is on the page.
TEST_F(DocumentStudioIssue, ConversionDrawsThePicturesTableLinesWatermarkAndPageOfTheWordFile) {
    // The second row switches off what the first switches on, so each feature is shown to come
    // from the document and not to be drawn regardless.
    const LayoutCase cases[] = {
        {"landscape-bordered-watermark", true, "single", true},
        {"portrait-unlined-plain", false, "none", false},
    };
    for (const LayoutCase& c : cases) {
        const Json converted =
            data(post(kStudio + "convert/", conversionBody(layoutDocx(c.landscape, c.borderStyle, c.watermark))));
        const QByteArray pdf = QByteArray::fromBase64(QByteArray::fromStdString(converted.value("contentBase64", "")));
        // At 72 dots to the inch one pixel is one point, so the sizes below can be compared with
        // the document's measures directly.
        const QImage page = nuvra::testing::pdfPageImage(pdf, 72);
        ASSERT_FALSE(page.isNull()) << c.name;
        page.save(nuvra::testing::artifactsDir(QStringLiteral("reporting")) + "/studio-pdf-export-" + c.name + ".png");
        // A4 in points: 842 by 595, turned when landscape.
        EXPECT_NEAR(std::max(page.width(), page.height()), 842, 2) << c.name;
        // The line above only looks at the longer side, which is the same for both orientations;
        // this one tells them apart.
        EXPECT_EQ(page.width() > page.height(), c.landscape) << c.name;
        // The 200 by 100 pixel picture is 150 by 75 points.
        EXPECT_GT(nuvra::testing::pixelsOfColour(page, QColor(0xd0, 0x20, 0x20)), 150 * 75 * 9 / 10) << c.name;
        // The cell is about 150 points wide, so 1000 pixels ask for roughly 7 points of its
        // height, which leaves room for the text drawn over the shading.
        EXPECT_GT(nuvra::testing::pixelsOfColour(page, QColor(0x2f, 0xa8, 0x4f)), 1000) << c.name << ": the shaded cell";
        // The last argument widens the match to nearby shades, since the edges of the lines are
        // blended with the page. The three horizontal lines alone cover about 3 x 300 x 3 = 2700
        // pixels, above the 2400 required below.
        const int lines = nuvra::testing::pixelsOfColour(page, QColor(0x1f, 0x4f, 0xbf), 24);
        // The std::string makes this compare the characters; two plain C strings would compare
        // their addresses.
        if (c.borderStyle == std::string("none"))
            EXPECT_EQ(lines, 0) << c.name;
        else
            EXPECT_GT(lines, 2 * 3 * 400) << c.name << ": three rules across and three down, 3 points wide";
        const QString text = nuvra::testing::pdfText(pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("Cube strength"))) << c.name;
        EXPECT_TRUE(text.contains(QStringLiteral("32 MPa"))) << c.name;
        // The plain case must answer false, and it does because the other texts contain no capital
        // D and the search respects case. Adding a text with the missing letters would spoil that.
        EXPECT_EQ(holdsTheLettersOf(text, QStringLiteral("DRAFT COPY")), c.watermark) << c.name << ": " << text.toStdString();
        // The watermark's grey at its opacity over the white page.
        const int watermark = nuvra::testing::pixelsOfColour(page, QColor(0xe9, 0xeb, 0xed), 3);
        // The colour sought follows from #78828F at 0.16 over white: 255 - 0.16 x (255 - 120) is
        // about 233, or 0xe9, and the other channels give 235 and 237, or 0xeb and 0xed. The
        // portrait case tolerates a few pixels, as smoothed text edges may hit the same grey.
        if (c.watermark)
            EXPECT_GT(watermark, 5000) << c.name;
        else
            EXPECT_LT(watermark, 100) << c.name;
    }
}

// Dark pixels of `image` between the columns `from` and `to`.
int inkBetween(const QImage& image, int from, int to) {
    // The column range leaves out `to` itself, so a caller may pass the image width. Both bounds
    // must lie within the image, because they are used for reading pixels as they are.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = from; x < to; ++x) count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return count;
}

// An Arabic paragraph starts at the right margin, an English one at the left.
TEST_F(DocumentStudioIssue, ConversionSetsEachParagraphFromItsOwnSide) {
    struct Case {
        QString text;
        bool rightToLeft;
    };
    const Case cases[] = {{QStringLiteral("تقرير الفحص"), true}, {QStringLiteral("Test report"), false}};
    for (const Case& c : cases) {
        const QByteArray docx = word::docxWithBody(word::paragraphXml(c.text, false, c.rightToLeft));
        const Json converted = data(post(kStudio + "convert/", conversionBody(docx)));
        const QImage page = nuvra::testing::pdfPageImage(
            QByteArray::fromBase64(QByteArray::fromStdString(converted.value("contentBase64", ""))), 72);
        ASSERT_FALSE(page.isNull());
        // Only the outer quarters are looked at. On a page 595 wide they are columns 0 to 147 and
        // 441 to 594, so the texts must stay short enough not to reach across into the opposite
        // quarter.
        const int quarter = page.width() / 4;
        // Both sides are tested for each text: ink on its own side, and none on the other. A
        // paragraph stretched or centred across the page would fail one of them.
        EXPECT_EQ(inkBetween(page, 3 * quarter, page.width()) > 0, c.rightToLeft) << c.text.toStdString();
        EXPECT_EQ(inkBetween(page, 0, quarter) > 0, !c.rightToLeft) << c.text.toStdString();
    }
}

// Each case is answered with 400, so the code is what tells the reasons apart.
TEST_F(DocumentStudioIssue, ConversionRefusesWhatIsNoWordDocument) {
    struct Case {
        const char* name;
        Json body;
        const char* code;
    };
    // The other fields keep their usual values, so the refusal has to come from the source format.
    Json html = conversionBody("<html></html>");
    html["source"] = "html";
    // The bytes of the oversized case are no zip either, yet the expected code is FILE_TOO_LARGE,
    // so size is judged before content. The truncated case keeps only the first 30 bytes of a real
    // file. The async case must be refused at once, not accepted as a task that fails later.
    const Case cases[] = {
        {"plain text", conversionBody("not a zip"), "INVALID_DOCX"},
        {"a zip without the body", conversionBody(word::docxWithParagraphs({}).left(30)), "INVALID_DOCX"},
        {"no content", conversionBody(QByteArray()), "VALIDATION_ERROR"},
        {"another source", html, "VALIDATION_ERROR"},
        {"over the upload cap", conversionBody(QByteArray(word::kMaxDocxBytes, 'x')), "FILE_TOO_LARGE"},
        {"a body that is no well-formed XML", conversionBody(word::docxWithBody("<w:p><w:r><w:t>open")), "INVALID_DOCX"},
        {"async plain text", conversionBody("not a zip", true), "INVALID_DOCX"},
    };
    for (const Case& c : cases) {
        const HttpResult answer = post(kStudio + "convert/", c.body);
        EXPECT_EQ(answer.status, 400) << c.name << ": " << answer.body.toStdString();
        EXPECT_EQ(answer.json().value("code", ""), c.code) << c.name;
    }
}

// Follows a task from its creation to its result by reading it repeatedly; progress is counted in
// reads and not in time, so no waiting is needed.
TEST_F(DocumentStudioIssue, AsyncConversionRunsThreeReadsThenSucceedsForItsOwnerAlone) {
    const QByteArray docx = word::docxWithParagraphs({QStringLiteral("تقرير")});
    const QString task = text(data(post(kStudio + "convert/", conversionBody(docx, true))), "taskId");
    ASSERT_FALSE(task.isEmpty());
    // Another user gets the same 404 as for an unknown task. The loop below still sees the full
    // number of running answers, so this refused read does not count as one.
    at(users::admin);
    EXPECT_EQ(client.get(kStudio + "tasks/" + task + "/").status, 404) << "another user's task";
    at(users::labAdmin);
    for (int read = 1; read <= reporting::kConversionRunningPolls; ++read)
        EXPECT_EQ(data(client.get(kStudio + "tasks/" + task + "/"))["status"], "RUNNING") << read;
    // The first read after the running ones delivers the result. The PDF lies one level deeper
    // than in a synchronous answer, under the task's own "data".
    const Json done = data(client.get(kStudio + "tasks/" + task + "/"));
    EXPECT_EQ(done["status"], "SUCCESS");
    const QByteArray pdf = QByteArray::fromBase64(QByteArray::fromStdString(done["data"].value("contentBase64", "")));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.contains("NotoSansArabic")) << "an Arabic paragraph is drawn in the Arabic face";
    EXPECT_EQ(client.get(kStudio + "tasks/unknown/").status, 404);
}

TEST_F(DocumentStudioIssue, ApproversCanSignInHoldTheTemplateRightAndExcludeTheCaller) {
    // Lookup-only people, among them a facility administrator of the laboratory.
    seedAccountLookupDemoData(server);
    const QString lookupOnlyAdministrator = QStringLiteral("6f1c2a10-0000-4000-8000-000000004005");
    // Makes sure the person exists. Otherwise her absence from the approvers below would prove
    // nothing.
    ASSERT_TRUE(server.users().findById(lookupOnlyAdministrator).has_value());
    QStringList ids;
    for (const Json& approver : data(client.get(kStudio + kMonthlyTemplate + "/issue-approvers/"))) {
        ids << text(approver, "uuid");
        EXPECT_FALSE(text(approver, "name").isEmpty());
    }
    EXPECT_TRUE(ids.contains(users::admin));
    EXPECT_TRUE(ids.contains(users::labDirector)) << "the director approves official issues";
    EXPECT_FALSE(ids.contains(users::labAdmin)) << "the caller";
    EXPECT_FALSE(ids.contains(users::labViewer)) << "no template right";
    EXPECT_FALSE(ids.contains(lookupOnlyAdministrator)) << "cannot sign in, so a chain naming her would stall";
    // The list of approvers is only an offer, so the request route has to apply the same rule when
    // an id is sent to it directly.
    const HttpResult stalled =
        post(issuePath(execute(), "issue-request"), Json{{"approvers", {toStdString(lookupOnlyAdministrator)}}});
    EXPECT_EQ(stalled.status, 400) << "nor may a request name her";
}

// Takes one execution from request to archive with a single approver, then issues a second one to
// compare the numbers.
TEST_F(DocumentStudioIssue, TheLastApprovalIssuesAndArchivesTheDocument) {
    const QString execution = execute();
    // One approver makes a chain of one step, so the request starts at step 1 of 1 and the first
    // approval is also the last.
    const Json pending = data(post(issuePath(execution, "issue-request"), Json{{"approvers", {toStdString(users::admin)}}}));
    EXPECT_EQ(pending["state"], "PENDING");
    EXPECT_EQ(pending["current_step"], 1);
    EXPECT_EQ(pending["total_steps"], 1);
    EXPECT_FALSE(text(pending, "approval_code").isEmpty());
    EXPECT_EQ(data(client.get(kStudio + kMonthlyTemplate + "/issue-latest/"))["execution_uuid"], execution.toStdString());

    // The caller is still the requester, who is not the approver of the current step. This must
    // change nothing, since the approval below relies on the request still being pending.
    const HttpResult outOfTurn = post(issuePath(execution, "issue-decision"), Json{{"decision", "APPROVE"}, {"comments", ""}});
    EXPECT_EQ(outOfTurn.json().value("code", ""), "NOT_YOUR_TURN");
    at(users::admin);
    const Json done = data(post(issuePath(execution, "issue-decision"), Json{{"decision", "APPROVE"}, {"comments", ""}}));
    EXPECT_EQ(done["state"], "ISSUED");
    const QString number = text(done, "official_number");
    EXPECT_FALSE(number.isEmpty());
    EXPECT_FALSE(text(done, "verification_url").isEmpty());
    const HttpResult pdf = download(text(done, "official_pdf_file_uuid"));
    ASSERT_EQ(pdf.status, 200);
    EXPECT_TRUE(pdf.body.startsWith("%PDF"));

    const Json document = archived(number);
    ASSERT_TRUE(document.is_object()) << "the archive lists " << number.toStdString();
    EXPECT_EQ(document["document_type"], "LAB_TEST_REPORT");
    EXPECT_EQ(document["status"], "LOCKED");
    // The hash is computed over the bytes just downloaded, so the archive entry is tied to exactly
    // the file that readers receive.
    EXPECT_EQ(document["versions"][0]["version_hash"],
              QCryptographicHash::hash(pdf.body, QCryptographicHash::Sha256).toHex().toStdString());
    // The only step is already decided, so the same approver cannot decide a second time.
    EXPECT_EQ(post(issuePath(execution, "issue-decision"), Json{{"decision", "APPROVE"}}).json().value("code", ""),
              "NOT_PENDING");

    // The next issue gets the next number.
    at(users::labAdmin);
    const QString next = execute();
    post(issuePath(next, "issue-request"), Json{{"approvers", {toStdString(users::admin)}}});
    at(users::admin);
    const QString nextNumber =
        text(data(post(issuePath(next, "issue-decision"), Json{{"decision", "APPROVE"}})), "official_number");
    // The numbers are compared as text, which follows their numeric order only while they share a
    // prefix and a digit width: as text, "10" comes before "9".
    EXPECT_GT(nextNumber, number);
}

TEST_F(DocumentStudioIssue, TheIssuedDocumentIsTheGeneratedReportWithItsNumberAndVerifiableQrCode) {
    // Asked in Turkish: the demo template is drawn in its Arabic.
    const QString execution = text(
        data(post(kStudio + kMonthlyTemplate + "/execute/", executeBody(demo::laboratoryFacilityId, "tr"))), "executionUuid");
    post(issuePath(execution, "issue-request"), Json{{"approvers", {toStdString(users::admin)}}});
    at(users::admin);
    const Json done = data(post(issuePath(execution, "issue-decision"), Json{{"decision", "APPROVE"}}));
    const QString number = text(done, "official_number");
    const QString address = text(done, "verification_url");
    const HttpResult official = download(text(done, "official_pdf_file_uuid"));
    ASSERT_EQ(official.status, 200);

    const QString content = nuvra::testing::pdfText(official.body);
    EXPECT_TRUE(content.contains(number)) << content.toStdString();
    EXPECT_TRUE(content.contains(QStringLiteral("Requests by status"))) << "the report's own content";
    // Runs of question marks are what text turns into when its letters are lost in a change of
    // encoding.
    EXPECT_FALSE(content.contains(QStringLiteral("????")));
    EXPECT_TRUE(official.body.contains("NotoSansArabic")) << "the Arabic mark is drawn in the Arabic face";
    // Drawn as shaped glyphs, which read back as the mark's letters.
    EXPECT_TRUE(content.normalized(QString::NormalizationForm_KC).contains(QStringLiteral("وثيقة رسمية")))
        << content.toStdString();
    for (const char* written : {"Monthly laboratory report", "Requests in the period:", "Issued by the laboratory"})
        EXPECT_TRUE(content.contains(QLatin1String(written))) << "the author's own text: " << written;

    const std::vector<identifications::DecodedBarcode> codes =
        identifications::readBarcodes(nuvra::testing::pdfPageImage(official.body));
    // Has to be an ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(codes.size(), 1u) << "one QR code on the first page";
    EXPECT_EQ(codes.front().text, address);
    const QImage firstPage = nuvra::testing::pdfPageImage(official.body);
    // Arabic reads from the right, so the code is sought in the right half alone. The width of the
    // copy is taken as the remainder, so with an odd page width the last column is kept.
    const int half = firstPage.width() / 2;
    EXPECT_EQ(identifications::readBarcodes(firstPage.copy(half, 0, firstPage.width() - half, firstPage.height())).size(), 1u)
        << "the QR code stands at the reading start of an Arabic document";
    const QUrl url(address);
    EXPECT_EQ(url.port(), int(server.port())) << "the stand-in itself answers the address";
    // A new client carries none of the session or facility headers of the fixture's client, so
    // success shows that the address works for anyone holding the document.
    sandbox::testsupport::HttpClient outsider(server.port());
    const HttpResult verified = outsider.get(url.path());
    ASSERT_EQ(verified.status, 200) << "verification is public: " << verified.body.toStdString();
    const Json record = verified.json()["data"];
    EXPECT_EQ(text(record, "document_number"), number);
    EXPECT_EQ(text(record, "title"), QStringLiteral("التقرير الشهري للمختبر"));
    EXPECT_EQ(text(record, "status"), QStringLiteral("VALID"));
    const std::string pdfHash = QCryptographicHash::hash(official.body, QCryptographicHash::Sha256).toHex().toStdString();
    EXPECT_EQ(record.value("fingerprint", ""), pdfHash) << "a holder of the PDF can match its fingerprint";
    EXPECT_FALSE(text(record, "issuer_display_name").isEmpty()) << "the verification names the issuer";
    // The date of issue is the calendar day at the laboratory (the demo organization's zone), not UTC's.
    const QDateTime issuedAt = QDateTime::fromString(text(record, "issued_at"), Qt::ISODateWithMs);
    ASSERT_TRUE(issuedAt.isValid()) << text(record, "issued_at").toStdString();
    // Baghdad is three hours ahead of UTC, so an issue after 21:00 UTC belongs to the next day
    // there. Comparing with the UTC date would fail in those hours.
    const QString issuedOn = issuedAt.toTimeZone(QTimeZone("Asia/Baghdad")).date().toString(Qt::ISODate);
    // An Arabic line's text reads in visual order there.
    QStringList dayFirst = issuedOn.split(u'-');
    // Turns 2026-03-05 into 05-03-2026, the order in which the parts come out of the extracted
    // line.
    std::reverse(dayFirst.begin(), dayFirst.end());
    EXPECT_TRUE(content.contains(dayFirst.join(u'-'))) << "the date of issue is on the document: " << content.toStdString();

    const Json document = archived(number);
    EXPECT_EQ(document["versions"][0]["version_hash"],
              QCryptographicHash::hash(official.body, QCryptographicHash::Sha256).toHex().toStdString())
        << "the archive's copy is the official PDF";
}

// Goes through the refusals in an order that matters: the first execution is made stale on
// purpose, and the second is asked for, rejected and then used to test the rights of a viewer.
TEST_F(DocumentStudioIssue, RefusalsOfTheRequestAndDecisionRoutes) {
    const QString execution = execute();
    const Json toAdmin{{"approvers", {toStdString(users::admin)}}};
    // The list is present but empty, which has its own code and is not treated as a malformed
    // body.
    EXPECT_EQ(post(issuePath(execution, "issue-request"), Json{{"approvers", Json::array()}}).json().value("code", ""),
              "NO_APPROVERS");
    // The requester names herself as approver while signed in as the same user.
    EXPECT_EQ(
        post(issuePath(execution, "issue-request"), Json{{"approvers", {toStdString(users::labAdmin)}}}).json().value("code", ""),
        "SELF_APPROVAL");
    // The template is saved again after the execution.
    const ResourceRow asset = *server.resources().find(QStringLiteral("reporting_document_studio_assets"), kMonthlyTemplate, {});
    // The document is written back unchanged, and the request is still refused: what counts is
    // that the template was saved after the execution, not whether its content differs.
    server.resources().update(asset, asset.document);
    EXPECT_EQ(post(issuePath(execution, "issue-request"), toAdmin).json().value("code", ""), "DATA_CHANGED");

    // A new execution is made from the template as it now stands, so it can be requested where the
    // older one cannot.
    const QString fresh = execute();
    ASSERT_EQ(post(issuePath(fresh, "issue-request"), toAdmin).status, 200);
    EXPECT_EQ(post(issuePath(fresh, "issue-request"), toAdmin).json().value("code", ""), "ALREADY_REQUESTED");
    at(users::admin);
    // The comment is a single space, so a reason made of blanks counts as none.
    const HttpResult noReason = post(issuePath(fresh, "issue-decision"), Json{{"decision", "REJECT"}, {"comments", " "}});
    EXPECT_EQ(noReason.status, 400);
    EXPECT_EQ(noReason.json().value("code", ""), "REASON_REQUIRED");
    // The refused attempt left the request pending, so the same approver can decide again with a
    // reason.
    EXPECT_EQ(data(post(issuePath(fresh, "issue-decision"), Json{{"decision", "REJECT"}, {"comments", "Wrong month"}}))["state"],
              "REJECTED");
    at(users::labViewer);
    EXPECT_EQ(post(issuePath(fresh, "issue-request"), toAdmin).status, 403);
    // The viewer gets 403 for an execution that does not exist, while the administrator below gets
    // 404. The right is therefore checked before the lookup, and a user without it cannot learn
    // which executions exist.
    EXPECT_EQ(client.get(issuePath("unknown", "issue")).status, 403) << "reads need the template right too";
    at(users::labAdmin);
    EXPECT_EQ(client.get(issuePath("unknown", "issue")).status, 404);
}

// Issued at 22:30 UTC on New Year's Eve, already the first of January at the laboratory: the document says so.
TEST_F(DocumentStudioIssue, TheDateOfIssueIsTheLaboratorysCalendarDay) {
    const QString execution = execute();
    post(issuePath(execution, "issue-request"), Json{{"approvers", {toStdString(users::admin)}}});
    // The clock is set only after the execution and the request, so the decision is what falls at
    // this instant. 22:30 UTC plus three hours is 01:30 on 1 January 2027 at the laboratory.
    server.database().setClock([] { return QDateTime(QDate(2026, 12, 31), QTime(22, 30), QTimeZone::utc()); });
    at(users::admin);
    const Json done = data(post(issuePath(execution, "issue-decision"), Json{{"decision", "APPROVE"}}));
    const HttpResult official = download(text(done, "official_pdf_file_uuid"));
    ASSERT_EQ(official.status, 200);
    const QString content = nuvra::testing::pdfText(official.body);
    // An Arabic line's text reads in visual order there.
    EXPECT_TRUE(content.contains(QStringLiteral("01-01-2027")) || content.contains(QStringLiteral("2027-01-01")))
        << content.toStdString();
    // Both ways of writing the date are ruled out, since extraction may give the parts in either
    // order.
    EXPECT_FALSE(content.contains(QStringLiteral("31-12-2026")) || content.contains(QStringLiteral("2026-12-31")))
        << content.toStdString();
}

// A decision's fields are texts: a number in their place is refused naming the field, and nothing is decided.
TEST_F(DocumentStudioIssue, ADecisionWithFieldsOfAnotherTypeIsRefused) {
    const QString execution = execute();
    ASSERT_EQ(post(issuePath(execution, "issue-request"), Json{{"approvers", {toStdString(users::admin)}}}).status, 200);
    at(users::admin);
    // Each body has exactly one field of the wrong type, so the field named in the answer can be
    // foretold from the body.
    for (const Json& body : {Json{{"decision", "APPROVE"}, {"comments", 5}}, Json{{"decision", 1}, {"comments", "Fine"}}}) {
        SCOPED_TRACE(body.dump());
        const HttpResult refused = post(issuePath(execution, "issue-decision"), body);
        EXPECT_EQ(refused.status, 400) << refused.body.toStdString();
        EXPECT_EQ(refused.json()["details"]["field"], body["comments"].is_number() ? "comments" : "decision")
            << refused.body.toStdString();
    }
    EXPECT_EQ(data(client.get(issuePath(execution, "issue")))["state"], "PENDING");
    // A null comment is accepted like a missing one; only a value of another type is refused. That
    // the approval succeeds also shows that the refused attempts did not use up the step.
    EXPECT_EQ(data(post(issuePath(execution, "issue-decision"), Json{{"decision", "APPROVE"}, {"comments", nullptr}}))["state"],
              "ISSUED");
}

// A request waiting on an approver whose membership is suspended is withdrawn, so the requester can ask another.
TEST_F(DocumentStudioIssue, ARequestWhoseApproverLostAccessIsWithdrawnAndAskedAgain) {
    const QString execution = execute();
    const Json toDirector{{"approvers", {toStdString(users::labDirector)}}};
    ASSERT_EQ(data(post(issuePath(execution, "issue-request"), toDirector))["state"], "PENDING");
    EXPECT_EQ(post(issuePath(execution, "issue-request"), toDirector).json().value("code", ""), "ALREADY_REQUESTED");
    // Every membership is suspended, because a single active one could leave the director with the
    // right to approve.
    for (const Membership& membership : server.users().memberships(users::labDirector))
        server.users().setMembershipStatus(membership.id, QStringLiteral("SUSPENDED"));

    // Nothing but the membership was changed, and simply reading the state already shows the
    // request as gone.
    EXPECT_EQ(data(client.get(issuePath(execution, "issue")))["state"], "NONE");
    const Json approvers = data(client.get(kStudio + kMonthlyTemplate + "/issue-approvers/"));
    for (const Json& approver : approvers) EXPECT_NE(approver["uuid"], users::labDirector.toStdString());
    // The same execution is asked for again, which was refused with ALREADY_REQUESTED while the
    // director's request was open.
    const Json again = data(post(issuePath(execution, "issue-request"), Json{{"approvers", {toStdString(users::admin)}}}));
    EXPECT_EQ(again["state"], "PENDING");
    at(users::admin);
    EXPECT_EQ(data(post(issuePath(execution, "issue-decision"), Json{{"decision", "APPROVE"}}))["state"], "ISSUED");
    // The withdrawal stays on the record.
    const auto row = server.resources().find(QStringLiteral("reporting_document_studio_executions"), execution, {});
    ASSERT_TRUE(row.has_value());
    // The list may hold several decisions, among them the later approval, so it is enough that one
    // entry is the director's withdrawal.
    bool withdrawn = false;
    for (const Json& decision : row->document["issue"]["decisions"])
        withdrawn =
            withdrawn || (decision["decision"] == "WITHDRAWN" && decision["approver"] == users::labDirector.toStdString());
    EXPECT_TRUE(withdrawn) << row->document["issue"].dump();
}

// Collects four codes from three executions: the first is rejected and requested again, giving
// two, and the others give one each. A code derived from the execution alone would repeat in the
// first round.
TEST_F(DocumentStudioIssue, EachRequestHasItsOwnApprovalCode) {
    QStringList codes;
    for (int i = 0; i < 3; ++i) {
        const QString execution = execute();
        codes << text(data(post(issuePath(execution, "issue-request"), Json{{"approvers", {toStdString(users::admin)}}})),
                      "approval_code");
        if (i == 0) {
            at(users::admin);
            // The first request has to be closed before the same execution can be requested again,
            // and a rejection needs a comment.
            post(issuePath(execution, "issue-decision"), Json{{"decision", "REJECT"}, {"comments", "Again"}});
            at(users::labAdmin);
            codes << text(data(post(issuePath(execution, "issue-request"), Json{{"approvers", {toStdString(users::admin)}}})),
                          "approval_code");
        }
    }
    // Removing duplicates leaves all four only if no two are equal.
    codes.removeDuplicates();
    EXPECT_EQ(codes.size(), 4) << codes.join(u' ').toStdString();
}

TEST_F(DocumentStudioIssue, WithoutANumberingBindingTheApprovalIsRefusedAndNothingIsIssued) {
    ListQuery bindings;
    bindings.collection = QStringLiteral("document_numbering_bindings");
    bindings.conditions = {{QStringLiteral("$.document_type_code"), QStringLiteral("LAB_TEST_REPORT")}};
    // Every binding for the document type is switched off, since one left active could still
    // supply a number.
    for (const ResourceRow& row : server.resources().list(bindings).rows) {
        // The row is const, so its document is copied, and the update sends it back whole with
        // only the one flag changed.
        Json document = row.document;
        document["is_active"] = false;
        server.resources().update(row, document);
    }
    const QString execution = execute();
    post(issuePath(execution, "issue-request"), Json{{"approvers", {toStdString(users::admin)}}});
    at(users::admin);
    const HttpResult refused = post(issuePath(execution, "issue-decision"), Json{{"decision", "APPROVE"}});
    // The request itself succeeds without a binding; the lack shows only at the approval that
    // would issue the document and needs a number.
    EXPECT_EQ(refused.status, 409);
    EXPECT_EQ(refused.json().value("code", ""), "NO_NUMBERING_BINDING");
    EXPECT_NE(refused.body.indexOf("LAB_TEST_REPORT"), -1) << "names the document type to bind";
    const Json still = data(client.get(issuePath(execution, "issue")));
    EXPECT_EQ(still["state"], "PENDING") << "the approval waits for the binding";
    // text() gives an empty string for a missing key as well, so this holds whether the field is
    // absent or empty.
    EXPECT_EQ(text(still, "official_number"), QString());
}

// Works on the seeded data alone, without executing the template first, so the pending request and
// the issued document must both be there when the server starts.
TEST_F(DocumentStudioIssue, DemoHasARequestPendingOnAdminAndAnIssuedDocument) {
    const Json latest = data(client.get(kStudio + kMonthlyTemplate + "/issue-latest/"));
    EXPECT_EQ(latest["state"], "PENDING");
    EXPECT_EQ(latest["total_steps"], 1);
    at(users::admin);
    // Stays null if no document matches all three conditions, which the assertion after the loop
    // catches. With several matches the last one is used.
    Json issuedDemo;
    for (const Json& document : data(client.get(kDocuments)))
        if (text(document, "document_code").startsWith("OUT/") && document["document_type"] == "LAB_TEST_REPORT" &&
            document["status"] == "LOCKED")
            issuedDemo = document;
    ASSERT_TRUE(issuedDemo.is_object());
    // The demo's issued document is the template's own document with its data.
    const HttpResult pdf = client.get(kDocuments + text(issuedDemo, "uuid") + "/pdf/");
    ASSERT_EQ(pdf.status, 200);
    const QString shown = nuvra::testing::pdfText(pdf.body);
    for (const char* written : {"Requests in the period:", "Latest open request:", "Issued by the laboratory", "Sample count"})
        EXPECT_TRUE(shown.contains(QLatin1String(written))) << written << " in\n" << shown.toStdString();
    // The execution id comes from the answer read earlier as the laboratory administrator; the
    // approval is given as the administrator signed in since then.
    const Json approved = data(post(issuePath(text(latest, "execution_uuid"), "issue-decision"), Json{{"decision", "APPROVE"}}));
    EXPECT_EQ(approved["state"], "ISSUED") << "admin@ holds the demo request's only step";
}

}  // namespace
}  // namespace document_studio_issue_test
}  // namespace nuvra::sandbox
