// A field-collected request's journey through the compiled application against
// the stand-in process and its demo data: the laboratory administrator creates
// it with a site visit and a file, edits it from its detail, opens it again and
// sees every edit, accepts it at intake and prints its official document, in
// English and Arabic. Its visit is then booked, its sample received at the
// reception and by scanning, its label printed, its test run from the worklist
// by scanning, its result entered, verified, approved and its report issued.
// After each write the record is read again through the screen that shows it.

#include "apps/e2e/laboratory_road_fixture.h"
#include "testing/pdf_page_image.h"

#include <QSqlDatabase>
#include <QSqlQuery>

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

// The catalogue's parameter of the cube test, the one result field of its test.
constexpr char kStrengthInput[] = "result_input_COMP_STRENGTH";

class RequestJourneyRoad : public LaboratoryRoad {
protected:
    RequestJourneyRoad() : LaboratoryRoad(OpenedFiles::kept) {}

    // The request number the detail on screen shows.
    QString shownRequestNumber() {
        const QRegularExpression number(QStringLiteral("^LAB-\\d{4}-\\d{4}$"));
        QString found;
        waitUntil(
            [&] {
                if (QWidget* screen = detail()) {
                    for (QLabel* label : screen->findChildren<QLabel*>())
                        if (label->isVisible() && number.match(label->text()).hasMatch()) found = label->text();
                }
                return !found.isEmpty();
            },
            10s);
        return found;
    }

    // The first visible widget named `prefix`... that shows `text`.
    QWidget* waitForPrefixShowing(const char* prefix, const QString& text, std::chrono::milliseconds limit = 20s) {
        QWidget* found = nullptr;
        waitUntil(
            [&] {
                for (QWidget* candidate : root()->findChildren<QWidget*>()) {
                    if (candidate->isVisible() && candidate->objectName().startsWith(QLatin1String(prefix)) &&
                        shows(candidate, text))
                        found = candidate;
                }
                return found != nullptr;
            },
            limit);
        return found;
    }

