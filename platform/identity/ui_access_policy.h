#pragma once

#include "platform/common/json.h"

#include <QString>

#include <utility>
#include <vector>

namespace nuvra {

// Entries in the order received; lookups by key.
template <typename V>
class OrderedEntries {
public:
    using Entry = std::pair<QString, V>;

    const V* find(const QString& key) const {
        for (const auto& entry : entries_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    // A repeated key keeps its first place and takes the later value.
    void insert(const QString& key, V value) {
        for (auto& entry : entries_) {
            if (entry.first == key) {
                entry.second = std::move(value);
                return;
            }
        }
        entries_.emplace_back(key, std::move(value));
    }
    const std::vector<Entry>& entries() const { return entries_; }
    bool isEmpty() const { return entries_.empty(); }
    qsizetype size() const { return qsizetype(entries_.size()); }

private:
    std::vector<Entry> entries_;
};

struct ActionAccessPolicyDTO {
    bool allowed = false;
    QString requiredPermission;  // empty: none

    static ActionAccessPolicyDTO fromJson(const Json& json);
    Json toJson() const;
};

struct ScreenAccessPolicyDTO {
    QString decision = QStringLiteral("DENY");  // "ALLOW" or "DENY"
    QString reason;
    QString visibilityPermission;  // empty: none
    OrderedEntries<ActionAccessPolicyDTO> actions;

    bool isAllowed() const { return decision == QLatin1String("ALLOW"); }

    static ScreenAccessPolicyDTO fromJson(const Json& json);
    // A bare value standing for the decision (null gives "DENY").
    static ScreenAccessPolicyDTO fromShorthand(const Json& value);
    Json toJson() const;
};

// The per-screen UI access policy of the active organization.
struct UIAccessPolicyDTO {
    qint64 version = 1;
    QString organizationId;
    bool bypass = false;
    OrderedEntries<ScreenAccessPolicyDTO> screens;

    static UIAccessPolicyDTO fromJson(const Json& json);
    Json toJson() const;
};

}  // namespace nuvra
