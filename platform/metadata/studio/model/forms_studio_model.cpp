/*
 * Holds the rules for editing a workspace's fields: which scope owns a field, how edits change it,
 * what a draft save sends and whether the server kept it. Loaded definitions become fields marked
 * as own or inherited. The caller has to keep the own codes from that moment, because the draft
 * payload compares them with the current fields to find deletions. After a save, the sent entries
 * are checked against the reloaded fields. Inherited fields are counted and previewed, but they
 * are neither changed by the dialog nor sent.
 */
#include "platform/metadata/studio/model/forms_studio_model.h"

#include "platform/common/placeholder_ids.h"

#include <QDateTime>
#include <QSet>

namespace nuvra::metadata::studio {

std::optional<QString> scopeIdOf(const QString& scopeType, const ScopeIds& ids) {
    // Stays null for GLOBAL and for an unknown level, so both end up without an id.
    const QString* id = nullptr;
    if (scopeType == QLatin1String("TENANT")) id = &ids.tenant;
    if (scopeType == QLatin1String("ORGANIZATION")) id = &ids.organization;
    if (scopeType == QLatin1String("FACILITY")) id = &ids.facility;
    if (!id || isMissingOrPlaceholderId(*id)) return std::nullopt;
    return id->trimmed();
}

bool isScopeAvailable(const QString& scopeType, const ScopeIds& ids) {
    // An unknown level has no id either and is therefore not available.
    return scopeType == kGlobalScope || scopeIdOf(scopeType, ids).has_value();
}

bool isInheritedFor(const DynamicAttributeDefinitionDTO& definition, const QString& selectedScope) {
    // Below GLOBAL every definition carries its workspace's id, so only the level tells own from inherited;
    // a GLOBAL definition with an id is not the platform's own.
    if (definition.scopeType != selectedScope) return true;
    // An empty id counts as none: with GLOBAL selected, a GLOBAL definition with id "t1" is
    // inherited, and one with "" is not.
    return selectedScope == kGlobalScope && definition.scopeId && !definition.scopeId->isEmpty();
}

QList<BuilderField> fieldsFromDefinitions(const QList<DynamicAttributeDefinitionDTO>& definitions, const QString& selectedScope,
                                          const std::function<QString()>& newLocalId) {
    QList<BuilderField> fields;
    for (const DynamicAttributeDefinitionDTO& definition : definitions) {
        // The inherited mark is worked out once, for `selectedScope`. After a change of scope the
        // fields have to be built again from definitions, or they keep the old answer.
        BuilderField field = BuilderField::fromDto(definition, isInheritedFor(definition, selectedScope));
        if (field.id.isEmpty()) field.id = newLocalId();
        fields.append(std::move(field));
    }
    return fields;
}

QStringList ownCodes(const QList<BuilderField>& fields) {
    QStringList codes;
    for (const BuilderField& field : fields) {
        if (!field.inherited) codes << field.attributeCode;
    }
    return codes;
}

StudioCounts studioCounts(const QList<BuilderField>& fields) {
    StudioCounts counts;
    for (const BuilderField& field : fields) {
        ++counts.total;
        // Each field is either a draft or published, so the two add up to the total. The inherited
        // count overlaps with both and must not be added to them.
        if (field.dirty)
            ++counts.drafts;
        else
            ++counts.published;
        if (field.inherited) ++counts.inherited;
    }
    return counts;
}

bool passesSearch(const BuilderField& field, const QString& query) {
    if (query.isEmpty()) return true;
    // The query is not trimmed here, so a single space is a real query that matches only texts
    // containing a space.
    const QString needle = query.toLower();
    return field.attributeCode.toLower().contains(needle) || field.displayNameAr.toLower().contains(needle) ||
           field.displayNameEn.toLower().contains(needle);
}

BuilderField newStudioField(const QString& id, qint64 msSinceEpoch, bool rightToLeft, const QString& scopeType) {
    BuilderField field;
    field.id = id;
    // The remainder is not padded: 1700000012345 gives "field_2345" and 1700000010007 gives
    // "field_7". The code is not checked against other fields here; draftPayload refuses a repeat
    // among own fields.
    field.attributeCode = QStringLiteral("field_") + QString::number(msSinceEpoch % 10000);
    field.displayNameAr = rightToLeft ? QStringLiteral("حقل جديد") : QStringLiteral("New Field");
    field.displayNameEn = QStringLiteral("New Field");
    field.scopeType = scopeType;
    // Marked dirty from the start, so it counts as a draft before its first edit.
    field.dirty = true;
    return field;
}

void applyFieldDialog(BuilderField& field, const FieldDialogValues& values) {
    // An inherited field is edited at its own level; here it stays as read.
    if (field.inherited) return;
    field.attributeCode = values.attributeCode.trimmed();
    field.displayNameAr = values.displayNameAr.trimmed();
    field.displayNameEn = values.displayNameEn.trimmed();
    // Trimming comes before the test for empty, so a category of spaces also becomes "GENERAL".
    // The default value below is treated in the same way.
    const QString category = values.category.trimmed();
    field.category = category.isEmpty() ? QStringLiteral("GENERAL") : category;
    const QString defaultValue = values.defaultValue.trimmed();
    field.defaultValue = defaultValue.isEmpty() ? std::nullopt : std::optional<QString>(defaultValue);
    field.type = values.type;
    field.required = values.required;
    // Set even when the dialog gives back the same values; nothing is compared with the old ones.
    field.dirty = true;
}

void moveField(QList<BuilderField>& fields, int from, int to) {
    if (from < 0 || from >= fields.size()) return;
    BuilderField moved = fields.takeAt(from);
    // The target is limited by the size after the removal. Moving 0 to 2 in [a, b, c] first leaves
    // [b, c], and inserting at 2 gives [b, c, a]; a target of 9 is clamped to 2 with the same
    // result. The dirty flag is left as it was.
    fields.insert(std::clamp(to, 0, int(fields.size())), std::move(moved));
}

DraftPayload draftPayload(const QList<BuilderField>& fields, const QStringList& loadedOwnCodes) {
    DraftPayload payload;
    QSet<QString> kept;
    for (const BuilderField& field : fields) {
        if (field.inherited) continue;
        if (field.attributeCode.isEmpty() || kept.contains(field.attributeCode)) {
            // Set for an empty code too, so a caller has to test whether the optional holds a
            // value, not whether its text is empty. The entries gathered so far are dropped, which
            // makes the payload all or nothing.
            payload.refusedCode = field.attributeCode;
            payload.entries = Json::array();
            return payload;
        }
        kept.insert(field.attributeCode);
        payload.entries.push_back(draftFieldEntry(field));
    }
    QSet<QString> deleted;
    // A renamed field gives two entries. With "a" and "b" loaded and "a" renamed to "c", the own
    // fields go out as "c" and "b", followed by a deletion of "a". The `deleted` set keeps a code
    // that was loaded twice from being deleted twice.
    for (const QString& code : loadedOwnCodes) {
        if (kept.contains(code) || deleted.contains(code)) continue;
        deleted.insert(code);
        payload.entries.push_back(deletionEntry(code));
    }
    return payload;
}

bool draftKept(const Json& sentEntries, const QList<BuilderField>& reloaded) {
    // The Arabic name reads back as the display name when none was given, so the display name is compared.
    static const char* const compared[] = {"attribute_code", "display_name", "display_name_en", "data_type",
                                           "category",       "is_required",  "default_value"};
    // Members outside the compared list are ignored, so a difference there does not make the draft
    // count as lost.
    const auto same = [](const Json& sent, const Json& read) {
        return std::all_of(std::begin(compared), std::end(compared), [&](const char* key) {
            // A null member counts as absent.
            const Json* a = findMember(sent, key);
            const Json* b = findMember(read, key);
            return (a ? *a : Json()) == (b ? *b : Json());
        });
    };
    // Deletions have no field to be matched with and are left out. One that did not take effect
    // still shows, because the field read back makes the counts differ.
    Json kept = Json::array();
    for (const Json& entry : sentEntries) {
        if (!readBool(entry, "deleted", false)) kept.push_back(entry);
    }
    // The reloaded fields go through the same draftFieldEntry as the sent ones, so both sides are
    // compared in one form.
    Json read = Json::array();
    for (const BuilderField& field : reloaded) {
        if (!field.inherited) read.push_back(draftFieldEntry(field));
    }
    // Equal sizes are needed before the loop below can index both arrays by the same position.
    if (kept.size() != read.size()) return false;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (!same(kept[i], read[i])) return false;
    }
    return true;
}

