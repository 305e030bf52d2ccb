#pragma once

#include "platform/common/json.h"

#include <QHash>
#include <QString>

namespace nuvra {

// A packaged text table of the form {language: {key: text}}, as the document
// studio's own tables are kept beside the application's catalogs.
class LanguageTextTable {
public:
    using Texts = QHash<QString, QString>;

    // The packaged file at `path` (a Qt resource) as it stands, in its order;
    // throws FormatError when it is missing or not JSON.
    static Json readPackaged(const QString& path);
    // Throws FormatError when `table` is not a map of languages to maps of texts.
    static LanguageTextTable fromJson(const Json& table);

    // None when the table has no such language.
    const Texts* language(const QString& code) const;

private:
    QHash<QString, Texts> languages_;
};

}  // namespace nuvra
