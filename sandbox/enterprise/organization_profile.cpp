/*
 * Converts between the stored organization document and the JSON that clients see: a flat profile
 * for the dashboard, a full record, and the document that results from a PATCH body. The functions
 * keep no state and write nothing to the store; they return new JSON and leave saving to the
 * caller. Business values may sit in identifiers.business_info or flat in identifiers; reads try
 * the nested place first, and patches write there. A member of the wrong kind throws before a
 * patched document is returned, so a refused patch yields nothing to save.
 */
#include "sandbox/enterprise/organization_profile.h"

#include "sandbox/api_error.h"
#include "sandbox/latin_digits.h"

namespace nuvra::sandbox::enterprise {

namespace {

// Together with businessKeys this is the list of identifiers a patch may change; other names in
// the body are ignored.
const char* const identifierTexts[] = {"cr_number",     "commercial_register", "tax_number", "primary_email",
                                       "primary_phone", "support_phone",       "website",    "address"};
// Accepted from business_info or flat beside it, and stored in business_info in both cases.
const char* const businessKeys[] = {"sub_sector",        "isic_code",           "business_type",  "enterprise_size",
                                    "established_year",  "geographical_scope",  "workforce_size", "business_model",
                                    "core_competencies", "key_offerings",       "target_market",  "vendor_grade",
                                    "investment_sector", "project_budget_range"};

// Returns the error instead of throwing it, so the throw stays visible at the place of the check.
// A year sent as text gives "established_year must be an integer."
ApiError wrongKind(const char* key, const char* wanted) {
    return ApiError::badRequest(QStringLiteral("INVALID_FIELD"),
                                QStringLiteral("%1 must be %2.").arg(QLatin1String(key), QLatin1String(wanted)));
}

// Only a missing member brings the fallback: a stored year of 0 is returned as 0. The result is a
// copy, so changing it leaves the document alone.
Json valueOr(const Json& object, const char* key, Json fallback) {
    const Json* member = findMember(object, key);
    return member ? *member : fallback;
}

// An absent member leaves the target as it was, which is what makes the update partial. Anything
// but a text is refused under the name the client sent.
void copyText(const Json& body, const char* from, Json& into, const char* to) {
    const Json* value = findMember(body, from);
    if (!value) return;
    if (!value->is_string()) throw wrongKind(from, "a text");
    into[to] = *value;
}

}  // namespace

Json profileOf(const QString& organizationId, const Json& organization) {
    const Json identifiers = readObject(organization, "identifiers");
    const Json business = readObject(identifiers, "business_info");
    // Looks in business_info, then flat in identifiers, then takes the fallback. With 1999 nested
    // and 2011 flat, the answer is 1999.
    auto businessValue = [&](const char* key, Json fallback) {
        if (const Json* v = findMember(business, key)) return *v;
        return valueOr(identifiers, key, std::move(fallback));
    };
    Json profile{{"id", organizationId.toStdString()},
                 {"code", valueOr(organization, "code", "")},
                 {"name", valueOr(organization, "name", "")},
                 {"description", valueOr(organization, "description", "")}};
    // The Arabic name beside the one the form edits, for Arabic screens.
    if (const Json* arabic = findMember(organization, "name_ar")) profile["name_ar"] = *arabic;
    // The inner call supplies the fallback of the outer one: cr_number, else commercial_register,
    // else an empty text. The e-mail and phone below accept a second name in the same way.
    profile["cr_number"] = valueOr(identifiers, "cr_number", valueOr(identifiers, "commercial_register", ""));
    profile["tax_number"] = valueOr(identifiers, "tax_number", "");
    profile["legal_entity"] = valueOr(organization, "legal_entity", "");
    profile["primary_email"] = valueOr(identifiers, "primary_email", valueOr(identifiers, "email", ""));
    profile["primary_phone"] = valueOr(identifiers, "primary_phone", valueOr(identifiers, "phone", ""));
    profile["support_phone"] = valueOr(identifiers, "support_phone", "");
    profile["website"] = valueOr(identifiers, "website", "");
    profile["address"] = valueOr(identifiers, "address", "");
    profile["sector"] = valueOr(organization, "sector", "");
    profile["enterprise_size"] = businessValue("enterprise_size", "مؤسسة كبرى (+500 موظف)");
    // The fallbacks keep the kind of each value: a number for the year here, and empty arrays for
    // the two lists below, so a client need not handle a text in their place.
    profile["established_year"] = businessValue("established_year", 2026);
    profile["status"] = valueOr(organization, "status", "ACTIVE");
    for (const char* key :
         {"sub_sector", "isic_code", "business_type", "geographical_scope", "workforce_size", "business_model"}) {
        profile[key] = businessValue(key, "");
    }
    profile["core_competencies"] = businessValue("core_competencies", Json::array());
    profile["key_offerings"] = businessValue("key_offerings", "");
    profile["target_market"] = businessValue("target_market", Json::array());
    for (const char* key : {"vendor_grade", "investment_sector", "project_budget_range"}) profile[key] = businessValue(key, "");
    return profile;
}

Json organizationRecord(const ResourceRow& row) {
    const Json& stored = row.document;
    Json out{{"id", row.id.toStdString()}};
    // Stored members are copied before the record's own names are set, so a stored status,
    // settings or created_at gives way to the value worked out below.
    for (const auto& [key, value] : stored.items()) out[key] = value;
    const QString status = readString(stored, "status", QStringLiteral("ACTIVE"));
    const QString legalName = readString(stored, "description");
    out["organization_code"] = readString(stored, "code").toStdString();
    // An empty or missing legal name is answered as null, unlike the code above, which is always a
    // text.
    out["legal_name"] = legalName.isEmpty() ? Json(nullptr) : Json(legalName.toStdString());
    out["organization_type"] = readString(stored, "legal_entity", QStringLiteral("CORPORATION")).toStdString();
    out["organization_category"] = readString(stored, "sector", QStringLiteral("GENERAL")).toStdString();
    out["status"] = status.toStdString();
    // Derived from the status and never read from the document. A record without a status counts
    // as ACTIVE and so as active; any other status gives false.
    out["is_active"] = status == QLatin1String("ACTIVE");
    out["identifiers"] = readObject(stored, "identifiers");
    // Missing or unreadable settings, or text such as "[1]" that is not an object, become an empty
    // object, so clients can rely on the kind.
    const auto settings = parseJson(readString(stored, "settings_json").toStdString());
    out["settings"] = settings && settings->is_object() ? *settings : Json::object();
    out["created_at"] = row.createdAt.toStdString();
    out["updated_at"] = row.updatedAt.toStdString();
    return out;
}

Json patchedOrganization(const Json& organization, const Json& body) {
    // All changes go into a copy. An exception further down leaves the caller's document
    // untouched, even after some members were already mapped.
    Json out = organization;
    copyText(body, "name", out, "name");
    copyText(body, "organization_code", out, "code");
    // A code is an identifier: kept in Latin digits however it was typed.
    if (out.contains("code") && out["code"].is_string())
        out["code"] = withLatinDigits(QString::fromStdString(out["code"].get<std::string>()).trimmed()).toStdString();
    // The request's names differ from the stored ones: the legal name lands in description, the
    // type in legal_entity and the category in sector. organizationRecord maps them back.
    copyText(body, "legal_name", out, "description");
    copyText(body, "organization_type", out, "legal_entity");
    copyText(body, "organization_category", out, "sector");
    if (const Json* identifiers = findMember(body, "identifiers")) {
        if (!identifiers->is_object()) throw wrongKind("identifiers", "an object");
        // Starts from the stored identifiers, so keys the body leaves out keep their values.
        Json merged = readObject(out, "identifiers");
        for (const char* key : identifierTexts) {
            if (const Json* v = findMember(*identifiers, key)) merged[key] = *v;
        }
        Json business = readObject(merged, "business_info");
        const Json incoming = readObject(*identifiers, "business_info");
        // The nested value wins over a flat one: a vendor_grade of "B" in business_info and "C"
        // beside it stores "B".
        for (const char* key : businessKeys) {
            if (const Json* v = findMember(incoming, key))
                business[key] = *v;
            else if (const Json* flat = findMember(*identifiers, key))
                business[key] = *flat;
        }
        // Checked after the merge, so one test covers a year from either place. The text "1999" is
        // refused, the number 1999 passes.
        if (const Json* year = findMember(business, "established_year"); year && !year->is_number_integer()) {
            throw wrongKind("established_year", "an integer");
        }
        // Only the nested copy is renewed. A flat copy from earlier data may remain in the
        // identifiers, but profileOf reads the nested one first.
        merged["business_info"] = business;
        out["identifiers"] = merged;
    }
    if (const Json* branding = findMember(body, "branding_config")) {
        if (!branding->is_object()) throw wrongKind("branding_config", "an object");
        // Branding is replaced whole, unlike the settings, so a client has to send every member it
        // wants to keep. The text form is dropped with it, or the record would carry two
        // brandings.
        out["branding_config"] = *branding;
        out.erase("branding_config_json");
    }
    if (const Json* settingsText = findMember(body, "settings_json")) {
        // The kind is tested before the text is taken, because asking a non-text value for its
        // string would throw the JSON library's own error instead of the 400.
        const auto parsed = settingsText->is_string() ? parseJson(settingsText->get_ref<const std::string&>()) : std::nullopt;
        if (!parsed || !parsed->is_object()) throw wrongKind("settings_json", "a text holding a JSON object");
        out["settings_json"] = settingsText->get<std::string>();
    }
    if (const Json* settings = findMember(body, "settings")) {
        if (!settings->is_object()) throw wrongKind("settings", "an object");
        // The laboratory dashboard's entry replaces its stored value whole.
        if (const Json* dashboard = findMember(*settings, "lab_dashboard_config"); dashboard && !dashboard->is_object()) {
            throw wrongKind("settings.lab_dashboard_config", "an object");
        }
        // Reads the settings from the copy, not from the original. When a body holds both members,
        // the object is therefore merged over the text just stored.
        const auto stored = parseJson(readString(out, "settings_json").toStdString());
        Json merged = stored && stored->is_object() ? *stored : Json::object();
        // The merge goes one level deep: {"currency":"USD"} over {"theme":"DARK"} keeps both, but
        // a nested object is replaced whole.
        merged.update(*settings);
        out["settings_json"] = merged.dump();
    }
    return out;
}

}  // namespace nuvra::sandbox::enterprise
