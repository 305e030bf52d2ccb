/*
 * Turns the loosely typed argument map of a navigation into the values laboratory pages open with,
 * and builds the key that tells views of one page apart. The functions keep no state, and missing
 * or unknown values lead to a default or an empty result instead of an error. Filters are read as
 * text, while tab, request and task readers inspect the QVariant itself because its type or
 * presence matters. Task assignment also consults the shell state, which overrides the caller.
 */
#include "modules/laboratory/presentation/shell/registry/lab_page_arguments.h"

#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "modules/laboratory/presentation/test_builder/lab_test_builder_shell_page.h"
#include "platform/common/placeholder_ids.h"

namespace nuvra::lab {

std::optional<QString> labUsableId(const QString& id) {
    if (isMissingOrPlaceholderId(id)) return std::nullopt;
    return id;
}

QString labArgumentText(const QVariantMap& args, const char* key) {
    const QVariant value = args.value(QString::fromLatin1(key));
    return value.isNull() ? QString() : value.toString();
}

QString labSamplesFilter(const QVariantMap& args) {
    const QString filter = labArgumentText(args, "filter");
    if (filter == QLatin1String("collected") || filter == QLatin1String("rejected")) return filter;
    return QStringLiteral("all");
}

QString labExecutionTab(const QVariantMap& args) {
    const QString filter = labArgumentText(args, "filter");
    if (filter == QLatin1String("in_progress") || filter == QLatin1String("overdue")) return filter;
    return QStringLiteral("all");
}

int labStatisticalReportsTab(const QVariantMap& args) {
    const QVariant tab = args.value(QStringLiteral("tab"));
    const int type = tab.typeId();
    // Checked by stored type, because toInt() would also convert text: "1" has to end at tab 0,
    // and only a real integer is used as an index.
    if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt || type == QMetaType::ULongLong)
        return tab.toInt();
    const QString text = type == QMetaType::QString ? tab.toString() : QString();
    if (text == QLatin1String("templates") || text == QLatin1String("reports")) return 1;
    if (text == QLatin1String("documents") || text == QLatin1String("dms")) return 2;
    return 0;
}

std::optional<QString> labRequestDetailUuid(const QVariantMap& args) {
    for (const char* key : {"requestUuid", "requestId", "request_uuid", "request_id"}) {
        const QVariant value = args.value(QString::fromLatin1(key));
        if (value.isNull() || !value.isValid()) continue;
        const QString uuid = value.toString().trimmed();
        // The first key that holds a value decides, even when it is blank: requestUuid "  " beside
        // requestId "R-2" gives nullopt, and R-2 is not tried.
        return uuid.isEmpty() ? std::nullopt : std::optional<QString>(uuid);
    }
    return std::nullopt;
}

QString labTaskDetailUuid(const QVariantMap& args, const std::optional<QString>& entityId) {
    const QVariant given = args.value(QStringLiteral("taskUuid"));
    // Taken as given, without trimming; an empty but non-null text still keeps the entity id from
    // being used.
    if (!given.isNull() && given.isValid()) return given.toString();
    return entityId.value_or(QString());
}

QVariantMap labTaskAssignArguments(QVariantMap args, const LabShellState& state) {
    const bool canAssign = state.hasCapability(QStringLiteral("assignments.task.create")) &&
                           state.hasCapability(QStringLiteral("assignments.task.assign"));
    args.insert(QStringLiteral("canAssign"), canAssign);
    const std::optional<QString> tenant = labUsableId(state.tenantId());
    const std::optional<QString> user = labUsableId(state.userId());
    // The key is written even when there is no usable id, so that a tenantId supplied by the
    // caller is replaced by null instead of surviving. The same holds for currentUserId.
    args.insert(QStringLiteral("tenantId"), tenant ? QVariant(*tenant) : QVariant());
    args.insert(QStringLiteral("currentUserId"), user ? QVariant(*user) : QVariant());
    return args;
}

QString labPageViewIdentity(const QString& pageId, const QVariantMap& args) {
    const QString filter = labArgumentText(args, "filter");
    if (pageId == QLatin1String("lab.execution")) {
        return pageId + QLatin1Char(':') + filter + QLatin1Char(':') + labArgumentText(args, "search") + QLatin1Char(':') +
               labArgumentText(args, "highlightSampleBarcode");
    }
    // The builder page has no filter to tell its views apart, so its identity comes from the
    // definition being edited.
    if (pageId == QLatin1String("lab.dynamic_builder")) return pageId + QLatin1Char(':') + labTestBuilderViewIdentity(args);
    return pageId + QLatin1Char(':') + filter;
}

}  // namespace nuvra::lab
