/*
 * Stateless helpers behind the query list: they narrow and summarise rows that are already loaded,
 * turn a caught error into a text key, build the body of a rename and choose layouts from a width.
 * They share no data, so they can be called in any order, and the row lists passed in stay
 * unchanged. Filtering keeps the order of the rows, while both choice lists go through one helper
 * that sorts them and drops blanks and repeats.
 */
#include "platform/reporting/document_studio/query_management/query_management_rules.h"

#include "platform/errors/nuvra_api_exception.h"

#include <algorithm>

namespace nuvra::reporting::QueryManagementRules {

namespace {

// `needle` must already be lower-case, since just the row's texts are lowered here. A language the
// row lacks yields an empty text, which cannot contain a non-empty needle.
bool searchMatches(const QueryManagementRow& row, const QString& needle) {
    for (const QString& text : {row.name.value(QStringLiteral("ar")), row.name.value(QStringLiteral("en")), row.code}) {
        if (text.toLower().contains(needle)) return true;
    }
    return false;
}

QStringList sortedDistinct(QStringList codes) {
    codes.removeAll(QString());
    // std::unique drops equal neighbours alone, so the sort must come first: b, a, b becomes a, b,
    // b and then a, b.
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

}  // namespace

QList<QueryManagementRow> filteredQueries(const QList<QueryManagementRow>& rows, const QString& application,
                                          const QString& dataset, const QString& search) {
    const bool searching = !search.trimmed().isEmpty();
    const QString needle = search.toLower();
    QList<QueryManagementRow> kept;
    for (const QueryManagementRow& row : rows) {
        if (!application.isEmpty() && row.applicationCode != application) continue;
        if (!dataset.isEmpty() && row.semanticModelCode != dataset) continue;
        if (searching && !searchMatches(row, needle)) continue;
        kept << row;
    }
    return kept;
}

QStringList availableApplications(const QList<QueryManagementRow>& rows) {
    QStringList codes;
    for (const QueryManagementRow& row : rows) codes << row.applicationCode;
    return sortedDistinct(std::move(codes));
}

QStringList availableDatasets(const QList<QueryManagementRow>& rows, const QString& application) {
    QStringList codes;
    for (const QueryManagementRow& row : rows) {
        if (application.isEmpty() || row.applicationCode == application) codes << row.semanticModelCode;
    }
    return sortedDistinct(std::move(codes));
}

QString safeErrorCode(const std::exception_ptr& error) {
    try {
        // `error` must hold an exception, as rethrowing a null pointer is undefined.
        std::rethrow_exception(error);
    } catch (const NuvraApiException& api) {
        const ApiError& e = api.error();
        // The order decides when status and code disagree: 403 with NOT_FOUND is a denial, and so
        // is 404 with PERMISSION_DENIED. The general 409 case comes last, so 409 with
        // QUERY_NAME_EXISTS still reports the taken name.
        if (e.statusCode == 403 || e.code == u"PERMISSION_DENIED") return QStringLiteral("qm_error_permission_denied");
        if (e.statusCode == 404 || e.code == u"NOT_FOUND") return QStringLiteral("qm_error_not_found");
        if (e.code == u"QUERY_NAME_EXISTS") return QStringLiteral("qm_error_name_taken");
        if (e.statusCode == 409)
            return e.code == u"QUERY_CHANGED" ? QStringLiteral("qm_error_query_changed")
                                              : QStringLiteral("qm_error_stale_version");
    } catch (...) {
    }
    return QStringLiteral("qm_error_load_failed");
}

Json renameBody(const QueryManagementRow& row, const QString& languageCode, const QString& name) {
    // A copy, so the row keeps its old name until new data replaces it.
    LabelMap names = row.name;
    names.insert(languageCode, name.trimmed());
    Json nameJson = Json::object();
    for (auto it = names.cbegin(); it != names.cend(); ++it) nameJson[it.key().toStdString()] = it.value().toStdString();
    Json body = Json::object();
    body["revision"] = row.revision;
    body["name"] = std::move(nameJson);
    return body;
}

bool toolbarIsOneRow(int width) { return width >= 768; }
bool newQueryIconOnly(int width) { return width < 420; }
bool cardIsOneRow(int width) { return width >= 720; }

}  // namespace nuvra::reporting::QueryManagementRules
