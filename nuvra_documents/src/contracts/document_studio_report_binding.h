#pragma once

#include "nuvra_documents/src/contracts/field_mapping.h"
#include "nuvra_documents/src/contracts/report_object_kind.h"
#include "platform/common/json.h"

#include <QList>
#include <QString>

#include <optional>

namespace nuvra::documents {

// The link of one report object on the canvas to a saved query.
class DocumentStudioReportBinding {
public:
    // Refuses with std::invalid_argument an id other than canvasControlId, a
    // bindingSpec of another specVersion, or a bindingSpec whose objectId
    // (compared untrimmed) names another object.
    DocumentStudioReportBinding(QString id, QString canvasControlId, QString savedQueryRef, ReportObjectKind kind,
                                BindingCardinality cardinality, QList<FieldMapping> fieldMappings, Json displayConfig,
                                std::optional<Json> bindingSpec);

    // The tolerant reader of the binding layer; a `fieldMappings` that is not
    // a list is a FormatError.
    static DocumentStudioReportBinding fromJson(const Json& json);
    Json toJson() const;
    DocumentStudioReportBinding copyWith(std::optional<Json> bindingSpec, Json displayConfig,
                                         QList<FieldMapping> fieldMappings) const;

    const QString& id() const { return id_; }
    const QString& canvasControlId() const { return canvasControlId_; }
    const QString& savedQueryRef() const { return savedQueryRef_; }
    ReportObjectKind kind() const { return kind_; }
    BindingCardinality cardinality() const { return cardinality_; }
    const QList<FieldMapping>& fieldMappings() const { return fieldMappings_; }
    const Json& displayConfig() const { return displayConfig_; }
    const std::optional<Json>& bindingSpec() const { return bindingSpec_; }

    friend bool operator==(const DocumentStudioReportBinding&, const DocumentStudioReportBinding&) = default;

private:
    QString id_;
    QString canvasControlId_;
    QString savedQueryRef_;
    ReportObjectKind kind_;
    BindingCardinality cardinality_;
    QList<FieldMapping> fieldMappings_;
    Json displayConfig_;
    std::optional<Json> bindingSpec_;
};

}  // namespace nuvra::documents
