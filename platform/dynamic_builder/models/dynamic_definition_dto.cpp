/*
 * Converts a complete definition between JSON and its record, and provides changed copies, state
 * checks, equality and hashing. Reading descends into fields, rules and change log entries through
 * one list helper, and a single `now` fills the missing times at both levels. Writing uses a
 * matching helper, which equality and hashing reuse for rules and change log entries. Those three
 * uses therefore have to change together.
 */
#include "platform/dynamic_builder/models/dynamic_definition_dto.h"

#include "platform/dynamic_builder/models/copy_with_change.h"
#include "platform/dynamic_builder/models/json_reading.h"
#include "platform/dynamic_builder/models/json_value_equality.h"

namespace nuvra::dynamic_builder {

namespace {

using copy_with::apply;

// Turns the list under `key` into typed records, with `read` converting one element. An exception
// from any element abandons the whole list, so a definition is never read with some of its
// elements missing.
template <typename T, typename Read>
QList<T> readObjectList(const Json& json, std::string_view key, Read read) {
    const Json list = json_read::list(json, key);
    // Done before the loop so that `read` is handed objects only.
    json_read::requireObjectElements(list, key);
    QList<T> items;
    items.reserve(qsizetype(list.size()));
    for (const Json& element : list) {
        items.append(read(element));
    }
    return items;
}

// Relies on each element's toJson(). For rules and change log entries that output also decides
// equality and hash, so a member left out there would be ignored when comparing.
template <typename T>
Json writeList(const QList<T>& items) {
    Json list = Json::array();
    for (const T& item : items) {
        list.push_back(item.toJson());
    }
    return list;
}

}  // namespace

// Reads a whole definition or throws; the record is built locally and returned only once
// everything has been converted.
DynamicDefinitionDTO DynamicDefinitionDTO::fromJson(const Json& json, const QDateTime& now) {
    // Checked up front so that an array or a number is reported as such, for example "found
    // array", instead of being treated as a definition.
    if (!json.is_object()) {
        throw JsonTypeError(std::string("Expected a definition object, found ") + json.type_name());
    }
    DynamicDefinitionDTO d;
    d.id = json_read::text(json, "id");
    d.definitionCode = json_read::text(json, "definition_code");
    d.definitionVersion = json_read::integer(json, "definition_version", 1);
    d.schemaVersion = json_read::text(json, "schema_version", QStringLiteral("1.0"));
    d.definitionType = json_read::text(json, "definition_type", QStringLiteral("GENERIC"));
    d.scope = json_read::text(json, "scope", QStringLiteral("FACILITY"));
    d.nameAr = json_read::text(json, "name_ar");
    d.nameEn = json_read::text(json, "name_en");
    d.nameKu = json_read::text(json, "name_ku");
    d.nameTr = json_read::text(json, "name_tr");
    d.category = json_read::text(json, "category", QStringLiteral("GENERAL"));
    d.description = json_read::text(json, "description");
    // Goes through optionalText() so that a missing status and an unknown one both end as draft.
    d.status = DefinitionLifecycleStatus::fromString(json_read::optionalText(json, "status"));
    d.fields = readObjectList<DynamicFieldDefinitionDTO>(json, "fields", &DynamicFieldDefinitionDTO::fromJson);
    d.rules = readObjectList<DynamicRuleDefinitionDTO>(json, "rules", &DynamicRuleDefinitionDTO::fromJson);
    // The lambda is needed to pass `now` on. Entries without a timestamp then share the instant
    // used for missing creation and update times below, rather than each taking the clock's
    // current time.
    d.changeLog = readObjectList<ChangeLogEntryDTO>(
        json, "change_log", [&now](const Json& element) { return ChangeLogEntryDTO::fromJson(element, now); });
    d.capabilitiesData = json_read::object(json, "capabilities_data");
    d.metadata = json_read::object(json, "metadata");
    d.createdAt = json_read::dateTime(json, "created_at").value_or(now);
    d.updatedAt = json_read::dateTime(json, "updated_at").value_or(now);
    return d;
}

// Capabilities and metadata are written back whole, so keys that this record does not interpret
// survive a read and write.
Json DynamicDefinitionDTO::toJson() const {
    return Json{{"id", toStdString(id)},
                {"definition_code", toStdString(definitionCode)},
                {"definition_version", definitionVersion},
                {"schema_version", toStdString(schemaVersion)},
                {"definition_type", toStdString(definitionType)},
                {"scope", toStdString(scope)},
                {"name_ar", toStdString(nameAr)},
                {"name_en", toStdString(nameEn)},
                {"name_ku", toStdString(nameKu)},
                {"name_tr", toStdString(nameTr)},
                {"category", toStdString(category)},
                {"description", toStdString(description)},
                {"status", toStdString(status.wireValue())},
                {"fields", writeList(fields)},
                {"rules", writeList(rules)},
                {"change_log", writeList(changeLog)},
                {"capabilities_data", capabilitiesData},
                {"metadata", metadata},
                {"created_at", toStdString(json_read::dateTimeText(createdAt))},
                {"updated_at", toStdString(json_read::dateTimeText(updatedAt))}};
}

// Starts from a full copy and overwrites only what was given. A given empty text does replace the
// old one, so a description can be cleared. Schema version, definition type, rules and creation
// time carry over unchanged, and the update time moves only if the caller supplies it.
DynamicDefinitionDTO DynamicDefinitionDTO::copyWith(const Changes& c) const {
    DynamicDefinitionDTO d = *this;
    apply(d.id, c.id);
    apply(d.definitionCode, c.definitionCode);
    apply(d.definitionVersion, c.definitionVersion);
    apply(d.scope, c.scope);
    apply(d.nameAr, c.nameAr);
    apply(d.nameEn, c.nameEn);
    apply(d.nameKu, c.nameKu);
    apply(d.nameTr, c.nameTr);
    apply(d.category, c.category);
    apply(d.description, c.description);
    apply(d.status, c.status);
    apply(d.fields, c.fields);
    apply(d.changeLog, c.changeLog);
    apply(d.capabilitiesData, c.capabilitiesData);
    apply(d.metadata, c.metadata);
    apply(d.updatedAt, c.updatedAt);
    return d;
}

// Names are trimmed first, so one made of spaces counts as missing. One name in any of the four
// languages is enough.
bool DynamicDefinitionDTO::hasAnyName() const {
    return !nameAr.trimmed().isEmpty() || !nameEn.trimmed().isEmpty() || !nameKu.trimmed().isEmpty() ||
           !nameTr.trimmed().isEmpty();
}

// Draft and validated definitions remain changeable. Since unknown status texts read as draft,
// such a definition counts as changeable too.
bool DynamicDefinitionDTO::isImmutable() const {
    return status == DefinitionLifecycleStatus::published || status == DefinitionLifecycleStatus::active ||
           status == DefinitionLifecycleStatus::deprecated;
}

QString DynamicDefinitionDTO::getLocalizedName(const QString& languageCode) const {
    return localizedName(languageCode, nameAr, nameEn, nameKu, nameTr);
}

// Plain members come first, so the costlier step of building JSON for both sides is reached only
// when those and the fields agree.
bool DynamicDefinitionDTO::operator==(const DynamicDefinitionDTO& o) const {
    // Rules and change-log entries are compared through their JSON form.
    return id == o.id && definitionCode == o.definitionCode && definitionVersion == o.definitionVersion &&
           schemaVersion == o.schemaVersion && definitionType == o.definitionType && scope == o.scope && nameAr == o.nameAr &&
           nameEn == o.nameEn && nameKu == o.nameKu && nameTr == o.nameTr && category == o.category &&
           description == o.description && status == o.status && fields == o.fields &&
           jsonValuesEqual(writeList(rules), writeList(o.rules)) &&
           jsonValuesEqual(writeList(changeLog), writeList(o.changeLog)) &&
           jsonValuesEqual(capabilitiesData, o.capabilitiesData) && jsonValuesEqual(metadata, o.metadata) &&
           createdAt == o.createdAt && updatedAt == o.updatedAt;
}

// Hashes the same members that operator== compares, in three steps that pass the seed along. A
// member added to one function without the other risks equal definitions with different hashes.
std::size_t qHash(const DynamicDefinitionDTO& v, std::size_t seed) {
    seed = qHashMulti(seed, v.id, v.definitionCode, v.definitionVersion, v.schemaVersion, v.definitionType, v.scope, v.nameAr,
                      v.nameEn, v.nameKu, v.nameTr, v.category, v.description);
    // Rules, change log and free-form data are hashed in the JSON form in which equality compares
    // them. Fields use their own hash, taken in list order.
    seed = qHashMulti(seed, int(DefinitionLifecycleStatus::Value(v.status)), qHashRange(v.fields.begin(), v.fields.end()),
                      jsonValueHash(writeList(v.rules)), jsonValueHash(writeList(v.changeLog)), jsonValueHash(v.capabilitiesData),
                      jsonValueHash(v.metadata));
    // QDateTime equality compares instants, so the epoch milliseconds are hashed: 10:00 UTC and
    // 13:00 at UTC+3 are equal and must hash alike.
    return qHashMulti(seed, v.createdAt.toMSecsSinceEpoch(), v.updatedAt.toMSecsSinceEpoch());
}

}  // namespace nuvra::dynamic_builder
