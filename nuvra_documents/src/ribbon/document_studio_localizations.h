#pragma once

#include <QString>

#include <Qt>

namespace nuvra::documents {

// The document studio's own texts, looked up in its fixed four-language
// table rather than the application's catalog.
class DocumentStudioLocalizations {
public:
    explicit DocumentStudioLocalizations(QString localeCode) : localeCode_(std::move(localeCode)) {}

    // The instance the ribbon, its dialogs and the status bar use: the
    // interface language (the default locale's), Arabic when the table has
    // no texts for it.
    static DocumentStudioLocalizations ribbon();

    const QString& localeCode() const { return localeCode_; }
    // The key's text in this language, else in English, else the key itself.
    QString text(const QString& key) const;
    bool isRtl() const;
    Qt::LayoutDirection textDirection() const { return isRtl() ? Qt::RightToLeft : Qt::LeftToRight; }

    bool operator==(const DocumentStudioLocalizations&) const = default;

private:
    QString localeCode_;
};

}  // namespace nuvra::documents
