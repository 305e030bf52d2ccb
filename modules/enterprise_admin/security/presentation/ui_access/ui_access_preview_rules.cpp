/*
 * Turns the JSON answer of an access preview into what a view can show: the screens that pass a
 * search and a status filter, counters as text, and reasons in words. A caller unwraps the answer
 * with previewData first, then hands the result to visiblePreviewScreens and its summary to
 * counterText. Nothing is kept between calls, but the listed screens point into the Json they came
 * from, so it must outlive them. Missing members read as empty text, zero or no screens instead of
 * failing.
 */
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_preview_rules.h"

#include "modules/enterprise_admin/integration/localization_adapter.h"

namespace nuvra::ui_access {

Json previewData(const Json& answer) {
    if (!answer.is_object()) return Json::object();
    const Json* data = findMember(answer, "data");
    return data && data->is_object() ? *data : answer;
}

namespace {

// Null becomes empty text, and a value that is neither string nor null becomes its JSON spelling,
// so the number 2 reads "2" and true reads "true".
QString jsonText(const Json& value) {
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    if (value.is_null()) return {};
    return QString::fromStdString(value.dump());
}

// Two filters look at the decision and two at the reason, so one screen can pass both ALLOWED and
// DENIED_SECURITY. Decision and reason must arrive in upper case. A status outside these four,
// such as ALL, lets the screen through.
bool passesStatus(const QString& status, const QString& decision, const QString& reason) {
    if (status == QLatin1String("ALLOWED")) return decision == QLatin1String("ALLOW");
    if (status == QLatin1String("DENIED")) return decision == QLatin1String("DENY");
    if (status == QLatin1String("DENIED_SECURITY")) return reason == QLatin1String("DENY_SECURITY");
    if (status == QLatin1String("DENIED_ROLE")) return reason == QLatin1String("DENY_ROLE_RULE");
    return true;
}

}  // namespace

QString textMember(const Json& object, const char* key) {
    const Json* value = object.is_object() ? findMember(object, key) : nullptr;
    return value ? jsonText(*value) : QString();
}

QStringList listMember(const Json& object, const char* key) {
    QStringList out;
    const Json* value = object.is_object() ? findMember(object, key) : nullptr;
    if (!value || !value->is_array()) return out;
    for (const Json& element : *value) out << jsonText(element);
    return out;
}

std::vector<PreviewScreen> visiblePreviewScreens(const Json& data, const QString& search, const QString& status) {
    std::vector<PreviewScreen> out;
    const Json* screens = data.is_object() ? findMember(data, "screens") : nullptr;
    if (!screens || !screens->is_object()) return out;
    const QString needle = search.trimmed().toLower();
    for (auto it = screens->begin(); it != screens->end(); ++it) {
        const QString key = QString::fromStdString(it.key());
        const Json& screen = it.value();
        const Json* code = screen.is_object() ? findMember(screen, "screen_code") : nullptr;
        // Without a screen_code the member's key is searched in its place.
        const QString codeText = (code ? jsonText(*code) : key).toLower();
        if (!needle.isEmpty()) {
            const bool matches = codeText.contains(needle) || textMember(screen, "name_ar").toLower().contains(needle) ||
                                 textMember(screen, "name_en").toLower().contains(needle) ||
                                 textMember(screen, "route_path").toLower().contains(needle);
            if (!matches) continue;
        }
        if (!passesStatus(status, textMember(screen, "decision").toUpper(), textMember(screen, "reason").toUpper())) continue;
        // The pointer leads into the caller's Json; destroying that object leaves it dangling.
        out.push_back({key, &screen});
    }
    return out;
}

QString counterText(const Json& summary, const char* key) {
    const Json* value = summary.is_object() ? findMember(summary, key) : nullptr;
    if (!value || value->is_null()) return QStringLiteral("0");
    return jsonText(*value);
}

bool isAllowedDecision(const Json& decision) {
    const Json* value = decision.is_object() ? findMember(decision, "decision") : nullptr;
    // A missing, null or non-string decision counts as not allowed.
    return value && value->is_string() && jsonText(*value).toUpper() == QLatin1String("ALLOW");
}

QString reasonText(const QString& reason) {
    // The Arabic words are the reasons' own; the catalogs carry them into the other languages.
    static const struct {
        const char* code;
        const char* key;
        const char* arabic;
    } words[] = {
        {"ALLOWED_PERMISSIONS", "eaUIPreviewReasonAllowedPermissions", "مسموح: يستوفي كافة الصلاحيات المطلوبة"},
        {"DENY_SECURITY", "eaUIPreviewReasonDenySecurity", "محجوب: تنقصه صلاحيات أمنية أساسية"},
        {"DENY_ROLE_RULE", "eaUIPreviewReasonDenyRoleRule", "محجوب: قاعدة وصول صريحة للدور الأمني (DENY)"},
        {"DENY_UI_OVERRIDE", "eaUIPreviewReasonDenyOverride", "محجوب: استثناء حظر مخصص للمستخدم"},
        {"ALLOW_ROLE_RULE", "eaUIPreviewReasonAllowRoleRule", "مسموح: قاعدة وصول صريحة لدور الشخص (سماح)"},
        {"ALLOW_UI_OVERRIDE", "eaUIPreviewReasonAllowOverride", "مسموح: استثناء سماح مخصص للمستخدم"},
    };
    // The match is exact: "deny_security" finds no row and comes back unchanged, although the
    // status filter above upper-cases the same reason before comparing.
    for (const auto& w : words) {
        if (reason == QLatin1String(w.code)) return eaTr(QString::fromLatin1(w.key), {}, QString::fromUtf8(w.arabic));
    }
    return reason;
}

QString dataRefusalText(const Json& decision) {
    const QString refusal = textMember(decision, "data_refusal");
    // Both permission messages take the same argument: the missing permissions joined by commas,
    // so ["a", "b"] fills in "a, b". Without a list the argument is empty text.
    const TranslationArgs permission{
        {QStringLiteral("permission"), listMember(decision, "missing_permissions").join(QStringLiteral(", "))}};
    if (refusal == QLatin1String("MISSING_PERMISSION"))
        return eaTr(QStringLiteral("eaUIPreviewDataRefusedPermission"), permission);
    if (refusal == QLatin1String("OUTSIDE_SCOPE")) return eaTr(QStringLiteral("eaUIPreviewDataRefusedScope"), permission);
    if (refusal == QLatin1String("APPLICATION_NOT_ACTIVE")) return eaTr(QStringLiteral("eaUIPreviewDataRefusedApplication"));
    return refusal;
}

}  // namespace nuvra::ui_access
