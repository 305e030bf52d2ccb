/*
 * Keeps a translator for Qt's own control texts installed in the application and swaps it when the
 * interface language changes. installForApplication creates the process's instance and connects
 * the engine's language signal to apply, which removes the old translator, gets the next from
 * translatorFor and notes the language once installing has worked.
 */
#include "platform/localization/control_translations.h"

#include "platform/localization/kurdish_control_translator.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/logging/nuvra_logger.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace nuvra {

ControlTranslations::ControlTranslations(QString qtTranslationsFolder, QObject* parent)
    : QObject(parent),
      folder_(qtTranslationsFolder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                                             : std::move(qtTranslationsFolder)) {}

ControlTranslations::~ControlTranslations() {
    // Owned by the application object, whose end has already dropped its translators.
    if (installed_ && QCoreApplication::instance() != nullptr) QCoreApplication::removeTranslator(installed_.get());
}

void ControlTranslations::installForApplication() {
    static ControlTranslations* installed = nullptr;
    if (installed != nullptr) return;
    installed = new ControlTranslations({}, QCoreApplication::instance());
    connect(PlatformLocalizationEngine::notifier(), &LocalizationNotifier::currentLanguageChanged, installed,
            &ControlTranslations::apply);
    // The signal reports later changes only, so the language already set is applied by hand.
    installed->apply(PlatformLocalizationEngine::currentLanguage());
}

void ControlTranslations::apply(const QString& languageCode) {
    if (languageCode == applied_ && installed_) return;
    // Taken out before the assignment below destroys it.
    if (installed_) QCoreApplication::removeTranslator(installed_.get());
    installed_ = translatorFor(languageCode);
    // Cleared first, so a language without a translator, such as "en", or a failed install leaves
    // appliedLanguage() empty.
    applied_.clear();
    // Installing sends every widget a LanguageChange, so shown controls relabel.
    if (installed_ && QCoreApplication::installTranslator(installed_.get())) applied_ = languageCode;
}

std::unique_ptr<QTranslator> ControlTranslations::translatorFor(const QString& languageCode) const {
    if (languageCode == QLatin1String("ku")) return std::make_unique<KurdishControlTranslator>();
    if (languageCode != QLatin1String("ar") && languageCode != QLatin1String("tr")) return nullptr;
    auto translator = std::make_unique<QTranslator>();
    // The file name is put together from these parts: for "tr" it is qtbase_tr.qm in folder_.
    if (!translator->load(QLocale(languageCode), QStringLiteral("qtbase"), QStringLiteral("_"), folder_)) {
        NuvraLogger::warning(
            QStringLiteral("Qt's own %1 translations not found in %2; its controls stay in English").arg(languageCode, folder_));
        return nullptr;
    }
    return translator;
}

}  // namespace nuvra
