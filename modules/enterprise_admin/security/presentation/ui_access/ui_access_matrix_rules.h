#pragma once

#include "modules/enterprise_admin/security/models/access_rule_records.h"
#include "modules/enterprise_admin/security/models/security_catalog_dto.h"
#include "platform/common/json.h"
#include "platform/common/ordered_map.h"

#include <QString>

#include <exception>
#include <vector>

namespace nuvra::ui_access {

// Screen key to rule value, in the order the keys first arrived.
using RuleMap = OrderedMap<QString>;

inline const QString kAllow = QStringLiteral("ALLOW");
inline const QString kDeny = QStringLiteral("DENY");
inline const QString kInherit = QStringLiteral("INHERIT");
inline const QString kAll = QStringLiteral("ALL");
inline const QString kUnsaved = QStringLiteral("UNSAVED");

// The Arabic name, with the English one in parentheses when it adds something.
QString displayName(const QString& nameAr, const QString& nameEn);

// The screen's rule under its code, else its route path, else "INHERIT".
QString lookupRule(const RuleMap& rules, const SecurityCatalogScreenDTO& screen);

// The rules of one role, keyed by code (by screen reference when the code is
// empty); a later rule for a key replaces an earlier one.
RuleMap rulesOfRole(const std::vector<RoleUIAccessRuleDTO>& rules, const QString& roleId);

struct RuleChange {
    QString screen;
    QString oldRule;
    QString newRule;
    friend bool operator==(const RuleChange&, const RuleChange&) = default;
};

// The edited entries whose value differs from the saved one ("INHERIT" when
// the saved map lacks the key), in the edits' order.
std::vector<RuleChange> changeList(const RuleMap& current, const RuleMap& saved);
int unsavedCount(const RuleMap& current, const RuleMap& saved);

// One {"screen_code", "rule_type"} per rule-supporting screen, in catalog order.
Json bulkRules(const std::vector<SecurityCatalogEntryDTO>& catalog, const RuleMap& current);

// An application with the screens that pass the filter and the search.
struct FilteredApplication {
    const SecurityCatalogEntryDTO* entry = nullptr;
    std::vector<const SecurityCatalogScreenDTO*> screens;
};

struct MatrixFilter {
    QString search;  // as typed
    QString status = kAll;
};

// Applications left with at least one screen, in catalog order.
std::vector<FilteredApplication> filterCatalog(const std::vector<SecurityCatalogEntryDTO>& catalog, const MatrixFilter& filter,
                                               const RuleMap& current, const RuleMap& saved);

// "<code> • <n> شاشات".
QString applicationCountLine(const QString& code, int screenCount);

// A failed save that means someone else changed the policy first.
bool isVersionConflict(const std::exception& error);

}  // namespace nuvra::ui_access
