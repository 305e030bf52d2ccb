#pragma once

#include <QString>

namespace nuvra::organization {

// The organization module's translations (namespace "organization"), with
// a readable label for keys nothing translates.
class LocalizationAdapter {
public:
    static const QString kNamespace;  // "organization"
    static const QString kKeyPrefix;  // "organization."

    // Never fails.
    QString translate(const QString& key) const;
    // The last dot-separated segment with "_", "." and "-" as blanks,
    // trimmed, case kept.
    static QString defaultLabel(const QString& key);
};

namespace LocalizationAdapterExtension {
// The text to show for `key`.
QString orgTr(const QString& key);
// A unit's type in words in the interface language ("DEPARTMENT" → "قسم");
// a type the catalogue does not name reads as its code in words.
QString unitTypeName(const QString& type);
}  // namespace LocalizationAdapterExtension

using LocalizationAdapterExtension::orgTr;
using LocalizationAdapterExtension::unitTypeName;

}  // namespace nuvra::organization
