#pragma once

#include "platform/common/json.h"
#include "platform/common/ordered_map.h"
#include "platform/metadata/builder/builder_field.h"
#include "platform/metadata/models/dynamic_attribute_definition_dto.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

// The forms studio's rules as pure functions; the page only wires them.
namespace nuvra::metadata::studio {

inline const QString kGlobalScope = QStringLiteral("GLOBAL");
inline const QStringList kScopeLevels{kGlobalScope, QStringLiteral("TENANT"), QStringLiteral("ORGANIZATION"),
                                      QStringLiteral("FACILITY")};

// The ids of the signed-in person's context that name the levels below GLOBAL.
struct ScopeIds {
    QString tenant;
    QString organization;
    QString facility;
};

// The scope id sent for a level: none for GLOBAL; below it the context's id,
// or none when the context lacks one (placeholders count as lacking).
std::optional<QString> scopeIdOf(const QString& scopeType, const ScopeIds& ids);
// GLOBAL always; a lower level only with its id.
bool isScopeAvailable(const QString& scopeType, const ScopeIds& ids);

// Of another scope than the one edited: another scope type, or, in GLOBAL, a scope id.
// A field of the edited level is its own, whatever id it carries.
bool isInheritedFor(const DynamicAttributeDefinitionDTO& definition, const QString& selectedScope);
// The workspace's fields in server order; a definition without uuid gets
// `newLocalId()` as its row key (never sent).
QList<BuilderField> fieldsFromDefinitions(const QList<DynamicAttributeDefinitionDTO>& definitions, const QString& selectedScope,
                                          const std::function<QString()>& newLocalId);
// The codes of the fields that are the edited scope's own.
QStringList ownCodes(const QList<BuilderField>& fields);

struct StudioCounts {
    int total = 0;
    int published = 0;  // not dirty, inherited ones included
    int drafts = 0;
    int inherited = 0;
    friend bool operator==(const StudioCounts&, const StudioCounts&) = default;
};
StudioCounts studioCounts(const QList<BuilderField>& fields);

// Empty query: every field; else the lower-cased query in the lower-cased
// code, Arabic or English name.
bool passesSearch(const BuilderField& field, const QString& query);

// A field added on the page: "field_" and the milliseconds modulo 10000.
BuilderField newStudioField(const QString& id, qint64 msSinceEpoch, bool rightToLeft, const QString& scopeType);

// What the field dialog gives back on Save Changes.
struct FieldDialogValues {
    QString attributeCode;
    QString displayNameAr;
    QString displayNameEn;
    DynamicFieldType type = DynamicFieldType::text;
    QString category;
    QString defaultValue;
    bool required = false;
};
// Trimmed texts; an empty category is "GENERAL", an empty default none; dirty.
void applyFieldDialog(BuilderField& field, const FieldDialogValues& values);

// The field at `from` taken out and put at `to` of the resulting list.
void moveField(QList<BuilderField>& fields, int from, int to);

struct DraftPayload {
    Json entries = Json::array();
    std::optional<QString> refusedCode;  // an own field's empty or repeated code: nothing is sent
};
// Every own field in list order, then a deletion entry for each code loaded
// as own that no own field carries any more.
DraftPayload draftPayload(const QList<BuilderField>& fields, const QStringList& loadedOwnCodes);

// Whether the own fields read back after a save carry what the draft sent, in the order sent:
// code, display names, type, category, required and default of each entry that is not a deletion.
bool draftKept(const Json& sentEntries, const QList<BuilderField>& reloaded);

// The live form's definitions: every field as a GLOBAL definition of the entity.
QList<DynamicAttributeDefinitionDTO> previewDefinitions(const QList<BuilderField>& fields, const QString& entityType);

// "{", one line per entry ("  \"key\": value,"), "}"; texts quoted, nothing escaped.
QString prettyPrintMap(const OrderedMap<QVariant>& values);

}  // namespace nuvra::metadata::studio
