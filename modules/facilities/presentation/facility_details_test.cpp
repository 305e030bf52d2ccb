// The details page: what it fills in, the body each save sends, and the
// page against the in-process stand-in back end with its screenshots.

#include "modules/facilities/presentation/facility_details_page.h"

#include "modules/facilities/integration/facilities_facade.h"
#include "modules/facilities/presentation/facility_contact_tab.h"
#include "modules/facilities/presentation/facility_details_rules.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/files/image_reference.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "sandbox/demo_seed.h"
#include "sandbox/facilities/facility_endpoints.h"
#include "sandbox/files/file_endpoints.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/signed_in_screen_fixture.h"
#include "sandbox/signed_in_stand_in.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTabWidget>

#include <optional>

#include <gtest/gtest.h>

namespace nuvra::facilities {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

// Builds a record from a small valid base; a key given by the test replaces the base's value or is
// added to it.
FacilityDTO record(Json json) {
    Json base = {{"id", "f1"}, {"facility_code", "F-1"}, {"name", "One"}, {"status", "ACTIVE"}};
    for (auto it = json.begin(); it != json.end(); ++it) base[it.key()] = it.value();
    return FacilityDTO::fromJson(base);
}

// Sorted, so the expected lists in the tests have to be written in alphabetical order.
QStringList keysOf(const Json& body) {
    QStringList keys;
    for (auto it = body.begin(); it != body.end(); ++it) keys << QString::fromStdString(it.key());
    keys.sort();
    return keys;
}

// Checks the fallbacks of FacilityFormValues::of() and the label shown in the header.
TEST(FacilityDetailsRules, FillsFromTheRecordWithoutInventingValues) {
    const FacilityFormValues empty = FacilityFormValues::of(record({{"icon_name", "local_hospital"}}));
    EXPECT_EQ(empty.city, "");
    EXPECT_EQ(empty.governorate, "");
    EXPECT_EQ(empty.country, "");
    EXPECT_EQ(empty.typeCode, "");
    EXPECT_EQ(empty.faviconUrl, "");  // the icon name is not a favicon

    // With no address or type code in the record, the location and the plain type take their
    // places.
    const FacilityFormValues located = FacilityFormValues::of(record({{"location", "Old Town"}, {"type", "CLINIC"}}));
    EXPECT_EQ(located.address, "Old Town");
    EXPECT_EQ(located.typeCode, "CLINIC");
    // With both type fields present, the type code wins over the type.
    const FacilityFormValues typed =
        FacilityFormValues::of(record({{"type_code", "LAB"}, {"type", "CLINIC"}, {"favicon_url", "https://x/f.ico"}}));
    EXPECT_EQ(typed.typeCode, "LAB");
    EXPECT_EQ(typed.faviconUrl, "https://x/f.ico");

    // The same label loses its bracketed Latin part in Arabic and keeps it otherwise.
    EXPECT_EQ(formatFacilityType(QStringLiteral("مختبر (Laboratory)"), true), "مختبر");
    EXPECT_EQ(formatFacilityType(QStringLiteral("مختبر (Laboratory)"), false), "مختبر (Laboratory)");
    EXPECT_EQ(formatFacilityType(QString(), true), "");
}

TEST(FacilityDetailsRules, TypeAndStatusChoicesListEachValueOnceAndAnUnlistedOneLast) {
    using Entries = std::vector<FacilityChoiceEntry>;
    // Covers the odd inputs at once: an entry without an id, one without a name, and an id that
    // comes twice with different names.
    const std::vector<FacilityTypeDTO> types = {
        {"HOSPITAL", "Hospital"}, {"", "No id"}, {"LABORATORY", ""}, {"HOSPITAL", "General hospital"}};
    struct Row {
        const char* name;
        QString selected;
        Entries types;
    };
    // HOSPITAL keeps its first place but has the later name, LABORATORY is labelled by its id, and
    // the entry without an id is gone.
    const Entries listed = {{"HOSPITAL", "General hospital"}, {"LABORATORY", "LABORATORY"}};
    for (const Row& row : std::vector<Row>{
             {"a listed type", "LABORATORY", listed},
             {"no type", "", listed},
             {"an unlisted type",
              "CLINIC",
              {{"HOSPITAL", "General hospital"}, {"LABORATORY", "LABORATORY"}, {"CLINIC", "CLINIC"}}},
         }) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(facilityTypeEntries(types, row.selected), row.types);
    }
    // No types and no selection give an empty list, not an entry with an empty value.
    EXPECT_TRUE(facilityTypeEntries({}, QString()).empty());

