/*
 * Checks the values, table rows, escaping, page count and footer placement of the printed
 * laboratory request document. The fixture puts the localization engine in English before a test
 * runs, and small builders make tests, items and samples holding just the fields a case looks at.
 * The earlier tests compare function results directly, while the last two build a demo document,
 * print it to a PDF in a temporary folder and read that file back, in Arabic and in English. Those
 * two also save page images to the artifacts folder for a person to look at, and no expectation
 * depends on them.
 */
#include "modules/laboratory/presentation/request_document/lab_request_document_html.h"
#include "modules/laboratory/presentation/request_document/lab_request_document_rows.h"
#include "modules/laboratory/presentation/request_document/lab_request_document_values.h"
#include "modules/laboratory/presentation/request_document/lab_request_official_document_printer.h"
#include "modules/laboratory/presentation/request_document/request_document_printer.h"

#include "core/config/nuvra_app_config.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "testing/pdf_page_image.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using namespace LabRequestDocumentValues;
using namespace LabRequestDocumentRows;

// The current language is shared state of the localization engine, so it is set before a test and
// cleared after it. Expected texts are read through t() rather than written out, which keeps the
// cases valid when a translation is reworded.
class LabRequestDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformLocalizationEngine::resetForTesting();
        // setLanguage is a task, and runTask drives it to its end here, so the English texts are
        // in place before the test body calls t().
        testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("en")));
    }
    // The PDF tests change the language inside their loops, and without this reset the last one
    // set would leak into whatever runs next.
    void TearDown() override { PlatformLocalizationEngine::resetForTesting(); }
};

// Derives the English name from the code, so "CUBE" is expected later as "CUBE test". Leaving the
// barcodes empty gives the case where rows must come from the expected count.
LaboratoryTestDTO testWith(const QString& code, qint64 expected, QStringList barcodes = {}) {
    LaboratoryTestDTO test;
    test.laboratoryTestCode = code;
    test.testNameEn = code + QStringLiteral(" test");
    test.expectedSamplesCount = expected;
    test.sampleBarcodes = std::move(barcodes);
    return test;
}

// The code is optional so that a case can build an item without one. Names and notes stay unset,
// which lets the placeholders of testRows show.
LabRequestItemDTO itemWith(const std::optional<QString>& code, qint64 expected) {
    LabRequestItemDTO item;
    item.laboratoryTestCode = code;
    item.expectedSamplesCount = expected;
    return item;
}

// Samples made here share the barcode "BC-1", so the tests tell them apart by position and status.
LabSampleDTO sampleIn(LabSampleStatus::Value status, std::optional<QString> receivedAt = std::nullopt) {
    LabSampleDTO sample;
    sample.barcode = QStringLiteral("BC-1");
    sample.status = status;
    sample.receivedAt = std::move(receivedAt);
    return sample;
}

TEST_F(LabRequestDocumentTest, LogoSourcesFromBase64ThenUrl) {
    // Takes the origin from the configuration without its trailing slash, so the expected address
    // holds for whatever base is configured. resolveLogoSrc cuts the slashes itself, and both ways
    // must agree.
    const QString origin = NuvraAppConfig::withoutTrailingSlash(NuvraAppConfig::apiBaseUrl());
    struct Row {
        std::optional<QString> url, base64;
        std::optional<QString> source;
    };
    // In order: bare base64 is trimmed and given the PNG prefix; a complete data URI beats the URL
    // and keeps its JPEG type; blank base64 counts as absent, so the path gets the origin; full
    // addresses and data URIs pass unchanged; a relative name also passes unchanged; a blank URL
    // equals no URL.
    const std::vector<Row> rows{
        {std::nullopt, QStringLiteral(" iVBOR "), QStringLiteral("data:image/png;base64,iVBOR")},
        {QStringLiteral("https://x/l.png"), QStringLiteral("data:image/jpeg;base64,AA"),
         QStringLiteral("data:image/jpeg;base64,AA")},
        {QStringLiteral(" /media/logo.png "), QStringLiteral("  "), origin + QStringLiteral("/media/logo.png")},
        {QStringLiteral("http://cdn/l.png"), std::nullopt, QStringLiteral("http://cdn/l.png")},
        {QStringLiteral("data:image/svg+xml;base64,AA"), std::nullopt, QStringLiteral("data:image/svg+xml;base64,AA")},
        {QStringLiteral("logo.png"), std::nullopt, QStringLiteral("logo.png")},
        {QStringLiteral("   "), std::nullopt, std::nullopt},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Row& row : rows) EXPECT_EQ(resolveLogoSrc(row.url, row.base64), row.source) << row.url.value_or("-").toStdString();
}

