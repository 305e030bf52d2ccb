#pragma once

#include "platform/common/json.h"
#include "platform/reporting/models/statistical_semantic_records.h"

#include <QHash>
#include <QList>
#include <QString>

namespace nuvra::reporting {

// What one semantic model of one application offers for querying; a
// read-only value the designer keeps while it is open.
struct StatisticalSemanticCatalog {
    QString applicationCode;
    QString semanticModelCode;
    QString schemaVersion;
    Json capabilities = Json::object();
    QList<StatisticalSemanticEntity> entities;
    QList<StatisticalSemanticRelation> relations;
    QList<StatisticalQueryTemplate> queryTemplates;
    QList<StatisticalSemanticMember> fields;
    QList<StatisticalSemanticMember> dimensions;
    QList<StatisticalSemanticMember> measures;

    // Tolerant; throws ReportingTypeError for a present value of the wrong kind.
    static StatisticalSemanticCatalog fromJson(const Json& json);

    // More than one discoverable entity, some relation, and both the
    // multiEntityExecution and relationAuthoring capabilities exactly true.
    bool supportsMultiEntityAuthoring() const;
    // The first entity with `code`, or nullptr.
    const StatisticalSemanticEntity* entityByCode(const QString& code) const;
};

// The catalog's members by code: fields, then dimensions, then measures, a
// later member replacing an earlier one of the same code. The pointers live
// as long as `catalog`.
QHash<QString, const StatisticalSemanticMember*> semanticMembersByCode(const StatisticalSemanticCatalog& catalog);
QHash<QString, const StatisticalSemanticMember*> semanticMembersByCode(StatisticalSemanticCatalog&&) = delete;

}  // namespace nuvra::reporting
