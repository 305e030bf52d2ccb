// A laboratory request's road through the compiled application against the
// stand-in process: the laboratory administrator creates a request, opens
// it, accepts it at intake, prints its official document to a PDF file and
// deletes a draft; the technician then sees only print on a pending request.

#include "apps/e2e/laboratory_road_fixture.h"

namespace {

using namespace nuvra::e2e;

constexpr char kCustomer[] = "Road Builders Cooperative";
constexpr char kProject[] = "Harbour access road 073";
constexpr char kDraftNumber[] = "LAB-2026-0001";

class RequestRoad : public LaboratoryRoad {};

// Run in a process of its own (see CMakeLists.txt).
TEST_F(RequestRoad, TheAdministratorCreatesAcceptsPrintsAndDeletesAndTheTechnicianOnlyPrints) {
    startClient();
    openLaboratoryAs("lab.admin@demo.nuvra.local");
    if (HasFatalFailure()) return;
    openRequestsHub();
    if (HasFatalFailure()) return;
    screenshot("request_01_hub");

    // A new request for an outside customer with the slump test.
    openRequestForm();
    if (HasFatalFailure()) return;
    chooseExternalCustomer(QString::fromLatin1(kCustomer));
    if (HasFatalFailure()) return;
    type(waitFor("labField:lbl_reference_project"), QString::fromLatin1(kProject));
    addCatalogTest(QStringLiteral("Slump"));
    if (HasFatalFailure()) return;
    screenshot("request_02_form");
    submitForm();
    if (HasFatalFailure()) return;

    // The new request, found by its project, opened and accepted at intake with the customer's letter.
    openRowShowing(QString::fromLatin1(kProject));
    if (HasFatalFailure()) return;
    screenshot("request_03_detail_pending");
    acceptAtIntake("REC-2026-0099", "request_04_accept_dialog");
    if (HasFatalFailure()) return;
    screenshot("request_05_detail_accepted");

    // Its official document, printed to a PDF file: one A4 page.
    printDocument("request_06_print");
    if (HasFatalFailure()) return;

    // A draft deleted from its detail ends on the requests.
    openRequestsHub();
    if (HasFatalFailure()) return;
    openRowShowing(QString::fromLatin1(kDraftNumber));
    if (HasFatalFailure()) return;
    auto* remove = detailAction("lab.request_detail.delete");
    ASSERT_NE(remove, nullptr);
    remove->click();
    QAbstractButton* yes = confirmationButton();
    ASSERT_NE(yes, nullptr);
    screenshotOf(yes, "request_08_delete_dialog");
    yes->click();
    ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.requests")));
    screenshot("request_09_deleted");

    // The technician sees only print on a pending request.
    ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("logout"), "labUserMenu"));
    ASSERT_NE(waitFor("production_auth_screen"), nullptr);
    openLaboratoryAs("lab.technician@demo.nuvra.local");
    if (HasFatalFailure()) return;
    openRequestsHub();
    if (HasFatalFailure()) return;
    openRowShowing(QStringLiteral("LAB-2026-0110"));
    if (HasFatalFailure()) return;
    EXPECT_NE(detailAction("lab.request_detail.print"), nullptr);
    for (const char* name :
         {"lab.request_detail.accept", "lab.request_detail.reject", "lab.request_detail.edit", "lab.request_detail.delete"})
        EXPECT_EQ(detailAction(name, 300ms), nullptr) << name;
    screenshot("request_10_technician_detail");
}

}  // namespace
