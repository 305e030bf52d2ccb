#pragma once

// Shared by the reporting and document tests of the stand-in.

#include "platform/common/json.h"
#include "sandbox/demo_seed.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_test_support.h"
#include "testing/pdf_page_image.h"

#include <QBuffer>
#include <QRegularExpression>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace nuvra::sandbox::reporting::testsupport {

// The demo users and the answers every reporting test names.
namespace users = demo::users;
using sandbox::testsupport::HttpResult;

// Routes the reporting tests call, and demo saved queries and report
// templates they ask for.
inline const QString kSavedQueriesRoute = QStringLiteral("/api/v1/reporting/queries/");
inline const QString kFilesRoute = QStringLiteral("/api/v1/files/attachments/");
inline const QString kOpenRequestsQuery = QStringLiteral("6f1c2a10-0000-4000-8000-000000005001");
inline const QString kByStatusQuery = QStringLiteral("6f1c2a10-0000-4000-8000-000000005004");
inline const QString kMonthlyTemplate = QStringLiteral("6f1c2a10-0000-4000-8000-000000006001");

// A role assignment of `role` at one facility, from today on, as the registry posts it.
inline Json facilityRoleAssignment(const QString& user, const QString& role, const QString& facility) {
    return Json{{"user_id", user.toStdString()},
                {"role_id", role.toStdString()},
                {"scope_type", "FACILITY"},
                {"scope_id", facility.toStdString()},
                {"valid_from", nullptr},
                {"valid_until", nullptr},
                {"is_active", true}};
}

// The laboratory's operations model, as a binding names it.
inline Json operationsIdentity() {
    return Json{{"applicationCode", "laboratory.construction"},
                {"semanticModelCode", "laboratory.operations"},
                {"semanticSchemaVersion", "1"}};
}

// One entry of a zip, empty when it has none of that name.
inline QByteArray zipEntry(const QByteArray& zipBytes, const QString& name) {
    QByteArray copy = zipBytes;
    QBuffer buffer(&copy);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(name)) return {};
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// The texts of a Word part's runs in their order, each run's text followed by a space.
inline QString wordTexts(const QByteArray& partXml) {
    static const QRegularExpression run(QStringLiteral(R"(<w:t(?: [^>]*)?>([^<]*)</w:t>)"));
    QString texts;
    for (const auto& match : run.globalMatch(QString::fromUtf8(partXml)))
        texts += match.captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&")) + QLatin1Char(' ');
    return texts;
}

// The pages of a PDF's text, as pdftotext parts them.
inline QStringList pdfPages(const QByteArray& pdf) { return nuvra::testing::pdfText(pdf).split(QLatin1Char('\f')); }

// The first of `pages` that holds `text`, -1 when none does.
inline int pageHolding(const QStringList& pages, const QString& text) {
    for (int i = 0; i < pages.size(); ++i)
        if (pages[i].contains(text)) return i;
    return -1;
}

// A row of the demo laboratory, in `tenant` (the demo one by default); an
// empty `id` gets a fresh one.
inline void putLaboratoryRow(SandboxServer& server, const char* collection, Json document, const QString& tenant = demo::tenantId,
                             const QString& id = QString()) {
    ResourceRow row;
    row.id = id;
    row.collection = QLatin1String(collection);
    row.tenant = tenant;
    row.organization = demo::organizationId;
    row.facility = demo::laboratoryFacilityId;
    row.document = std::move(document);
    server.resources().insert(row);
}

// The teacher works at the laboratory too, in a role that may neither view
// reports nor read results.
inline void addLaboratoryTeacher(SandboxServer& server) {
    server.users().addMembership(Membership{.userId = users::teacher,
                                            .tenantId = demo::tenantId,
                                            .organizationId = demo::organizationId,
                                            .facilityId = demo::laboratoryFacilityId,
                                            .roleCode = QStringLiteral("TEACHER")});
}

// A chart's options as the chart dialog stores them: its own palette, the
// legend, value labels, grid and axis titles, values as percentages, the
// measure `field` named in the legend, sorted from the largest, cut to three.
inline Json styledChartOptions(const char* field) {
    return Json{{"series", Json::array({{{"field", field}, {"label", "Samples received"}, {"aggregation", "SUM"}}})},
                {"legend", {{"show", true}, {"position", "RIGHT"}}},
                {"labels", {{"show", true}}},
                {"axes", {{"showGrid", true}, {"xTitle", "Material"}, {"yTitle", "Count"}}},
                {"numberFormat", {{"kind", "PERCENT"}}},
                {"sorting", {{"direction", "DESC"}}},
                {"topN", 3},
                {"appearance", {{"palette", Json::array({"#8e24aa", "#00897b", "#f4511e", "#3949ab"})}}}};
}

}  // namespace nuvra::sandbox::reporting::testsupport
