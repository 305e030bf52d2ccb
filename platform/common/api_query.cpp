/*
 * Collects name and value pairs as plain text and encodes them only when the query is written out.
 * The typed add() overloads all end in the QString one, and both QUrl outputs are built from
 * toString(), so the encoding rule lives in one place.
 */
#include "platform/common/api_query.h"

#include <QUrl>

namespace nuvra {

namespace {

QString encode(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

}  // namespace

ApiQuery& ApiQuery::add(const QString& name, const QString& value) {
    items_.emplace_back(name, value);
    return *this;
}

// Without this overload a string literal would pick the bool one, since pointer to bool is a
// built-in conversion and QString is not, and "x" would be sent as "true".
ApiQuery& ApiQuery::add(const QString& name, const char* value) { return add(name, QString::fromUtf8(value)); }

ApiQuery& ApiQuery::add(const QString& name, qint64 value) { return add(name, QString::number(value)); }

// Without an exact int match, an int argument would be ambiguous between qint64 and bool.
ApiQuery& ApiQuery::add(const QString& name, int value) { return add(name, QString::number(value)); }

ApiQuery& ApiQuery::add(const QString& name, bool value) {
    return add(name, value ? QStringLiteral("true") : QStringLiteral("false"));
}

ApiQuery& ApiQuery::addIfNotEmpty(const QString& name, const QString& value) {
    if (!value.isEmpty()) add(name, value);
    return *this;
}

ApiQuery& ApiQuery::addAll(const QString& name, const QStringList& values) {
    for (const auto& value : values) add(name, value);
    return *this;
}

QString ApiQuery::toString() const {
    QString result;
    for (const auto& [name, value] : items_) {
        // Testing the text is enough to detect the first item, because each item writes at least
        // "=".
        if (!result.isEmpty()) result += u'&';
        result += encode(name);
        result += u'=';
        result += encode(value);
    }
    return result;
}

QUrlQuery ApiQuery::toUrlQuery() const {
    // Already encoded text: QUrlQuery keeps "%2B" as it is.
    QUrlQuery query;
    query.setQuery(toString());
    return query;
}

void ApiQuery::applyTo(QUrl& url) const {
    // A null query removes the "?" as well, whereas an empty but non-null one would leave it at
    // the end of the URL.
    if (items_.empty()) {
        url.setQuery(QString());
        return;
    }
    url.setQuery(toString(), QUrl::StrictMode);
}

}  // namespace nuvra
