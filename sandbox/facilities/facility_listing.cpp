/*
 * Turns facility rows into the JSON of the registry: a filtered page, a single item, the types,
 * the categories and the statistics. It reads no store and checks no rights, so callers must pass
 * only rows the user may see. FacilityListQuery::fromRequest validates the parameters and
 * listFacilities then filters, sorts and cuts the page, relying on those checks. Single items,
 * list entries and recent facilities all pass through facilityItem and so look alike. Defaults for
 * absent values are filled in while reading, and the rows are never changed.
 */
#include "sandbox/facilities/facility_listing.h"

#include "sandbox/api_error.h"
#include "sandbox/paged_json.h"
#include "sandbox/sandbox_request.h"

#include <algorithm>
#include <map>

namespace nuvra::sandbox {

namespace {

// Names a client may sort by, without the leading minus. A new one needs its own case in sortValue
// if it is not stored in the document under the same name.
const QStringList kOrderingFields = {"facility_code", "name", "status", "created_at"};

// code is what facilities store and clients send; name and description are for display.
struct TypeEntry {
    const char* code;
    const char* name;
    const char* description;
    bool systemDefault;
};

// facilityTypes returns the entries in this order, and lookups compare the code with its case.
const TypeEntry kTypes[] = {
    {"HOSPITAL", "Hospital", "Inpatient and outpatient care", true},
    {"CLINIC", "Clinic", "Outpatient care", true},
    {"LABORATORY", "Laboratory", "Diagnostic laboratory", true},
    {"OFFICE", "Office", "Administrative or field office", false},
    {"EDUCATION_DEPARTMENT", "Education department", "Teaching department", false},
};

// An absent parameter gives the fallback. Text that is no number, zero, a negative number or one
// too large for int gives 400. A valid number above the maximum is lowered without an error:
// page_size=500 becomes 200.
int cappedPositiveNumber(const SandboxRequest& request, const char* name, int fallback, int maximum) {
    const auto text = request.queryValue(QLatin1String(name));
    if (!text) return fallback;
    bool ok = false;
    const int value = text->toInt(&ok);
    if (!ok || value < 1) {
        throw ApiError::badRequest(QStringLiteral("INVALID_QUERY"),
                                   QStringLiteral("%1 must be a positive number.").arg(QLatin1String(name)));
    }
    return std::min(value, maximum);
}

QString text(const Json& document, const char* key) { return readText(document, key); }

// Translates the public name into where the value is kept: facility_code is stored as "code", and
// created_at belongs to the row, not to the document. The other names are document keys as they
// stand.
QString sortValue(const ResourceRow& row, const QString& field) {
    if (field == QLatin1String("facility_code")) return text(row.document, "code");
    if (field == QLatin1String("created_at")) return row.createdAt;
    return text(row.document, field.toUtf8().constData());
}

}  // namespace

// Trims the text filters, so blank ones count as not sent, and throws on a bad ordering or number.
// listFacilities repeats none of these checks.
FacilityListQuery FacilityListQuery::fromRequest(const SandboxRequest& request) {
    FacilityListQuery query;
    query.search = request.queryValue(QStringLiteral("search")).value_or(QString()).trimmed();
    query.status = request.queryValue(QStringLiteral("status")).value_or(QString()).trimmed().toUpper();
    // ALL means the same as no filter; left in place it would be compared with the stored statuses
    // and match none.
    if (query.status == QLatin1String("ALL")) query.status.clear();
    query.category = request.queryValue(QStringLiteral("category")).value_or(QString()).trimmed();
    query.parentFacilityId = request.queryValue(QStringLiteral("parent_facility_id")).value_or(QString()).trimmed();
    query.ordering = request.queryValue(QStringLiteral("ordering")).value_or(QString()).trimmed();
    // A leading minus asks for descending order, so "-name" is checked as "name". A lone "-"
    // leaves an empty field, which is refused.
    const QString field = query.ordering.startsWith(u'-') ? query.ordering.mid(1) : query.ordering;
    if (!query.ordering.isEmpty() && !kOrderingFields.contains(field)) {
        throw ApiError::badRequest(QStringLiteral("INVALID_ORDERING"),
                                   QStringLiteral("The list cannot be ordered by %1.").arg(field));
    }
    // The maxima bound the work and the numbers: 100000 pages of 200 make 20000000, far inside the
    // range of int.
    query.page = cappedPositiveNumber(request, "page", 1, 100000);
    query.pageSize = cappedPositiveNumber(request, "page_size", 20, 200);
    // Only the exact text "false" turns paging off. An absent parameter or any other text leaves
    // it on.
    query.paginate = request.queryValue(QStringLiteral("paginate")) != QStringLiteral("false");
    return query;
}

// Accepts the map as an object or as JSON text. Anything else, including text that does not parse
// to an object, counts as an empty map. The result is therefore always an object, which
// updateFacility can write keys into.
Json readIdentifierMap(const Json& document) {
    const Json* stored = findMember(document, "identifier_json");
    if (stored == nullptr) return Json::object();
    if (stored->is_object()) return *stored;
    if (stored->is_string()) {
        if (auto parsed = parseJson(std::string_view(stored->get_ref<const std::string&>())); parsed && parsed->is_object()) {
            return *parsed;
        }
    }
    return Json::object();
}

// Builds the public form of one facility. Several values go out under two names, such as code and
// facility_code, so a change to one has to keep its twin equal.
Json facilityItem(const ResourceRow& row, const QString& organizationName) {
    const Json& d = row.document;
    const QString status = text(d, "status").isEmpty() ? QStringLiteral("ACTIVE") : text(d, "status");
    // type_code wins over facility_type, and a stored type name wins over the table.
    // updateFacility changes type_code and type_name but not facility_type, so the order of this
    // choice matters.
    const QString typeCode = text(d, "type_code").isEmpty() ? text(d, "facility_type") : text(d, "type_code");
    const QString typeName = text(d, "type_name").isEmpty() ? facilityTypeName(typeCode) : text(d, "type_name");
    const auto s = [](const QString& value) { return value.toStdString(); };
    // The app count, health and capacity entries are constants, not read from the row.
    // identifier_json goes out as JSON text whichever way it is stored, so clients have to parse
    // it.
    Json item = {{"id", s(row.id)},
                 {"facility_code", s(text(d, "code"))},
                 {"code", s(text(d, "code"))},
                 {"name", s(text(d, "name"))},
                 {"name_ar", s(text(d, "name_ar"))},
                 {"type_code", s(typeCode)},
                 {"type_name", s(typeName)},
                 {"facility_type_id", s(typeCode)},
                 {"facility_type_name", s(typeName)},
                 {"category", s(text(d, "category").isEmpty() ? QStringLiteral("GENERAL") : text(d, "category"))},
                 {"status", s(status)},
                 {"is_active", status == QLatin1String("ACTIVE")},
                 {"organization_id", s(row.organization)},
                 {"organization_name", s(organizationName)},
                 {"users_count", readInt(d, "users_count", 0)},
                 {"active_apps_count", 0},
                 {"health_status", "HEALTHY"},
                 {"applications", Json::array()},
                 {"address", s(text(d, "address"))},
                 {"city", s(text(d, "city"))},
                 {"governorate", s(text(d, "governorate"))},
                 {"country", s(text(d, "country"))},
                 {"logo_url", s(text(d, "logo_url"))},
                 {"favicon_url", s(text(d, "favicon_url"))},
                 {"icon_name", s(text(d, "icon_name").isEmpty() ? QStringLiteral("business") : text(d, "icon_name"))},
                 {"identifier_json", readIdentifierMap(d).dump()},
                 {"contacts", readArray(d, "contacts")},
                 {"capacity_total", 0},
                 {"capacity_available", 0},
                 {"capacity_reserved", 0},
                 {"capacity_status", "AVAILABLE"},
                 {"created_at", s(row.createdAt)},
                 {"updated_at", s(row.updatedAt)}};
    // Location and parent are left out when empty, while the other texts are sent as empty
    // strings.
    if (const QString location = text(d, "location"); !location.isEmpty()) item["location"] = s(location);
    if (const QString parent = text(d, "parent_facility_id"); !parent.isEmpty()) item["parent_facility_id"] = s(parent);
    return item;
}

// Filters first, then sorts, then cuts the page, so the count covers all matches and not just the
// page. It collects pointers into facilities, which stay valid because that vector is not changed
// during the call.
Json listFacilities(const std::vector<ResourceRow>& facilities, const FacilityListQuery& query, const QString& organizationName) {
    std::vector<const ResourceRow*> matches;
    for (const ResourceRow& row : facilities) {
        const Json& d = row.document;
        // A row is dropped only if neither its name nor its code contains the search text.
        if (!query.search.isEmpty() && !text(d, "name").contains(query.search, Qt::CaseInsensitive) &&
            !text(d, "code").contains(query.search, Qt::CaseInsensitive)) {
            continue;
        }
        // A facility without a status counts as ACTIVE, as in facilityItem, so status=active finds
        // it too.
        const QString status = text(d, "status").isEmpty() ? QStringLiteral("ACTIVE") : text(d, "status");
        if (!query.status.isEmpty() && status != query.status) continue;
        if (!query.category.isEmpty() && text(d, "category") != query.category) continue;
        if (!query.parentFacilityId.isEmpty() && text(d, "parent_facility_id") != query.parentFacilityId) continue;
        matches.push_back(&row);
    }
    const bool descending = query.ordering.startsWith(u'-');
    const QString field = query.ordering.isEmpty() ? QStringLiteral("facility_code") : query.ordering.mid(descending ? 1 : 0);
    // The comparison is strict in both directions, as the sort requires. Equal rows keep their
    // incoming order, descending too, so for the same input they do not move between pages.
    std::stable_sort(matches.begin(), matches.end(), [&](const ResourceRow* a, const ResourceRow* b) {
        const int order = QString::compare(sortValue(*a, field), sortValue(*b, field), Qt::CaseInsensitive);
        return descending ? order > 0 : order < 0;
    });
    const qint64 count = qint64(matches.size());
    // Without paging everything forms one page. The size is at least 1, so an empty result does
    // not pass a page size of 0 to pagedJson.
    const int pageSize = query.paginate ? query.pageSize : int(std::max<qint64>(count, 1));
    const int page = query.paginate ? query.page : 1;
    Json results = Json::array();
    // Three matches with page 2 and size 2 start at index 2 and end at 3, giving one item. Page 5
    // would start at 8 and give an empty list, not an error. The products are computed in 64 bits.
    for (qint64 i = qint64(page - 1) * pageSize; i < count && i < qint64(page) * pageSize; ++i) {
        results.push_back(facilityItem(*matches[std::size_t(i)], organizationName));
    }
    return pagedJson(std::move(results), count, page, pageSize);
}

// The id is the type's code, the value createFacility takes as facility_type_id.
Json facilityTypes() {
    Json list = Json::array();
    for (const TypeEntry& t : kTypes) {
        list.push_back(
            {{"id", t.code}, {"name", t.name}, {"description", t.description}, {"is_system_default", t.systemDefault}});
    }
    return list;
}

// Returns an unknown code unchanged, so a facility of an unlisted type still shows something; an
// empty code stays empty.
QString facilityTypeName(const QString& typeCode) {
    for (const TypeEntry& t : kTypes) {
        if (typeCode == QLatin1String(t.code)) return QString::fromUtf8(t.name);
    }
    return typeCode;
}

// Lists just the categories that occur in the given facilities, so no count is 0. The map keeps
// them sorted by code.
Json facilityCategories(const std::vector<ResourceRow>& facilities) {
    std::map<QString, qint64> counts;
    for (const ResourceRow& row : facilities) {
        const QString category = text(row.document, "category");
        ++counts[category.isEmpty() ? QStringLiteral("GENERAL") : category];
    }
    Json list = Json::array();
    for (const auto& [category, count] : counts) {
        const std::string code = category.toStdString();
        list.push_back({{"id", code},
                        {"code", code},
                        {"name", code},
                        {"description", "Facilities of the category " + code},
                        {"facilities_count", count}});
    }
    return list;
}

// Inactive and suspended facilities count only in the total, so active and pending need not add up
// to it.
Json facilityStats(const std::vector<ResourceRow>& facilities, const QString& organizationName) {
    qint64 active = 0, pending = 0, users = 0;
    for (const ResourceRow& row : facilities) {
        const QString status = text(row.document, "status");
        // An empty status is active here too; otherwise the number would disagree with the
        // is_active flags of the items.
        if (status.isEmpty() || status == QLatin1String("ACTIVE")) ++active;
        if (status == QLatin1String("PENDING")) ++pending;
        users += readInt(row.document, "users_count", 0);
    }
    std::vector<const ResourceRow*> recent;
    for (const ResourceRow& row : facilities) recent.push_back(&row);
    // Newest first, sorting pointers so that the caller's rows stay in place. Rows created at the
    // same time keep their order.
    std::stable_sort(recent.begin(), recent.end(),
                     [](const ResourceRow* a, const ResourceRow* b) { return a->createdAt > b->createdAt; });
    Json recentList = Json::array();
    // At most five, or all of them when there are fewer.
    for (std::size_t i = 0; i < recent.size() && i < 5; ++i) recentList.push_back(facilityItem(*recent[i], organizationName));
    return Json{{"total_facilities", qint64(facilities.size())},
                {"active_facilities", active},
                {"pending_facilities", pending},
                {"total_assigned_users", users},
                {"recent_facilities", recentList}};
}

}  // namespace nuvra::sandbox