TEST_F(LabRequestDocumentTest, DatesAreWrittenInLocalTimeWithThePeriod) {
    const QString am = t("lbl_period_am");
    const QString pm = t("lbl_period_pm");
    // A text without a zone is taken as local time already, so 14:05 stays 14:05 in whatever zone
    // the test runs. The hour keeps its 24-hour form even with the period behind it.
    EXPECT_EQ(formatDate(QStringLiteral("2024-05-03T14:05:00")), QStringLiteral("2024-05-03 14:05 ") + pm);
    EXPECT_EQ(formatDate(QStringLiteral("2024-05-03T09:00:00")), QStringLiteral("2024-05-03 09:00 ") + am);
    // A UTC mark or an offset: the same moment on the local clock.
    const QDateTime utc(QDate(2024, 5, 3), QTime(9, 0), Qt::UTC);
    // 09:00Z and 11:00+02:00 are the same instant, so one expected string serves both. It is
    // worked out from the machine's own zone: at three hours ahead of UTC it reads 12:00 with the
    // pm period, since only hours below 12 are am.
    const QDateTime local = utc.toLocalTime();
    const QString expected = local.toString(QStringLiteral("yyyy-MM-dd HH:mm ")) + (local.time().hour() < 12 ? am : pm);
    EXPECT_EQ(formatDate(QStringLiteral("2024-05-03T09:00:00Z")), expected);
    EXPECT_EQ(formatDate(QStringLiteral("2024-05-03T11:00:00+02:00")), expected);
    // A date alone stands for the start of that day, hence 00:00 and the am period.
    EXPECT_EQ(formatDate(QStringLiteral("2024-05-03")), QStringLiteral("2024-05-03 00:00 ") + am);
    EXPECT_EQ(formatDate(QStringLiteral("soon")), QStringLiteral("soon"));
    // Unparsed text is cut after ten characters: "not a date" is exactly ten, while "soon" above
    // is shorter and stays whole.
    EXPECT_EQ(formatDate(QStringLiteral("not a date at all!!")), QStringLiteral("not a date"));
    EXPECT_EQ(formatDate(QStringLiteral("  ")), QStringLiteral("-"));
    EXPECT_EQ(formatDate(std::nullopt), QStringLiteral("-"));
}

TEST_F(LabRequestDocumentTest, DeliveryAndStatusTables) {
    // Codes are matched after trimming and without regard to case, as " DIRECT " and "Shipping"
    // show. An empty mode falls to customer delivery, and an unknown one is shown as it was
    // written.
    const std::pair<const char*, QString> modes[] = {
        {"customer_delivery", t("val_mode_customer_delivery")},
        {" DIRECT ", t("val_mode_customer_delivery")},
        {"", t("val_mode_customer_delivery")},
        {"field", t("val_mode_field_collection")},
        {"FIELD_COLLECTION", t("val_mode_field_collection")},
        {"Shipping", t("val_mode_courier")},
        {"drone", QStringLiteral("drone")},
    };
    for (const auto& [mode, shown] : modes) EXPECT_EQ(resolveDeliveryMode(QString::fromLatin1(mode)), shown) << mode;
    // Both pending codes read as submitted. Unlike an empty delivery mode, an empty status has no
    // default meaning and prints a dash.
    const std::pair<const char*, QString> statuses[] = {
        {"approved", t("val_status_approved")},   {"pending_approval", t("val_status_submitted")},
        {"SUBMITTED", t("val_status_submitted")}, {"PENDING_LABORATORY_APPROVAL", t("val_status_submitted")},
        {"draft", t("val_status_draft")},         {"REJECTED", t("val_status_rejected")},
        {"COMPLETED", t("val_status_completed")}, {"", QStringLiteral("-")},
        {"ON_HOLD", QStringLiteral("ON_HOLD")},
    };
    for (const auto& [status, shown] : statuses) EXPECT_EQ(resolveStatus(QString::fromLatin1(status)), shown) << status;
    // A container code replaces the storage text of the material. The next case passes an empty
    // string, which has to count as no code, or the cell would print blank.
    EXPECT_EQ(resolveStorageAndContainer(LabMaterialNature::soil, QStringLiteral("BAG-5")), QStringLiteral("BAG-5"));
    EXPECT_EQ(resolveStorageAndContainer(LabMaterialNature::soil, QString()), t("val_storage_soil"));
    EXPECT_EQ(materialLabel(LabMaterialNature::rebar), t("val_material_rebar"));
}

