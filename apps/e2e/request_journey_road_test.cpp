// A field-collected request's journey through the compiled application against
// the stand-in process and its demo data: the laboratory administrator creates
// it with a site visit and a file, edits it from its detail, opens it again and
// sees every edit, accepts it at intake and prints its official document, in
// English and Arabic. After each write the detail is read again from the hub.

#include "apps/e2e/laboratory_road_fixture.h"

namespace {

using namespace nuvra::e2e;

constexpr char kCustomer[] = "Euphrates Bridge Consortium";
constexpr char kProject[] = "Euphrates crossing pier 3";
constexpr char kEditedProject[] = "Euphrates crossing pier 5";
constexpr char kSite[] = "North bank, gate 2";
constexpr char kEditedSite[] = "South bank, gate 7";
constexpr char kContact[] = "Sana Karim";
// The catalogue's code and names of the test; the client starts in Arabic.
constexpr char kTestCode[] = "CONC-CUBE-COMP";
constexpr char kTestNameAr[] = "مقاومة الضغط لمكعبات الخرسانة";
constexpr char kTestNameEn[] = "Concrete cube compressive strength";
constexpr char kFile[] = "site-letter.pdf";

class RequestJourneyRoad : public LaboratoryRoad {
protected:
    // Whether a visible label inside `within` reads `text`.
    static bool shows(QWidget* within, const QString& text) {
        if (within == nullptr) return false;
        for (QLabel* label : within->findChildren<QLabel*>()) {
            if (label->isVisible() && label->text().contains(text)) return true;
        }
        return false;
    }

    QWidget* detail() { return waitFor("lab.request_detail", 15s); }

    // A screenshot once the page's fade has ended.
    void settledScreenshot(const char* step) {
        QTest::qWait(400);
        screenshot(step);
    }

    // Waits until the detail shows every one of `texts`.
    void expectDetailShows(std::initializer_list<const char*> texts) {
        for (const char* text : texts) {
            if (waitUntil([&] { return shows(detail(), QString::fromUtf8(text)); }, 10s)) continue;
            QStringList shown;
            if (QWidget* screen = detail()) {
                for (QLabel* label : screen->findChildren<QLabel*>())
                    if (label->isVisible()) shown << label->text();
            }
            ADD_FAILURE() << "the detail shows no " << text << "; it shows: " << shown.join(QStringLiteral(" | ")).toStdString();
        }
    }

    // Scans `code` into the search box `searchName` through the scanner's typed entry.
    void scanInto(const char* searchName, const QString& code) {
        QWidget* search = waitFor(searchName);
        ASSERT_NE(search, nullptr) << searchName;
        auto* scan = search->findChild<QAbstractButton*>(QStringLiteral("nuvra_search_box_scan"));
        ASSERT_NE(scan, nullptr);
        scan->click();
        QWidget* manual = waitAnywhere("idv_scanner_manual");
        ASSERT_NE(manual, nullptr) << "the scanner opens";
        type(manual, code);
        auto* submit = waitAnywhere<QAbstractButton>("idv_scanner_manual_submit");
        ASSERT_NE(submit, nullptr);
        submit->click();
    }

    QString searchText(const char* searchName) {
        QWidget* search = waitFor(searchName);
        auto* edit = search ? search->findChild<QLineEdit*>(QStringLiteral("nuvra_search_box_input")) : nullptr;
        return edit ? edit->text() : QString();
    }

    // The rows the worklist's table shows.
    int worklistRows() {
        QWidget* table = waitFor("lab.execution.table", 100ms);
        if (table == nullptr) return 0;
        for (QTableView* view : table->findChildren<QTableView*>())
            if (view->isVisible() && view->model()) return view->model()->rowCount();
        return 0;
    }

    void replaceText(const char* field, const char* text) {
        QWidget* box = waitFor(field);
        ASSERT_NE(box, nullptr) << field;
        auto* edit = qobject_cast<QLineEdit*>(box);
        if (edit == nullptr) edit = box->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr) << field;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }

    void chooseFieldCollection() {
        QWidget* delivery = waitFor("labRequestDeliverySection");
        ASSERT_NE(delivery, nullptr);
        auto* field = delivery->findChild<QAbstractButton*>(QStringLiteral("labChoiceSegment1"));
        ASSERT_NE(field, nullptr);
        field->click();
        ASSERT_NE(waitFor("labFieldCollectionPanel"), nullptr);
    }

    void attachFile(const QString& path) {
        QWidget* section = waitFor("labRequestAttachmentsSection");
        ASSERT_NE(section, nullptr);
        auto* add = section->findChild<QAbstractButton*>(QStringLiteral("attachment_picker_add"));
        ASSERT_NE(add, nullptr);
        add->click();
        answerFileDialog(path);
        ASSERT_TRUE(waitUntil([&] { return shows(section, QString::fromLatin1(kFile)); }, 10s)) << "the file is listed";
    }
};

