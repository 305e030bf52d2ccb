#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace nuvra {

// Request or response headers in order; names compare without regard to case.
class HttpHeaders {
public:
    using Entry = std::pair<QString, QString>;
    using Received = QList<std::pair<QByteArray, QByteArray>>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Entry> entries);

    // Headers as received (Latin-1 names, UTF-8 values), read into text only
    // when first asked for: most answers are read for their body alone.
    static HttpHeaders fromReceived(Received received);

    // Replaces a header of the same name (keeping its place) or appends.
    void set(const QString& name, const QString& value);
    void remove(const QString& name);
    bool contains(const QString& name) const;
    std::optional<QString> value(const QString& name) const;
    void reserve(std::size_t count) { read().reserve(count); }
    // Every header of `other` replaces or joins these.
    void merge(const HttpHeaders& other);

    const std::vector<Entry>& entries() const { return read(); }
    bool isEmpty() const { return received_.isEmpty() && entries_.empty(); }

private:
    // The entries, with any received headers read into them first. Not for
    // use from two threads at once, like the rest of the class.
    std::vector<Entry>& read() const {
        if (!received_.isEmpty()) readReceived();
        return entries_;
    }
    void readReceived() const;

    mutable std::vector<Entry> entries_;
    mutable Received received_;
};

}  // namespace nuvra
