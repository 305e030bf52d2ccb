#pragma once

#include <QMap>
#include <QString>

namespace nuvra::reporting {

// Texts by language code, as catalogs and saved queries carry names.
using LabelMap = QMap<QString, QString>;

// The label for `languageCode`, else the "en" label, else `code`; an empty
// label counts as a label.
QString displayLabel(const LabelMap& labels, const QString& languageCode, const QString& code);

}  // namespace nuvra::reporting
