/*
 * Picks the text a request's detail shows for its requester, facility, priority and two-language
 * names. The requester and facility lookups pass an ordered list of candidates to one helper,
 * which returns the first usable one or else a translated label. No state is kept besides the
 * compiled UUID pattern, and the current language is read on every name lookup.
 */
#include "modules/laboratory/presentation/request_detail/lab_request_presentation_utils.h"

#include "modules/laboratory/contracts/common/lab_localized_name.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"

#include <QRegularExpression>

#include <initializer_list>

namespace nuvra::lab::LabRequestPresentationUtils {

namespace {

// The order of the candidates is their rank. Given "  " and then " Central Lab ", the blank one is
// skipped and "Central Lab" comes back trimmed.
QString firstUsable(std::initializer_list<QString> candidates, const char* fallbackKey) {
    for (const QString& candidate : candidates)
        if (isUsableName(candidate)) return candidate.trimmed();
    return nuvra::tr(fallbackKey, {}, "laboratory");
}

// A non-object, a missing key and a null all give an empty string, which firstUsable skips. Other
// non-string values come back as their JSON text, so the number 12 reads "12".
QString jsonText(const Json& object, const char* key) {
    if (!object.is_object()) return {};
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return {};
    if (found->is_string()) return QString::fromStdString(found->get<std::string>());
    return QString::fromStdString(found->dump());
}

}  // namespace

bool isUsableName(const QString& candidate) {
    // Static, so the pattern is compiled once and not on each call.
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"));
    const QString trimmed = candidate.trimmed();
    return !trimmed.isEmpty() && !uuid.match(trimmed).hasMatch();
}

QString resolveRequesterUserName(const LaboratoryRequestDTO& request) {
    return firstUsable({request.requesterUserName.value_or(QString()), request.customerContactName.value_or(QString())},
                       "lbl_user_unavailable");
}

QString resolveFacilityName(const LaboratoryRequestDTO& request) {
    return firstUsable({request.facilityName.value_or(QString()), request.customerFacilityName.value_or(QString()),
                        jsonText(request.dynamicFormData, "facility_name"), request.facilityCode.value_or(QString())},
                       "lbl_performing_laboratory");
}

QString resolvePriorityLabel(const QString& priority) {
    // Case is ignored, so "stat" gives priority_stat. Every other code, the empty one included,
    // reads as routine.
    const QString code = priority.toUpper();
    const char* key = code == QLatin1String("URGENT") ? "priority_urgent"
                      : code == QLatin1String("STAT") ? "priority_stat"
                                                      : "priority_routine";
    return nuvra::tr(key, {}, "laboratory");
}

QString resolveLocalizedName(const QString& arabicName, const QString& englishName) {
    return labLocalizedName(arabicName, englishName, PlatformLocalizationEngine::currentLanguage());
}

}  // namespace nuvra::lab::LabRequestPresentationUtils
