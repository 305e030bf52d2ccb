/*
 * Turns a unit's record into what its card displays: badge label, icon, colours, children count
 * and subtitle. The functions are plain lookups that share no state and read only their arguments.
 * Type codes are compared in upper case and keywords are looked for in the lowered name, so where
 * several rules fit, their order decides. That order differs between label, icon and palette, so
 * one unit can be labelled by one rule and coloured by another.
 */
#include "modules/facilities/org_chart/org_card_rules.h"

#include "modules/facilities/org_chart/org_chart_graph.h"
#include "platform/design_system/support/control_theme.h"

#include <initializer_list>

namespace nuvra {

namespace {

// Finds substrings, not whole words, and respects case, so callers lower the text first. An empty
// word list gives false, which makes a rule without keywords match by type alone.
bool containsAny(const QString& text, std::initializer_list<const char*> words) {
    for (const char* word : words) {
        if (text.contains(QString::fromUtf8(word))) return true;
    }
    return false;
}

// Works on its own copy, so a palette can hold the full colour for the badge text and the same
// colour at 0.2 alpha behind it.
QColor faded(QColor color, double opacity) {
    color.setAlphaF(opacity);
    return color;
}

// A coloured card: white title, its own secondary, border and badge colours.
OrgCardPalette coloured(const char* background, const char* secondary, const char* icon, const char* border,
                        const QColor& badgeText) {
    return {QColor(background), Qt::white, QColor(secondary), QColor(icon), QColor(border), faded(badgeText, 0.2), badgeText};
}

}  // namespace

QString orgCardTypeLabel(const QString& nodeType, const QString& name, bool rightToLeft) {
    const QString type = nodeType.toUpper();
    const QString lowered = name.toLower();
    struct Rule {
        const char* type;
        std::initializer_list<const char*> words;
        const char* rtl;
        const char* ltr;
    };
    // The row order is the precedence. A UNIT whose name contains "إدارة" stops at the DEPARTMENT
    // row and never reaches its own.
    const Rule rules[] = {
        {"FACILITY_ROOT", {}, "المنشأة", "Facility"}, {"DEPARTMENT", {"إدارة"}, "إدارة", "Department"},
        {"DIVISION", {"شعبة"}, "شعبة", "Division"},   {"SECTION", {"قسم"}, "قسم", "Section"},
        {"UNIT", {"وحدة"}, "وحدة", "Unit"},           {"TEAM", {"فريق", "لجنة"}, "فريق عمل", "Team"},
        {"OFFICE", {"مكتب"}, "مكتب", "Office"},
    };
    for (const Rule& rule : rules) {
        if (type == QLatin1String(rule.type) || containsAny(lowered, rule.words)) {
            return QString::fromUtf8(rightToLeft ? rule.rtl : rule.ltr);
        }
    }
    // Without a match the code is returned as it came, in its own case and the same for both
    // directions: LAB stays LAB.
    return nodeType;
}

QString orgCardIcon(const QString& nodeType, const QString& name) {
    const QString type = nodeType.toUpper();
    const struct {
        const char* type;
        const char* icon;
    } byType[] = {{"FACILITY_ROOT", "corporate_fare"},
                  {"DEPARTMENT", "domain"},
                  {"DIVISION", "apartment"},
                  {"SECTION", "category"},
                  {"UNIT", "view_in_ar"},
                  {"TEAM", "groups"},
                  {"OFFICE", "desk"}};
    for (const auto& rule : byType) {
        if (type == QLatin1String(rule.type)) return QLatin1String(rule.icon);
    }
    // Reached only by types outside the table above, so a DEPARTMENT named "IT" keeps its domain
    // icon while a LAB named "IT Support" gets account_tree.
    const QString lowered = name.toLower();
    if (containsAny(lowered, {"ceo", "رئيس", "مدير عام"})) return QStringLiteral("person");
    if (containsAny(lowered, {"it", "تقن", "برمج"})) return QStringLiteral("account_tree");
    if (containsAny(lowered, {"finance", "مال", "محاسب"})) return QStringLiteral("attach_money");
    if (containsAny(lowered, {"sales", "مبيع", "تسويق"})) return QStringLiteral("storefront");
    if (containsAny(lowered, {"r&d", "بحث", "تطوير"})) return QStringLiteral("science");
    return QStringLiteral("work_outline");
}

bool isFacilityCard(const FacilityOrgNodeDTO& node) {
    return node.id == kFacilityRootId || node.nodeType.toUpper() == kFacilityRootType;
}

// The test for an absent parent has to come before the dereference of the optional.
bool isTopLevelCard(const FacilityOrgNodeDTO& node) {
    return isFacilityCard(node) || !node.parentId || node.parentId->isEmpty() || node.depth == 0;
}

// The caller decides topLevel; depth 0 or a missing parent is not looked at here, and only the
// facility type forces the top-level colours by itself.
OrgCardPalette orgCardPalette(const FacilityOrgNodeDTO& node, bool topLevel, const design::ControlTheme& theme) {
    const QString type = node.nodeType.toUpper();
    const QString name = node.name.toLower();
    const QColor amber(QStringLiteral("#FFD54F"));
    if (topLevel || type == kFacilityRootType) {
        return {QColor("#0F2642"), Qt::white, QColor("#B4C7DC"), amber, QColor("#24486E"), faded(amber, 0.2), amber};
    }
    if (type == QLatin1String("DEPARTMENT") || containsAny(name, {"إدارة"})) {
        return coloured("#1565C0", "#CFE2F3", "#FFFFFF", "#0D47A1", Qt::white);
    }
    if (type == QLatin1String("DIVISION") || containsAny(name, {"شعبة"})) {
        return coloured("#00838F", "#E0F7FA", "#FFFFFF", "#006064", QColor("#E0F7FA"));
    }
    if (type == QLatin1String("SECTION") || containsAny(name, {"قسم"})) {
        return coloured("#5E35B1", "#EDE7F6", "#FFFFFF", "#4527A0", QColor("#EDE7F6"));
    }
    if (type == QLatin1String("TEAM") || containsAny(name, {"فريق", "لجنة"})) {
        return coloured("#D84315", "#FBE9E7", "#FFFFFF", "#BF360C", Qt::white);
    }
    if (type == QLatin1String("UNIT") || containsAny(name, {"وحدة"})) {
        return coloured("#2E7D32", "#E8F5E9", "#FFFFFF", "#1B5E20", QColor("#E8F5E9"));
    }
    if (type == QLatin1String("OFFICE") || containsAny(name, {"مكتب"})) {
        return coloured("#37474F", "#ECEFF1", "#FFFFFF", "#263238", QColor("#ECEFF1"));
    }
    // Depth counts only once types and keywords have failed: a LAB at depth 1 gets this fixed
    // blue, at depth 2 the theme's colours below.
    if (node.depth == 1) return coloured("#1976D2", "#BBDEFB", "#FFFFFF", "#0D47A1", Qt::white);
    // These theme roles are optional, so each falls back to the basic surface or text colour when
    // the theme leaves it unset.
    const QColor surfaceHigh = theme.surfaceContainer.value_or(theme.surface);
    const QColor onVariant = theme.onSurfaceVariant.value_or(theme.onSurface);
    return {surfaceHigh,   theme.onSurface,      onVariant,
            theme.primary, theme.outlineVariant, theme.surfaceContainerHighest.value_or(theme.surface),
            onVariant};
}

QString orgCardChildrenText(qint64 childrenCount, bool rightToLeft) {
    if (childrenCount < 1) return {};
    return QString::number(childrenCount) + u' ' + (rightToLeft ? QStringLiteral("فروع") : QStringLiteral("subs"));
}

QString orgCardSubtitle(const FacilityOrgNodeDTO& node) {
    // A present but empty description counts as none, so the code still shows.
    if (node.description && !node.description->isEmpty()) return *node.description;
    return node.code;
}

}  // namespace nuvra
