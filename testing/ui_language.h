#pragma once

#include "platform/common/preference_store.h"
#include "platform/localization/platform_localization_engine.h"
#include "testing/run_task.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QString>

#include <memory>

namespace nuvra::testing {

// A fresh localization engine in `language`, with the layout direction it reads in.
inline void useUiLanguage(const QString& language) {
    PlatformLocalizationEngine::resetForTesting();
    PlatformLocalizationEngine::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
    runTask(PlatformLocalizationEngine::setLanguage(language));
    QGuiApplication::setLayoutDirection(language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
}

// Whether `text` carries a letter of the Arabic script (Arabic and Kurdish screens).
inline bool hasArabicLetter(const QString& text) {
    static const QRegularExpression arabicLetter(QStringLiteral("[\\x{0600}-\\x{06FF}]"));
    return text.contains(arabicLetter);
}

}  // namespace nuvra::testing
