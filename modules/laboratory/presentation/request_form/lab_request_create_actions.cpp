/*
 * Keeps the request form's rules as free functions over LabRequestCreateScreenState: some change
 * the state, some check it, and some turn it into what is saved. A test goes from applyCatalog()
 * through pickCatalogTest() to addCurrentItem(), which makes it a line in items, and hybridInput()
 * writes those lines into the save body. hybridInput() checks nothing itself, so submitErrorKey()
 * and unsendableAttachment() have to be asked before it.
 */
#include "modules/laboratory/presentation/request_form/lab_request_create_actions.h"

#include "modules/laboratory/presentation/request_form/catalog_test_rules.h"

namespace nuvra::lab::LabRequestCreateActions {

namespace {

// Text of spaces alone counts as missing, just like no value.
bool filled(const std::optional<QString>& text) { return text && !text->trimmed().isEmpty(); }

bool validIndex(const LabRequestCreateScreenState& state, int index) { return index >= 0 && index < int(state.items.size()); }

// Tests for empty text without trimming, so callers pass trimmed text when blanks should count as
// none.
std::optional<QString> textOrNone(const QString& text) { return text.isEmpty() ? std::nullopt : std::optional<QString>(text); }

// A missing value becomes JSON null, so the key still appears in the body.
Json nullable(const std::optional<QString>& text) { return text ? Json(text->toStdString()) : Json(nullptr); }

// Blank texts are sent as empty strings, while a missing date is sent as null. The date uses the
// ISO form, such as 2027-01-09.
Json collectionVisitOf(const LabRequestCreateScreenState& state) {
    Json visit = Json::object();
    visit["site_address"] = state.siteAddress.trimmed().toStdString();
    visit["preferred_date"] =
        state.preferredVisitDate ? Json(state.preferredVisitDate->toString(Qt::ISODate).toStdString()) : Json(nullptr);
    visit["time_slot"] = wireValue(state.timeSlot).toStdString();
    visit["contact_name"] = state.contactName.trimmed().toStdString();
    visit["contact_phone"] = state.contactPhone.trimmed().toStdString();
    visit["access_notes"] = state.accessNotes.trimmed().toStdString();
    return visit;
}

// Reads an id or text whatever its JSON type: a missing key or null gives empty text, a string is
// trimmed, and another value gives its JSON text, so the number 7 becomes "7".
QString idText(const Json& entry, const char* key) {
    const auto found = entry.find(key);
    if (found == entry.end() || found->is_null()) return {};
    if (found->is_string()) return QString::fromStdString(found->get<std::string>()).trimmed();
    return QString::fromStdString(found->dump());
}

}  // namespace

void applyCatalog(LabRequestCreateScreenState& state, const std::vector<LabTestVersionDTO>& answer) {
    state.catalog = selectableCatalogTests(answer);
    state.catalogByUuid.clear();
    // Filled from the filtered catalog and not from answer, so a version that was filtered out
    // cannot be found by its uuid.
    for (const LabTestVersionDTO& version : state.catalog) state.catalogByUuid.insert_or_assign(version.id, version);
}

void chooseRequesterType(LabRequestCreateScreenState& state, RequesterType type) {
    // Choosing the current type again must not wipe the requester already entered; only a real
    // change clears the values below.
    if (type == state.requesterType) return;
    state.requesterType = type;
    state.requesterName.clear();
    state.customerOrganizationUuid.reset();
    state.customerFacilityUuid.reset();
    state.customerFacilityName.reset();
}

// A facility stores its organizationId as the organization and its own uuid as the facility. An
// organization stores its uuid and clears the facility values. No party clears the name and the
// three customer values.
void chooseRegisteredParty(LabRequestCreateScreenState& state, const std::optional<RequesterPartyItem>& party) {
    state.requesterName = party ? party->name : QString();
    if (!party) {
        state.customerOrganizationUuid.reset();
    } else if (party->kind == RequesterPartyKind::facility) {
        state.customerOrganizationUuid = party->organizationId;
    } else {
        state.customerOrganizationUuid = party->uuid;
    }
    const bool facility = party && party->kind == RequesterPartyKind::facility;
    state.customerFacilityUuid = facility ? std::optional(party->uuid) : std::nullopt;
    state.customerFacilityName = facility ? std::optional(party->name) : std::nullopt;
}

void pickCatalogTest(LabRequestCreateScreenState& state, const std::optional<LabTestVersionDTO>& version) {
    state.selectedTestVersion = version;
    // Also stores the pick by uuid, so it can be looked up even if the loaded catalog does not
    // hold it. Clearing the pick leaves the map as it is.
    if (version) state.catalogByUuid.insert_or_assign(version->id, *version);
}

void addCurrentItem(LabRequestCreateScreenState& state) {
    if (!state.selectedTestVersion) return;
    // Refers into the state, so selectedTestVersion may be reset only after the last use of
    // version.
    const LabTestVersionDTO& version = *state.selectedTestVersion;
    // Lines are matched by version id, so two versions of the same test stay separate lines.
    auto line = std::find_if(state.items.begin(), state.items.end(),
                             [&](const LabRequestDraftItem& item) { return item.testVersionUuid == version.id; });
    // A repeat only adds samples: 2 on the line plus 3 new ones give 5. The line keeps its
    // priority and notes, and those entered for the repeat are dropped.
    if (line == state.items.end()) {
        LabRequestDraftItem item;
        item.testVersionUuid = version.id;
        item.testCode = version.testDefinitionId;
        item.versionNumber = version.versionNumber;
        item.priority = state.currentPriority;
        item.expectedSamplesCount = state.currentCount;
        item.notes = textOrNone(state.currentItemNotes.trimmed());
        item.requirements = catalogConfigText(version, "requirements");
        state.items.push_back(std::move(item));
    } else {
        *line = line->copyWith(std::nullopt, line->expectedSamplesCount + state.currentCount);
    }
    // Clears the fields for the next line after either branch. currentPriority is left alone, so
    // the next line starts with the priority last chosen.
    state.selectedTestVersion.reset();
    state.currentItemNotes.clear();
    state.currentCount = 1;
}

void updateItemCount(LabRequestCreateScreenState& state, int index, qint64 delta) {
    if (!validIndex(state, index)) return;
    LabRequestDraftItem& line = state.items[size_t(index)];
    const qint64 count = line.expectedSamplesCount + delta;
    // A change that would go below 1 is dropped whole and not cut to 1: a count of 3 with a delta
    // of -5 stays 3.
    if (count >= 1) line = line.copyWith(std::nullopt, count);
}

void updateItemPriority(LabRequestCreateScreenState& state, int index, LabPriority::Value priority) {
    if (!validIndex(state, index)) return;
    LabRequestDraftItem& line = state.items[size_t(index)];
    line = line.copyWith(priority);
}

// An index out of range changes nothing. After a removal the later lines move down by one, so
// indexes taken before it are outdated.
void removeItem(LabRequestCreateScreenState& state, int index) {
    if (validIndex(state, index)) state.items.erase(state.items.begin() + index);
}

qint64 parseSamplesCount(const QString& text) {
    bool ok = false;
    // A number too large for qint64 also fails the conversion and so gives 1, as "2.5" does; " 7 "
    // is trimmed and gives 7.
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    return ok && value >= 1 ? value : 1;
}

bool isRequesterValid(const LabRequestCreateScreenState& state) {
    if (state.requesterName.trimmed().isEmpty()) return false;
    if (state.requesterType == RequesterType::externalRequester) return true;
    // For a registered requester the name alone is not enough, but one of the two uuids is.
    return filled(state.customerOrganizationUuid) || filled(state.customerFacilityUuid);
}

bool hasTests(const LabRequestCreateScreenState& state) { return !state.items.empty(); }

bool isDeliveryValid(const LabRequestCreateScreenState& state) {
    return state.deliveryMode == SampleDeliveryMode::customerDelivery || !state.siteAddress.trimmed().isEmpty();
}

// One of the two is enough here, while a submit needs both. submitErrorKey() does not ask this for
// a draft.
bool isDraftReady(const LabRequestCreateScreenState& state) { return isRequesterValid(state) || hasTests(state); }

// True exactly when submitErrorKey(state, false) gives no key, so a new rule has to go into both
// functions.
bool isSubmittable(const LabRequestCreateScreenState& state) {
    return isRequesterValid(state) && hasTests(state) && isDeliveryValid(state);
}

std::optional<QString> submitErrorKey(const LabRequestCreateScreenState& state, bool draft) {
    if (draft) return std::nullopt;
    if (!isRequesterValid(state)) return QStringLiteral("err_requester_name_required");
    if (!hasTests(state)) return QStringLiteral("err_at_least_one_test");
    if (!isDeliveryValid(state)) return QStringLiteral("err_site_address_required");
    return std::nullopt;
}

QString intakeStatus(bool draft, bool approve) {
    // Approval is tested first and wins over draft when both are true.
    if (approve) return QStringLiteral("APPROVED");
    return draft ? QStringLiteral("DRAFT") : QStringLiteral("PENDING_APPROVAL");
}

std::optional<QString> unsendableAttachment(const std::vector<Json>& attachments) {
    for (const Json& entry : attachments) {
        if (!entry.is_object()) continue;
        if (!idText(entry, "id").isEmpty() || !idText(entry, "uuid").isEmpty()) continue;
        if (!idText(entry, "data_base64").isEmpty() || !idText(entry, "base64_data").isEmpty()) continue;
        const QString name = idText(entry, "name");
        // An unnamed file still has to give a value, because no value means that nothing stops the
        // save.
        return name.isEmpty() ? QStringLiteral("?") : name;
    }
    return std::nullopt;
}

// "id" wins over "uuid", and entries with neither are left out, so the list can be shorter than
// attachments.
QStringList attachmentIds(const std::vector<Json>& attachments) {
    QStringList ids;
    for (const Json& entry : attachments) {
        if (!entry.is_object()) continue;
        QString id = idText(entry, "id");
        if (id.isEmpty()) id = idText(entry, "uuid");
        if (!id.isEmpty()) ids.push_back(id);
    }
    return ids;
}

LabHybridRequestInput hybridInput(const LabRequestCreateScreenState& state, const std::vector<Json>& attachments,
                                  const QString& facilityId, const QString& unnamed, bool draft, bool approve) {
    // An external requester sends no customer uuids or facility name, even if the state still
    // holds some.
    const bool registered = state.requesterType == RequesterType::registeredOrg;
    LabHybridRequestInput input;
    input.facilityId = facilityId;
    input.customerOrganizationUuid = registered ? state.customerOrganizationUuid : std::nullopt;
    input.customerFacilityUuid = registered ? state.customerFacilityUuid : std::nullopt;
    input.customerFacilityName = registered ? state.customerFacilityName : std::nullopt;
    const QString customer = state.requesterName.trimmed();
    input.customerOrganizationName = customer.isEmpty() ? unnamed : customer;
    const QString project = state.projectName.trimmed();
    // Without a project name one is built from the customer: "Unnamed - Walk-in", or "Unnamed -
    // Unnamed" when the customer is blank too.
    input.projectName = project.isEmpty() ? unnamed + QStringLiteral(" - ") + input.customerOrganizationName : project;
    input.projectPartCode = textOrNone(state.projectPartCode.trimmed());

    Json formData = Json::object();
    formData["source_application"] = "laboratory";
    formData["client_request_id"] = state.clientRequestId.toStdString();
    input.attachmentUuids = attachmentIds(attachments);
    // The entries go along whole, including those without an id; attachment_uuids below carries
    // only the ids. Either key is left out when it would be empty.
    if (!attachments.empty()) formData["attachments"] = Json(attachments);
    if (!input.attachmentUuids.isEmpty()) {
        Json ids = Json::array();
        for (const QString& id : input.attachmentUuids) ids.push_back(id.toStdString());
        formData["attachment_uuids"] = std::move(ids);
    }
    input.dynamicFormData = std::move(formData);

    input.sampleDeliveryMode = wireValue(state.deliveryMode);
    // Visit fields are sent only for a field collection, so an address typed before switching to
    // customer delivery stays out of the body.
    if (state.deliveryMode == SampleDeliveryMode::fieldCollection) input.collectionVisit = collectionVisitOf(state);
    input.intakeStatus = intakeStatus(draft, approve);
    // Only the version uuid identifies the test in the body; the line's code, version number and
    // requirements are not sent.
    for (const LabRequestDraftItem& line : state.items) {
        input.items.push_back(Json{{"test_version_uuid", line.testVersionUuid.toStdString()},
                                   {"priority", LabPriority::apiCode(line.priority).toStdString()},
                                   {"expected_samples_count", line.expectedSamplesCount},
                                   {"notes", nullable(line.notes)}});
    }
    return input;
}

// Edit mode hides the kind of save, and approval again wins over draft.
QString successKey(bool editMode, bool draft, bool approve) {
    if (editMode) return QStringLiteral("msg_request_updated_success");
    if (approve) return QStringLiteral("msg_request_created_approved_success");
    return draft ? QStringLiteral("msg_request_saved_draft_success") : QStringLiteral("msg_request_created_success");
}

}  // namespace nuvra::lab::LabRequestCreateActions
