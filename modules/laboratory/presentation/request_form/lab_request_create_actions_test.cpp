/*
 * Checks the request form's rules without building widgets. Most tests fill a
 * LabRequestCreateScreenState by hand, run functions of LabRequestCreateActions on it and compare
 * the changed state or the save body. Others open a state with openRequestForm() to check which
 * ids and edit values it takes, or pass plain facts to the access rules. The small builders below
 * supply versions, a context and an edited request with values that are easy to tell apart, and
 * each test makes its own state, so the tests do not depend on their order.
 */
#include "modules/laboratory/presentation/request_form/lab_request_create_actions.h"

#include "modules/laboratory/presentation/request_form/catalog_test_rules.h"
#include "modules/laboratory/presentation/request_form/lab_request_form_access.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

namespace actions = LabRequestCreateActions;

// Derives the code and names from id, so a test can tell where a value came from: "t1" gives the
// code "CODE-t1". The configuration is left to the caller, since it decides whether the version is
// selectable.
LabTestVersionDTO version(const char* id, Json configuration, bool active = true) {
    LabTestVersionDTO v;
    v.id = QString::fromLatin1(id);
    v.testDefinitionId = QStringLiteral("CODE-") + v.id;
    v.versionNumber = QStringLiteral("2.0");
    v.nameAr = QStringLiteral("اختبار ") + v.id;
    v.nameEn = QStringLiteral("Test ") + v.id;
    v.configuration = std::move(configuration);
    v.isActive = active;
    return v;
}

// The smallest configuration that passes the catalog filter: published, active and without a
// scope.
LabTestVersionDTO published(const char* id) { return version(id, Json{{"version_status", "PUBLISHED"}}); }

RuntimeContext contextAt(const char* tenant, const char* facility, const char* user) {
    RuntimeContext context;
    context.execution.tenantId = QString::fromLatin1(tenant);
    context.execution.facilityId = QString::fromLatin1(facility);
    context.identity.userId = QString::fromLatin1(user);
    return context;
}

// These ids differ from those of the context and from the placeholders, so a wrong source shows up
// in the comparison.
LaboratoryRequestDTO editedRequest() {
    LaboratoryRequestDTO request;
    request.id = QStringLiteral("req-1");
    request.tenantId = QStringLiteral("tenant-of-request");
    request.facilityId = QStringLiteral("facility-of-request");
    request.requesterUserId = QStringLiteral("user-of-request");
    return request;
}

// Runs each source of the ids against the others. The expected order is the form's own inputs,
// then the context, then the edited request; with no other source a placeholder is returned after
// all.
TEST(LabRequestFormState, EffectiveIdsSkipPlaceholdersThenTheContextThenTheEditedRequest) {
    struct Case {
        // Used for the tenant, facility and user alike; the word "placeholder" is swapped below
        // for the default value of each of the three.
        const char* given;
        bool withContext;
        bool edit;
        // Expected results; the user and facility also go into the expected client request id.
        const char* tenant;
        const char* facility;
        const char* user;
    };
    const RuntimeContext context = contextAt("ctx-tenant", "ctx-facility", "ctx-user");
    for (const Case& c :
         {Case{"own", true, true, "own", "own", "own"}, Case{"", true, true, "ctx-tenant", "ctx-facility", "ctx-user"},
          Case{"placeholder", true, false, "ctx-tenant", "ctx-facility", "ctx-user"},
          Case{"placeholder", false, true, "tenant-of-request", "facility-of-request", "user-of-request"},
          Case{"placeholder", false, false, "tenant-default", "fac-default", "user-default"},
          Case{"", false, false, "", "", ""}}) {
        LabRequestCreateInputs inputs;
        const QString given = QString::fromLatin1(c.given);
        const bool placeholder = given == QLatin1String("placeholder");
        // Each id has its own placeholder text, so the three cannot be filled with one shared
        // string.
        inputs.tenantId = placeholder ? QStringLiteral("tenant-default") : given;
        inputs.facilityId = placeholder ? QStringLiteral("fac-default") : given;
        inputs.userId = placeholder ? QStringLiteral("user-default") : given;
        if (c.edit) inputs.request = editedRequest();
        // The same optional context goes to openRequestForm() and to the effective id calls, so
        // both resolve from the same sources.
        const std::optional<RuntimeContext> ctx = c.withContext ? std::optional(context) : std::nullopt;
        // The 42 is a fixed number that comes back as the start of clientRequestId, which keeps
        // the expected text predictable.
        const LabRequestCreateScreenState state = openRequestForm(inputs, ctx, 42);
        // Names the case in a failure message, since the checks below are shared by the whole
        // loop.
        SCOPED_TRACE(std::string(c.given) + (c.withContext ? " context" : "") + (c.edit ? " edit" : ""));
        EXPECT_EQ(state.effectiveTenantId(ctx), c.tenant);
        EXPECT_EQ(state.effectiveFacilityId(ctx), c.facility);
        EXPECT_EQ(state.effectiveUserId(ctx), c.user);
        // The id is made from the resolved user and facility, not the given ones: the first case
        // gives "42-own-own", and the placeholder case with a context gives
        // "42-ctx-user-ctx-facility".
        EXPECT_EQ(state.clientRequestId,
                  QStringLiteral("42-") + QString::fromLatin1(c.user) + QLatin1Char('-') + QString::fromLatin1(c.facility));
    }
}

