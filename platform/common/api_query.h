#pragma once

#include <QString>
#include <QStringList>
#include <QUrlQuery>

#include <utility>
#include <vector>

class QUrl;

namespace nuvra {

// A query string whose names and values are fully percent-encoded, "+"
// included (QUrlQuery leaves "+" alone, which servers read as a space).
// Items keep the order they were added in; repeated names are allowed.
class ApiQuery {
public:
    ApiQuery& add(const QString& name, const QString& value);
    ApiQuery& add(const QString& name, const char* value);
    ApiQuery& add(const QString& name, qint64 value);
    ApiQuery& add(const QString& name, int value);
    // "true" / "false".
    ApiQuery& add(const QString& name, bool value);
    // Adds nothing when `value` is empty.
    ApiQuery& addIfNotEmpty(const QString& name, const QString& value);
    // One item per element, all under `name`.
    ApiQuery& addAll(const QString& name, const QStringList& values);

    bool isEmpty() const { return items_.empty(); }
    const std::vector<std::pair<QString, QString>>& items() const { return items_; }

    // "a=1&b=x%2By", without "?"; empty when there are no items.
    QString toString() const;
    QUrlQuery toUrlQuery() const;
    // Replaces the query of `url` with this one.
    void applyTo(QUrl& url) const;

private:
    std::vector<std::pair<QString, QString>> items_;
};

}  // namespace nuvra
