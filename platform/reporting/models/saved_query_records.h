#pragma once

#include "platform/common/json.h"
#include "platform/reporting/models/label_map.h"

#include <QList>
#include <QString>

#include <optional>

namespace nuvra::reporting {

// A saved query offered as a data source for document bindings.
struct StatisticalSavedQuerySource {
    QString code;
    LabelMap name;
    QString applicationCode;
    QString semanticModelCode;
    QString savedQueryRef;
    QString outputShape = QStringLiteral("ROWSET");
    QList<Json> outputSchema;
    bool canUse = false;
    qint64 revision = 1;

    // The revision must be a JSON integer (2.0 fails).
    static StatisticalSavedQuerySource fromJson(const Json& json);
};

// What saving a query gave; made by the repository, never read.
struct SavedQueryDraftResult {
    QString queryUuid;
    qint64 revision = 1;
    QString queryFingerprint;
    bool noOp = false;

    Json toJson() const;
    bool operator==(const SavedQueryDraftResult&) const = default;
};
std::size_t qHash(const SavedQueryDraftResult& result, std::size_t seed = 0);

// The back end's verdict on a query binding.
struct StatisticalQueryValidation {
    bool valid = false;
    QString path;
    std::optional<QString> queryFingerprint;
    // The refusal's code, which says why the part at `path` was refused.
    QString code;

    static StatisticalQueryValidation fromJson(const Json& json);
};

}  // namespace nuvra::reporting