// Covers the filter alone first, then its use in applyCatalog().
TEST(LabRequestFormState, TheCatalogKeepsOnlyActivePublishedFacilityOrOrganizationVersions) {
    struct Case {
        Json configuration;
        bool active;
        bool selectable;
    };
    // The rows vary scope, status and the active flag. Lower-case values are accepted, a missing
    // status is refused although a missing scope is not, and an inactive version is refused even
    // when published.
    const std::vector<Case> cases{
        {Json{{"scope", "organization"}, {"version_status", "published"}}, true, true},
        {Json{{"version_status", "PUBLISHED"}}, true, true},  // no scope counts as the facility's
        {Json{{"scope", "FACILITY"}, {"version_status", "PUBLISHED"}}, true, true},
        {Json{{"scope", "GLOBAL"}, {"version_status", "PUBLISHED"}}, true, false},
        {Json{{"scope", "FACILITY"}}, true, false},
        {Json{{"scope", "FACILITY"}, {"version_status", "DRAFT"}}, true, false},
        {Json{{"version_status", "PUBLISHED"}}, false, false},
    };
    for (const Case& c : cases) {
        // Prints the configuration on failure, because the rows have no names.
        EXPECT_EQ(isSelectableCatalogTest(version("x", c.configuration, c.active)), c.selectable) << c.configuration.dump();
    }
    LabRequestCreateScreenState state;
    // An entry from an earlier load, put in to prove that applyCatalog() empties the map before it
    // fills it.
    state.catalogByUuid.insert_or_assign(QStringLiteral("stale"), published("stale"));
    // "b" has no status and is filtered out, so three versions go in and two stay, in the order
    // they came.
    actions::applyCatalog(state, {published("a"), version("b", Json::object()), published("c")});
    ASSERT_EQ(state.catalog.size(), 2u);
    EXPECT_EQ(state.catalog[0].id, "a");
    EXPECT_EQ(state.catalog[1].id, "c");
    EXPECT_EQ(state.catalogByUuid.size(), 2u);
    EXPECT_FALSE(state.catalogByUuid.contains(QStringLiteral("stale")));
}