TEST_F(LabRequestDocumentTest, EscapingCoversTextAndAttributes) {
    // The ampersands of the entities must not be escaped a second time, so the result has "&#39;"
    // and not "&amp;#39;".
    EXPECT_EQ(html(QStringLiteral("<a & \"b\" 'c' 50%>")), QStringLiteral("&lt;a &amp; &quot;b&quot; &#39;c&#39; 50&#37;&gt;"));

    LabRequestDocumentContent content;
    content.request.requestNumber = QStringLiteral("LAB-1");
    // The name carries a tag, an ampersand, both kinds of quote and "%1", so one value tries the
    // markup, the attribute quoting and the QString::arg step together.
    content.facilityName = QStringLiteral("Lab <b>&\"x\" %1 'y'");
    content.printDate = QDate(2026, 3, 10);
    const QString page = buildA4DocumentHtml(content);
    EXPECT_FALSE(page.contains(QStringLiteral("<b>&\"x\"")));
    // The name is also the alternative text of the logo, where a raw double quote would end the
    // attribute early.
    EXPECT_TRUE(page.contains(QStringLiteral("alt=\"Lab &lt;b&gt;&amp;&quot;x&quot; &#37;1 &#39;y&#39;\"")));
    // Laid out, the name reads as typed and adds no bold run.
    QTextDocument document;
    document.setHtml(page);
    EXPECT_TRUE(document.toPlainText().contains(QStringLiteral("Lab <b>&\"x\" %1 'y'")));
}

TEST_F(LabRequestDocumentTest, TestRowsFromTestsThenItemsThenDefault) {
    LaboratoryRequestDTO request;
    request.specializationSnapshot = QStringLiteral("engineering");
    // With neither tests nor items, the one default row takes its code from the specialization and
    // its other texts from translations.
    std::vector<LabDocumentTestRow> rows = testRows(request);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].code, QStringLiteral("engineering"));
    EXPECT_EQ(rows[0].name, t("lbl_default_engineering_test"));
    EXPECT_EQ(rows[0].standard, t("lbl_default_spec"));

    // This item has only an Arabic name, which is expected even though the language is English.
    // Its notes take the place of the standard.
    LabRequestItemDTO noted = itemWith(QStringLiteral("CBR"), 0);
    noted.notes = QStringLiteral("BS 1377");
    noted.testNameAr = QStringLiteral("نسبة");
    // The second item has no code, name or notes, so it checks the dashes and the general standard
    // text.
    request.items = {noted, itemWith(std::nullopt, 2)};
    rows = testRows(request);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].standard, QStringLiteral("BS 1377"));
    EXPECT_EQ(rows[0].name, QStringLiteral("نسبة"));
    // An item's expected count is shown as it stands, so 0 remains 0. Tests behave differently:
    // further down, an expected count of 0 gives 1 unit.
    EXPECT_EQ(rows[0].units, 0);
    EXPECT_EQ(rows[1].code, QStringLiteral("-"));
    EXPECT_EQ(rows[1].name, QStringLiteral("-"));
    EXPECT_EQ(rows[1].standard, QStringLiteral("ASTM / AASHTO"));

    // The items are still on the request, so getting two rows with these codes also proves that
    // tests take precedence over items.
    request.tests = {testWith(QStringLiteral("SLUMP"), 0), testWith(QStringLiteral("CUBE"), 2, {"A", "B", "C"})};
    rows = testRows(request);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].units, 1);
    // CUBE expects 2 samples but carries the barcodes A, B and C, and the three barcodes decide
    // the units.
    EXPECT_EQ(rows[1].units, 3);
    EXPECT_EQ(rows[1].name, QStringLiteral("CUBE test"));
}

