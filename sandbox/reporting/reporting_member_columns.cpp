#include "sandbox/reporting/reporting_member_columns.h"

#include "sandbox/laboratory/laboratory_access.h"
#include "sandbox/laboratory/laboratory_demo_seed.h"

#include <iterator>

namespace nuvra::sandbox::reporting {

namespace {

using Kind = MemberColumn::Kind;

struct Entry {
    const char* code;
    MemberColumn column;
};

// A customer is read through the request that names it.
const Entry kColumns[] = {
    {"test_request.request_number", {laboratory::kRequests, "json_extract(document, '$.request_number')", Kind::text}},
    {"test_request.created_at",
     {laboratory::kRequests, "COALESCE(json_extract(document, '$.created_at'), created_at)", Kind::date}},
    // The laboratory's requests keep their status as the intake status.
    {"test_request.status",
     {laboratory::kRequests, "COALESCE(json_extract(document, '$.status'), json_extract(document, '$.intake_status'))",
      Kind::text}},
    {"test_request.count", {laboratory::kRequests, "1", Kind::count}},
    {"test_request.test_count", {laboratory::kRequests, "json_array_length(document, '$.items')", Kind::number}},
    {"test_request.samples_per_test",
     {laboratory::kRequests, "(SELECT AVG(json_extract(value, '$.expected_samples_count')) FROM json_each(document, '$.items'))",
      Kind::number}},
    {"test_request.created_on",
     {laboratory::kRequests, "date(COALESCE(json_extract(document, '$.created_at'), created_at))", Kind::date}},
    {"test_request.updated_at", {laboratory::kRequests, "updated_at", Kind::date}},
    {"test_request.field_collection",
     {laboratory::kRequests, "(json_extract(document, '$.sample_delivery_mode') = 'FIELD_COLLECTION')", Kind::boolean}},
    {"customer.name", {laboratory::kRequests, "json_extract(document, '$.customer_organization_name')", Kind::text}},
    {"sample.sample_code", {laboratory::kSamples, "json_extract(document, '$.barcode')", Kind::text}},
    {"sample.material", {laboratory::kSamples, "json_extract(document, '$.sample_type_code')", Kind::text}},
    {"sample.count", {laboratory::kSamples, "1", Kind::count}},
    {"test_result.value", {laboratory::kTests, "json_extract(document, '$.result_value')", Kind::number}},
    {"test_result.test_name", {laboratory::kTests, "json_extract(document, '$.test_name_en')", Kind::text}},
};

const std::pair<const char*, const char*> kRoots[] = {
    {"test_request", laboratory::kRequests},
    {"sample", laboratory::kSamples},
    {"test_result", laboratory::kTests},
};

}  // namespace

const MemberColumn* memberColumn(const QString& memberCode) {
    for (const Entry& entry : kColumns)
        if (memberCode == QLatin1String(entry.code)) return &entry.column;
    return nullptr;
}

const char* rootCollection(const QString& entityCode) {
    for (const auto& [entity, collection] : kRoots)
        if (entityCode == QLatin1String(entity)) return collection;
    return nullptr;
}

const char* rootDateExpression() { return "COALESCE(json_extract(document, '$.created_at'), created_at)"; }

}  // namespace nuvra::sandbox::reporting
