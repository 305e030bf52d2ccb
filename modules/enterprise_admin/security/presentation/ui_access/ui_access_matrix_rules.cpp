/*
 * Turns rule records and the screen catalog into what the matrix shows and sends, without touching
 * any widget. The flat rule list becomes one map per role, and an edited map is compared with the
 * saved one to find changes. The filter and the bulk body both read a screen's rule through
 * lookupRule, so the list and the request agree on it.
 */
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_matrix_rules.h"

#include "platform/network/http_exception.h"
#include "platform/network/http_response.h"

namespace nuvra::ui_access {

// "المختبر" with "Laboratory" gives "المختبر (Laboratory)". An English name that is empty or equal
// to the Arabic one is dropped.
QString displayName(const QString& nameAr, const QString& nameEn) {
    if (nameEn.isEmpty() || nameEn == nameAr) return nameAr;
    return nameAr + QStringLiteral(" (") + nameEn + u')';
}

// The code is tried first, so an edit stored under the code wins over a loaded rule stored under
// the route path.
QString lookupRule(const RuleMap& rules, const SecurityCatalogScreenDTO& screen) {
    if (const QString* byCode = rules.find(screen.screenCode)) return *byCode;
    if (const QString* byRoute = rules.find(screen.routePath)) return *byRoute;
    return kInherit;
}

RuleMap rulesOfRole(const std::vector<RoleUIAccessRuleDTO>& rules, const QString& roleId) {
    RuleMap out;
    for (const RoleUIAccessRuleDTO& rule : rules) {
        if (rule.securityRoleId.value_or(QString()) != roleId) continue;
        out.set(rule.screenCode.isEmpty() ? rule.screen : rule.screenCode, rule.ruleType);
    }
    return out;
}

std::vector<RuleChange> changeList(const RuleMap& current, const RuleMap& saved) {
    std::vector<RuleChange> changes;
    for (const auto& [key, value] : current) {
        const QString* was = saved.find(key);
        const QString old = was ? *was : kInherit;
        // A key missing from the saved map counts as INHERIT, so setting such a screen to INHERIT
        // is no change, while setting it to DENY gives {key, INHERIT, DENY}.
        if (value != old) changes.push_back({key, old, value});
    }
    return changes;
}

// Applies the same test as changeList without building the list; the two must change together or
// the badge and the review would disagree.
int unsavedCount(const RuleMap& current, const RuleMap& saved) {
    int count = 0;
    for (const auto& [key, value] : current) {
        const QString* was = saved.find(key);
        if (value != (was ? *was : kInherit)) ++count;
    }
    return count;
}

Json bulkRules(const std::vector<SecurityCatalogEntryDTO>& catalog, const RuleMap& current) {
    Json rules = Json::array();
    for (const SecurityCatalogEntryDTO& entry : catalog) {
        for (const SecurityCatalogScreenDTO& screen : entry.screens) {
            if (!screen.uiRulesSupported) continue;
            // Screens without a stored rule are sent as an explicit INHERIT.
            rules.push_back(
                Json{{"screen_code", screen.screenCode.toStdString()}, {"rule_type", lookupRule(current, screen).toStdString()}});
        }
    }
    return rules;
}

namespace {

bool passesStatus(const QString& status, const SecurityCatalogScreenDTO& screen, const RuleMap& current, const RuleMap& saved) {
    if (status == kAllow || status == kDeny || status == kInherit) return lookupRule(current, screen) == status;
    if (status == kUnsaved) return lookupRule(current, screen) != lookupRule(saved, screen);
    return true;
}

bool holds(const QString& text, const QString& needle) { return text.toLower().contains(needle); }

}  // namespace

std::vector<FilteredApplication> filterCatalog(const std::vector<SecurityCatalogEntryDTO>& catalog, const MatrixFilter& filter,
                                               const RuleMap& current, const RuleMap& saved) {
    const QString needle = filter.search.trimmed().toLower();
    std::vector<FilteredApplication> out;
    for (const SecurityCatalogEntryDTO& entry : catalog) {
        const SecurityCatalogApplicationDTO& app = entry.application;
        // An empty search makes every application match. When the application itself matches, its
        // screens skip the text test but still have to pass the status filter.
        const bool appMatches =
            needle.isEmpty() || holds(app.code, needle) || holds(app.nameAr, needle) || holds(app.nameEn, needle);
        // The result points into `catalog`, which must stay alive and unmodified while the result
        // is used.
        FilteredApplication kept{&entry, {}};
        for (const SecurityCatalogScreenDTO& screen : entry.screens) {
            if (!passesStatus(filter.status, screen, current, saved)) continue;
            const bool matches = appMatches || holds(screen.screenCode, needle) || holds(screen.nameAr, needle) ||
                                 holds(screen.nameEn, needle) || holds(screen.routePath, needle);
            if (matches) kept.screens.push_back(&screen);
        }
        if (!kept.screens.empty()) out.push_back(std::move(kept));
    }
    return out;
}

QString applicationCountLine(const QString& code, int screenCount) {
    return code + QStringLiteral(" • ") + QString::number(screenCount) + QStringLiteral(" شاشات");
}

// Either sign is enough: status 409, or the conflict code in the body under another status. Errors
// that are not HTTP errors, or that carry no response or no string code, are not conflicts.
bool isVersionConflict(const std::exception& error) {
    const auto* http = dynamic_cast<const HttpException*>(&error);
    if (!http) return false;
    if (http->statusCode() == 409) return true;
    if (!http->response()) return false;
    const Json& body = http->response()->data;
    const Json* code = body.is_object() ? findMember(body, "code") : nullptr;
    return code && code->is_string() && code->get<std::string>() == "UI_ACCESS_VERSION_CONFLICT";
}

}  // namespace nuvra::ui_access
