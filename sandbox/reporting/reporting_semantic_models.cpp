/*
 * Builds, as JSON, the two catalogs that describe a laboratory's reportable data, and answers
 * lookups in them. Small builders make the labels, members, entities and relations;
 * operationsCatalog and requestsCatalog put these together, and the public functions pick a
 * catalog by application and model or walk its members. A catalog is built anew on each call, so a
 * caller may change its copy freely and only the constant operator lists are shared. Members are
 * split by kind into "fields", "dimensions" and "measures", the same three keys that memberCodesOf
 * and memberOf walk, so a further list would have to be added to both.
 */
#include "sandbox/reporting/reporting_semantic_models.h"

namespace nuvra::sandbox::reporting {

namespace {

// The order is English, Arabic, Kurdish, Turkish. All four are plain strings, so two swapped
// arguments still compile and show up only as a label in the wrong language.
Json labels(const char* en, const char* ar, const char* ku, const char* tr) {
    return Json{{"en", en}, {"ar", ar}, {"ku", ku}, {"tr", tr}};
}

// These lists are built during static initialization, so a catalog must not be asked for from
// another source file's static initializer, where they may still be unset.
const Json kTextOperators = Json::array({"EQ", "NEQ", "CONTAINS", "IN"});
const Json kNumberOperators = Json::array({"EQ", "NEQ", "GT", "LT", "BETWEEN"});
const Json kDateOperators = Json::array({"GT", "LT", "BETWEEN"});

const Json kBooleanOperators = Json::array({"EQ", "NEQ"});

// The type is copied into a std::string so that == compares the text and not the pointers.
// "DATETIME" gives GT, LT and BETWEEN, while a type that no line names falls through to the text
// operators; a new data type that needs others has to be added here.
Json operatorsFor(const char* dataType) {
    const std::string type = dataType;
    if (type == "NUMBER" || type == "INTEGER" || type == "DECIMAL") return kNumberOperators;
    if (type == "DATE" || type == "DATETIME") return kDateOperators;
    if (type == "BOOLEAN") return kBooleanOperators;
    return kTextOperators;
}

// A member as the catalog lists it; measures are not filterable and carry the
// aggregation the engine runs them with.
Json member(const char* code, const char* kind, const char* dataType, const char* entity, Json names,
            const char* aggregation = "COUNT") {
    // For a field or dimension the aggregation argument is dropped in favour of "NONE". A measure
    // that names none runs as "COUNT", so one that must do otherwise has to say so, as
    // test_result.value does with "AVG". Its operator list is empty whatever its data type.
    const bool measure = std::string(kind) == "MEASURE";
    return Json{{"code", code},
                {"kind", kind},
                {"dataType", dataType},
                {"entityCode", entity},
                {"labels", std::move(names)},
                {"selectable", true},
                {"filterable", !measure},
                {"sortable", true},
                {"aggregationSemantics", measure ? aggregation : "NONE"},
                {"allowedOperators", measure ? Json::array() : operatorsFor(dataType)}};
}

// An ordinary dimension with the closed list of its values added. No other member here has an
// "optionSource", so whoever reads a catalog has to treat that key as optional.
Json statusMember() {
    Json status = member("test_request.status", "DIMENSION", "TEXT", "test_request", labels("Status", "الحالة", "دۆخ", "Durum"));
    status["optionSource"] = Json{
        {"values", Json::array({"DRAFT", "SUBMITTED", "PENDING_APPROVAL", "APPROVED", "REJECTED", "COMPLETED", "CANCELLED"})}};
    return status;
}

// The query templates below take only rootable entities as their root, test_request and sample.
// The description is an empty object, not null, so it can be read like the labels.
Json entity(const char* code, Json names, bool rootable) {
    return Json{{"code", code},
                {"labels", std::move(names)},
                {"description", Json::object()},
                {"discoverable", true},
                {"rootable", rootable}};
}

// The source is the "many" side: relation("sample", "test_request") says that many samples belong
// to one request. Swapping the arguments would turn the cardinality around.
Json relation(const char* source, const char* target) {
    return Json{{"sourceEntity", source},
                {"targetEntity", target},
                {"cardinality", "MANY_TO_ONE"},
                {"relationKind", "REFERENCE"},
                {"traversalDirection", "BOTH"}};
}

// The version stands here as "semanticSchemaVersion" and in the catalogs and data sources as
// "schemaVersion", each time as its own literal "1", so a new version has to be set in all of
// them.
Json identity(const char* model) {
    return Json{{"applicationCode", kApplication}, {"semanticModelCode", model}, {"semanticSchemaVersion", "1"}};
}

// A binding over one entity and one member: `root` is also the only selected entity, so
// `memberCode` should be a member of it. Role and shape are passed on unchecked and have to fit
// each other, as "MEASURE" with "SCALAR" does for requests_count. The extra braces around the
// member make it an object inside the array; with one pair fewer, the array would hold two key and
// value pairs instead.
Json templateBinding(const char* model, const char* root, const char* memberCode, const char* role, const char* shape) {
    Json binding{{"version", 2},
                 {"semanticIdentity", identity(model)},
                 {"rootEntity", root},
                 {"selectedEntities", Json::array({root})},
                 {"members", Json::array({{{"memberCode", memberCode}, {"role", role}}})},
                 {"expectedShape", shape},
                 {"filterTree", nullptr},
                 {"grouping", Json::array()},
                 {"sort", Json::array()},
                 {"limit", 500},
                 {"parameters", Json::array()}};
    return binding;
}

// Both catalogs take the entity from here, so test_request reads the same in either model.
Json requestEntity() {
    return entity("test_request", labels("Test requests", "طلبات الفحص", "داواکاری پشکنین", "Test talepleri"), true);
}

// The order is relied on: both catalogs pick these by position, 0 and 1 being the fields, 2 the
// status dimension and 3 the count. An insertion before the end would put members into the wrong
// lists of requestsCatalog, and one added at the end stays out of both catalogs until they index
// it.
Json requestMembers() {
    return Json::array({member("test_request.request_number", "FIELD", "TEXT", "test_request",
                               labels("Request number", "رقم الطلب", "ژمارەی داواکاری", "Talep numarası")),
                        member("test_request.created_at", "FIELD", "DATE", "test_request",
                               labels("Created at", "تاريخ الإنشاء", "بەرواری دروستکردن", "Oluşturulma")),
                        statusMember(),
                        member("test_request.count", "MEASURE", "NUMBER", "test_request",
                               labels("Request count", "عدد الطلبات", "ژمارەی داواکارییەکان", "Talep sayısı"))});
}

// A request's figures in the types a table column can be: whole and decimal
// numbers, a day, a moment and a yes/no.
Json requestFigureMembers() {
    // All are of kind "FIELD" and differ in data type, which decides their operators: test_count
    // (INTEGER) gets the number ones with BETWEEN, field_collection (BOOLEAN) just EQ and NEQ.
    // Only the operations catalog lists them.
    return Json::array({member("test_request.test_count", "FIELD", "INTEGER", "test_request",
                               labels("Tests requested", "الفحوص المطلوبة", "پشکنینە داواکراوەکان", "İstenen testler")),
                        member("test_request.samples_per_test", "FIELD", "DECIMAL", "test_request",
                               labels("Samples per test", "العينات لكل فحص", "نموونە بۆ هەر پشکنینێک", "Test başına numune")),
                        member("test_request.created_on", "FIELD", "DATE", "test_request",
                               labels("Created on", "يوم الإنشاء", "ڕۆژی دروستکردن", "Oluşturma günü")),
                        member("test_request.updated_at", "FIELD", "DATETIME", "test_request",
                               labels("Last change", "آخر تعديل", "دوایین گۆڕانکاری", "Son değişiklik")),
                        member("test_request.field_collection", "FIELD", "BOOLEAN", "test_request",
                               labels("Field collection", "جمع ميداني", "کۆکردنەوەی مەیدانی", "Saha toplama"))});
}

// Gathers all members in one list and then deals them out by kind, keeping their order, so a new
// member needs just one entry. The 15 members come out as 8 fields, 4 dimensions and 3 measures.
Json operationsCatalog() {
    Json fields = Json::array();
    Json dimensions = Json::array();
    Json measures = Json::array();
    Json all = Json::array(
        {requestMembers()[0], requestMembers()[1], requestMembers()[2], requestMembers()[3],
         member("sample.sample_code", "FIELD", "TEXT", "sample",
                labels("Sample code", "رمز العينة", "کۆدی نموونە", "Numune kodu")),
         member("sample.material", "DIMENSION", "TEXT", "sample", labels("Material", "المادة", "مادە", "Malzeme")),
         member("sample.count", "MEASURE", "NUMBER", "sample",
                labels("Sample count", "عدد العينات", "ژمارەی نموونەکان", "Numune sayısı")),
         member("test_result.value", "MEASURE", "NUMBER", "test_result",
                labels("Result value", "قيمة النتيجة", "بەهای ئەنجام", "Sonuç değeri"), "AVG"),
         member("test_result.test_name", "DIMENSION", "TEXT", "test_result", labels("Test", "الفحص", "پشکنین", "Test")),
         member("customer.name", "DIMENSION", "TEXT", "customer", labels("Customer", "العميل", "کڕیار", "Müşteri"))});
    for (const Json& m : requestFigureMembers()) all.push_back(m);
    for (const Json& m : all) {
        // Whatever is neither "FIELD" nor "DIMENSION" lands in the measures, so a misspelt kind
        // would be listed there although member() gave it the aggregation "NONE".
        const std::string kind = m["kind"];
        (kind == "FIELD" ? fields : kind == "DIMENSION" ? dimensions : measures).push_back(m);
    }
    // The relations form one chain, test_result to sample to test_request to customer, and are
    // traversable both ways, so every entity can be reached from every other. An entity added
    // without a relation would stand apart.
    return Json{
        {"applicationCode", kApplication},
        {"semanticModelCode", kOperationsModel},
        {"schemaVersion", "1"},
        {"capabilities", {{"multiEntityExecution", true}, {"relationAuthoring", true}}},
        {"entities", Json::array({requestEntity(), entity("sample", labels("Samples", "العينات", "نموونەکان", "Numuneler"), true),
                                  entity("test_result",
                                         labels("Test results", "نتائج الفحوص", "ئەنجامی پشکنینەکان", "Test sonuçları"), false),
                                  entity("customer", labels("Customers", "العملاء", "کڕیارەکان", "Müşteriler"), false)})},
        {"relations", Json::array({relation("sample", "test_request"), relation("test_result", "sample"),
                                   relation("test_request", "customer")})},
        {"queryTemplates",
         Json::array(
             {{{"code", "requests_table"},
               {"labels", labels("Requests table", "جدول الطلبات", "خشتەی داواکارییەکان", "Talep tablosu")},
               {"queryBinding",
                templateBinding(kOperationsModel, "test_request", "test_request.request_number", "FIELD", "ROWSET")}},
              {{"code", "requests_count"},
               {"labels", labels("Request count", "عدد الطلبات", "ژمارەی داواکارییەکان", "Talep sayısı")},
               {"queryBinding", templateBinding(kOperationsModel, "test_request", "test_request.count", "MEASURE", "SCALAR")}},
              {{"code", "samples_by_material"},
               {"labels",
                labels("Samples by material", "العينات حسب المادة", "نموونەکان بەپێی مادە", "Malzemeye göre numuneler")},
               {"queryBinding", templateBinding(kOperationsModel, "sample", "sample.count", "MEASURE", "CATEGORY_SERIES")}}})},
        {"fields", fields},
        {"dimensions", dimensions},
        {"measures", measures}};
}

// The single-entity model: no relations, no templates, and both capabilities off. The empty arrays
// have to stay, because sourceOf takes their size and a const Json must not be indexed with a key
// it lacks.
Json requestsCatalog() {
    const Json members = requestMembers();
    return Json{{"applicationCode", kApplication},
                {"semanticModelCode", kRequestsModel},
                {"schemaVersion", "1"},
                {"capabilities", {{"multiEntityExecution", false}, {"relationAuthoring", false}}},
                {"entities", Json::array({requestEntity()})},
                {"relations", Json::array()},
                {"queryTemplates", Json::array()},
                {"fields", Json::array({members[0], members[1]})},
                {"dimensions", Json::array({members[2]})},
                {"measures", Json::array({members[3]})}};
}

// The counts are taken from the catalog itself and so follow every change to it: 4 entities, 3
// relations and 3 templates for operations, and 1, 0 and 0 for requests.
Json sourceOf(const Json& catalog, Json names, bool businessOriented) {
    return Json{{"code", catalog["semanticModelCode"]},
                {"applicationCode", kApplication},
                {"semanticModelCode", catalog["semanticModelCode"]},
                {"schemaVersion", "1"},
                {"labels", std::move(names)},
                {"description", Json::object()},
                {"businessOriented", businessOriented},
                {"entityCount", catalog["entities"].size()},
                {"relationCount", catalog["relations"].size()},
                {"queryTemplateCount", catalog["queryTemplates"].size()}};
}

}  // namespace

// The match is exact, so the family name kLaboratoryFamily gets an empty list here even though
// catalogOf accepts it for the requests model.
Json dataSourcesOf(const QString& application) {
    if (application != QLatin1String(kApplication)) return Json::array();
    return Json::array(
        {sourceOf(operationsCatalog(),
                  labels("Laboratory operations", "عمليات المختبر", "کارەکانی تاقیگە", "Laboratuvar işlemleri"), true),
         sourceOf(requestsCatalog(), labels("Test requests", "طلبات الفحص", "داواکاری پشکنین", "Test talepleri"), false)});
}

std::optional<Json> catalogOf(const QString& application, const QString& model) {
    // This has to come before the next check, which turns away every application but kApplication.
    // The catalog it returns still names kApplication as its application, and the family paired
    // with the operations model gets none.
    if (application == QLatin1String(kLaboratoryFamily) && model == QLatin1String(kRequestsModel)) return requestsCatalog();
    if (application != QLatin1String(kApplication)) return std::nullopt;
    if (model == QLatin1String(kOperationsModel)) return operationsCatalog();
    if (model == QLatin1String(kRequestsModel)) return requestsCatalog();
    return std::nullopt;
}

// The codes come list by list: fields, then dimensions, then measures. A list the catalog lacks
// counts as empty, and an entry without a code still adds an empty string.
QStringList memberCodesOf(const Json& catalog) {
    QStringList codes;
    for (const char* list : {"fields", "dimensions", "measures"}) {
        for (const Json& m : catalog.value(list, Json::array())) codes << toQString(m.value("code", ""));
    }
    return codes;
}

Json memberOf(const Json& catalog, const QString& code) {
    for (const char* list : {"fields", "dimensions", "measures"}) {
        for (const Json& m : catalog.value(list, Json::array())) {
            // Returned as a copy, and it has to be: value() hands back a temporary list, so a
            // reference to `m` would dangle after the loop.
            if (toQString(m.value("code", "")) == code) return m;
        }
    }
    // This becomes a JSON null, not a null pointer, so callers test the result with is_null()
    // before they read keys from it.
    return nullptr;
}

}  // namespace nuvra::sandbox::reporting
