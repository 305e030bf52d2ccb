#pragma once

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

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Entry> entries);

    // Replaces a header of the same name (keeping its place) or appends.
    void set(const QString& name, const QString& value);
    void remove(const QString& name);
    bool contains(const QString& name) const;
    std::optional<QString> value(const QString& name) const;
    void reserve(std::size_t count) { entries_.reserve(count); }
    // Every header of `other` replaces or joins these.
    void merge(const HttpHeaders& other);

    const std::vector<Entry>& entries() const { return entries_; }
    bool isEmpty() const { return entries_.empty(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace nuvra
