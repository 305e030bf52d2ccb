/*
 * Parses a catalog snapshot into an immutable TranslationCatalog plus its language, sequence and
 * revision. SnapshotReader receives the JSON parser's events and uses its nesting depth to tell
 * top-level members (1), namespace names (2) and texts (3) apart. It does not stop at a value of
 * the wrong kind but remembers the first, so parseCatalogSnapshot can settle the order of errors:
 * syntax, schema, required members, revision, the caller's check, and the texts last. The tables
 * are then moved, not copied, into the catalog.
 */
#include "platform/localization/catalog_snapshot.h"

#include "platform/common/json.h"
#include "platform/localization/localization_errors.h"
#include "platform/localization/text_hash.h"

#include <limits>

namespace nuvra {

namespace {

using CatalogJson = nlohmann::json;
using KeyTable = TranslationCatalog::KeyTable;

// A missing member and a JSON null both read "null"; strings keep their JSON quotes, so a schema
// of "2" is told apart from 2.
QString describe(const std::optional<CatalogJson>& value) {
    return !value || value->is_null() ? QStringLiteral("null") : toQString(value->dump());
}

bool isOne(const std::optional<CatalogJson>& value) { return value && value->is_number() && value->get<double>() == 1.0; }

// Integers only; unsigned values above the qint64 range give the fallback.
qint64 integerOr(const std::optional<CatalogJson>& value, qint64 fallback) {
    // A number such as 7.0 is floating point and gives the fallback too; negative integers pass
    // through unchanged.
    if (!value || !value->is_number_integer()) return fallback;
    if (value->is_number_unsigned() && value->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max())) {
        return fallback;
    }
    return value->get<qint64>();
}

// Reads a snapshot in one pass straight into key tables. Catalogs grow to
// thousands of keys per namespace: no document is built for them, so the
// cost stays linear in the text. Top-level members keep their last value;
// nested containers outside the namespaces stand for their kind only.
class SnapshotReader : public nlohmann::json_sax<CatalogJson> {
public:
    bool rootIsObject = false;
    // Empty means that the key was not seen, while a JSON null is stored as a null value. Nested
    // objects and arrays arrive here empty, so a wrong schema of {"a":1} is reported as {}.
    std::optional<CatalogJson> schema, language, sequence, revision;
    bool namespacesIsObject = false;
    TextMap<KeyTable> tables;
    std::optional<QString> typeError;  // the first text or namespace of the wrong kind

    bool null() override { return scalar(CatalogJson(nullptr)); }
    bool boolean(bool v) override { return scalar(CatalogJson(v)); }
    bool number_integer(number_integer_t v) override { return scalar(CatalogJson(v)); }
    bool number_unsigned(number_unsigned_t v) override { return scalar(CatalogJson(v)); }
    bool number_float(number_float_t v, const string_t&) override { return scalar(CatalogJson(v)); }
    bool binary(binary_t&) override { return scalar(CatalogJson::binary({})); }
    bool string(string_t& v) override {
        // For {"namespaces":{"common":{"ok":"Yes"}}} the depth is 3 at "Yes", with namespaceName
        // "common" and textKey "ok". A repeated key keeps its last text.
        if (inNamespaces() && depth == 3) {
            texts.insert_or_assign(textKey, QString::fromUtf8(v.data(), qsizetype(v.size())));
            return true;
        }
        return scalar(CatalogJson(std::move(v)));
    }
    bool key(string_t& k) override {
        if (depth == 1)
            topKey = k;
        else if (inNamespaces() && depth == 2)
            namespaceName = toQString(k);
        else if (inNamespaces() && depth == 3)
            textKey = toQString(k);
        return true;
    }
    bool start_object(std::size_t) override { return open(CatalogJson::object()); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(CatalogJson::array()); }
    bool end_array() override { return close(); }
    // Returning false makes sax_parse report failure through its result instead of an exception.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool inNamespaces() const { return namespacesOpen && depth >= 2; }

    void setTop(CatalogJson value) {
        if (topKey == "schema")
            schema = std::move(value);
        else if (topKey == "language")
            language = std::move(value);
        else if (topKey == "sequence")
            sequence = std::move(value);
        else if (topKey == "revision")
            revision = std::move(value);
        else if (topKey == "namespaces")
            namespacesIsObject = value.is_object();
    }