// Picks and adds one version twice with a different priority, count and note each time, to show
// which values of the second add count.
TEST(LabRequestFormState, AddingTheSameTestTwiceSumsTheCountsAndKeepsTheFirstPriority) {
    LabRequestCreateScreenState state;
    // The requirements text sits in the configuration and is expected on the line after the add.
    LabTestVersionDTO test = version("t1", Json{{"version_status", "PUBLISHED"}, {"requirements", "Cool box"}});
    actions::pickCatalogTest(state, test);
    EXPECT_TRUE(state.catalogByUuid.contains(QStringLiteral("t1")));
    state.currentPriority = LabPriority::urgent;
    state.currentCount = 2;
    // The spaces around the text check that notes are trimmed when the line is made.
    state.currentItemNotes = QStringLiteral("  first notes ");
    actions::addCurrentItem(state);
    ASSERT_EQ(state.items.size(), 1u);
    // The add clears the pick, the count and the notes, ready for the next line.
    EXPECT_FALSE(state.selectedTestVersion);
    EXPECT_EQ(state.currentCount, 1);
    EXPECT_TRUE(state.currentItemNotes.isEmpty());
    EXPECT_EQ(state.currentPriority, LabPriority::urgent);  // the current priority stays

    // The test has to be picked again, because the first add cleared the pick.
    actions::pickCatalogTest(state, test);
    state.currentPriority = LabPriority::stat;
    state.currentCount = 3;
    state.currentItemNotes = QStringLiteral("second");
    actions::addCurrentItem(state);
    ASSERT_EQ(state.items.size(), 1u);
    const LabRequestDraftItem& line = state.items[0];
    // 2 from the first add and 3 from the second make 5.
    EXPECT_EQ(line.expectedSamplesCount, 5);
    // The second add had stat and other notes; the line still shows the values of the first.
    EXPECT_EQ(line.priority, LabPriority::urgent);
    EXPECT_EQ(line.notes, QStringLiteral("first notes"));
    EXPECT_EQ(line.requirements, QStringLiteral("Cool box"));
    EXPECT_EQ(line.testCode, "CODE-t1");
    EXPECT_EQ(line.versionNumber, "2.0");

    // Nothing picked: nothing is added.
    actions::addCurrentItem(state);
    EXPECT_EQ(state.items.size(), 1u);
}

TEST(LabRequestFormState, ALineNeverDropsBelowOneSampleAndHasNoUpperLimit) {
    LabRequestCreateScreenState state;
    // The count is not given, so the line starts with its default, which the steps below show to
    // be 1.
    state.items.push_back(LabRequestDraftItem{QStringLiteral("v"), QStringLiteral("C"), QStringLiteral("1")});
    // 1 - 1 would be 0, so the change is refused; the later step of 1000 gives 1 + 1000 = 1001.
    actions::updateItemCount(state, 0, -1);
    EXPECT_EQ(state.items[0].expectedSamplesCount, 1);
    actions::updateItemCount(state, 0, 1000);
    EXPECT_EQ(state.items[0].expectedSamplesCount, 1001);
    actions::updateItemCount(state, 3, 1);  // no such line
    actions::updateItemPriority(state, 0, LabPriority::stat);
    EXPECT_EQ(state.items[0].priority, LabPriority::stat);
    actions::removeItem(state, 0);
    EXPECT_TRUE(state.items.empty());

    // Zero, negative, empty and non-integer texts fall back to 1, and spaces around a number are
    // ignored. 2.5 is not cut to 2.
    for (const auto& [text, count] : std::vector<std::pair<const char*, qint64>>{
             {"0", 1}, {"-3", 1}, {"abc", 1}, {"", 1}, {"4", 4}, {" 7 ", 7}, {"2.5", 1}}) {
        EXPECT_EQ(actions::parseSamplesCount(QString::fromLatin1(text)), count) << text;
    }
}

// Completes one request step by step, so each new value removes one error and uncovers the next:
// first the requester, then the tests, then the address.
TEST(LabRequestFormState, ValidityRulesAndTheOrderOfTheSubmitErrors) {
    // A fresh state has the registered type, which is why a name alone does not make the requester
    // valid below.
    LabRequestCreateScreenState state;
    EXPECT_EQ(actions::submitErrorKey(state, false), QStringLiteral("err_requester_name_required"));
    EXPECT_EQ(actions::submitErrorKey(state, true), std::nullopt);  // a draft is saved whatever its state
    EXPECT_FALSE(actions::isDraftReady(state));

    // A registered name without an organization or facility is not a requester.
    state.requesterName = QStringLiteral("Acme");
    EXPECT_FALSE(actions::isRequesterValid(state));
    // Two spaces count as no organization, so the requester stays invalid.
    state.customerOrganizationUuid = QStringLiteral("  ");
    EXPECT_FALSE(actions::isRequesterValid(state));
    // The facility alone is enough, even though the organization is still blank.
    state.customerFacilityUuid = QStringLiteral("fac-1");
    EXPECT_TRUE(actions::isRequesterValid(state));
    // A valid requester makes the draft ready although no test has been chosen.
    EXPECT_TRUE(actions::isDraftReady(state));
    EXPECT_EQ(actions::submitErrorKey(state, false), QStringLiteral("err_at_least_one_test"));

    state.items.push_back(LabRequestDraftItem{QStringLiteral("v")});
    state.deliveryMode = SampleDeliveryMode::fieldCollection;
    // Spaces alone do not count as an address for a field collection.
    state.siteAddress = QStringLiteral("   ");
    EXPECT_FALSE(actions::isSubmittable(state));
    EXPECT_EQ(actions::submitErrorKey(state, false), QStringLiteral("err_site_address_required"));
    // The address is still blank, but with customer delivery it is no longer needed.
    state.deliveryMode = SampleDeliveryMode::customerDelivery;
    EXPECT_TRUE(actions::isSubmittable(state));
    EXPECT_EQ(actions::submitErrorKey(state, false), std::nullopt);

    // An external requester needs only a name and no uuid.
    LabRequestCreateScreenState external;
    external.requesterType = RequesterType::externalRequester;
    external.requesterName = QStringLiteral(" Walk-in ");
    EXPECT_TRUE(actions::isRequesterValid(external));
}

