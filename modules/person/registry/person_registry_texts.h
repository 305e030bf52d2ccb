/*
 * Supplies the registry's fixed wording and small helpers that turn a person's fields into display
 * text. The strings are UTF-8 char arrays that bypass the localization engine, so code that shows
 * the Arabic ones has to decode them with fromUtf8, as the helpers do; Latin-1 would garble them.
 */
#pragma once

#include "modules/person/infrastructure/person_dto.h"

// The registry's own texts: built in, in Arabic, as the screen shows them
// in every language.
namespace nuvra::person_registry {

inline constexpr char kSubtitle[] = "الهوية الإنسانية الأساسية والبيانات (مستقل عن الحسابات والعضويات)";
inline constexpr char kRefreshTooltip[] = "تحديث السجل";
inline constexpr char kRegisterPerson[] = "تسجيل شخص جديد";
inline constexpr char kTotalPersons[] = "إجمالي الأشخاص";
inline constexpr char kActivePersons[] = "أشخاص نشطون";
inline constexpr char kLinkedPersons[] = "مرتبط بحساب مستخدم";
inline constexpr char kWithoutAccount[] = "هوية بدون حساب (Patient/Offline)";
inline constexpr char kSearchHint[] = "بحث بالاسم، كود الشخص، الهوية الوطنية، أو الهاتف...";
inline constexpr char kRetry[] = "إعادة المحاولة";
inline constexpr char kNoMatchTitle[] = "لا يوجد أشخاص مطابقون لمعايير البحث";
inline constexpr char kNoMatchMessage[] = "يمكنك تسجيل شخص جديد دون الحاجة لحساب أو عضوية";
inline constexpr char kShowDetails[] = "عرض التفاصيل";
inline constexpr char kEditData[] = "تعديل البيانات";
// Labels the lock entry in the table's menu. The screen test expects the same wording in the
// warning toast.
inline constexpr char kLinkedReadOnly[] = "مرتبط بحساب — البيانات العامة للقراءة فقط";
inline constexpr char kReadOnly[] = "للقراءة فقط";
inline constexpr char kDetails[] = "التفاصيل";
inline constexpr char kNationalIdPrefix[] = "الهوية: ";
inline constexpr char kNoAccount[] = "بدون حساب";
inline constexpr char kLinkedAccount[] = "مرتبط بحساب";
inline constexpr char kStatusActive[] = "نشط";
inline constexpr char kStatusInactive[] = "غير نشط";
inline constexpr char kStatusMerged[] = "مدمج";
inline constexpr char kMale[] = "ذكر";
inline constexpr char kFemale[] = "أنثى";
inline constexpr char kNone[] = "—";
// The failure texts carry no colon: the screen test expects "Failed to create person: " followed
// by the reason.
inline constexpr char kFailedToCreate[] = "Failed to create person";
inline constexpr char kFailedToUpdate[] = "Failed to update person";

// "ذكر" for "M", else "أنثى".
inline QString genderText(const PersonDTO& person) {
    return QString::fromUtf8(person.gender == QLatin1String("M") ? kMale : kFemale);
}
// The value, or "—" when absent or empty.
inline QString orDash(const std::optional<QString>& value) {
    // The presence test comes first, since an empty optional must not be dereferenced. A value of
    // blanks alone is not empty and is shown as it is.
    return value && !value->isEmpty() ? *value : QString::fromUtf8(kNone);
}
// The first letter of the first name, for the avatars.
inline QString initialOf(const PersonDTO& person) { return person.firstName.left(1); }

}  // namespace nuvra::person_registry
