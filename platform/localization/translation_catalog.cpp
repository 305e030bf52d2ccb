/*
 * Answers text lookups from a table of namespace, language and key, climbing from the requested
 * namespace through its parents to one merged table per language. The constructor builds the
 * merged tables by walking the namespaces in precedence order, and since the first text for a key
 * wins, that order decides what they hold. Lookups only read both structures, so a pointer from
 * find stays usable until the catalog is destroyed or assigned to.
 */
#include "platform/localization/translation_catalog.h"

#include <algorithm>

namespace nuvra {

namespace {

// The dot in the prefix matters: "platform.auth" falls in group 1, but "platformx" in group 2.
int precedenceGroup(const QString& name) {
    if (name == QLatin1String("platform")) return 0;
    if (name.startsWith(QLatin1String("platform."))) return 1;
    return 2;
}

}  // namespace

int TranslationCatalog::compareNamespacePrecedence(const QString& a, const QString& b) {
    const int groupA = precedenceGroup(a);
    const int groupB = precedenceGroup(b);
    if (groupA != groupB) return groupA - groupB;
    return a.compare(b);
}

TranslationCatalog::TranslationCatalog(Table table) : table_(std::move(table)) {
    for (const QString& ns : namespaces()) {
        for (const auto& [language, keys] : table_.at(ns)) {
            auto shared = std::find_if(shared_.begin(), shared_.end(),
                                       [&lang = language](const auto& entry) { return entry.first == lang; });
            if (shared == shared_.end()) {
                shared_.emplace_back(language, KeyTable{});
                // The earlier iterator is invalid after emplace_back, so it is taken again.
                shared = std::prev(shared_.end());
            }
            for (const auto& [key, text] : keys) {
                // try_emplace keeps a text already there: a key in both "platform" and "apps"
                // keeps the platform text. An empty text must be skipped, or it would block a
                // later namespace's real one.
                if (!text.isEmpty()) shared->second.try_emplace(key, text);
            }
        }
    }
}

QStringList TranslationCatalog::namespaces() const {
    QStringList names;
    names.reserve(qsizetype(table_.size()));
    for (const auto& entry : table_) names.append(entry.first);
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return compareNamespacePrecedence(a, b) < 0; });
    return names;
}

const TranslationCatalog::KeyTable* TranslationCatalog::tableFor(const LanguageTables& tables, QStringView language) {
    for (const auto& [code, keys] : tables) {
        if (code == language) return &keys;
    }
    return nullptr;
}

const QString* TranslationCatalog::textIn(const KeyTable* table, QStringView key) {
    if (table == nullptr) return nullptr;
    const auto found = table->find(key);
    if (found == table->end() || found->second.isEmpty()) return nullptr;
    return &found->second;
}

const QString* TranslationCatalog::find(QStringView ns, QStringView key, QStringView language) const {
    // "apps.lab.ui" is tried as such, then as "apps.lab", then as "apps". A namespace that exists
    // but lacks the language or key does not end the climb.
    while (true) {
        if (const auto found = table_.find(ns); found != table_.end()) {
            if (const QString* text = textIn(tableFor(found->second, language), key)) return text;
        }
        const qsizetype dot = ns.lastIndexOf(u'.');
        if (dot < 0) break;
        ns = ns.first(dot);
    }
    return textIn(tableFor(shared_, language), key);
}

std::optional<QString> TranslationCatalog::lookup(QStringView ns, QStringView key, QStringView language) const {
    if (const QString* text = find(ns, key, language)) return *text;
    return std::nullopt;
}

}  // namespace nuvra
