#pragma once

#include "platform/common/json.h"

#include <QHash>
#include <QString>

namespace nuvra::reporting {

// The studio's packaged text table: four maps of the same keys. Read once.
class DocumentStudioTextTable {
public:
    using Texts = QHash<QString, QString>;

    static const DocumentStudioTextTable& instance();
    // The packaged file as it stands, in its order.
    static Json packagedJson();
    // Throws FormatError when `table` is not a map of languages to maps of texts.
    static DocumentStudioTextTable fromJson(const Json& table);

    // None when the table has no such language.
    const Texts* language(const QString& code) const;

private:
    QHash<QString, Texts> languages_;
};

}  // namespace nuvra::reporting