    const Entries known = {{"ACTIVE", "ACTIVE"}, {"INACTIVE", "INACTIVE"}, {"SUSPENDED", "SUSPENDED"}, {"PENDING", "PENDING"}};
    // The lower-case status matches ACTIVE after being raised, so it adds no fifth entry.
    EXPECT_EQ(facilityStatusEntries(QStringLiteral("active")), known);
    EXPECT_EQ(facilityStatusEntries(QString()), known);
    Entries archived = known;
    archived.emplace_back("ARCHIVED", "ARCHIVED");
    EXPECT_EQ(facilityStatusEntries(QStringLiteral("archived")), archived);
}

// Runs each edit through the whole chain from form values to request body and compares the keys
// that come out.
TEST(FacilityDetailsRules, EachSaveSendsOnlyWhatTheUserChanged) {
    // The record has a location but no address, so the form's address starts as "Old Town".
    // identifier_json holds a number that no form field shows, which lets the test see whether a
    // save loses it.
    const FacilityDTO loaded = record({{"phone", "1"},
                                       {"city", ""},
                                       {"location", "Old Town"},
                                       {"logo_url", "https://x/logo.png"},
                                       {"logo_base64", "AAAA"},
                                       {"identifier_json", {{"registration_no", "REG-1"}, {"phone", "1"}}}});
    const FacilityFormValues shown = FacilityFormValues::of(loaded);
    struct Case {
        const char* name;
        std::function<void(FacilityFormValues&)> edit;
        QStringList keys;
    };
    // An unchanged form gives an empty body. The phone, address and logo edits also bring
    // identifier_json along, while the type edit sends type_code alone.
    const std::vector<Case> cases = {
        {"nothing changed", [](FacilityFormValues&) {}, {}},
        {"blanks around an unchanged value", [](FacilityFormValues& v) { v.phone = QStringLiteral(" 1 "); }, {}},
        {"the phone", [](FacilityFormValues& v) { v.phone = QStringLiteral("2"); }, {"identifier_json", "phone"}},
        {"the address",
         [](FacilityFormValues& v) { v.address = QStringLiteral("New Street"); },
         {"address", "identifier_json", "location"}},
        {"the type", [](FacilityFormValues& v) { v.typeCode = QStringLiteral("CLINIC"); }, {"type_code"}},
        {"a removed logo", [](FacilityFormValues& v) { v.logoUrl.clear(); }, {"identifier_json", "logo_url"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case edits a fresh copy, so no edit carries over into the next case.
        FacilityFormValues now = shown;
        c.edit(now);
        const Json body = facilityUpdateBody(loaded.copyWith(facilityFormChanges(shown, now)));
        EXPECT_EQ(keysOf(body), c.keys);
        // The record holds inline logo data, and no save may send it back, whatever was edited.
        EXPECT_FALSE(body.contains("logo_base64"));
        if (body.contains("identifier_json")) {
            // When identifier_json is sent, it has to carry the entries the form does not know, or
            // the save would drop them.
            EXPECT_EQ(body["identifier_json"]["registration_no"], "REG-1");
        }
    }
    FacilityFormValues removed = shown;
    removed.logoUrl.clear();
    // A removed logo is sent as an empty string; leaving the key out would read as no change.
    EXPECT_EQ(facilityUpdateBody(loaded.copyWith(facilityFormChanges(shown, removed)))["logo_url"], "");
}

// The facility asked about is "lab" in each row; the rows vary the permissions and the facility of
// the context.
TEST(FacilityDetailsRules, TheManageRightCountsAtTheContextsFacilityOnly) {
    const QStringList manage{QStringLiteral("facility.manage")};
    struct Row {
        const char* name;
        QStringList permissions;
        QString contextFacility;
        bool may;
    };
    for (const Row& row : std::vector<Row>{
             {"every right", {QStringLiteral("*")}, QStringLiteral("other"), true},
             {"manage here", manage, QStringLiteral("lab"), true},
             {"manage elsewhere", manage, QStringLiteral("other"), false},
             {"manage organization-wide", manage, QString(), true},
             {"read only", {QStringLiteral("laboratory.request.view")}, QStringLiteral("lab"), false},
         }) {
        EXPECT_EQ(mayManageFacility(row.permissions, row.contextFacility, QStringLiteral("lab")), row.may) << row.name;
    }
}

// Save shows where the signed-in person's context holds the facility's manage
// right: the laboratory's administrator, not its read-only viewer.
TEST(FacilityDetailsSave, ShowsOnlyWithTheFacilitysManageRight) {
    struct Row {
        const char* name;
        QString user;
        QString email;
        bool saves;
    };
    for (const Row& row : std::vector<Row>{
             {"organization administrator", sandbox::homedemo::adminUserId, sandbox::demo::adminEmail, true},
             {"laboratory administrator", QStringLiteral("6f1c2a10-0000-4000-8000-000000001002"),
              QStringLiteral("lab.admin@demo.nuvra.local"), true},
             {"laboratory viewer", QStringLiteral("6f1c2a10-0000-4000-8000-000000001009"),
              QStringLiteral("lab.viewer@demo.nuvra.local"), false},
         }) {
        SCOPED_TRACE(row.name);
        // Each row gets its own server and session, so neither data nor identity carries over from
        // the person before.
        sandbox::SandboxServer server(sandbox::testsupport::quickSettings());
        sandbox::registerIdentityEndpoints(server);
        sandbox::registerFacilityEndpoints(server);
        sandbox::registerFileEndpoints(server);
        sandbox::testsupport::SignedInStandIn session(server, row.user, row.email);
        // The facade is shared by the whole process. It is reset once the session exists, so the
        // page does not use an instance left from an earlier row.
        FacilitiesFacade::resetForTesting();
        {
            // The inner block destroys the page before the facade is reset again below.
            FacilityDetailsPage page(FacilityDetailsArguments{sandbox::demo::laboratoryFacilityId});
            page.resize(1100, 860);
            page.show();
            // The constructor starts the load, so the test only has to let events run until it
            // ends.
            ASSERT_TRUE(waitUntil([&] { return !page.isLoading(); }));
            ASSERT_TRUE(page.facility());
            EXPECT_EQ(page.nameField()->text(), "Central Laboratory");
            // isHidden() and not isVisible(): a button in a tab that is not in front is invisible
            // even if the page has not hidden it.
            EXPECT_EQ(!page.saveBasicButton()->isHidden(), row.saves);
            EXPECT_EQ(!page.contactTab()->saveButton()->isHidden(), row.saves);
            EXPECT_EQ(!page.brandingTab()->saveButton()->isHidden(), row.saves);
        }
        FacilitiesFacade::resetForTesting();
    }
}

class FacilityDetails : public sandbox::testsupport::SignedInScreenFixture {
protected:
    FacilityDetails()
        : SignedInScreenFixture(
              {sandbox::registerIdentityEndpoints, sandbox::registerFacilityEndpoints, sandbox::registerFileEndpoints}) {
        // Read after the base class has been constructed, so breakNetwork(false) restores the
        // origin in force at that point.
        origin = qgetenv(kApiOriginVariable);
    }

    // Reset before and after each test, so no facade instance passes from one test to the next.
    void SetUp() override { FacilitiesFacade::resetForTesting(); }
    void TearDown() override { FacilitiesFacade::resetForTesting(); }

    // Points the module's calls at a port nobody listens on, or back.
    void breakNetwork(bool broken) {
        qputenv(kApiOriginVariable, broken ? QByteArrayLiteral("http://127.0.0.1:9") : origin);
        // Resetting after the variable has changed makes the next instance start from the new
        // origin.
        FacilitiesFacade::resetForTesting();
    }

    // Asks the back end anew instead of trusting the page's copy. It needs a working network and
    // an id that exists, since the optional is dereferenced.
    FacilityDTO stored(const QString& id) { return *runTask(FacilitiesFacade::instance().facilityService().getFacility(id)); }

    // Selecting everything first makes insert() replace the old text instead of adding to it.
    static void typeInto(design::NuvraTextField* field, const QString& text) {
        field->lineEdit()->selectAll();
        field->lineEdit()->insert(text);
    }

    QByteArray origin;
};

// Encodes a small one-colour picture in memory, so the uploads send real PNG data without needing
// a file on disk.
QByteArray pngBytes() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(QColor(20, 90, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer writes into bytes and has to be open before the image is saved to it.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Goes through the page once in each language: load, contact save, logo upload, branding save,
// then a picture of each tab.
TEST_F(FacilityDetails, OpensTheLaboratorySavesThePhoneAndTheLogoAndShowsEachTab) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        FacilityDetailsPage page(FacilityDetailsArguments{sandbox::demo::laboratoryFacilityId});
        // Receives the messages the page shows, so the test can read their type.
        design::NuvraToastHost toasts(&page);
        page.resize(1100, 860);
        page.show();
        ASSERT_TRUE(waitUntil([&] { return !page.isLoading(); }));
        ASSERT_TRUE(page.facility());
        EXPECT_EQ(page.nameField()->text(), "Central Laboratory");
        EXPECT_EQ(page.selectedType(), "LABORATORY");
        EXPECT_EQ(page.contactTab()->cityField()->text(), "Baghdad");
        // Read before any edit, to compare what a save must leave alone.
        const FacilityDTO before = stored(sandbox::demo::laboratoryFacilityId);

        const QString phone = QStringLiteral("+964 770 555 00") + QString::number(language.size());
        typeInto(page.contactTab()->phoneField(), phone);
        // runTask() waits for the whole save, so the stored record and the busy state can be
        // checked straight after it.
        runTask(page.saveContact());
        const FacilityDTO after = stored(sandbox::demo::laboratoryFacilityId);
        EXPECT_EQ(after.phone, phone);
        // City and name were not edited and have to come back as they were, as does the
        // registration number inside the identifier map.
        EXPECT_EQ(after.city, before.city);
        EXPECT_EQ(after.name, before.name);
        EXPECT_EQ(after.identifierMap.value("registration_no", std::string()),
                  before.identifierMap.value("registration_no", std::string()));
        ASSERT_NE(toasts.current(), nullptr);
        EXPECT_EQ(toasts.current()->type(), design::NuvraSnackBarType::success);
        EXPECT_FALSE(page.isSaving());

        // An uploaded logo is stored only by a save.
        runTask(page.uploadLogo(design::pickedImageData(QStringLiteral("logo.png"), pngBytes())));
        ASSERT_TRUE(page.logo().url);
        // The page has to hold the address the upload returned, not the picture itself as an
        // inline address.
        EXPECT_FALSE(page.logo().url->startsWith(QLatin1String("data:")));
        // The upload alone leaves the stored record as it was; only the branding save below
        // changes it.
        EXPECT_EQ(stored(sandbox::demo::laboratoryFacilityId).logoUrl, before.logoUrl);
        runTask(page.saveBranding());
        EXPECT_EQ(stored(sandbox::demo::laboratoryFacilityId).logoUrl, *page.logo().url);

        for (int tab = 0; tab < 3; ++tab) {
            page.tabs()->setCurrentIndex(tab);
            // Lets the newly chosen tab be laid out and painted before the page is grabbed.
            QCoreApplication::processEvents();
            const QImage image = page.grab().toImage();
            ASSERT_FALSE(image.isNull());
            // The tab index starts at 0 and the file names at 1, so the Arabic pass writes
            // details_tab1_ar.png to details_tab3_ar.png.
            const QString path = QDir(nuvra::testing::artifactsDir(QStringLiteral("facilities")))
                                     .filePath(QStringLiteral("details_tab%1_").arg(tab + 1) + language + QStringLiteral(".png"));
            EXPECT_TRUE(image.save(path)) << path.toStdString();
        }
    }
}

// Cuts the connection after the load, so the save and the upload both fail while the page holds a
// record and an edit.
TEST_F(FacilityDetails, AFailedSaveKeepsTheEditsAndAFailedUploadKeepsTheImage) {
    useLanguage(QStringLiteral("en"));
    FacilityDetailsPage page(FacilityDetailsArguments{sandbox::demo::laboratoryFacilityId});
    design::NuvraToastHost toasts(&page);
    page.show();
    ASSERT_TRUE(waitUntil([&] { return !page.isLoading() && page.facility(); }));
    // Remembered before the failing upload, which must leave this address in place.
    const std::optional<QString> logo = page.logo().url;
    typeInto(page.contactTab()->phoneField(), QStringLiteral("12345"));
    breakNetwork(true);
    runTask(page.saveContact());
    // The typed text survives because a failed save does not write to the fields.
    EXPECT_EQ(page.contactTab()->phoneField()->text(), "12345");
    // The busy state ends after a failure too, or the button would stay in its loading state.
    EXPECT_FALSE(page.isSaving());
    ASSERT_NE(toasts.current(), nullptr);
    EXPECT_EQ(toasts.current()->type(), design::NuvraSnackBarType::error);
    // The page puts this prefix before the localized reason, so only the start of the text is
    // fixed.
    EXPECT_TRUE(toasts.current()->message().startsWith(QLatin1String("Save error: ")))
        << toasts.current()->message().toStdString();

    // The network is still cut, so no address comes back from this upload.
    runTask(page.uploadLogo(design::pickedImageData(QStringLiteral("logo.png"), pngBytes())));
    EXPECT_EQ(page.logo().url, logo);
    EXPECT_FALSE(page.logo().uploading);
    // Restored before stored(), which needs the back end to answer.
    breakNetwork(false);
    EXPECT_NE(stored(sandbox::demo::laboratoryFacilityId).phone, "12345");
}

TEST_F(FacilityDetails, AnEmptyIdOpensTheFirstFacilityAndAnUnknownOneIsNotFound) {
    useLanguage(QStringLiteral("en"));
    // The load starts in the constructor, so the page does not have to be shown.
    FacilityDetailsPage first{FacilityDetailsArguments{}};
    ASSERT_TRUE(waitUntil([&] { return !first.isLoading(); }));
    // Asks with the same filter as loadData(), so both see the same first facility.
    const RegistryResult<FacilityDTO> listed =
        runTask(FacilitiesFacade::instance().facilityService().load(FacilityFilter::firstPage(10)));
    ASSERT_TRUE(first.facility());
    EXPECT_EQ(first.facility()->id, listed.items.front().id);

    // An id the back end does not know: the load has to end, without a facility, in the not-found
    // view.
    FacilityDetailsPage unknown{FacilityDetailsArguments{QStringLiteral("6f1c2a10-0000-4000-8000-000000001899")}};
    ASSERT_TRUE(waitUntil([&] { return !unknown.isLoading(); }));
    EXPECT_FALSE(unknown.facility());
    EXPECT_NE(unknown.findChild<QWidget*>(QStringLiteral("facilityNotFound")), nullptr);
}

// Deletes the page while its save is under way; the coroutine must then finish without touching
// the page or showing a message.
TEST_F(FacilityDetails, ASaveAnsweredAfterThePageWentShowsNothing) {
    useLanguage(QStringLiteral("en"));
    QWidget window;
    // The host sits on the window, which outlives the page, so a late message would still be
    // caught here.
    design::NuvraToastHost toasts(&window);
    // Created on the heap, so that the test can delete it in the middle of the save.
    auto* page = new FacilityDetailsPage(FacilityDetailsArguments{sandbox::demo::laboratoryFacilityId}, &window);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return !page->isLoading() && page->facility(); }));
    typeInto(page->contactTab()->phoneField(), QStringLiteral("+964 1"));
    // A QCoro task starts at once, so the save is already waiting for its answer when the call
    // returns.
    QCoro::Task<> saving = page->saveContact();
    delete page;
    // The task does not belong to the page and can still be run to its end; the QPointer checks
    // make it stop quietly.
    runTask(std::move(saving));
    EXPECT_EQ(toasts.current(), nullptr);
}

}  // namespace
}  // namespace nuvra::facilities
