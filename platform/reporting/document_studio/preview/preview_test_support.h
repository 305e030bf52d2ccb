/*
 * Builds matching pieces of one small scenario: a scalar binding, the schema its query compiles to
 * and the answer its preview returns. They fit together through the field code "total", which the
 * binding reads by default, the schema declares and the answer fills, so renaming it in one place
 * breaks the match. A separate helper builds a saved query whose filter value the test chooses.
 */
#pragma once

#include "nuvra_documents/src/contracts/compiled_output_schema.h"
#include "nuvra_documents/src/contracts/document_studio_report_binding.h"
#include "platform/common/json.h"

#include <QDateTime>
#include <QHash>

#include <string>

// Bindings, schemas and answers shared by the preview tests.
namespace nuvra::reporting::preview_testing {

// kFromText and kToText below spell these same two instants in UTC with milliseconds, so a change
// to one pair needs the same change in the other.
inline const QDateTime kFrom(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC);
inline const QDateTime kTo(QDate(2024, 3, 31), QTime(23, 59, 59), Qt::UTC);
inline constexpr char kFromText[] = "2024-03-01T00:00:00.000Z";
inline constexpr char kToText[] = "2024-03-31T23:59:59.000Z";
// Saved query references are UUIDs.
inline const QString qA = QStringLiteral("aaaaaaaa-0000-4000-8000-00000000000a");
inline const QString qB = QStringLiteral("bbbbbbbb-0000-4000-8000-00000000000b");
inline const QString qZ = QStringLiteral("ffffffff-0000-4000-8000-00000000000f");
inline QString previewPath(const QString& ref) {
    return QStringLiteral("/api/v1/reporting/queries/") + ref + QStringLiteral("/preview/");
}

// The same `id` fills the first two arguments of the binding. Its single mapping feeds `field`
// into the slot "value".
inline documents::DocumentStudioReportBinding scalarOn(const QString& id, const QString& ref,
                                                       const QString& field = QStringLiteral("total")) {
    return documents::DocumentStudioReportBinding(
        id, id, ref, documents::ReportObjectKind::scalar, documents::BindingCardinality::one,
        {documents::FieldMapping{field, QStringLiteral("value")}}, Json::object(), std::nullopt);
}

inline documents::CompiledOutputSchema totalSchema() {
    // Json::array is spelled out because a plain brace list of key and value pairs would turn into
    // an object; here the one field has to sit inside an array.
    return documents::CompiledOutputSchema::fromJson(
        Json{{"outputShape", "SCALAR"}, {"fields", Json::array({{{"code", "total"}, {"dataType", "integer"}}})}});
}

inline QHash<QString, documents::CompiledOutputSchema> schemasFor(const QStringList& refs) {
    QHash<QString, documents::CompiledOutputSchema> schemas;
    // A reference listed twice still gives one entry, since the second insert replaces an equal
    // schema.
    for (const QString& ref : refs) schemas.insert(ref, totalSchema());
    return schemas;
}

// A saved query's preview answer in the envelope.
inline Json totalAnswer(int total) {
    Json block = Json::object();
    block["status"] = "SUCCESS";
    // Indexing creates the missing objects on the way. The block is then wrapped once more, so for
    // a total of 7 the number ends up at data.data.summary.total.
    block["data"]["summary"]["total"] = total;
    return Json{{"success", true}, {"status", "SUCCESS"}, {"data", std::move(block)}};
}

// A saved query's detail whose filter compares the sample's material with
// `filterValue` ("[Material]" is a placeholder).
inline Json materialQueryDetail(const std::string& id, Json filterValue) {
    // `filterValue` is moved into the filter tree, so the caller's text or placeholder arrives
    // there unchanged, under the member "sample.material" and the operator "EQ".
    const Json binding{
        {"version", 2},
        {"semanticIdentity",
         {{"applicationCode", "laboratory.construction"},
          {"semanticModelCode", "laboratory.operations"},
          {"semanticSchemaVersion", "1"}}},
        {"rootEntity", "sample"},
        {"selectedEntities", Json::array({"sample"})},
        {"members", Json::array({{{"memberCode", "sample.sample_code"}, {"role", "FIELD"}}})},
        {"expectedShape", "ROWSET"},
        {"filterTree", {{"memberCode", "sample.material"}, {"operatorCode", "EQ"}, {"value", std::move(filterValue)}}},
        {"grouping", Json::array()},
        {"sort", Json::array()},
        {"limit", 500},
        {"parameters", Json::array()}};
    return Json{{"id", id},
                {"code", "samples"},
                {"name", {{"en", "Samples"}}},
                {"applicationCode", "laboratory.construction"},
                {"semanticModelCode", "laboratory.operations"},
                {"queryBinding", binding},
                {"revision", 1}};
}

}  // namespace nuvra::reporting::preview_testing