// Follows one state through a facility, a change of type, an organization and no party, so values
// left over from an earlier step would be noticed.
TEST(LabRequestFormState, RequesterChoicesSetAndClearTheCustomerValues) {
    LabRequestCreateScreenState state;
    RequesterPartyItem facility;
    facility.kind = RequesterPartyKind::facility;
    facility.uuid = QStringLiteral("fac-9");
    facility.name = QStringLiteral("North Site");
    // The organization the facility belongs to; it must be stored as the customer organization,
    // while uuid goes to the facility.
    facility.organizationId = QStringLiteral("org-3");
    actions::chooseRegisteredParty(state, facility);
    EXPECT_EQ(state.customerOrganizationUuid, QStringLiteral("org-3"));
    EXPECT_EQ(state.customerFacilityUuid, QStringLiteral("fac-9"));
    EXPECT_EQ(state.customerFacilityName, QStringLiteral("North Site"));
    // registeredParty() must give back a party with the kind and organization that were chosen.
    ASSERT_TRUE(state.registeredParty());
    EXPECT_EQ(state.registeredParty()->kind, RequesterPartyKind::facility);
    EXPECT_EQ(state.registeredParty()->organizationId, QStringLiteral("org-3"));

    // Goes to the other type and back, since setting the type it already has would change nothing.
    actions::chooseRequesterType(state, RequesterType::externalRequester);
    actions::chooseRequesterType(state, RequesterType::registeredOrg);
    EXPECT_TRUE(state.requesterName.isEmpty());
    EXPECT_FALSE(state.customerOrganizationUuid || state.customerFacilityUuid || state.customerFacilityName);
    EXPECT_FALSE(state.registeredParty());

    RequesterPartyItem organization;
    organization.kind = RequesterPartyKind::organization;
    // For an organization its own uuid is the customer organization; no organizationId is set
    // here.
    organization.uuid = QStringLiteral("org-5");
    organization.name = QStringLiteral("Acme");
    actions::chooseRegisteredParty(state, organization);
    EXPECT_EQ(state.customerOrganizationUuid, QStringLiteral("org-5"));
    // Choosing an organization must leave no facility behind.
    EXPECT_FALSE(state.customerFacilityUuid);
    EXPECT_EQ(state.registeredParty()->name, "Acme");
    actions::chooseRegisteredParty(state, std::nullopt);
    EXPECT_TRUE(state.requesterName.isEmpty());
    EXPECT_FALSE(state.customerOrganizationUuid);
}

