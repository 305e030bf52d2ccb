/*
 * Free functions turn facts handed in by the caller into answers for the shell: which view it
 * draws, whether a page opens, how page state is keyed and which branding image is used.
 * decideEnterpriseGate first gets a screen code from enterpriseGateScreenCode, then puts that code
 * to the resolver, and turns to the open list only when no code was found. The functions keep no
 * changing state, but the code lookup reads the navigation hierarchy registry, so parents must be
 * registered before a page that inherits its code is judged.
 */
#include "modules/enterprise_admin/shell/enterprise_shell_rules.h"

#include "modules/enterprise_admin/shell/enterprise_navigation_provider.h"
#include "platform/authorization/ui_access_resolver.h"
#include "platform/navigation/nuvra_navigation_hierarchy_registry.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QSet>

namespace nuvra {

EnterpriseShellContextStatus resolveEnterpriseContextStatus(const EnterpriseContextFacts& facts) {
    using Status = EnterpriseShellContextStatus;
    // Stands before the loading rule, so a frame error without a context shows at once even while
    // the runtime loads. With a context present the error is passed over.
    if (facts.hasFrameError && !facts.hasContext) return Status::error;
    if (facts.runtimeLoading) return Status::loading;
    if (!facts.hasContext) return facts.hasRuntimeError ? Status::error : Status::loading;
    // Checked before the organizations, so a LOCKED session without any gives error and not
    // noAccess. An empty status fails here too.
    if (facts.sessionStatus != QLatin1String("ACTIVE")) return Status::error;
    return facts.hasOrganizations ? Status::ready : Status::noAccess;
}

namespace {

// Pages outside the tree: ungated twins of tree entries take their entry's
// code; the organization module's pages each have a code of their own.
const QHash<QString, QString>& twinCodes() {
    // One shared instance: enterpriseGateScreenCode compares iterators taken from separate calls,
    // which is valid only within the same hash.
    static const QHash<QString, QString> codes{
        {QStringLiteral("enterprise.security.memberships"), QStringLiteral("facility_memberships")},
        {QStringLiteral("enterprise.studios.forms"), QStringLiteral("metadata_studio")},
        {QStringLiteral("enterprise.facilities.work_launch"), QStringLiteral("facility_applications")},
        {QStringLiteral("enterprise.work_groups.registry"), QStringLiteral("facility_work_groups")},
        {QStringLiteral("enterprise.organization.create"), QStringLiteral("organization_create")},
        {QStringLiteral("enterprise.organization.tree"), QStringLiteral("organization_tree")},
        {QStringLiteral("enterprise.organization.departments"), QStringLiteral("organization_departments")},
        {QStringLiteral("enterprise.organization.units"), QStringLiteral("organization_units")},
        {QStringLiteral("enterprise.organization.positions"), QStringLiteral("organization_positions")},
        {QStringLiteral("enterprise.EA_NUMBERING_SCHEMES"), QStringLiteral("doc_numbering_schemes")},
        {QStringLiteral("enterprise.EA_NUMBERING_BINDINGS"), QStringLiteral("doc_numbering_bindings")},
        {QStringLiteral("enterprise.EA_OFFICIAL_LEDGER"), QStringLiteral("doc_official_ledger")},
    };
    return codes;
}

}  // namespace

std::optional<QString> enterpriseGateScreenCode(const QString& pageId) {
    QSet<QString> seen;
    // Climbs from the page through its parents until one has a code. The seen set ends the walk if
    // the registered parents form a loop: A, B, A stops at the second A and yields no code.
    for (std::optional<QString> at = pageId; at && !seen.contains(*at);
         at = NuvraNavigationHierarchyRegistry::instance().parentOf(*at)) {
        seen.insert(*at);
        // An empty code counts as none, so the search goes on to the twin table and then to the
        // parent.
        if (auto code = EnterpriseNavigationProvider::resolveScreenCode(*at); code && !code->isEmpty()) return code;
        if (const auto twin = twinCodes().constFind(*at); twin != twinCodes().constEnd()) return *twin;
    }
    return std::nullopt;
}

bool isOpenEnterprisePage(const QString& pageId) {
    return pageId == QLatin1String("platform.support.create") || pageId == QLatin1String("platform.contact_support");
}

EnterpriseGateDecision decideEnterpriseGate(const QString& pageId, const UiAccessResolver& resolver, bool hasBuilder) {
    using Outcome = EnterpriseGateDecision::Outcome;
    const std::optional<QString> code = enterpriseGateScreenCode(pageId);
    if (code) {
        const AccessDecision decision = resolver.canAccessScreen(*code);
        // Access is judged before the builder, so a denied page without a builder answers deny,
        // not placeholder. Every decision other than allow denies, unavailable included.
        if (decision != AccessDecision::allow) return {Outcome::deny, *code, decision};
        return {hasBuilder ? Outcome::show : Outcome::placeholder, *code, decision};
    }
    if (!hasBuilder) return {Outcome::placeholder, {}, AccessDecision::allow};
    if (isOpenEnterprisePage(pageId)) return {Outcome::show, {}, AccessDecision::allow};
    // The page id fills the screen code field here, since there is no code to report.
    return {Outcome::deny, pageId, AccessDecision::unknownScreen};
}

QString enterpriseDenialMessage(AccessDecision decision) {
    switch (decision) {
    case AccessDecision::denySecurity: return QStringLiteral("ليس لديك الصلاحية الأمنية المطلوبة للوصول إلى هذه الشاشة.");
    case AccessDecision::denyUiPolicy:
        return QStringLiteral("تم حجب هذه الشاشة وفقاً لسياسة واجهة المستخدم المعتمدة لمؤسستك أو دورك.");
    case AccessDecision::denyScope: return QStringLiteral("نطاق الوصول الحالي لا يتيح استعراض بيانات هذه الشاشة.");
    case AccessDecision::unknownScreen: return QStringLiteral("الشاشة المطلوبة غير مسجلة في سجل النظام.");
    case AccessDecision::unavailable: return QStringLiteral("سياق التحقق من الصلاحيات غير متاح حالياً. يرجى إعادة المحاولة.");
    case AccessDecision::allow: return {};
    }
    return {};
}

QString enterprisePageIdentityKey(const QString& pageId, const QString& organizationId,
                                  const std::optional<QVariant>& lastArguments) {
    QString arguments = QStringLiteral("null");
    if (lastArguments && lastArguments->isValid()) {
        // Strings go in without JSON quotes: "r7" gives p_o1_r7.
        if (lastArguments->typeId() == QMetaType::QString) {
            arguments = lastArguments->toString();
        } else {
            // A single value such as 42 is neither a JSON object nor an array, so the document is
            // null and its text empty. The next line then takes the value's own text, "42".
            arguments = QString::fromUtf8(QJsonDocument::fromVariant(*lastArguments).toJson(QJsonDocument::Compact));
            if (arguments.isEmpty()) arguments = QJsonValue::fromVariant(*lastArguments).toVariant().toString();
        }
    }
    return pageId + QLatin1Char('_') + organizationId + QLatin1Char('_') + arguments;
}

std::optional<QVariantMap> wrapEnterpriseNavigationArguments(const std::optional<QVariant>& arguments) {
    if (!arguments || !arguments->isValid()) return std::nullopt;
    if (arguments->typeId() == QMetaType::QVariantMap) return arguments->toMap();
    return QVariantMap{{QStringLiteral("roleId"), arguments->toString()}, {QStringLiteral("data"), *arguments}};
}

namespace {

bool isPlaceholderUrl(const QString& url) {
    return url.contains(QLatin1String("placeholder")) || url.contains(QLatin1String("example.com")) ||
           url.contains(QLatin1String("example.org")) || url.contains(QLatin1String("example.net"));
}

}  // namespace

std::optional<QString> enterpriseBrandingImageUrl(const std::optional<QString>& faviconUrl,
                                                  const std::optional<QString>& logoUrl) {
    QString url = faviconUrl.value_or(QString());
    if (url.isEmpty()) url = logoUrl.value_or(QString());
    // Tests only the address already chosen, so a placeholder favicon gives no image even when a
    // usable logo exists.
    if (url.isEmpty() || isPlaceholderUrl(url)) return std::nullopt;
    return url;
}

QString resolveEnterpriseBrandingUrl(const QString& url, const QString& apiBase) {
    for (const char* scheme : {"http://", "https://", "blob:", "data:"}) {
        if (url.startsWith(QLatin1String(scheme))) return url;
    }
    QString base = apiBase;
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return base + (url.startsWith(QLatin1Char('/')) ? url : QLatin1Char('/') + url);
}

}  // namespace nuvra
