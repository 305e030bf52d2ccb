/*
 * Turns an application code into a name to show. The first registered application that answers to
 * the code decides: its translated title, else its Arabic or English name, else the code itself.
 */
#include "platform/reporting/presentation/library/report_application_name.h"

#include "core/workspace/application_runtime_registry.h"
#include "platform/localization/platform_localization_engine.h"

namespace nuvra::reporting {

namespace {

// An application "laboratory" with the reporting code "laboratory.construction" answers to either.
// One without a reporting consumer answers only to its own code.
bool answersTo(const ApplicationContract& application, const QString& code) {
    return application.code == code || (application.reportingConsumer && application.reportingConsumer->applicationCode == code);
}

}  // namespace

QString reportApplicationName(const QString& applicationCode) {
    for (const ApplicationContract& application : ApplicationRuntimeRegistry::getAllRegisteredApplications()) {
        if (!answersTo(application, applicationCode)) continue;
        if (const auto title = PlatformLocalizationEngine::findTranslation(application.titleKey)) return *title;
        const bool arabic = PlatformLocalizationEngine::currentLanguage() == QLatin1String("ar");
        const QString& name = arabic ? application.nameAr : application.nameEn;
        return name.isEmpty() ? applicationCode : name;
    }
    return applicationCode;
}

}  // namespace nuvra::reporting