// Three blocks, each with its own state: an empty draft, a full approved request, and an external
// requester with values left over from other choices.
TEST(LabRequestFormState, TheSaveBodyOfEachKindOfRequest) {
    const QString unnamed = QStringLiteral("Unnamed");
    {
        SCOPED_TRACE("an empty draft");
        LabRequestCreateScreenState state;
        state.clientRequestId = QStringLiteral("cid");
        const LabHybridRequestInput input = actions::hybridInput(state, {}, QStringLiteral("lab-1"), unnamed, true, false);
        EXPECT_EQ(input.customerOrganizationName, "Unnamed");
        // Both the project and the customer are blank, so the unnamed text appears on both sides
        // of the dash.
        EXPECT_EQ(input.projectName, "Unnamed - Unnamed");
        EXPECT_EQ(input.intakeStatus, "DRAFT");
        EXPECT_TRUE(input.items.empty());
        EXPECT_EQ(input.sampleDeliveryMode, "CUSTOMER_DELIVERY");
        EXPECT_FALSE(input.collectionVisit);
        EXPECT_FALSE(input.projectPartCode);
        // Comparing the whole object also proves that no attachment keys are added when there are
        // no files.
        EXPECT_EQ(input.dynamicFormData, (Json{{"source_application", "laboratory"}, {"client_request_id", "cid"}}));
    }
    {
        SCOPED_TRACE("a registered facility with a field collection visit");
        LabRequestCreateScreenState state;
        // This name, the project, the part code and the visit texts carry extra spaces, so the
        // checks below show that each is trimmed.
        state.requesterName = QStringLiteral(" North Site ");
        state.customerOrganizationUuid = QStringLiteral("org-3");
        state.customerFacilityUuid = QStringLiteral("fac-9");
        state.customerFacilityName = QStringLiteral("North Site");
        state.projectName = QStringLiteral("  Bridge ");
        state.projectPartCode = QStringLiteral(" P-2 ");
        state.deliveryMode = SampleDeliveryMode::fieldCollection;
        state.siteAddress = QStringLiteral(" Road 5 ");
        state.preferredVisitDate = QDate(2027, 1, 9);
        state.timeSlot = TimeSlot::afternoon;
        state.contactName = QStringLiteral(" Sam ");
        state.items.push_back(LabRequestDraftItem{QStringLiteral("v1"), QStringLiteral("C1"), QStringLiteral("1"),
                                                  LabPriority::stat, 3, QStringLiteral("keep cold")});
        // draft is false and approve is true, which gives the status APPROVED.
        const LabHybridRequestInput input = actions::hybridInput(state, {}, QStringLiteral("lab-1"), unnamed, false, true);
        EXPECT_EQ(input.facilityId, "lab-1");
        EXPECT_EQ(input.customerOrganizationName, "North Site");
        EXPECT_EQ(input.customerOrganizationUuid, QStringLiteral("org-3"));
        EXPECT_EQ(input.customerFacilityUuid, QStringLiteral("fac-9"));
        EXPECT_EQ(input.customerFacilityName, QStringLiteral("North Site"));
        EXPECT_EQ(input.projectName, "Bridge");
        EXPECT_EQ(input.projectPartCode, QStringLiteral("P-2"));
        EXPECT_EQ(input.intakeStatus, "APPROVED");
        EXPECT_EQ(input.sampleDeliveryMode, "FIELD_COLLECTION");
        ASSERT_TRUE(input.collectionVisit);
        // Compares the whole visit, so the phone and access notes that were never filled must be
        // present as empty strings.
        EXPECT_EQ(*input.collectionVisit, (Json{{"site_address", "Road 5"},
                                                {"preferred_date", "2027-01-09"},
                                                {"time_slot", "AFTERNOON"},
                                                {"contact_name", "Sam"},
                                                {"contact_phone", ""},
                                                {"access_notes", ""}}));
        ASSERT_EQ(input.items.size(), 1u);
        // "C1" and the version number "1" do not appear: the body carries only the version uuid
        // for the test.
        EXPECT_EQ(
            input.items[0],
            (Json{{"test_version_uuid", "v1"}, {"priority", "STAT"}, {"expected_samples_count", 3}, {"notes", "keep cold"}}));
    }
    {
        SCOPED_TRACE("an external requester after visit fields were typed");
        LabRequestCreateScreenState state;
        state.requesterType = RequesterType::externalRequester;
        state.requesterName = QStringLiteral("Walk-in");
        // An organization left from an earlier registered choice; it must not reach the body of an
        // external requester.
        state.customerOrganizationUuid = QStringLiteral("left-over");
        state.siteAddress = QStringLiteral("typed before switching");
        // One file has a uuid, one an id and one neither, which covers the ways attachmentIds()
        // looks for an id.
        const std::vector<Json> kept{Json{{"uuid", "att-1"}, {"name", "a.pdf"}}, Json{{"id", "att-2"}},
                                     Json{{"name", "no-id.pdf"}}};
        const LabHybridRequestInput input = actions::hybridInput(state, kept, QStringLiteral("lab-1"), unnamed, false, false);
        EXPECT_FALSE(input.customerOrganizationUuid || input.customerFacilityUuid || input.customerFacilityName);
        EXPECT_EQ(input.projectName, "Unnamed - Walk-in");
        EXPECT_EQ(input.intakeStatus, "PENDING_APPROVAL");
        // The address was typed, but the delivery mode is still customer delivery, so no visit is
        // sent.
        EXPECT_FALSE(input.collectionVisit);
        EXPECT_EQ(input.attachmentUuids, (QStringList{"att-1", "att-2"}));
        EXPECT_EQ(input.dynamicFormData.at("attachment_uuids"), (Json{"att-1", "att-2"}));
        // All three entries are kept here, although only two ids are listed above.
        EXPECT_EQ(input.dynamicFormData.at("attachments").size(), 3u);
    }
}

