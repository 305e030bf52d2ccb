// The laboratory technician's day at the samples hub, through the compiled
// application against the stand-in process: samples registered for a
// request, received and accepted, their labels printed to a PDF file, one
// label scanned back into the search and the sample opened.

#include "apps/e2e/laboratory_road_fixture.h"

namespace {

using namespace nuvra::e2e;

constexpr char kRequestNumber[] = "LAB-2026-0003";

class SamplesRoad : public LaboratoryRoad {
protected:
    void TearDown() override {
        qunsetenv("NUVRA_SCANNER_SOURCE");
        LaboratoryRoad::TearDown();
    }

    // Types the request number into the hub's search and waits until the
    // register lists only that request's samples.
    void searchTheRequest() {
        QWidget* search = waitFor("lab.samples.search");
        ASSERT_NE(search, nullptr);
        type(search->findChild<QLineEdit*>(QStringLiteral("nuvra_search_box_input")), QString::fromLatin1(kRequestNumber));
        ASSERT_TRUE(waitUntil(
            [&] {
                int groups = 0;
                for (QWidget* title : root()->findChildren<QLabel*>(QStringLiteral("sample_request_group_title"))) {
                    if (!title->isVisible()) continue;
                    if (!qobject_cast<QLabel*>(title)->text().contains(QLatin1String(kRequestNumber))) return false;
                    ++groups;
                }
                return groups == 1;
            },
            15s))
            << "the register shows the request's group alone";
    }
};

// Run in a process of its own (see CMakeLists.txt).
TEST_F(SamplesRoad, TheTechnicianRegistersReceivesAcceptsPrintsScansAndOpensASample) {
    // The hub, from the laboratory's navigation.
    openLaboratoryInEnglishAs(QStringLiteral("lab.technician@demo.nuvra.local"), QStringLiteral("lab.samples"));
    if (HasFatalFailure()) return;
    ASSERT_NE(waitFor("lab.samples.grouped"), nullptr);
    ASSERT_TRUE(waitUntil([&] { return !shownSampleRows().isEmpty(); }, 15s));
    screenshot("samples_01_hub");
    searchTheRequest();
    if (HasFatalFailure()) return;
    const QSet<QString> before = shownSampleRows();

    // Two samples registered for the request.
    auto* registerSample = waitFor<QAbstractButton>("lab.samples.register");
    ASSERT_NE(registerSample, nullptr);
    registerSample->click();
    ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.samples.intake")));
    takeFirstSuggestion("requestLookupField", QString::fromLatin1(kRequestNumber), "the request is suggested");
    if (HasFatalFailure()) return;
    auto* count = waitFor<QLineEdit>("sampleCountField");
    ASSERT_NE(count, nullptr);
    type(count, QStringLiteral("2"));
    QTest::keyClick(count, Qt::Key_Return);
    screenshot("samples_02_intake_two_samples");
    auto* save = waitFor<QAbstractButton>("intakeSaveOnly");
    ASSERT_NE(save, nullptr);
    save->click();
    ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.samples")));
    searchTheRequest();
    if (HasFatalFailure()) return;
    QStringList added;
    ASSERT_TRUE(waitUntil(
        [&] {
            added = QStringList((shownSampleRows() - before).values());
            return added.size() == 2;
        },
        15s))
        << "the register lists the two new samples";
    added.sort();
    screenshot("samples_03_registered");

    // One received and accepted at once; the other received, then accepted with the bulk action.
    receive(added[0], QStringLiteral("Receive and accept"), "samples_04_reception_dialog");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(showsAccepted(added[0]));
    receive(added[1], QStringLiteral("Receive sample"), "samples_05_reception_receive_only");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitUntil([&] { return rowSelectable(added[1]); }, 15s)) << "the received sample can be selected";
    clickRow(added[1], 0);
    auto* bulk = waitFor<QAbstractButton>("btn_bulk_accept_selected");
    ASSERT_NE(bulk, nullptr);
    screenshot("samples_06_selected");
    bulk->click();
    QWidget* confirm = waitFor("lab.bulk_accept_dialog");
    ASSERT_NE(confirm, nullptr);
    screenshotOf(confirm, "samples_07_bulk_accept_dialog");
    QAbstractButton* accept = dialogButton(confirm, QStringLiteral("Accept sample"));
    ASSERT_NE(accept, nullptr);
    accept->click();
    ASSERT_TRUE(showsAccepted(added[1]));
    EXPECT_EQ(waitFor("samples_bulk_action_bar", 500ms), nullptr) << "the selection is cleared";

