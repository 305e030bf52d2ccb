/*
 * Turns a print job answer into a record, strict about the id but lenient about the flag and the
 * two times.
 */
#include "platform/identifications/services/identification_print_job_dto.h"

#include "platform/identifications/services/wire_reading.h"

namespace nuvra::identifications {
namespace {

// A blank text, or one that neither format parses, gives none, so a bad date costs only its own
// field.
std::optional<QDateTime> lenientDateTime(const Json& json, std::string_view key) {
    const QString text = readString(json, key).trimmed();
    if (text.isEmpty()) return std::nullopt;
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid()) parsed = QDateTime::fromString(text, Qt::ISODate);
    if (!parsed.isValid()) return std::nullopt;
    return parsed;
}

}  // namespace

IdentificationPrintJobDTO IdentificationPrintJobDTO::fromJson(const Json& json) {
    IdentificationPrintJobDTO out;
    out.id = strictInteger(json, "id");
    out.uuid = readText(json, "uuid");
    out.templateCode = readText(json, "template_code");
    out.status = readText(json, "status");
    out.reprintReason = readText(json, "reprint_reason");
    const Json* reprint = findMember(json, "is_reprint");
    // Only a JSON true counts, not 1 or "true". The type test comes first because get<bool>()
    // throws on other types.
    out.isReprint = reprint != nullptr && reprint->is_boolean() && reprint->get<bool>();
    out.requestedAt = lenientDateTime(json, "requested_at");
    out.completedAt = lenientDateTime(json, "completed_at");
    return out;
}

}  // namespace nuvra::identifications
