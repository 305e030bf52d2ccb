#pragma once

#include <QString>

#include <utility>
#include <vector>

class QObject;

namespace nuvra::reporting {

// Placeholder values, applied in this order (a later value works on the text
// the earlier ones produced).
using StudioTextArgs = std::vector<std::pair<QString, QString>>;

// The studio's own texts in one language: "ar", "ku" and "tr" pick their
// maps, any other code reads English. Cheap; made anew wherever a text is
// needed, so a language change shows on the next build of a view.
class PlatformDocumentStudioLocalizations {
public:
    explicit PlatformDocumentStudioLocalizations(QString languageCode) : languageCode_(std::move(languageCode)) {}

    // The application's current language at the moment of the call.
    static PlatformDocumentStudioLocalizations current();
    // The same as current(); the context does not matter.
    static PlatformDocumentStudioLocalizations of(const QObject* context);

    const QString& languageCode() const { return languageCode_; }
    // The key's text in this language, else in English, else the key itself,
    // with every "{name}" of `args` replaced.
    QString text(const QString& key, const StudioTextArgs& args = {}) const;

private:
    QString languageCode_;
};

}  // namespace nuvra::reporting