    // The label print jobs the stand-in has recorded that name `code`.
    int printJobsNaming(const QString& code) {
        QSqlDatabase store = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("journey_road"));
        store.setDatabaseName(data.filePath(QStringLiteral("sandbox.sqlite")));
        store.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        int jobs = -1;
        if (store.open()) {
            QSqlQuery query(store);
            query.prepare(QStringLiteral("SELECT body FROM idv_print_jobs"));
            if (query.exec()) {
                jobs = 0;
                while (query.next())
                    if (query.value(0).toString().contains(u'"' + code + u'"')) ++jobs;
            }
        }
        store.close();
        store = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("journey_road"));
        return jobs;
    }

    // Whether a visible label inside `within` reads `text`.
    static bool shows(QWidget* within, const QString& text) {
        if (within == nullptr) return false;
        for (QLabel* label : within->findChildren<QLabel*>()) {
            if (label->isVisible() && label->text().contains(text)) return true;
        }
        return false;
    }

    QWidget* detail() { return waitFor("lab.request_detail", 15s); }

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
        attachThroughPicker(section, path);
        if (HasFatalFailure()) return;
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
    const QString number = shownRequestNumber();
    ASSERT_FALSE(number.isEmpty()) << "the detail names the request";
    const QString barcode = number + QStringLiteral("-S01");
    printDocument("journey_09_print_en");
    if (HasFatalFailure()) return;

    // Its visit booked on the planner, wide enough for its three panels.
    controller->view()->nativeWindow()->resize(1700, 1000);
    openLaboratoryEntry("lab.collection_visits");
    if (HasFatalFailure()) return;
    QWidget* unscheduled = waitForPrefixShowing("cv_unscheduled_card:", number);
    ASSERT_NE(unscheduled, nullptr) << "the visit waits to be booked";
    EXPECT_TRUE(shows(unscheduled, QString::fromLatin1(kTestCode))) << "the visit collects for the request's test";
    const QString visit = unscheduled->objectName().section(u':', 1);
    auto* schedule = unscheduled->findChild<QAbstractButton*>(QStringLiteral("cv_schedule_button"));
    ASSERT_NE(schedule, nullptr);
    schedule->click();
    QWidget* booking = waitAnywhere("schedule_visit_dialog");
    ASSERT_NE(booking, nullptr);
    screenshotOf(booking, "journey_10_visit_booking_en");
    confirmTheBooking(booking);
    if (HasFatalFailure()) return;

    // Its task moved from the visit's detail, stage by stage, until its samples are handed over.
    QWidget* appointment = findVisitOnItsDay(visit);
    ASSERT_NE(appointment, nullptr) << "the booked visit shows on its day";
    clickMiddleOf(appointment);
    ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.collection_visits.detail")));
    QWidget* stepper = waitFor("lab_collection_stage_stepper");
    ASSERT_NE(stepper, nullptr);
    for (const char* stage : {"ACCEPTED", "EN_ROUTE", "ON_SITE", "COLLECTING", "HANDED_OVER"}) {
        chooseStage(stepper, 1);
        ASSERT_TRUE(waitUntil([&] { return stepper->property("taskStatus").toString() == QLatin1String(stage); }, 15s))
            << stage << "; the task is " << stepper->property("taskStatus").toString().toStdString();
    }
    settledScreenshot("journey_10b_visit_handed_over_en");
    controller->view()->nativeWindow()->resize(1280, 800);

    // The booked visit's task waits at the reception; its sample is taken in there.
    openLaboratoryEntry("lab.samples");
    if (HasFatalFailure()) return;
    auto* receptionTab = waitFor<QAbstractButton>("lab.samples.tab.reception");
    ASSERT_NE(receptionTab, nullptr);
    receptionTab->click();
    QWidget* task = waitForPrefixShowing("field_collection_task_card_", number);
    if (task == nullptr) screenshot("journey_11_reception_failed_en");
    ASSERT_NE(task, nullptr) << "the reception lists the visit's task";
    settledScreenshot("journey_11_reception_en");
    auto* takeIn = task->findChild<QAbstractButton*>(QStringLiteral("btn_receive_samples"));
    ASSERT_NE(takeIn, nullptr);
    takeIn->click();
    ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.samples.intake")));
    auto* save = waitFor<QAbstractButton>("intakeSaveOnly");
    ASSERT_NE(save, nullptr);
    ASSERT_TRUE(waitUntil([&] { return save->isEnabled(); }, 10s)) << "the task's sample can be taken in";
    settledScreenshot("journey_12_field_intake_en");
    save->click();
    ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.samples")));

    // The sample's label scanned into the register's search; received and accepted from its row.
    auto* registerTab = waitFor<QAbstractButton>("lab.samples.tab.register");
    ASSERT_NE(registerTab, nullptr);
    registerTab->click();
    scanInto("lab.samples.search", barcode);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(waitUntil([&] { return searchText("lab.samples.search") == barcode; }, 15s))
        << searchText("lab.samples.search").toStdString();
    ASSERT_TRUE(waitUntil([&] { return shownSampleRows().size() == 1; }, 15s)) << "the scanned sample alone";
    const QString sample = shownSampleRows().values().first();
    receive(sample, QStringLiteral("Receive and accept"), "journey_13_reception_dialog_en");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(showsAccepted(sample));

    // Its label printed; the stand-in records the job.
    const int jobsBefore = printJobsNaming(barcode);
    ASSERT_EQ(jobsBefore, 0);
    auto* print = waitForPrefix<QAbstractButton>("btn_print_request_labels_");
    ASSERT_NE(print, nullptr);
    print->click();
    QWidget* center = waitForInWindow("idv_print_center");
    ASSERT_NE(center, nullptr);
    auto* previewCode = center->findChild<QLabel*>(QStringLiteral("idv_label_preview_code"));
    ASSERT_TRUE(
        waitUntil([&] { return (previewCode = center->findChild<QLabel*>(QStringLiteral("idv_label_preview_code"))); }, 5s));
    EXPECT_EQ(previewCode->text(), barcode);
    screenshotOf(center, "journey_14_print_center_en");
    const QString labels = output.filePath(QStringLiteral("labels.pdf"));
    printLabelsToPdf(center, labels, "journey_14_print_dialog_en");
    if (HasFatalFailure()) return;
    EXPECT_EQ(pdfPages(labels), 1) << "one label";
    EXPECT_TRUE(waitUntil([&] { return printJobsNaming(barcode) == 1; }, 10s)) << printJobsNaming(barcode);
    signOutOfTheLaboratory();
    if (HasFatalFailure()) return;

    // The technician finds the test by scanning the label in the worklist, starts it and enters the result.
    openLaboratoryAs("lab.technician@demo.nuvra.local");
    if (HasFatalFailure()) return;
    openLaboratoryEntry("lab.execution");
    if (HasFatalFailure()) return;
    scanInto("lab.execution.search", barcode);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(waitUntil([&] { return searchText("lab.execution.search") == barcode; }, 15s))
        << searchText("lab.execution.search").toStdString();
    showCards();
    QWidget* card = waitForPrefixShowing("lab.execution.card:", number);
    ASSERT_NE(card, nullptr) << "the worklist shows the request's test";
    const QByteArray cardName = card->objectName().toLatin1();
    clickChild(cardName.constData(), "lab.execution.action:start");
    if (HasFatalFailure()) return;
    ASSERT_NE(waitForChild<QAbstractButton>(cardName.constData(), "lab.execution.action:enter_results"), nullptr)
        << "the started test offers result entry";
    settledScreenshot("journey_15_worklist_started_en");
    clickChild(cardName.constData(), "lab.execution.action:enter_results");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.results.detail")));
    type(waitForChild("preliminary_result_panel", kStrengthInput), QStringLiteral("41.5"));
    if (HasFatalFailure()) return;
    QTest::qWait(1500);  // past the autosave pause
    showResultTab(1);
    if (HasFatalFailure()) return;
    auto* seed = waitForChild<QAbstractButton>("final_result_panel", "btn_seed_final_draft_once");
    ASSERT_NE(seed, nullptr);
    ASSERT_TRUE(waitUntil([&] { return seed->isEnabled(); }, 10s));
    seed->click();
    ASSERT_TRUE(fieldReads("final_result_panel", kStrengthInput, QStringLiteral("41.5")));
    settledScreenshot("journey_16_result_entered_en");
    clickTheReviewAction();
    if (HasFatalFailure()) return;
    signOutOfTheLaboratory();
    if (HasFatalFailure()) return;

    // The reviewer sees the technician's value and verifies it.
    openResultAs("lab.reviewer@demo.nuvra.local", number);
    if (HasFatalFailure()) return;
    showResultTab(1);
    if (HasFatalFailure()) return;
    fieldReads("final_result_panel", kStrengthInput, QStringLiteral("41.5"));
    clickTheReviewAction();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(waitUntil(
        [&] {
            auto* field = waitForChild<QLineEdit>("final_result_panel", kStrengthInput, 50ms);
            return field != nullptr && !field->isEnabled();
        },
        10s))
        << "a verified result is no longer edited";
    settledScreenshot("journey_17_result_verified_en");
    signOutOfTheLaboratory();
    if (HasFatalFailure()) return;

    // The director approves and issues the report, which names the request.
    openResultAs("lab.director@demo.nuvra.local", number);
    if (HasFatalFailure()) return;
    clickTheReviewAction();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitUntil([&] { return waitFor("result_action_bar", 50ms) == nullptr; }, 10s)) << "no review step is left";
    auto* toHub = waitFor<QAbstractButton>("btn_back");
    ASSERT_NE(toHub, nullptr);
    toHub->click();
    ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.results")));
    type(waitFor("lab.results.search"), number);
    clickOnTheResultCard(number, "result_card_create");
    if (HasFatalFailure()) return;
    clickOnTheResultCard(number, "result_card_view");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitUntil([&] { return !opener->openedFiles.empty(); }, 15s)) << "the report opens";
    QFile report(opener->openedFiles.front());
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QByteArray bytes = report.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(nuvra::testing::pdfText(bytes).contains(number)) << "the report names the request";
    settledScreenshot("journey_18_report_issued_en");

    // The request's detail after the journey.
    openRequestsHub();
    if (HasFatalFailure()) return;
    openRowShowing(number);
    if (HasFatalFailure()) return;
    expectDetailShows({kEditedProject, kTestNameEn, "Completed"});
    settledScreenshot("journey_19_detail_after_en");
    printDocument("journey_20_print_after_en");
    if (HasFatalFailure()) return;

    // And in Arabic.
    ASSERT_TRUE(chooseLanguage("ar", "labUserMenu"));
    ASSERT_TRUE(waitUntil([] { return QGuiApplication::layoutDirection() == Qt::RightToLeft; }, 10s));
    openRequestsHub();
    if (HasFatalFailure()) return;
    settledScreenshot("journey_21_hub_after_ar");
    openRowShowing(number);
    if (HasFatalFailure()) return;
    expectDetailShows({kEditedProject, kTestNameAr});
    settledScreenshot("journey_22_detail_after_ar");
    printDocument("journey_23_print_after_ar");
}

}  // namespace
