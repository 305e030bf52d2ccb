/*
 * Turns the table binding enums into text and reads two of them back. wireText gives the short
 * upper-case form and enumText the qualified name, each from its own branches, so a new enumerator
 * needs both extended. The two parsers accept what wireText writes for their type but treat
 * unknown text differently: a sort direction throws, an empty behaviour falls back to hide.
 */
#include "platform/reporting/document_studio/binding/models/table_binding_enums.h"

#include <stdexcept>

namespace nuvra::reporting {

QString wireText(TableSortDirection direction) {
    return direction == TableSortDirection::descending ? QStringLiteral("DESC") : QStringLiteral("ASC");
}

QString wireText(TableNullOrder order) {
    return order == TableNullOrder::first ? QStringLiteral("FIRST") : QStringLiteral("LAST");
}

QString wireText(TableEmptyBehavior behavior) {
    switch (behavior) {
    case TableEmptyBehavior::hide: return QStringLiteral("HIDE");
    case TableEmptyBehavior::showHeaders: return QStringLiteral("SHOW_HEADERS");
    case TableEmptyBehavior::placeholder: return QStringLiteral("PLACEHOLDER");
    case TableEmptyBehavior::error: return QStringLiteral("ERROR");
    }
    // Reached just by a value outside the four enumerators, which a cast can produce.
    return QStringLiteral("HIDE");
}

QString enumText(TableSortDirection direction) {
    return direction == TableSortDirection::descending ? QStringLiteral("TableSortDirection.descending")
                                                       : QStringLiteral("TableSortDirection.ascending");
}

QString enumText(TableNullOrder order) {
    return order == TableNullOrder::first ? QStringLiteral("TableNullOrder.first") : QStringLiteral("TableNullOrder.last");
}

QString enumText(TableEmptyBehavior behavior) {
    switch (behavior) {
    case TableEmptyBehavior::hide: return QStringLiteral("TableEmptyBehavior.hide");
    case TableEmptyBehavior::showHeaders: return QStringLiteral("TableEmptyBehavior.showHeaders");
    case TableEmptyBehavior::placeholder: return QStringLiteral("TableEmptyBehavior.placeholder");
    case TableEmptyBehavior::error: return QStringLiteral("TableEmptyBehavior.error");
    }
    return QStringLiteral("TableEmptyBehavior.hide");
}

// Blankness is tested on a trimmed copy, but the comparisons use the untrimmed text: "desc" gives
// descending, while " desc" becomes " DESC", matches nothing and throws.
TableSortDirection tableSortDirectionFromString(const std::optional<QString>& text) {
    if (!text || text->trimmed().isEmpty()) return TableSortDirection::ascending;
    const QString upper = text->toUpper();
    if (upper == u"ASC" || upper == u"ASCENDING") return TableSortDirection::ascending;
    if (upper == u"DESC" || upper == u"DESCENDING") return TableSortDirection::descending;
    // Quotes the text as it was passed in, before upper-casing.
    throw std::invalid_argument(QStringLiteral("Unsupported TableSortDirection '%1'").arg(*text).toStdString());
}

TableEmptyBehavior tableEmptyBehaviorFromString(const QString& text) {
    if (text.trimmed().isEmpty()) return TableEmptyBehavior::hide;
    const QString upper = text.toUpper();
    // Three spellings collapse into one value, so SHOW_EMPTY_ROW comes back from wireText as
    // SHOW_HEADERS.
    if (upper == u"SHOW_HEADERS" || upper == u"SHOWHEADERS" || upper == u"SHOW_EMPTY_ROW") return TableEmptyBehavior::showHeaders;
    if (upper == u"PLACEHOLDER") return TableEmptyBehavior::placeholder;
    if (upper == u"ERROR") return TableEmptyBehavior::error;
    // "HIDE" has no test of its own and lands here together with unknown text.
    return TableEmptyBehavior::hide;
}

}  // namespace nuvra::reporting
