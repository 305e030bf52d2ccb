/*
 * Keeps headers as an ordered list with one entry per name, compared without regard to case.
 * Received headers stay as raw bytes until a method goes through read(), which has readReceived()
 * turn them into entries; lookups and changes then work on that one list.
 */
#include "platform/network/http_headers.h"

#include <algorithm>
#include <utility>

namespace nuvra {

namespace {

// Lengths first: most names differ in length, and that costs no case folding.
bool sameName(const QString& a, const QString& b) { return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0; }

// The first spelling of a name stays: setting "x-a" over "X-A" changes only the value. The linear
// search also keeps names unique, which value() relies on when it returns the first match.
void setEntry(std::vector<HttpHeaders::Entry>& entries, const QString& name, const QString& value) {
    for (auto& entry : entries) {
        if (sameName(entry.first, name)) {
            entry.second = value;
            return;
        }
    }
    entries.emplace_back(name, value);
}

}  // namespace

HttpHeaders::HttpHeaders(std::initializer_list<Entry> entries) {
    for (const auto& [name, value] : entries) set(name, value);
}

HttpHeaders HttpHeaders::fromReceived(Received received) {
    HttpHeaders headers;
    headers.received_ = std::move(received);
    return headers;
}

void HttpHeaders::readReceived() const {
    // Emptying received_ marks the headers as read; otherwise the next read() would convert them
    // again and overwrite later changes.
    const Received received = std::exchange(received_, {});
    entries_.reserve(entries_.size() + std::size_t(received.size()));
    // Going through setEntry makes a repeated received name keep its first place and take its last
    // value.
    for (const auto& [name, value] : received) setEntry(entries_, QString::fromLatin1(name), QString::fromUtf8(value));
}

void HttpHeaders::set(const QString& name, const QString& value) { setEntry(read(), name, value); }

void HttpHeaders::remove(const QString& name) {
    auto& entries = read();
    entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const Entry& entry) { return sameName(entry.first, name); }),
                  entries.end());
}

// A header with an empty value still counts as present.
bool HttpHeaders::contains(const QString& name) const { return value(name).has_value(); }

std::optional<QString> HttpHeaders::value(const QString& name) const {
    for (const auto& entry : read()) {
        if (sameName(entry.first, name)) return entry.second;
    }
    return std::nullopt;
}

void HttpHeaders::merge(const HttpHeaders& other) {
    for (const auto& [name, value] : other.entries()) set(name, value);
}

}  // namespace nuvra
