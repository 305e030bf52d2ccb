/*
 * Turns the "items" of a request body into the lines a request stores, filling in each test's code
 * and names from the catalogue. It first collects the versions the stored request already names,
 * then looks up each item's version among the definitions of the caller's organization. The first
 * bad item throws, so a caller gets all lines or none. Nothing is saved here.
 */
#include "sandbox/laboratory/laboratory_request_items.h"

#include "sandbox/api_error.h"
#include "sandbox/laboratory/laboratory_access.h"
#include "sandbox/laboratory/laboratory_catalog_seed.h"
#include "sandbox/laboratory/laboratory_demo_seed.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"

#include <optional>

namespace nuvra::sandbox::laboratory {
namespace {

struct CatalogTest {
    Json code;
    Json nameAr;
    Json nameEn;
    bool inUse = false;  // published, of a definition in use
};

// The version's own name wins; an empty or missing one falls back to the definition's, and then to
// an empty string.
Json nameOf(const Json& version, const Json& definition, const char* key) {
    const QString own = readString(version, key);
    return own.isEmpty() ? definition.value(key, Json("")) : Json(toStdString(own));
}

std::optional<CatalogTest> catalogTest(SandboxServer& server, const Caller& caller, const QString& versionId) {
    const ResourceScope organization{std::nullopt, caller.organization, std::nullopt, std::nullopt};
    for (const ResourceRow& row : rowsIn(server, kCatalogDefinitions, organization)) {
        for (const Json& version : readArray(row.document, "versions")) {
            // Ids are compared without regard to case, so one sent in capitals still finds its
            // version.
            if (readString(version, "uuid").compare(versionId, Qt::CaseInsensitive) != 0) continue;
            // A definition without "is_active" counts as active; only a stored false takes it out
            // of use.
            const bool inUse = readString(version, "version_status") == QLatin1String("PUBLISHED") &&
                               row.document.value("is_active", true) != false;
            return CatalogTest{row.document.value("code", Json("")), nameOf(version, row.document, "name_ar"),
                               nameOf(version, row.document, "name_en"), inUse};
        }
    }
    return std::nullopt;
}

// The versions the request's lines already name: an edit may keep them after
// they were superseded or withdrawn.
QStringList namedVersions(SandboxServer& server, const QString& requestId) {
    QStringList versions;
    const auto request = server.resources().find(QLatin1String(kRequests), requestId, ResourceScope{});
    // With no stored request under this id the list is empty, so each line has to name a version
    // in use.
    if (!request) return versions;
    for (const Json& item : readArray(request->document, "items")) versions.append(readString(item, "test_version_id"));
    return versions;
}

}  // namespace

Json requestItemsOf(SandboxServer& server, const Caller& caller, const Json& body, const QString& requestId) {
    Json items = Json::array();
    const QStringList kept = namedVersions(server, requestId);
    for (const Json& item : readArray(body, "items")) {
        const QString versionId = readString(item, "test_version_uuid");
        const std::optional<CatalogTest> test = catalogTest(server, caller, versionId);
        if (!test) {
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                       QStringLiteral("The catalogue holds no test version ") + versionId + QLatin1Char('.'));
        }
        // A version already on the request passes here even when withdrawn, but it must still be
        // in the catalogue.
        if (!test->inUse && !kept.contains(versionId, Qt::CaseInsensitive)) {
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                       QStringLiteral("items: the test version ") + versionId +
                                           QStringLiteral(" is not published; a request names only a published version."));
        }
        // A missing count means one sample. The type is tested before the value is read, so 2.5 or
        // "3" is refused just like 0 or 1001.
        const Json count = item.value("expected_samples_count", Json(1));
        if (!count.is_number_integer() || count.get<qint64>() < 1 || count.get<qint64>() > 1000) {
            // Each earlier item has added one line, so the size is the index of the current item:
            // a bad third item is reported as items[2].
            throw ApiError::badRequest(
                QStringLiteral("VALIDATION_ERROR"),
                QStringLiteral("items[%1].expected_samples_count must be a whole number from 1 to 1000.").arg(items.size()));
        }
        // A line without notes may send them as null.
        Json notes = item.value("notes", Json(""));
        // A missing key stays an empty string, while a null or a number is stored as null.
        if (!notes.is_string()) notes = nullptr;
        // Lines get new ids on each call, on an edit too. The version id is kept in the case it
        // was sent.
        items.push_back({{"uuid", toStdString(newUuid())},
                         {"request_id", toStdString(requestId)},
                         {"test_version_id", toStdString(versionId)},
                         {"laboratory_test_code", test->code},
                         {"test_name_ar", test->nameAr},
                         {"test_name_en", test->nameEn},
                         {"priority", item.value("priority", "ROUTINE")},
                         {"expected_samples_count", count},
                         {"notes", notes}});
    }
    return items;
}

}  // namespace nuvra::sandbox::laboratory
