#pragma once

#include <QString>

namespace nuvra {

class NuvraApiException;

// The fixed texts of the authentication layer. They are shown as they are
// and never go through translation.
namespace auth_messages {
inline const QString kMissingAccountId = QStringLiteral("فشل المصادقة: لم يرجع خادم الأمان معرف حقيقي للحساب");
inline const QString kAuthenticationFailed = QStringLiteral("فشلت عملية المصادقة، يرجى إعادة المحاولة");
inline const QString kInvalidCredentials = QStringLiteral("بيانات الدخول غير صحيحة");
inline const QString kProviderUnavailable = QStringLiteral("المزود غير متاح حالياً");
inline const QString kGoogleNotConfigured = QStringLiteral("الدخول عبر Google غير مُعدّ على الخادم");
inline const QString kSignInCancelled = QStringLiteral("تم إلغاء تسجيل الدخول");
inline const QString kExternalProviderUnreachable = QStringLiteral("تعذر الاتصال بموفر الدخول الخارجي");
inline const QString kExternalIdentityRejected = QStringLiteral("فشل موفر الدخول الخارجي: لم يرجع الخادم بيانات هوية مقبولة");
inline const QString kSessionInvalid = QStringLiteral("الجلسة غير صالحة أو منتهية");
inline const QString kSessionNotRestored = QStringLiteral("تعذر استعادة الجلسة الحالية من الخادم");
inline const QString kAccessDenied = QStringLiteral("تم رفض الوصول: الحساب غير مصرح له بهذه العملية");
inline const QString kAlreadyRegistered = QStringLiteral("البريد الإلكتروني أو اسم المستخدم مستخدم بالفعل");
inline const QString kWeakData = QStringLiteral("البيانات المدخلة غير مستوفية لشروط الأمان");
inline const QString kTooManyAttempts = QStringLiteral("تم تجاوز عدد محاولات الدخول المسموح بها، يرجى الانتظار قليلاً");
inline const QString kNetworkProblem = QStringLiteral("تعذر إكمال طلب المصادقة، يرجى التأكد من اتصال الشبكة");
// A success that carries no access token cannot start a session here.
inline const QString kNoAccessToken = QStringLiteral("فشل المصادقة: لم يرجع خادم الأمان رمز وصول للجلسة");

// "تعذر إكمال طلب المصادقة (خطأ سيرفر " + code + ")".
QString serverError(int statusCode);
// "تعذر الاتصال بموفر الدخول الخارجي (" + detail + ")".
QString externalProviderUnreachable(const QString& detail);
}  // namespace auth_messages

// The user-facing message for a failed back-end call: the server's own
// detail, then its details map, then a fixed text by status code.
QString mapApiErrorToUserMessage(const NuvraApiException& exception);

}  // namespace nuvra
