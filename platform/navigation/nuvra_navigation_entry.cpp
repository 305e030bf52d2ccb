/*
 * Gives a navigation entry its text form and its hash. Both turn the nested argument values into
 * text with one recursive helper, so maps and lists inside the arguments are covered too. The hash
 * has to agree with the entry's member-by-member equality: equal entries must give equal hashes,
 * while different ones may collide.
 */
#include "platform/navigation/nuvra_navigation_entry.h"

#include <QHashFunctions>
#include <QStringList>

namespace nuvra {

namespace {

QString optionalText(const std::optional<QString>& text) { return text ? *text : QStringLiteral("null"); }

// Calls itself for the elements of maps and lists. QVariantMap iterates in key order, so {tab:
// open, n: 1} always comes out as "{n: 1, tab: open}", however it was filled.
QString variantText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QStringLiteral("null");
    if (value.typeId() == QMetaType::QVariantMap) {
        QStringList parts;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) parts << it.key() + QStringLiteral(": ") + variantText(*it);
        return u'{' + parts.join(QStringLiteral(", ")) + u'}';
    }
    if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList) {
        QStringList parts;
        for (const QVariant& element : value.toList()) parts << variantText(element);
        return u'[' + parts.join(QStringLiteral(", ")) + u']';
    }
    return value.toString();
}

// Equal values give equal texts (QVariant compares numbers by value, and so
// does the text of 1 and 1.0); a collision only costs speed.
std::size_t variantHash(const QVariant& value, std::size_t seed) { return qHash(variantText(value), seed); }

}  // namespace

QString NuvraNavigationEntry::toString() const {
    // Wrapping the arguments in a QVariant sends them through the map branch of variantText,
    // braces included.
    return QStringLiteral("NuvraNavigationEntry(pageId: ") + pageId + QStringLiteral(", entityId: ") + optionalText(entityId) +
           QStringLiteral(", contextKey: ") + optionalText(contextKey) + QStringLiteral(", args: ") +
           (args ? variantText(QVariant(*args)) : QStringLiteral("null")) + u')';
}

std::size_t qHash(const NuvraNavigationEntry& entry, std::size_t seed) {
    // The has_value() flags go in beside the texts because an absent id and an empty one are
    // unequal, yet both yield an empty string here.
    std::size_t hash = qHashMulti(seed, entry.pageId, entry.entityId.value_or(QString()), entry.entityId.has_value(),
                                  entry.contextKey.value_or(QString()), entry.contextKey.has_value());
    if (entry.args) {
        // Order-independent over the entries, each from its key and value.
        std::size_t argsHash = 0;
        for (auto it = entry.args->cbegin(); it != entry.args->cend(); ++it) {
            argsHash += qHashMulti(0, it.key(), variantHash(*it, 0));
        }
        // Absent arguments skip this step, whereas an empty map still mixes in a sum of 0.
        hash = qHashMulti(hash, argsHash);
    }
    return hash;
}

}  // namespace nuvra