TEST_F(LabRequestDocumentTest, SampleRowsAndTheirGeneratedCodes) {
    LaboratoryRequestDTO request;
    request.requestNumber = QStringLiteral("LAB-7");
    // Two samples of A and one of B make three planned rows. The counter runs on across items, so
    // B gets "-S03" rather than starting again at "-S01".
    request.items = {itemWith(QStringLiteral("A"), 2), itemWith(QStringLiteral("B"), 1)};
    std::vector<LabDocumentSampleRow> rows = sampleRows(request, {});
    ASSERT_EQ(rows.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].number, i + 1);
        // The literal 0 in the pattern stands for the padding to two digits, so this form of the
        // expectation holds for counters 1 to 9.
        EXPECT_EQ(rows[i].barcode, QStringLiteral("LAB-7-S0%1").arg(i + 1));
        EXPECT_TRUE(rows[i].codeOnReceipt);
        EXPECT_EQ(rows[i].containerLabelKey, QStringLiteral("prt_container_planned"));
        EXPECT_FALSE(rows[i].received);
    }

    // One test without barcodes expecting none: one row, "-S01".
    request.tests = {testWith(QStringLiteral("SLUMP"), 0)};
    // The items from above would give three rows, so a single row shows that the test replaced
    // them and that an expected count of 0 still yields one sample.
    rows = sampleRows(request, {});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].barcode, QStringLiteral("LAB-7-S01"));
    EXPECT_EQ(rows[0].testCode, QStringLiteral("SLUMP"));

    // Given barcodes first, generated ones on the running counter after.
    request.tests = {testWith(QStringLiteral("CUBE"), 3, {"C-1"}), testWith(QStringLiteral("SLUMP"), 1)};
    // The spaces and lower case check that the processing status is normalized before it is
    // compared. It marks planned rows as received although there are no print-data samples.
    request.processingStatus = QStringLiteral(" received ");
    rows = sampleRows(request, {});
    // CUBE expects 3 samples but has one barcode, so it gives one row and the rest are not filled
    // up with generated codes.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].barcode, QStringLiteral("C-1"));
    EXPECT_FALSE(rows[0].codeOnReceipt);
    // The given barcode "C-1" used up counter 1 although no code was made from it, so the first
    // generated code is "-S02".
    EXPECT_EQ(rows[1].barcode, QStringLiteral("LAB-7-S02"));
    EXPECT_TRUE(rows[1].received);

    // Nothing at all: one row from the specialization.
    LaboratoryRequestDTO bare;
    bare.requestNumber = QStringLiteral("LAB-8");
    rows = sampleRows(bare, {});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].barcode, QStringLiteral("LAB-8-S01"));
    EXPECT_EQ(rows[0].test, t("lbl_default_engineering_test"));
    // The specialization snapshot stands in for the test code, whatever value a default request
    // has there.
    EXPECT_EQ(rows[0].testCode, bare.specializationSnapshot);

    // Print-data samples: their own barcodes and receipts.
    const std::vector<LabSampleDTO> samples{sampleIn(LabSampleStatus::collected),
                                            sampleIn(LabSampleStatus::received, QStringLiteral("2024-05-03T14:05:00")),
                                            sampleIn(LabSampleStatus::accepted)};
    // The rows keep the order of the samples: a collected one has no receipt note, a received one
    // shows its time formatted by formatDate, and an accepted one without a time shows the
    // registered text.
    rows = sampleRows(bare, samples);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[0].received);
    EXPECT_FALSE(rows[0].receiptNote);
    EXPECT_EQ(rows[1].receiptNote, formatDate(QStringLiteral("2024-05-03T14:05:00")));
    EXPECT_EQ(rows[2].receiptNote, t("prt_registered_accepted"));
    // These samples name no test and the request has none to lend them, so the cell gets a dash.
    EXPECT_EQ(rows[2].test, QStringLiteral("-"));
    EXPECT_EQ(rows[0].containerLabelKey, QStringLiteral("prt_container_storage"));
}

TEST_F(LabRequestDocumentTest, OverallReceipt) {
    LaboratoryRequestDTO request;
    EXPECT_FALSE(isOverallReceived(request, {}));
    // Collection alone is not receipt: the sample has been taken but is not yet at the laboratory.
    EXPECT_FALSE(isOverallReceived(request, {sampleIn(LabSampleStatus::collected)}));
    EXPECT_TRUE(isOverallReceived(request, {sampleIn(LabSampleStatus::received)}));
    // No samples are passed, so the processing status alone decides. The list mixes cases and a
    // leading space to cover the normalizing.
    for (const char* processing : {"RECEIVED", "samples_collected", " IN_PROGRESS", "COMPLETED"}) {
        request.processingStatus = QString::fromLatin1(processing);
        EXPECT_TRUE(isOverallReceived(request, {})) << processing;
    }
    // This status is not among those accepted as proof of receipt, so without samples the answer
    // is false.
    request.processingStatus = QStringLiteral("REPORT_ISSUED");
    EXPECT_FALSE(isOverallReceived(request, {}));
}

