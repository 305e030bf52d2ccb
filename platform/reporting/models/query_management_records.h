#pragma once

#include "platform/common/json.h"
#include "platform/reporting/models/label_map.h"

#include <QList>
#include <QString>

#include <optional>

namespace nuvra::reporting {

// What the signed-in user may do in the query management workspace.
struct QueryWorkspaceActions {
    bool canCreateQuery = false;

    static QueryWorkspaceActions fromJson(const Json& json);
};

// The signed-in user's rights on one saved query; missing or null denies all.
struct QueryAllowedActions {
    bool canEdit = false;
    bool canPreview = false;
    bool canDuplicate = false;
    bool canDelete = false;

    static QueryAllowedActions fromJson(const Json& json);
};

// Whether a saved query opens in the simple builder; missing or null is the
// compatible default, while a present object without `compatible` is not.
struct SimpleCompatibilityInfo {
    bool compatible = true;
    std::optional<QString> incompatibilityCode;

    static SimpleCompatibilityInfo fromJson(const Json& json);
};

// One saved query of the management list.
struct QueryManagementRow {
    QString id;
    QString code;
    LabelMap name;
    QString applicationCode;
    QString semanticModelCode;
    qint64 revision = 1;
    SimpleCompatibilityInfo simpleCompatibility;
    QueryAllowedActions allowedActions;
    QList<Json> parameters;

    static QueryManagementRow fromJson(const Json& json);

    // The name in `languageCode`, else "ar", else "en", else the code.
    QString localizedName(const QString& languageCode) const;
};

// The management list: both keys are required (FormatError otherwise).
struct QueryManagementPayload {
    QueryWorkspaceActions workspaceActions;
    QList<QueryManagementRow> queries;

    static QueryManagementPayload fromJson(const Json& json);
};

}  // namespace nuvra::reporting
