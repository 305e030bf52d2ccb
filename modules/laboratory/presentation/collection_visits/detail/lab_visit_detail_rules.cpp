/*
 * Decides what the visit detail cards show, apart from any widget: width limits, stage looks,
 * fallback texts, and the lists of items and tiles the cards lay out. The functions work only from
 * their arguments and keep no state between calls, so they can be tested without a window. Most
 * text follows one pattern, taking the first source that has a value and ending in a dash or a
 * label. Sources differ in how they treat empty text, so the checks are not interchangeable.
 */
#include "modules/laboratory/presentation/collection_visits/detail/lab_visit_detail_rules.h"

#include "modules/laboratory/presentation/collection_visits/detail/lab_collection_stage.h"
#include "modules/laboratory/presentation/collection_visits/detail/lab_visit_detail_text.h"
#include "platform/localization/localization_extension.h"

#include <QLocale>
#include <QRegularExpression>

namespace nuvra::lab {

namespace {

// Text made only of spaces counts as present here; callers that must rule it out trim first.
bool present(const std::optional<QString>& text) { return text && !text->isEmpty(); }

const QString kSeparator = QStringLiteral(" \u2022 ");

}  // namespace

bool labHeroIsCompact(int cardWidth) { return cardWidth < 650; }
bool labTimelineIsCompact(int cardWidth) { return cardWidth < 650; }
bool labDetailScreenIsWide(int windowWidth) { return windowWidth >= 1000; }
bool labInfoCellTakesFullWidth(bool fullWidth, int gridWidth) { return fullWidth || gridWidth <= 500; }

bool labVisitNeedsScheduling(const QString& status) {
    return status == QLatin1String("PENDING_SCHEDULING") || status == QLatin1String("REQUESTED");
}

// A status that is no stage gives a negative index, so no stage is current or done and all keep
// the default pending look.
LabStageLook labStageLook(const QString& taskStatus, int index, bool hasActiveTask, bool isTransitioning) {
    const int current = labCollectionStageIndex(taskStatus);
    LabStageLook look;
    if (current >= 0 && index == current) {
        look.state = LabStageState::current;
    } else if (index < current) {
        // With stage 2 current, 0 and 1 are done. A negative current is below every index, so
        // nothing is marked.
        look.state = LabStageState::done;
    }
    // Uses the state set above, so it has to come last. Earlier stages stay selectable, which lets
    // a task be moved back.
    look.selectable = hasActiveTask && !isTransitioning && look.state != LabStageState::current;
    return look;
}

QString labAssignedTeamText(const CollectionVisitRequestDTO& visit, const std::optional<SampleCollectionTaskDTO>& task) {
    std::optional<CollectionVisitAppointmentDTO> appointment;
    // Only the first appointment is consulted, even when it has no team and a later one does.
    if (!visit.appointments.empty()) appointment = visit.appointments.front();
    // The first present value wins, an empty one included.
    const auto pick = [&](auto appointmentField, auto taskField, const std::optional<QString>& visitValue) {
        // The fields are passed as pointers to members, so one lambda serves both name and code.
        if (appointment && (*appointment.*appointmentField)) return *appointment.*appointmentField;
        if (task && (*task.*taskField)) return *task.*taskField;
        return visitValue;
    };
    const auto name = pick(&CollectionVisitAppointmentDTO::assignedWorkgroupName, &SampleCollectionTaskDTO::assignedWorkgroupName,
                           visit.assignedWorkGroupName());
    // Searched separately from the name, so the two can come from different sources.
    const auto code = pick(&CollectionVisitAppointmentDTO::assignedWorkgroupCode, &SampleCollectionTaskDTO::assignedWorkgroupCode,
                           visit.assignedWorkGroupCode());
    QStringList parts;
    for (const auto& part : {name, code}) {
        // Blank values are dropped only here, after the search has settled on them: a name "" with
        // code "WG-A" gives just "WG-A".
        if (part && !part->trimmed().isEmpty()) parts.append(*part);
    }
    if (parts.isEmpty()) return labText("lbl_not_assigned");
    return parts.join(kSeparator);
}

QString labTeamMemberText(const SampleCollectionTaskMemberDTO& member) {
    const QString person = present(member.personDisplayName) ? *member.personDisplayName : member.personId;
    const QString role = present(member.roleDisplayName) ? *member.roleDisplayName : member.role;
    return person + kSeparator + role;
}

QString labScheduledDateText(const CollectionVisitRequestDTO& visit, const std::optional<SampleCollectionTaskDTO>& task) {
    // The stored string is returned unchanged, and a start that is set but empty still wins over
    // the task's date.
    if (!visit.appointments.empty() && visit.appointments.front().scheduledStart)
        return *visit.appointments.front().scheduledStart;
    if (task && task->scheduledDate) return *task->scheduledDate;
    return QStringLiteral("-");
}

qint64 labExpectedSamplesTotal(const std::vector<LabTargetTestDTO>& tests) {
    qint64 total = 0;
    for (const auto& test : tests) total += test.expectedSamplesCount;
    return total;
}

QString labCoordinateText(double value) {
    // Asks for the fewest digits that read back as the same number, without an exponent: 33.2625
    // stays as it is and 24.0 becomes "24", which then gets its ".0".
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
    return text;
}

std::vector<LabInfoItem> labSiteLocationItems(const CollectionVisitRequestDTO& visit) {
    std::vector<LabInfoItem> items;
    // Added even without an address, so the list is never empty and the address keeps index 0.
    items.push_back({labText("lbl_site_address"), present(visit.siteAddress) ? *visit.siteAddress : QStringLiteral("-"),
                     QStringLiteral("location_on"), true});
    // Tests for presence, not for zero, so a coordinate of 0 is shown; one without the other is
    // not.
    if (visit.siteGpsLat && visit.siteGpsLng) {
        items.push_back({labText("lbl_gps_coordinates"),
                         labCoordinateText(*visit.siteGpsLat) + QStringLiteral(", ") + labCoordinateText(*visit.siteGpsLng),
                         QStringLiteral("my_location"), false});
    }
    if (present(visit.contactName)) {
        QString contact = *visit.contactName;
        if (visit.contactPhone) contact += QStringLiteral(" (") + *visit.contactPhone + QLatin1Char(')');
        items.push_back({labText("lbl_site_contact_name"), contact, QStringLiteral("person_outline"), false});
    }
    if (present(visit.accessNotes)) {
        items.push_back({labText("lbl_access_notes"), *visit.accessNotes, QStringLiteral("note_alt"), true});
    }
    return items;
}

bool looksLikeUuid(const QString& text) {
    // Static, so the pattern is compiled once. The anchors reject an id that is only part of a
    // longer text.
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"));
    return uuid.match(text.trimmed()).hasMatch();
}

namespace {

// A trimmed name that is neither blank nor a bare id.
std::optional<QString> personName(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    const QString trimmed = text->trimmed();
    // Some name fields hold a user's id, which would mean nothing to a reader, so it counts as no
    // name.
    if (trimmed.isEmpty() || looksLikeUuid(trimmed)) return std::nullopt;
    return trimmed;
}

}  // namespace

std::optional<QString> resolveRequesterUserName(const CollectionVisitRequestDTO& visit) {
    if (auto requester = personName(visit.requesterUserName)) return requester;
    return personName(visit.customerContactName);
}

std::vector<LabDetailTileData> labRequestContextTiles(const CollectionVisitRequestDTO& visit) {
    std::vector<LabDetailTileData> tiles;
    // The visit's own number stands in until there is a request number.
    tiles.push_back({labText("lbl_request_number"),
                     visit.laboratoryRequestNumber.isEmpty() ? visit.visitNumber : visit.laboratoryRequestNumber,
                     QStringLiteral("tag"), true});
    tiles.push_back({labText("lbl_project_name"), visit.projectName.isEmpty() ? QStringLiteral("-") : visit.projectName,
                     QStringLiteral("location_city"), false});
    if (present(visit.projectPartCode)) {
        tiles.push_back({labText("lbl_project_part_code"), *visit.projectPartCode, QStringLiteral("numbers"), false});
    }
    tiles.push_back({labText("lbl_requester_org_name"),
                     visit.customerOrganizationName.isEmpty() ? QStringLiteral("-") : visit.customerOrganizationName,
                     QStringLiteral("business"), false});
    // Resolved before the contact tile, which is left out when both are the same person.
    const auto requester = resolveRequesterUserName(visit);
    if (requester) tiles.push_back({labText("lbl_requester_user_name"), *requester, QStringLiteral("location_history"), false});
    const auto contact = personName(visit.customerContactName);
    // If the requester came from the contact field, the two are equal and only the requester tile
    // remains. Both sides are already trimmed, so spaces can't make them differ.
    if (contact && contact != requester) {
        QString value = *contact + QLatin1Char(' ');
        const QString phone = visit.customerContactPhone.value_or(QString()).trimmed();
        if (!phone.isEmpty()) value += QLatin1Char('(') + phone + QLatin1Char(')');
        tiles.push_back({labText("lbl_customer_contact"), value, QStringLiteral("contact_phone"), false});
    }
    return tiles;
}

}  // namespace nuvra::lab
