#pragma once

#include "platform/common/json.h"

#include <QHash>
#include <QString>

namespace nuvra::documents {

// The packaged text table: for each language, its texts by key. Read once.
class RibbonTextTable {
public:
    using Texts = QHash<QString, QString>;

    static const RibbonTextTable& instance();
    // Parses a table of the packaged form; throws FormatError when it is not one.
    static RibbonTextTable fromJson(const Json& table);
    // The packaged file as it stands, in its order.
    static Json packagedJson();

    // None when the table has no such language.
    const Texts* language(const QString& code) const;

private:
    QHash<QString, Texts> languages_;
};

}  // namespace nuvra::documents
