#pragma once

#include "platform/network/client_test_support.h"
#include "platform/reporting/repositories/statistical_report_repository.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <memory>

namespace nuvra::reporting::qm_testing {

// Every test of the query management screens runs tasks against a loopback back end.
using nuvra::testing::runTask;
using nuvra::testing::TestBackend;

inline const QString kQueriesPath = QStringLiteral("/api/v1/reporting/queries/");

// One row as the list answers it; `rights` false gives a row without actions.
inline Json queryRowJson(const char* id, const char* ar, const char* en, bool rights = true, const char* model = "laboratory",
                         const char* application = "laboratory.construction") {
    Json row = Json::object();
    row["id"] = id;
    row["code"] = std::string(id) + "_code";
    row["name"] = Json{{"ar", ar}, {"en", en}};
    row["applicationCode"] = application;
    row["semanticModelCode"] = model;
    row["revision"] = 3;
    row["allowedActions"] = Json{{"canEdit", rights}, {"canPreview", rights}, {"canDuplicate", rights}, {"canDelete", rights}};
    return row;
}

inline Json queryListJson(Json rows, bool canCreate = true) {
    Json data = Json::object();
    data["workspaceActions"] = Json{{"canCreateQuery", canCreate}};
    data["queries"] = std::move(rows);
    return Json{{"success", true}, {"data", data}};
}

inline std::shared_ptr<StatisticalReportRepository> repositoryOn(const TestBackend& backend) {
    return std::make_shared<StatisticalReportRepository>(nuvra::testing::clientOn(backend.baseUrl()));
}

}  // namespace nuvra::reporting::qm_testing
