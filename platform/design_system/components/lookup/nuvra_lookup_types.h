/*
 * Defines the data that passes between a lookup, its source of entities and the code that shows
 * them. A NuvraLookupQuery goes into a provider, which answers with a task for one page of
 * entities; a chosen entity or typed text is held as a NuvraAutocompleteValue. The presentation
 * adapter turns entities and values into texts, icon names and flags. Provider and adapter are
 * templates over the entity type, so the two work together when they share the same T.
 */
#pragma once

#include <QHashFunctions>
#include <QIcon>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace nuvra::design {

enum class NuvraLookupScope { facility, organization, unit };
enum class NuvraAutocompleteSelectionPolicy { suggestionOnly, freeTextAllowed, freeTextCreateable };

// "facility", "organization" or "unit".
QString lookupScopeName(NuvraLookupScope scope);
// "NuvraLookupScope.facility", ...
QString toString(NuvraLookupScope scope);
QString toString(NuvraAutocompleteSelectionPolicy policy);

// The provider owns the filter keys; they take no part in equality.
struct NuvraLookupQuery {
    QString text;
    std::optional<NuvraLookupScope> scope;
    int page = 1;
    int pageSize = 20;
    QVariantMap filters;

    // Two queries that differ only in filters compare equal, so a hash container keyed by the
    // query holds one entry for both. A field added to this comparison may also go into qHash(),
    // but not the other way round.
    friend bool operator==(const NuvraLookupQuery& a, const NuvraLookupQuery& b) {
        return a.text == b.text && a.scope == b.scope && a.page == b.page && a.pageSize == b.pageSize;
    }
};
size_t qHash(const NuvraLookupQuery& query, size_t seed = 0);

template <typename T>
struct NuvraLookupPage {
    std::vector<T> items;
    // Separate from hasMore: a page can say that more follows without giving a total.
    std::optional<int> total;
    bool hasMore = false;
};

template <typename T>
struct NuvraSelectedEntity {
    T entity;
    friend bool operator==(const NuvraSelectedEntity& a, const NuvraSelectedEntity& b) { return a.entity == b.entity; }
};

// T does not appear in the members; it ties the text to one entity type, so free text for
// different entities has different types.
template <typename T>
struct NuvraFreeText {
    QString text;
    friend bool operator==(const NuvraFreeText& a, const NuvraFreeText& b) { return a.text == b.text; }
};

// Either a chosen entity or typed text; "no value" is an empty optional.
template <typename T>
using NuvraAutocompleteValue = std::variant<NuvraSelectedEntity<T>, NuvraFreeText<T>>;

// Returns a pointer into the caller's optional, not a copy: it holds only while that optional
// lives and keeps its value. Null covers both no value and free text.
template <typename T>
const T* selectedEntityOf(const std::optional<NuvraAutocompleteValue<T>>& value) {
    if (!value) return nullptr;
    if (const auto* selected = std::get_if<NuvraSelectedEntity<T>>(&*value)) return &selected->entity;
    return nullptr;
}

// "NuvraFreeText(\"text\")"; entities print through `entityText`.
template <typename T>
QString toString(const NuvraAutocompleteValue<T>& value, const std::function<QString(const T&)>& entityText) {
    if (const auto* selected = std::get_if<NuvraSelectedEntity<T>>(&value)) {
        return QStringLiteral("NuvraSelectedEntity(%1)").arg(entityText(selected->entity));
    }
    return QStringLiteral("NuvraFreeText(\"%1\")").arg(std::get<NuvraFreeText<T>>(value).text);
}

template <typename T>
class NuvraLookupProvider {
public:
    virtual ~NuvraLookupProvider() = default;
    // The query comes by value, so an implementation written as a coroutine owns its copy across
    // suspension points.
    virtual QCoro::Task<NuvraLookupPage<T>> search(NuvraLookupQuery query) = 0;
    virtual QCoro::Task<std::optional<T>> resolveById(QString id) = 0;
};

template <typename T>
class NuvraLookupPresentationAdapter {
public:
    virtual ~NuvraLookupPresentationAdapter() = default;
    virtual QString title(const T& entity) const = 0;
    virtual std::optional<QString> subtitle(const T& entity) const = 0;
    // A Material icon name.
    virtual std::optional<QString> icon(const T& entity) const = 0;
    virtual std::optional<QString> badge(const T&) const { return std::nullopt; }
    virtual bool isEnabled(const T&) const { return true; }

    // The text a value shows in the input.
    QString displayText(const NuvraAutocompleteValue<T>& value) const {
        if (const auto* selected = std::get_if<NuvraSelectedEntity<T>>(&value)) return title(selected->entity);
        return std::get<NuvraFreeText<T>>(value).text;
    }
};

template <typename T>
class NuvraCallbackLookupProvider final : public NuvraLookupProvider<T> {
public:
    using SearchFn = std::function<QCoro::Task<NuvraLookupPage<T>>(NuvraLookupQuery)>;
    using ResolveFn = std::function<QCoro::Task<std::optional<T>>(QString)>;

    // Both callables must be set, since calling an empty std::function throws
    // std::bad_function_call.
    NuvraCallbackLookupProvider(SearchFn search, ResolveFn resolve) : search_(std::move(search)), resolve_(std::move(resolve)) {}

    // Hands back the callable's own task without awaiting it, so no extra coroutine is made here.
    QCoro::Task<NuvraLookupPage<T>> search(NuvraLookupQuery query) override { return search_(std::move(query)); }
    QCoro::Task<std::optional<T>> resolveById(QString id) override { return resolve_(std::move(id)); }

private:
    SearchFn search_;
    ResolveFn resolve_;
};

}  // namespace nuvra::design
