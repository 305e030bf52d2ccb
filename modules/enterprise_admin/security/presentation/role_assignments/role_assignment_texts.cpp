/*
 * Supplies the wording of the role assignment screens by pairing a catalog key with an Arabic
 * fallback. Nearly every function is one call to the local helper text, which asks eaTr for the
 * key and then fills in the placeholders. withheldRoles is the exception: it chooses among several
 * sentences and joins them. Nothing is stored here, so each call looks its text up again.
 */
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assignment_texts.h"

#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "platform/localization/translation_text.h"

namespace nuvra::role_assignments::texts {

namespace {

// Keys are plain ASCII, but the fallbacks are Arabic and have to be read as UTF-8; fromLatin1
// would garble them. The arguments are applied to whatever eaTr returns, so a fallback that comes
// back with "{name}" still in it is filled in as well. Texts without placeholders use the empty
// default for `args`.
QString text(const char* key, const char* fallback, const TranslationArgs& args = {}) {
    // The fallback carries the same placeholders as the catalog texts.
    return applyTranslationArgs(eaTr(QString::fromLatin1(key), args, QString::fromUtf8(fallback)), args);
}

}  // namespace

// The key ties a text to its catalog entry, so a function can be renamed freely but its key
// cannot. Keys starting with "secRa" run from here to platformScope, and those with "secRh"
// follow.
QString back() { return text("secRaBack", "رجوع"); }
QString pageTitle() { return text("secRaPageTitle", "الأدوار الأمنية المسندة"); }
QString pageSubtitle() { return text("secRaPageSubtitle", "إدارة التعيينات الأمنية والنطاقات التنظيمية"); }
QString activeRoles() { return text("secRaActiveRoles", "الأدوار الفعالة حالياً"); }
QString openAssign() { return text("secRaOpenAssign", "إسناد دور أمني جديد"); }
QString closeAssign() { return text("secRaCloseAssign", "إلغاء الإسناد"); }
QString panelTitle() { return text("secRaPanelTitle", "إسناد دور أمني وتحديد النطاق المستهدف"); }
QString roleLabel() { return text("secRaRole", "الدور الأمني"); }
QString rolesFailed() { return text("secRaRolesFailed", "تعذر تحميل الأدوار الأمنية"); }

// Turns the codes collected in OfferedRoles::withheldReasons into one line of text. Codes are
// compared exactly, and the sentences follow the order of the codes. An empty list skips the loop
// and joins to an empty text.
QString withheldRoles(const QStringList& reasonCodes) {
    QStringList sentences;
    for (const QString& code : reasonCodes) {
        QString sentence;
        if (code == QLatin1String("SYSTEM_ROLE_NOT_BY_INVITATION")) {
            sentence = text("secRaWithheldByInvitation", "أدوار النظام لا تُمنح عبر الدعوات، لذا لا تظهر هنا.");
        } else if (code == QLatin1String("SYSTEM_ROLE_NOT_TO_ONESELF")) {
            sentence = text("secRaWithheldToOneself", "لا يمكنك منح نفسك دور نظام.");
        } else if (code == QLatin1String("PLATFORM_SCOPE_REQUIRED")) {
            sentence = text("secRaWithheldPlatformScope", "دور مدير المنصة يُمنح على نطاق المنصة فقط.");
        } else {
            // Every code not named above gets this sentence, so a new reason code reads as "only
            // the platform administrator grants system roles" until it has its own branch.
            sentence = text("secRaWithheldPlatformOnly", "أدوار النظام يمنحها مدير المنصة فقط، لذا لا تظهر هنا.");
        }
        // Compares sentences and not codes: two different codes that both reach the last branch
        // would otherwise print the same sentence twice, even though offeredRoles lists each code
        // once.
        if (!sentences.contains(sentence)) sentences.append(sentence);
    }
    // A space is enough between sentences because each fallback ends with its own full stop.
    return sentences.join(u' ');
}
QString scopeLevel() { return text("secRaScopeLevel", "مستوى النطاق"); }
QString scopeFacility() { return text("secRaScopeFacility", "منشأة"); }
QString scopeOrganization() { return text("secRaScopeOrganization", "مؤسسة"); }
QString scopeUnit() { return text("secRaScopeUnit", "وحدة / قسم"); }
// Same as scopeUnit but with the word for "operational" added; the separate key lets the two be
// translated apart.
QString scopeOperationalUnit() { return text("secRaScopeOperationalUnit", "وحدة / قسم تشغيلي"); }
// The word for "general", naming a scope level. It is not the badge text, which scopeLabel takes
// from platformScope.
QString scopePlatform() { return text("secRaScopePlatform", "عام"); }
QString targetFacility() { return text("secRaTargetFacility", "المنشأة المستهدفة:"); }
QString targetOrganization() { return text("secRaTargetOrganization", "المؤسسة المستهدفة:"); }
QString targetUnit() { return text("secRaTargetUnit", "الوحدة / القسم:"); }
QString facilityHint() { return text("secRaFacilityHint", "ابحث عن المنشأة بالاسم أو الرمز..."); }
QString organizationHint() { return text("secRaOrganizationHint", "ابحث عن المؤسسة بالاسم أو الرمز..."); }
QString unitHint() { return text("secRaUnitHint", "رمز أو اسم الوحدة/القسم..."); }
QString currentOrganization() { return text("secRaCurrentOrganization", "المؤسسة الفعالة الحالية"); }
QString organizationLocked() {
    return text("secRaOrganizationLocked", "نطاق الإسناد مقيد بالمؤسسة الفعالة الحالية ولا يمكن تغييره");
}
QString cancel() { return text("secRaCancel", "إلغاء"); }
QString confirm() { return text("secRaConfirm", "تأكيد الإسناد"); }
QString listFailed() { return text("secRaListFailed", "تعذر تحميل الأدوار المسندة"); }
QString retry() { return text("secRaRetry", "إعادة المحاولة"); }
QString listEmpty() { return text("secRaListEmpty", "لا توجد أدوار أمنية مسندة لهذا المستخدم حالياً"); }
QString expired() { return text("secRaExpired", "منتهي الصلاحية"); }
QString revokeRole() { return text("secRaRevokeRole", "إلغاء إسناد الدور"); }
QString needFacility() { return text("secRaNeedFacility", "يرجى تحديد المنشأة المستهدفة"); }
QString needOrganization() { return text("secRaNeedOrganization", "يرجى تحديد المؤسسة المستهدفة"); }
QString needUnit() { return text("secRaNeedUnit", "يرجى إدخال رمز أو اسم الوحدة/القسم"); }
QString noOrganization() { return text("secRaNoOrganization", "تعذر تحديد المؤسسة الفعالة الحالية"); }
QString roleNotFound() { return text("secRaRoleNotFound", "الدور المحدد غير متاح. يرجى اختيار الدور مجدداً."); }
QString assigned() { return text("secRaAssigned", "تم إسناد الدور الأمني بنجاح"); }
QString assignFailed() { return text("secRaAssignFailed", "تعذر إسناد الدور. يرجى المحاولة مجدداً."); }
QString revoked() { return text("secRaRevoked", "تم إلغاء إسناد الدور"); }
QString revokeFailed() { return text("secRaRevokeFailed", "تعذر إلغاء الإسناد. يرجى المحاولة مجدداً."); }
QString bulkAssigned() { return text("secRaBulkAssigned", "تم إسناد الدور للمستخدمين المحددين بنجاح"); }
// The argument's key must equal the word in braces, here and in the catalog text. With "Lab" the
// fallback becomes "المنشأة: Lab". scopeLabel passes the scope's code when there is no display
// name, so `name` may hold either.
QString facilityScope(const QString& name) {
    return text("secRaFacilityScope", "المنشأة: {name}", {{QStringLiteral("name"), name}});
}
QString organizationScope(const QString& name) {
    return text("secRaOrganizationScope", "المؤسسة: {name}", {{QStringLiteral("name"), name}});
}
QString unitScope(const QString& name) { return text("secRaUnitScope", "الوحدة: {name}", {{QStringLiteral("name"), name}}); }
// scopeLabel uses the generic texts when an assignment has neither a display name nor a code for
// its scope.
QString genericFacilityScope() { return text("secRaGenericFacilityScope", "نطاق: منشأة"); }
QString genericOrganizationScope() { return text("secRaGenericOrganizationScope", "نطاق: مؤسسة"); }
QString genericUnitScope() { return text("secRaGenericUnitScope", "نطاق: وحدة تشغيلية"); }
// Also the label for an absent or unknown scope type, so the wording must not depend on a target's
// name.
QString platformScope() { return text("secRaPlatformScope", "مستوى المنصة"); }
// From here on the keys often differ from the function names, as with openBulk and
// "secRhOpenForm", so look a text up in the catalog by its key.
QString holdersTitle(const QString& name) {
    return text("secRhTitle", "المستخدمون المسند لهم الدور: {name}", {{QStringLiteral("name"), name}});
}
QString holdersCode(const QString& code) {
    return text("secRhCode", "الرمز البرمجي للدور: {code}", {{QStringLiteral("code"), code}});
}
QString close() { return text("secRhClose", "إغلاق"); }
QString currentHolders() { return text("secRhCurrent", "قائمة التعيينات الحالية"); }
QString openBulk() { return text("secRhOpenForm", "إسناد جماعي لمستخدمين"); }
QString closeBulk() { return text("secRhCloseForm", "إخفاء نموذج الإسناد"); }
QString bulkTitle() { return text("secRhFormTitle", "اختيار المستخدمين والنطاق للإسناد الجماعي"); }
// Worded like targetFacility but without the colon, hence a key of its own; the same goes for the
// organization text below.
QString bulkTargetFacility() { return text("secRhTargetFacility", "المنشأة المستهدفة"); }
QString bulkTargetOrganization() { return text("secRhTargetOrganization", "المؤسسة المستهدفة"); }
QString addUsers() { return text("secRhAddUsers", "إضافة مستخدمين:"); }
QString userSearch() { return text("secRhUserSearch", "البحث عن مستخدم للإضافة"); }
QString userHint() { return text("secRhUserHint", "ابحث بالاسم، اسم المستخدم، أو البريد..."); }
// The count arrives as text, so the caller decides how the number is written. The fallback has one
// form for every count: "3" gives "إسناد إلى (3) مستخدم".
QString assignTo(const QString& count) {
    return text("secRhAssignTo", "إسناد إلى ({count}) مستخدم", {{QStringLiteral("count"), count}});
}
QString holdersFailed() { return text("secRhLoadFailed", "تعذر تحميل المستخدمين. يرجى المحاولة مجدداً."); }
QString holdersEmpty() { return text("secRhEmpty", "لا يوجد مستخدمون مسند لهم هذا الدور حالياً"); }
// The fallback has the same words as closeAssign, which belongs to a different action; separate
// keys let a translation tell the two apart.
QString revokeHolding() { return text("secRhRevoke", "إلغاء الإسناد"); }

}  // namespace nuvra::role_assignments::texts