TEST(LabRequestFormState, AFileWithoutIdOrContentStopsTheSave) {
    // An uploaded file passes by its uuid and a new one by its content, so nothing stops the save.
    EXPECT_EQ(actions::unsendableAttachment({Json{{"uuid", "a"}}, Json{{"name", "s.pdf"}, {"data_base64", "QQ=="}}}),
              std::nullopt);
    // A name and a size are not content, so the second file is reported by its name.
    EXPECT_EQ(actions::unsendableAttachment({Json{{"uuid", "a"}}, Json{{"name", "big.pdf"}, {"size", "6 MB"}}}),
              QStringLiteral("big.pdf"));
}

TEST(LabRequestFormState, SuccessTextsFollowTheModeAndTheKindOfSave) {
    EXPECT_EQ(actions::successKey(false, false, true), "msg_request_created_approved_success");
    EXPECT_EQ(actions::successKey(false, true, false), "msg_request_saved_draft_success");
    EXPECT_EQ(actions::successKey(false, false, false), "msg_request_created_success");
    // In edit mode the same key is expected for each kind of save, including an approval.
    for (const auto& [draft, approve] : {std::pair{true, false}, std::pair{false, false}, std::pair{false, true}}) {
        EXPECT_EQ(actions::successKey(true, draft, approve), "msg_request_updated_success");
    }
}

// Opens the form on an existing request and checks how its values, its line and its visit are
// turned into form state.
TEST(LabRequestFormState, TheEditFillTakesTheRequestAndItsFirstVisit) {
    LaboratoryRequestDTO request = editedRequest();
    request.customerOrganizationName = QStringLiteral("Walk-in");
    request.projectName = QStringLiteral("Bridge");
    // Both the request and the visit have a contact; the check below expects the one of the visit.
    request.customerContactName = QStringLiteral("Customer contact");
    // This wire value differs from the form's own FIELD_COLLECTION, yet it must open as a field
    // collection.
    request.sampleDeliveryMode = QStringLiteral("SAMPLING_TEAM");
    LabRequestItemDTO item;
    item.id = QStringLiteral("item-1");
    // Only the Arabic name is set, and the line is expected to show it as its test code.
    item.testNameAr = QStringLiteral("كثافة");
    item.priority = QStringLiteral("URGENT");
    item.expectedSamplesCount = 4;
    request.items.push_back(item);
    CollectionVisitRequestDTO visit;
    visit.siteAddress = QStringLiteral("Road 5");
    visit.contactName = QStringLiteral("Site contact");
    // Only the date is kept from this time stamp: February 3, 2027.
    visit.preferredDatetime = QStringLiteral("2027-02-03T09:00:00Z");
    // A code with a suffix must still be read as the afternoon.
    visit.timeSlotCode = QStringLiteral("afternoon_1");
    request.collectionVisits.push_back(visit);
    LabRequestCreateInputs inputs;
    inputs.request = request;
    const LabRequestCreateScreenState state = openRequestForm(inputs, std::nullopt, 1);
    EXPECT_TRUE(state.isEditMode());
    // No customer uuid is set on the request, so it is taken as one from an external requester.
    EXPECT_EQ(state.requesterType, RequesterType::externalRequester);
    EXPECT_EQ(state.deliveryMode, SampleDeliveryMode::fieldCollection);
    EXPECT_EQ(state.contactName, "Site contact");
    EXPECT_EQ(state.siteAddress, "Road 5");
    EXPECT_EQ(state.preferredVisitDate, QDate(2027, 2, 3));
    EXPECT_EQ(state.timeSlot, TimeSlot::afternoon);
    ASSERT_EQ(state.items.size(), 1u);
    // The item's own id is expected as the version uuid of the line, and "1" as its version
    // number.
    EXPECT_EQ(state.items[0].testVersionUuid, "item-1");
    EXPECT_EQ(state.items[0].testCode, QStringLiteral("كثافة"));
    EXPECT_EQ(state.items[0].versionNumber, "1");
    EXPECT_EQ(state.items[0].priority, LabPriority::urgent);
    EXPECT_EQ(state.items[0].expectedSamplesCount, 4);
    // Checks the other slot code, and that a missing code falls back to the morning.
    EXPECT_EQ(timeSlotFromCode(QStringLiteral("MORNING")), TimeSlot::morning);
    EXPECT_EQ(timeSlotFromCode(std::nullopt), TimeSlot::morning);
}

