/*
 * Builds back-end answers from the inside out: versions go into a scheme, schemes into a page
 * body, which a test scripts on its backend and reads through the service made here.
 */
#pragma once

// Shared by the schemes page and dialog tests: a numbering service on a
// scripted loopback back end and scheme records as the back end sends them.

#include "modules/enterprise_admin/document_registry/services/document_registry_services.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"

#include <memory>
#include <string>

namespace nuvra::schemes_test {

inline const QString kSchemesPath = QStringLiteral("/api/v1/document-registry/schemes/");

// The `scheme` field is the fixed id `s`, whatever id the enclosing scheme is given.
inline Json versionJson(const std::string& id, int number, const char* status, const char* pattern = "{PREFIX}/{YEAR}/{SEQ:5}") {
    return Json{{"id", id}, {"scheme", "s"}, {"version_number", number}, {"pattern", pattern}, {"status", status}};
}

inline Json schemeJson(const std::string& id, const std::string& code, Json versions = Json::array(),
                       const char* status = "ACTIVE", const char* policy = "YEARLY") {
    return Json{{"id", id},
                {"code", code},
                {"name", "Scheme " + code},
                {"reset_policy", policy},
                {"status", status},
                {"versions", std::move(versions)}};
}

// `count` is independent of `items`, so a body with one item can state a total of 25, as a page of
// a longer list does.
inline Json pageJson(Json items, qint64 count) {
    return Json{{"success", true}, {"data", Json{{"results", std::move(items)}, {"count", count}}}};
}

// Takes the backend's base URL at the time of the call, and the returned service owns its
// repository.
inline std::shared_ptr<DocumentNumberingService> serviceOn(testing::TestBackend& backend) {
    return std::make_shared<DocumentNumberingService>(
        std::make_shared<ApiDocumentRegistryRepository>(testing::clientOn(backend.baseUrl())));
}

}  // namespace nuvra::schemes_test
