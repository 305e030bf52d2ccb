#pragma once

#include "platform/localization/text_hash.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <utility>
#include <vector>

namespace nuvra {

// The texts of one installed snapshot: namespace -> language -> key -> text,
// plus a shared table per language that answers keys missing from the
// namespaces that were asked for.
class TranslationCatalog {
public:
    using KeyTable = TextMap<QString>;
    // A snapshot fills one language, so each namespace holds a short list.
    using LanguageTables = std::vector<std::pair<QString, KeyTable>>;
    using Table = TextMap<LanguageTables>;

    explicit TranslationCatalog(Table table);

    // The namespace, then each parent (dropping the last "."-separated
    // segment), then the shared table; empty texts never count.
    std::optional<QString> lookup(QStringView ns, QStringView key, QStringView language) const;
    // The same without copying: a pointer into the catalog, or null.
    const QString* find(QStringView ns, QStringView key, QStringView language) const;

    // Namespace names in precedence order.
    QStringList namespaces() const;
    // "platform" first, then "platform.*", then the rest; by name within a group.
    // Negative, zero or positive like a comparison.
    static int compareNamespacePrecedence(const QString& a, const QString& b);

private:
    static const KeyTable* tableFor(const LanguageTables& tables, QStringView language);
    static const QString* textIn(const KeyTable* table, QStringView key);

    Table table_;
    LanguageTables shared_;
};

}  // namespace nuvra
