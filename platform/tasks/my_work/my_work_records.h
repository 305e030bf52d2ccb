#pragma once

#include "platform/common/json.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nuvra {

// Code to count, in the order the back end sent them.
using MyWorkCounts = QList<QPair<QString, qint64>>;

struct MyWorkSummaryModel {
    qint64 total = 0;
    qint64 overdue = 0;
    MyWorkCounts byType;
    MyWorkCounts byProvider;

    static MyWorkSummaryModel fromJson(const Json& json);
    bool operator==(const MyWorkSummaryModel&) const = default;
};

struct MyWorkFacetsModel {
    qint64 total = 0;
    qint64 overdue = 0;
    qint64 mine = 0;
    qint64 shared = 0;
    qint64 assignedByMe = 0;
    qint64 watching = 0;
    qint64 unseen = 0;
    MyWorkCounts byProvider;
    MyWorkCounts byType;

    static MyWorkFacetsModel fromJson(const Json& json);
    bool operator==(const MyWorkFacetsModel&) const = default;
};

// How one provider fared in an answer.
struct WorkProviderStateModel {
    QString status;

    bool isTruncated() const { return status == QLatin1String("TRUNCATED"); }
    bool hasError() const { return status == QLatin1String("ERROR"); }
    static WorkProviderStateModel fromJson(const Json& json);
    bool operator==(const WorkProviderStateModel&) const = default;
};

struct WorkItemContextChip {
    QString labelKey;
    QString value;

    // The object elements of an array, less chips missing a label or value.
    static std::vector<WorkItemContextChip> listFrom(const Json* value);
    bool operator==(const WorkItemContextChip&) const = default;
};

struct WorkItemAssigneeModel {
    QString displayName;
    static WorkItemAssigneeModel fromJson(const Json& json);
    bool operator==(const WorkItemAssigneeModel&) const = default;
};

struct WorkItemSourceRefModel {
    QString displayCode;
    static WorkItemSourceRefModel fromJson(const Json& json);
    bool operator==(const WorkItemSourceRefModel&) const = default;
};

// One work item of any provider, read tolerantly.
struct WorkItemModel {
    QString id;
    QString provider;
    QString type;
    QString title;
    QString summary;
    QString priority = QStringLiteral("NORMAL");
    QString status;
    std::optional<QString> dueAt;
    std::optional<WorkItemSourceRefModel> sourceRef;
    QStringList availableActions;
    std::optional<WorkItemAssigneeModel> assignedTo;
    Json metadata = Json::object();
    std::optional<QString> lastActivityAt;
    std::optional<QString> lastActivityKind;
    std::optional<int> progress;
    std::vector<WorkItemContextChip> context;
    QStringList oversight;
    std::optional<WorkItemAssigneeModel> assignedBy;
    bool hasUnseenChanges = false;

    static WorkItemModel fromJson(const Json& json);

    bool isNativeTask() const;
    bool hasAction(const QString& action) const { return availableActions.contains(action); }
    bool isWatched() const { return oversight.contains(QLatin1String("WATCHING")); }
    bool isAssignedByMe() const { return oversight.contains(QLatin1String("ASSIGNED_BY_ME")); }
    bool lastActivityIsComment() const { return lastActivityKind == QLatin1String("COMMENT"); }

    // A whole number clamped to 0..100; none when the value is not whole.
    static std::optional<int> progressOf(const Json* value);
    // The value's text; none when absent or empty.
    static std::optional<QString> nonEmpty(const Json* value);

    bool operator==(const WorkItemModel&) const = default;
};

// One page of the inbox.
struct MyWorkPageModel {
    std::vector<WorkItemModel> items;
    std::vector<WorkProviderStateModel> providers;
    MyWorkSummaryModel summary;
    std::optional<MyWorkFacetsModel> facets;
    int page = 1;
    bool hasNext = false;
    bool hasPrevious = false;

    static MyWorkPageModel fromJson(const Json& json);
    bool operator==(const MyWorkPageModel&) const = default;
};

// An item action went through; the answer carries nothing the client uses.
struct MyWorkActionResultModel {
    static MyWorkActionResultModel fromJson(const Json&) { return {}; }
};

// A named set of inbox filters kept per workspace.
struct TaskSavedViewModel {
    QString uuid;
    QString name;
    QString viewMode;
    Json filters = Json::object();
    bool isDefault = false;

    static TaskSavedViewModel fromJson(const Json& json);
    bool operator==(const TaskSavedViewModel&) const = default;
};

}  // namespace nuvra