    void wrongKind(bool opening) {
        // The first error is kept, as the names in its message belong to the position reached at
        // that moment.
        if (typeError) return;
        if (depth == 2) {
            typeError = QStringLiteral("catalog namespace ") + namespaceName + QStringLiteral(" is not an object");
        } else if (depth == 3 || (depth > 3 && opening)) {
            typeError =
                QStringLiteral("catalog text ") + namespaceName + QLatin1Char(':') + textKey + QStringLiteral(" is not text");
        }
    }

    bool scalar(CatalogJson value) {
        if (depth == 1)
            setTop(std::move(value));
        else if (inNamespaces() && depth <= 3)
            wrongKind(false);
        return true;
    }

    bool open(CatalogJson kind) {
        const bool object = kind.is_object();
        // depth still counts the containers around the new one here; it grows at the end, after
        // the kind has been judged.
        if (depth == 0) {
            rootIsObject = object;
        } else if (depth == 1) {
            setTop(std::move(kind));
            if (topKey == "namespaces" && object) {
                namespacesOpen = true;
                // A repeated "namespaces" member replaces the earlier one, so its tables and any
                // error found in it must go as well.
                tables.clear();
                typeError.reset();
            }
        } else if (inNamespaces() && depth == 2 && object) {
            // close() moved the previous table away, so each namespace starts from a fresh one.
            texts = KeyTable{};
        } else if (inNamespaces() && depth <= 3) {
            wrongKind(true);
        }
        ++depth;
        return true;
    }

    bool close() {
        --depth;
        // Runs after the decrement: going from 3 to 2 ends one namespace. An array in its place is
        // stored too, but open() has recorded an error for it that makes the parse throw.
        if (namespacesOpen && depth == 2) tables.insert_or_assign(namespaceName, std::move(texts));
        // Back among the top-level members; without this, nested values of a later member would be
        // taken for namespaces.
        if (depth == 1) namespacesOpen = false;
        return true;
    }

    int depth = 0;
    std::string topKey;
    bool namespacesOpen = false;
    QString namespaceName;
    QString textKey;
    KeyTable texts;
};

}  // namespace

ParsedCatalogSnapshot parseCatalogSnapshot(const QString& text, const CatalogSnapshotCheck& check) {
    const QByteArray utf8 = text.toUtf8();
    // The view points into utf8, which must stay alive and unchanged until parsing ends.
    const std::string_view view(utf8.constData(), std::size_t(utf8.size()));
    SnapshotReader reader;
    // The nesting check comes first, so text it refuses does not reach the parser. The final true
    // makes anything after the JSON value an error.
    const bool read = jsonNestingWithin(view) &&
                      CatalogJson::sax_parse(view.begin(), view.end(), &reader, CatalogJson::input_format_t::json, true);
    if (!read || !reader.rootIsObject) throw TextFormatError(QStringLiteral("catalog snapshot is not a JSON object"));

    if (!isOne(reader.schema)) throw TextFormatError(QStringLiteral("unsupported catalog schema ") + describe(reader.schema));
    if (!reader.language || !reader.language->is_string() || !reader.namespacesIsObject) {
        throw TextFormatError(QStringLiteral("catalog snapshot has no language or namespaces"));
    }

    ParsedCatalogSnapshot parsed;
    parsed.info.language = toQString(reader.language->get<std::string>());
    // A missing or unusable sequence is not an error and counts as 0.
    parsed.info.sequence = integerOr(reader.sequence, 0);
    if (!reader.revision || !reader.revision->is_string()) {
        throw JsonValueTypeError(QStringLiteral("catalog snapshot revision is not text: ") + describe(reader.revision));
    }
    parsed.info.revision = toQString(reader.revision->get<std::string>());

    // Runs once the info is complete but before the text errors and the building of the table, so
    // an exception thrown by the check takes precedence over a bad text.
    if (check) check(parsed.info);
    if (reader.typeError) throw JsonValueTypeError(*reader.typeError);

    TranslationCatalog::Table table;
    for (auto& [name, texts] : reader.tables) {
        TranslationCatalog::LanguageTables languages;
        // A snapshot covers one language, so each namespace gets a list with a single entry.
        languages.emplace_back(parsed.info.language, std::move(texts));
        table.insert_or_assign(name, std::move(languages));
    }
    parsed.catalog = std::make_shared<const TranslationCatalog>(std::move(table));
    return parsed;
}

}  // namespace nuvra
