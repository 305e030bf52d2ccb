#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QTranslator;

namespace nuvra {

// The texts Qt draws itself (the text-field context menu, standard dialog
// buttons, ...) in the UI language: Qt's own translations for Arabic and
// Turkish, the Kurdish control translator for Kurdish, none for English.
// Follows the localization engine's language while installed.
class ControlTranslations final : public QObject {
    Q_OBJECT
public:
    // Where Qt's own translation files are read from; empty: Qt's installed folder.
    explicit ControlTranslations(QString qtTranslationsFolder = {}, QObject* parent = nullptr);
    ~ControlTranslations() override;

    // Installs one instance for the process (once) and applies the current language.
    static void installForApplication();

    // Swaps the installed translator for the one of `languageCode`.
    void apply(const QString& languageCode);
    // The language whose control texts are installed; empty for none.
    QString appliedLanguage() const { return applied_; }

private:
    std::unique_ptr<QTranslator> translatorFor(const QString& languageCode) const;

    QString folder_;
    QString applied_;
    std::unique_ptr<QTranslator> installed_;
};

}  // namespace nuvra
