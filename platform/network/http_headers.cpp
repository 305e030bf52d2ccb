#include "platform/network/http_headers.h"

#include <algorithm>

namespace nuvra {

namespace {
// Lengths first: most names differ in length, and that costs no case folding.
bool sameName(const QString& a, const QString& b) { return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0; }
}  // namespace

HttpHeaders::HttpHeaders(std::initializer_list<Entry> entries) {
    for (const auto& [name, value] : entries) set(name, value);
}

void HttpHeaders::set(const QString& name, const QString& value) {
    for (auto& entry : entries_) {
        if (sameName(entry.first, name)) {
            entry.second = value;
            return;
        }
    }
    entries_.emplace_back(name, value);
}

void HttpHeaders::remove(const QString& name) {
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& entry) { return sameName(entry.first, name); }),
        entries_.end());
}

bool HttpHeaders::contains(const QString& name) const { return value(name).has_value(); }

std::optional<QString> HttpHeaders::value(const QString& name) const {
    for (const auto& entry : entries_) {
        if (sameName(entry.first, name)) return entry.second;
    }
    return std::nullopt;
}

void HttpHeaders::merge(const HttpHeaders& other) {
    for (const auto& [name, value] : other.entries_) set(name, value);
}

}  // namespace nuvra