// Runs each set of facts twice, once for creating and once for editing, because a right for one
// must not open the other.
TEST(LabRequestFormAccess, CreateAndEditInsideAndOutsideAShell) {
    struct Case {
        const char* name;
        bool inShell;
        bool shellAdmin;
        // Rights given by the shell, kept apart from permissions, which are those of the context.
        QStringList shellCapabilities;
        bool hasContext;
        bool bypass;
        QStringList permissions;
        // Expected answers for a new request and for an edited one.
        bool create;
        bool edit;
    };
    const QString create = QStringLiteral("laboratory.request.create");
    const QString update = QStringLiteral("laboratory.request.update");
    // The create and update rights are tried separately. A context right also counts inside a
    // shell that grants none, an administrator or bypass opens both modes, and the view right
    // alone opens neither.
    const std::vector<Case> cases{
        {"shell admin", true, true, {}, true, false, {}, true, true},
        {"shell create right", true, false, {create}, true, false, {}, true, false},
        {"shell update right", true, false, {update}, true, false, {}, false, true},
        {"shell without rights, context create", true, false, {}, true, false, {create}, true, false},
        {"no shell, no context", false, false, {}, false, false, {}, false, false},
        {"no shell, bypass", false, false, {}, true, true, {}, true, true},
        {"no shell, both rights", false, false, {}, true, false, {create, update}, true, true},
        {"no shell, nothing", false, false, {}, true, false, {QStringLiteral("laboratory.request.view")}, false, false},
    };
    for (const Case& c : cases) {
        LabRequestAccessFacts facts;
        facts.inShell = c.inShell;
        facts.shellAdmin = c.shellAdmin;
        const QStringList shellCapabilities = c.shellCapabilities;
        // Captures the list by value, so the stored function does not depend on the loop's
        // variables.
        facts.shellHasCapability = [shellCapabilities](const QString& code) { return shellCapabilities.contains(code); };
        facts.hasContext = c.hasContext;
        facts.bypass = c.bypass;
        facts.permissions = QSet<QString>(c.permissions.begin(), c.permissions.end());
        // The second argument tells an edit from a create.
        EXPECT_EQ(labRequestFormAllowed(facts, false), c.create) << c.name;
        EXPECT_EQ(labRequestFormAllowed(facts, true), c.edit) << c.name;
    }
}

// The create right alone must not offer approval, because an approved request skips the
// PENDING_APPROVAL status.
TEST(LabRequestFormAccess, ApproveIsOfferedForTheUpdateRightOrTheWildcard) {
    EXPECT_TRUE(labCanApproveRequests(QSet<QString>{QStringLiteral("laboratory.request.update")}));
    EXPECT_TRUE(labCanApproveRequests(QSet<QString>{QStringLiteral("*")}));
    EXPECT_FALSE(labCanApproveRequests(QSet<QString>{QStringLiteral("laboratory.request.create")}));
    // Without a context the resolved capabilities must not allow approval.
    EXPECT_FALSE(labCanApproveRequests(labResolveCapabilities(std::nullopt)));
    RuntimeContext context;
    // Takes the full path from the context's effective permissions through
    // labResolveCapabilities() to the approval check.
    context.authorization.effectivePermissions = {QStringLiteral("laboratory.request.update")};
    EXPECT_TRUE(labCanApproveRequests(labResolveCapabilities(context)));
}

}  // namespace
}  // namespace nuvra::lab