// Run in a process of its own (see CMakeLists.txt).
TEST_F(RequestJourneyRoad, AFieldCollectedRequestWithAFileIsEditedReopenedAcceptedAndPrinted) {
    const QString letter = output.filePath(QString::fromLatin1(kFile));
    {
        QFile file(letter);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n");
    }
    startClient();
    openLaboratoryAs("lab.admin@demo.nuvra.local");
    if (HasFatalFailure()) return;
    openRequestsHub();
    if (HasFatalFailure()) return;

    // Created with a site visit, a contact, the slump test and the customer's letter.
    openRequestForm();
    if (HasFatalFailure()) return;
    chooseExternalCustomer(QString::fromLatin1(kCustomer));
    if (HasFatalFailure()) return;
    type(waitFor("labField:lbl_reference_project"), QString::fromLatin1(kProject));
    chooseFieldCollection();
    if (HasFatalFailure()) return;
    type(waitFor("labField:lbl_site_address"), QString::fromLatin1(kSite));
    type(waitFor("labField:lbl_contact_name"), QString::fromLatin1(kContact));
    addCatalogTest(QStringLiteral("CONC-CUBE"));
    if (HasFatalFailure()) return;
    attachFile(letter);
    if (HasFatalFailure()) return;
    settledScreenshot("journey_01_form");
    submitForm();
    if (HasFatalFailure()) return;

    // Read again: the catalogue's test name, the site and the file.
    openRowShowing(QString::fromLatin1(kProject));
    if (HasFatalFailure()) return;
    expectDetailShows({kProject, kTestNameAr, kTestCode, "1 اختبار مختار", kSite, kFile});
    settledScreenshot("journey_02_detail_created");

    // Edited from the detail: another project name and site.
    auto* edit = detailAction("lab.request_detail.edit");
    ASSERT_NE(edit, nullptr);
    edit->click();
    ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.requests.create")));
    ASSERT_TRUE(waitUntil([&] { return shows(waitFor("labRequestAttachmentsSection"), QString::fromLatin1(kFile)); }, 10s))
        << "the form starts with the stored file";
    replaceText("labField:lbl_reference_project", kEditedProject);
    replaceText("labField:lbl_site_address", kEditedSite);
    settledScreenshot("journey_03_form_edited");
    submitForm();
    if (HasFatalFailure()) return;

    // Opened again from the hub: every edit, and what was not edited, is there.
    openRowShowing(QString::fromLatin1(kEditedProject));
    if (HasFatalFailure()) return;
    expectDetailShows({kEditedProject, kEditedSite, kTestNameAr, kFile});
    EXPECT_FALSE(shows(detail(), QString::fromLatin1(kSite)));

    // Accepted at intake: its tests carry the catalogue's name.
    acceptAtIntake("REC-2026-0301");
    if (HasFatalFailure()) return;
    openRequestsHub();
    if (HasFatalFailure()) return;
    openRowShowing(QString::fromLatin1(kEditedProject));
    if (HasFatalFailure()) return;
    expectDetailShows({kEditedProject, kTestNameAr, "REC-2026-0301"});
    settledScreenshot("journey_04_detail_ar");
    printDocument("journey_05_print_ar");
    if (HasFatalFailure()) return;
    openRequestsHub();
    if (HasFatalFailure()) return;
    settledScreenshot("journey_06_hub_ar");

    // The worklist searched by scanning: a request label gives the request's number, which
    // names no test yet; a sample label gives its barcode and the test run on that sample.
    auto* worklist = waitFor<QAbstractButton>("labNavItem:lab.execution");
    ASSERT_NE(worklist, nullptr);
    worklist->click();
    ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.execution")));
    scanInto("lab.execution.search", QStringLiteral("IDV-REQ-H007"));
    if (HasFatalFailure()) return;
    EXPECT_TRUE(waitUntil([&] { return searchText("lab.execution.search") == QLatin1String("LAB-2026-0107"); }, 15s))
        << searchText("lab.execution.search").toStdString();
    EXPECT_NE(waitFor("lab.execution.empty", 15s), nullptr) << "the submitted request has no tests yet";
    scanInto("lab.execution.search", QStringLiteral("LAB-2026-0005-S02"));
    if (HasFatalFailure()) return;
    EXPECT_TRUE(waitUntil([&] { return searchText("lab.execution.search") == QLatin1String("LAB-2026-0005-S02"); }, 15s))
        << searchText("lab.execution.search").toStdString();
    EXPECT_TRUE(waitUntil([&] { return worklistRows() == 1; }, 15s)) << worklistRows();
    settledScreenshot("journey_06b_worklist_scanned_ar");

    // The same screens in English.
    ASSERT_TRUE(chooseLanguage("en", "labUserMenu"));
    ASSERT_TRUE(waitUntil([] { return QGuiApplication::layoutDirection() == Qt::LeftToRight; }, 10s));
    openRequestsHub();
    if (HasFatalFailure()) return;
    settledScreenshot("journey_07_hub_en");
    openRowShowing(QString::fromLatin1(kEditedProject));
    if (HasFatalFailure()) return;
    expectDetailShows({kEditedProject, kEditedSite, kTestNameEn, kTestCode, "1 test selected"});
    settledScreenshot("journey_08_detail_en");
    printDocument("journey_09_print_en");
}

}  // namespace
