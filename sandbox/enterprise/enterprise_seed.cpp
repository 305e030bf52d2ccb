/*
 * Fills the demo organizations in two steps, each run once per database under its own mark and
 * inside one transaction. The first step writes the profile, branding, settings and the platform
 * administrator; the second reads that result back and lays the form's values, stored images and
 * an audit row over it. A step that finds no demo organization returns without setting its mark,
 * so a later call can still do the work. A database that already carries the first mark receives
 * only the second step.
 */
#include "sandbox/enterprise/enterprise_seed.h"

#include "sandbox/access_guard.h"
#include "sandbox/demo_rows.h"
#include "sandbox/files/file_endpoints.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"

namespace nuvra::sandbox::enterprise {

namespace {

// Contact data sits only at the top level, while the business values are stored twice: inside
// business_info and flat beside it.
Json demoIdentifiers() {
    const Json business{{"sub_sector", "Diagnostics"},
                        {"isic_code", "8690"},
                        {"business_type", "Private"},
                        {"enterprise_size", "مؤسسة كبرى (+500 موظف)"},
                        {"established_year", 2011},
                        {"geographical_scope", "National"},
                        {"workforce_size", "500-1000"},
                        {"business_model", "B2B"},
                        {"core_competencies", Json::array({"Laboratory testing", "Training"})},
                        {"key_offerings", "Clinical tests and courses"},
                        {"target_market", Json::array({"Hospitals", "Schools"})},
                        {"vendor_grade", "A"},
                        {"investment_sector", "Health"},
                        {"project_budget_range", "1M-5M"}};
    Json identifiers{{"cr_number", "CR-2011-0042"},
                     {"tax_number", "TX-771204"},
                     {"primary_email", "contact@demo.nuvra.local"},
                     {"primary_phone", "+964 770 000 0000"},
                     {"support_phone", "+964 770 000 0001"},
                     {"website", "https://demo.nuvra.local"},
                     {"address", "Baghdad, Karrada"},
                     {"business_info", business}};
    // Copies every business key to the top level as well, so a reader finds it in either place.
    // profileOf looks in business_info first.
    identifiers.update(business);
    return identifiers;
}

// The demo profile in the values the profile form offers, but for a sector
// another client wrote.
Json filledIdentifiers(Json identifiers) {
    // Names the same fourteen keys as demoIdentifiers, so no business value of the first step is
    // left behind.
    const Json business{{"sub_sector", "الرعاية الصحية والطبية"},
                        {"isic_code", "8690"},
                        {"business_type", "خدمي"},
                        {"enterprise_size", "مؤسسة كبرى (+500 موظف)"},
                        {"established_year", 2011},
                        {"geographical_scope", "وطني"},
                        {"workforce_size", "+500"},
                        {"business_model", "B2B"},
                        {"core_competencies", Json::array({"حلول الرعاية الصحية", "الأمن السيبراني"})},
                        {"key_offerings", "Clinical tests and courses"},
                        {"target_market", Json::array({"القطاع الصحي", "الشركات الكبرى"})},
                        {"vendor_grade", "الدرجة الثانية"},
                        {"investment_sector", "Health"},
                        {"project_budget_range", "1 - 10 مليون دولار"}};
    // The nested object is replaced whole, while the flat update touches only its own keys. The
    // registration number, phones and website therefore stay as they were.
    identifiers["business_info"] = business;
    identifiers.update(business);
    return identifiers;
}

// Once per database: the filled profile and stored logo and favicon of the
// demo organization, a founding year of 0 for the second, and a creation
// among the demo activities.
void seedFilledProfiles(SandboxServer& server) {
    // A separate mark from the one in seedEarlierDemo, so a database seeded by that step alone is
    // still filled here.
    const QString key = QStringLiteral("enterprise.profiles_filled");
    if (server.database().meta(key) == QLatin1String("1")) return;
    const auto first = server.resources().find(QLatin1String(organizationsCollection), demo::organizationId, ResourceScope{});
    if (!first) return;
    // Both organizations, the audit row and the mark belong to one transaction, so the mark cannot
    // be stored without the data it stands for.
    server.database().transaction([&] {
        Json document = first->document;
        document["identifiers"] = filledIdentifiers(readObject(document, "identifiers"));
        // Starts from the stored branding and sets two members, which keeps the others, such as
        // the e-mail header.
        Json branding = readObject(document, "branding_config");
        branding["logo_url"] = demo_files::brandingPath(demo_files::organizationLogo).toStdString();
        branding["favicon_url"] = demo_files::brandingPath(demo_files::organizationFavicon).toStdString();
        document["branding_config"] = branding;
        server.resources().update(*first, document);
        if (const auto second =
                server.resources().find(QLatin1String(organizationsCollection), secondOrganizationId, ResourceScope{})) {
            Json secondDocument = second->document;
            Json identifiers = readObject(secondDocument, "identifiers");
            Json business = readObject(identifiers, "business_info");
            // The year is set to 0 in both places, nested here and flat below, so the two copies
            // agree whichever one is read.
            business["established_year"] = 0;
            identifiers["business_info"] = business;
            identifiers["established_year"] = 0;
            secondDocument["identifiers"] = identifiers;
            server.resources().update(*second, secondDocument);
        }
        // Gives the dashboard's recent activities a creation entry. The details are stored as JSON
        // text, hence the escaped quotes.
        insertDemoRow(server.resources(), security::auditCollection, {},
                      Json{{"created_at", "2026-01-12T10:30:00Z"},
                           {"user_uuid", platformAdminId.toStdString()},
                           {"action_type", "FACILITY_CREATED"},
                           {"ip_address", "127.0.0.1"},
                           {"details_json", "{\"resource_key\":\"facility\"}"}});
        server.database().setMeta(key, QStringLiteral("1"));
    });
}

}  // namespace

// The list is built on the first call and lives until the program ends, so references into it stay
// valid. seedEarlierDemo takes the first entry as the platform administrator, so that account has
// to stay in front.
const std::vector<DemoAccount>& enterpriseDemoAccounts() {
    static const std::vector<DemoAccount> accounts = {{QStringLiteral("platform.admin@demo.nuvra.local"),
                                                       QStringLiteral("PLATFORM_ADMIN"), QStringLiteral("Platform Administrator"),
                                                       QStringLiteral("every demo organization")}};
    return accounts;
}

namespace {

void seedEarlierDemo(SandboxServer& server) {
    const QString key = QStringLiteral("enterprise.demo_seeded");
    if (server.database().meta(key) == QLatin1String("1")) return;
    const auto first = server.resources().find(QLatin1String(organizationsCollection), demo::organizationId, ResourceScope{});
    if (!first) return;
    server.database().transaction([&] {
        Json document = first->document;
        document["description"] = "Nuvra Demo Organization LLC";
        document["legal_entity"] = "LLC";
        document["sector"] = "Healthcare";
        // Replaces the identifiers whole instead of merging, and the branding below likewise.
        // Running this after seedFilledProfiles would wipe the filled values.
        document["identifiers"] = demoIdentifiers();
        // The image addresses start empty. The second step fills the logo and favicon, and the
        // other images stay blank.
        document["branding_config"] =
            Json{{"logo_url", ""},         {"dark_logo_url", ""},          {"favicon_url", ""},
                 {"login_image_url", ""},  {"report_header_logo_url", ""}, {"email_header_html", "<b>Nuvra Demo</b>"},
                 {"email_footer_html", ""}};
        // Settings are kept as JSON text, which organizationRecord parses for its answer. The
        // literal needs its own delimiter because the timezone ends in a parenthesis and a quote,
        // which would close a plain raw string early.
        document["settings_json"] =
            R"json({"language":"ar","timezone":"Asia/Baghdad (UTC+3)","currency":"IQD","date_format":"YYYY-MM-DD","number_format":"1,234.56","theme":"SYSTEM","email_alerts":true,"system_alerts":false})json";
        server.resources().update(*first, document);

        // Collects the organizations that exist, so the administrator gets one membership without
        // the second organization and two with it.
        QStringList organizations{demo::organizationId};
        if (const auto second =
                server.resources().find(QLatin1String(organizationsCollection), secondOrganizationId, ResourceScope{})) {
            Json secondDocument = second->document;
            // This organization covers the other stored form: branding as text under its own key
            // and no settings at all. The organization record test depends on both.
            secondDocument["branding_config_json"] = R"({"logo_url":"https://demo.nuvra.local/partner.png"})";
            secondDocument.erase("settings_json");
            server.resources().update(*second, secondDocument);
            organizations.append(secondOrganizationId);
        }
        const DemoAccount& admin = enterpriseDemoAccounts().front();
        // The account is created only when its e-mail is unknown, while the memberships below are
        // added in either case.
        if (!server.users().findByEmail(admin.email)) {
            server.users().createUser(
                UserAccount{platformAdminId, admin.email, QStringLiteral("platform.admin"), admin.displayName, true},
                server.demoPassword(), true);
        }
        for (const QString& organization : organizations) {
            server.users().addMembership(Membership{platformAdminId, demo::tenantId, organization, QString(), admin.roleCode});
        }
        server.database().setMeta(key, QStringLiteral("1"));
    });
}

}  // namespace

// The order matters: the first step overwrites what the second one refines.
void seedEnterpriseDemo(SandboxServer& server) {
    seedEarlierDemo(server);
    seedFilledProfiles(server);
}

}  // namespace nuvra::sandbox::enterprise