QList<DynamicAttributeDefinitionDTO> previewDefinitions(const QList<BuilderField>& fields, const QString& entityType) {
    QList<DynamicAttributeDefinitionDTO> definitions;
    for (const BuilderField& field : fields) {
        DynamicAttributeDefinitionDTO d;
        // This may be a row key made on the page and not a uuid from the server.
        d.uuid = field.id;
        d.attributeCode = field.attributeCode;
        // The Arabic name comes first whatever the text direction; the English one only fills in
        // when it is empty.
        d.displayName = field.displayNameAr.isEmpty() ? field.displayNameEn : field.displayNameAr;
        d.dataType = apiName(field.type);
        d.targetEntityType = entityType;
        d.category = field.category;
        d.isRequired = field.required;
        d.defaultValue = field.defaultValue;
        d.scopeType = kGlobalScope;
        d.configurationJson = field.configuration;
        d.validationRulesJson = field.validation;
        d.layoutRulesJson = field.layout;
        d.displayNameAr = field.displayNameAr;
        d.displayNameEn = field.displayNameEn;
        definitions.append(std::move(d));
    }
    return definitions;
}

namespace {

QString valueText(const QVariant& value) {
    // Goes by the stored type, not by what the value could be converted to: the text "12" is
    // printed in quotes, a number without them. An invalid value becomes null.
    switch (value.typeId()) {
    case QMetaType::QString: return QLatin1Char('"') + value.toString() + QLatin1Char('"');
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::QDateTime: return value.toDateTime().toString(Qt::ISODateWithMs);
    default: return value.isValid() ? value.toString() : QStringLiteral("null");
    }
}

}  // namespace

QString prettyPrintMap(const OrderedMap<QVariant>& values) {
    QString text = QStringLiteral("{\n");
    for (const auto& [key, value] : values.entries()) {
        // The last entry gets its comma too, so a map with entries gives text for reading, not
        // JSON that would parse.
        text += QStringLiteral("  \"") + key + QStringLiteral("\": ") + valueText(value) + QStringLiteral(",\n");
    }
    return text + QLatin1Char('}');
}

}  // namespace nuvra::metadata::studio