// The pages as the printer gets them, footer included, for a look at the layout.
void savePages(QTextDocument& document, const RequestDocumentFooter& footer, const QString& name) {
    // The laid-out document's page height leaves out the footer band, which is drawn separately.
    // Adding it back gives an image tall enough for both.
    const QSizeF page(document.pageSize().width(), document.pageSize().height() + kRequestDocumentFooterHeight);
    const QString folder = testing::artifactsDir(QStringLiteral("laboratory"));
    for (int i = 0; i < document.pageCount(); ++i) {
        // The image has twice the page size and the painter is scaled by the same 2, so the
        // drawing code goes on working in page units while the text comes out sharper.
        QImage image((page * 2).toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(2, 2);
        paintRequestDocumentPage(painter, document, footer, i);
        // Painting has to be finished before the image is saved, as the painter is still active on
        // it until then.
        painter.end();
        image.save(folder + QStringLiteral("/%1_page%2.png").arg(name).arg(i + 1));
    }
}

// Counts page objects in the raw file. A file that cannot be opened gives -1, which no page count
// can equal, so the comparison fails instead of passing by chance.
int pdfPages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    // Latin-1 maps each byte to one character, so binary streams in the file cannot upset the
    // decoding.
    const QString bytes = QString::fromLatin1(file.readAll());
    // The final [^s] leaves out "/Type /Pages", the node of the page tree, which would otherwise
    // add one to the count.
    return int(bytes.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

// A demo request as the laboratory prints it, in the current language.
RequestDocument demoDocument() {
    LabRequestDocumentContent content;
    LaboratoryRequestDTO& r = content.request;
    r.requestNumber = QStringLiteral("LAB-2026-0002");
    r.customerOrganizationName = QStringLiteral("شركة الرافدين للإنشاءات");
    r.projectName = QStringLiteral("جسر الطريق الحلقي");
    r.customerContactName = QStringLiteral("سارة");
    r.customerContactPhone = QStringLiteral("0770 000 0000");
    r.createdAt = QStringLiteral("2026-03-10T09:00:00Z");
    // With no print-data samples or tests, the sample table is planned from these items: 3 and 5
    // make eight rows, under two rows of requested tests. That amount is what the one-page test
    // has to fit.
    r.items = {itemWith(QStringLiteral("SLUMP"), 3), itemWith(QStringLiteral("CUBE"), 5)};
    content.facilityName = QStringLiteral("مختبر الإنشاءات المركزي");
    // A fixed date, because the footer test searches the printed words for 2026-03-10.
    content.printDate = QDate(2026, 3, 10);
    // Without a source this draws the built-in flask and loads nothing from the network. The null
    // pointer means that the caller does not ask whether a logo was found.
    QImage logo = testing::runTask(LabRequestOfficialDocumentPrinter::logoImage(std::nullopt, nullptr));
    return RequestDocument{labDocumentTitle(r), buildA4DocumentHtml(content), logo,
                           LabRequestOfficialDocumentPrinter::qrImage(QStringLiteral("IDV-REQ-1")), labDocumentFooter(content)};
}

// Prints without a parent widget and returns the bytes of the file, or an empty array when it
// cannot be opened. The file stays in the caller's folder, so the folder must outlive any later
// reading by path.
QByteArray printedPdf(const RequestDocument& document, const QTemporaryDir& folder) {
    const QString path = folder.filePath(QStringLiteral("request.pdf"));
    auto printer = QtRequestDocumentPrinter::toPdfFile(path);
    EXPECT_TRUE(testing::runTask(printer->print(nullptr, document)));
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// English labels run longer than Arabic ones: the page still holds everything, signatures included.
TEST_F(LabRequestDocumentTest, ADemoRequestFitsOneA4PageInArabicAndInEnglish) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        testing::runTask(PlatformLocalizationEngine::setLanguage(language));
        // Built after the language is set, since the labels are translated while the HTML is put
        // together.
        const RequestDocument document = demoDocument();
        ASSERT_FALSE(document.logo.isNull());
        ASSERT_FALSE(document.qr.isNull());

        QTemporaryDir folder;
        printedPdf(document, folder);
        EXPECT_EQ(pdfPages(folder.filePath(QStringLiteral("request.pdf"))), 1);

        // A second check that does not depend on the PDF's syntax: the same document is laid out
        // for a high-resolution printer with the same page layout, and its pages are counted
        // directly.
        QPrinter measure(QPrinter::HighResolution);
        measure.setPageLayout(requestDocumentPageLayout());
        EXPECT_EQ(measure.pageLayout().pageSize().id(), QPageSize::A4);
        // QMarginsF takes left, top, right and bottom, so the sides are 12 mm and the top and
        // bottom 10 mm.
        EXPECT_EQ(measure.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(12, 10, 12, 10));
        const std::unique_ptr<QTextDocument> laidOut = layoutRequestDocument(document, measure);
        EXPECT_EQ(laidOut->pageCount(), 1);
        savePages(*laidOut, document.footer, QStringLiteral("request_document_") + language);
    }
}

// The footer's note sits at the start (right) edge of the printable width and
// the print date at the end (left) edge, in the printed PDF.
TEST_F(LabRequestDocumentTest, TheFooterKeepsOnePartAtEachEndOfItsLine) {
    // 12 mm / 25.4 * 72 is about 34 points. A4 is 595 points wide, so the footer line should run
    // from about 34 to about 561.
    const qreal margin = 12 / 25.4 * 72;  // the page's side margin, in points
    const qreal pageWidth = QPageSize(QPageSize::A4).size(QPageSize::Point).width();
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        testing::runTask(PlatformLocalizationEngine::setLanguage(language));
        const RequestDocument document = demoDocument();
        // The note is painted beneath the laid-out text, so finding it in the HTML as well would
        // mean that it prints twice.
        EXPECT_FALSE(document.html.contains(t("lbl_official_platform_doc_footer").toHtmlEscaped()))
            << "drawn once, not in the body";
        QTemporaryDir folder;
        const QByteArray pdf = printedPdf(document, folder);
        testing::pdfPageImage(pdf, 110).save(testing::artifactsDir(QStringLiteral("laboratory")) +
                                             QStringLiteral("/request_document_footer_%1.png").arg(language));
        const QList<testing::PdfWord> words = testing::pdfWords(pdf);
        ASSERT_FALSE(words.isEmpty());
        // The footer line: every word level with the lowest one on the page.
        qreal lowest = 0;
        // Word boxes have y growing downwards, so the largest centre belongs to the lowest word.
        for (const testing::PdfWord& word : words) lowest = std::max(lowest, word.box.center().y());
        QList<testing::PdfWord> line;
        for (const testing::PdfWord& word : words) {
            // Compares bottom edges with the lowest centre less 2 points. Words of the same line
            // pass even if their boxes differ a little, while lines that end higher up are left
            // out.
            if (word.box.bottom() > lowest - 2) line << word;
        }
        const auto date = std::find_if(line.begin(), line.end(),
                                       [](const testing::PdfWord& w) { return w.text.contains(QStringLiteral("2026-03-10")); });
        // Gathers text and position of the words on the line for the failure message alone.
        QStringList seen;
        for (const testing::PdfWord& word : line)
            seen << QStringLiteral("%1@%2,%3").arg(word.text).arg(word.box.left()).arg(word.box.top());
        // Must be an ASSERT: the checks below dereference the iterator, which would be invalid if
        // the date had not been found.
        ASSERT_NE(date, line.end()) << "the print date is on the footer line: " << seen.join(QLatin1Char(' ')).toStdString();
        // Each bound starts at the opposite edge of the page, so the first word replaces both.
        qreal left = pageWidth, right = 0;
        for (const testing::PdfWord& word : line) {
            left = std::min(left, word.box.left());
            right = std::max(right, word.box.right());
        }
        EXPECT_NEAR(right, pageWidth - margin, 4) << "the note ends at the right edge";
        EXPECT_NEAR(left, margin, 4) << "the date part begins at the left edge";
        EXPECT_LT(date->box.right(), pageWidth / 2) << "the date is the left part";
        // Looks only at words beginning in the right half, which belong to the note, and keeps the
        // leftmost of them.
        qreal noteLeft = pageWidth;
        for (const testing::PdfWord& word : line) {
            if (word.box.left() > pageWidth / 2) noteLeft = std::min(noteLeft, word.box.left());
        }
        // Touching both margins is not enough, as one long run could do that too. The gap of more
        // than 100 points shows two separate parts.
        EXPECT_GT(noteLeft - date->box.right(), 100) << "the two parts stand apart, not one centred run";
    }
}

}  // namespace
}  // namespace nuvra::lab