    // The request's labels, one page each, written by the PDF printer.
    const int labels = int(shownSampleRows().size());
    auto* print = waitForPrefix<QAbstractButton>("btn_print_request_labels_");
    ASSERT_NE(print, nullptr);
    print->click();
    QWidget* center = waitForInWindow("idv_print_center");
    ASSERT_NE(center, nullptr);
    ASSERT_TRUE(waitUntil([&] { return center->findChild<QWidget*>(QStringLiteral("idv_print_count")) != nullptr; }, 5s));
    screenshotOf(center, "samples_08_print_center");
    auto* preview = center->findChild<QWidget*>(QStringLiteral("idv_label_preview"));
    ASSERT_NE(preview, nullptr);
    auto* previewCode = preview->findChild<QLabel*>(QStringLiteral("idv_label_preview_code"));
    ASSERT_NE(previewCode, nullptr);
    const QString labelCode = previewCode->text();
    EXPECT_TRUE(labelCode.startsWith(QLatin1String(kRequestNumber))) << labelCode.toStdString();
    // The label a person holds under the camera: the one the print centre shows.
    const QString photo = output.filePath(QStringLiteral("label.png"));
    ASSERT_TRUE(preview->grab().toImage().scaled(preview->size() * 2).save(photo));
    const QString pdf = output.filePath(QStringLiteral("labels.pdf"));
    printLabelsToPdf(center, pdf, "samples_08_print_dialog_pdf");
    if (HasFatalFailure()) return;
    EXPECT_EQ(pdfPages(pdf), labels) << "one page per label";
    screenshot("samples_09_labels_printed");

    // The label scanned through the scanner's file source finds its sample.
    qputenv("NUVRA_SCANNER_SOURCE", ("file:" + photo).toUtf8());
    QWidget* search = waitFor("lab.samples.search");
    ASSERT_NE(search, nullptr);
    auto* scan = search->findChild<QAbstractButton*>(QStringLiteral("nuvra_search_box_scan"));
    ASSERT_NE(scan, nullptr);
    scan->click();
    QPointer<QWidget> scanner = waitForInWindow("idv_scanner");
    ASSERT_NE(scanner, nullptr);
    // At once: the scanner closes by itself as soon as it has read the label.
    if (scanner) scanner->grab().save(QDir(artifacts).filePath(QStringLiteral("samples_10_scanner.png")));
    const auto scannerError = [&] {
        auto* error = scanner ? scanner->findChild<QLabel*>(QStringLiteral("idv_scanner_error_text")) : nullptr;
        return error && error->isVisible() ? error->text() : QString();
    };
    auto* searchText = search->findChild<QLineEdit*>(QStringLiteral("nuvra_search_box_input"));
    ASSERT_TRUE(waitUntil([&] { return searchText->text() == labelCode; }, 20s))
        << "scanned into the search: " << searchText->text().toStdString() << "; " << scannerError().toStdString();
    ASSERT_TRUE(waitUntil([&] { return shownSampleRows().size() == 1; }, 15s)) << "the scanned sample alone";
    screenshot("samples_11_scanned");

    // Its detail, opened from the register.
    const QString scanned = shownSampleRows().values().first();
    clickRow(scanned, 1);
    ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.samples.detail")));
    auto* detailBarcode = labelReading(root(), labelCode);
    EXPECT_NE(detailBarcode, nullptr) << "the detail names the sample";
    screenshot("samples_12_detail");
}

}  // namespace
