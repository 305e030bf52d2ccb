#pragma once

#include <QString>

#include <optional>

namespace nuvra::lab {

// What the retain, consume and dispose dialogs hand back when confirmed.
struct SampleRetainInput {
    QString storageLocation;
    QString retentionUntil;  // "YYYY-MM-DD"
    std::optional<QString> notes;
    bool operator==(const SampleRetainInput&) const = default;
};

struct SampleConsumeInput {
    bool destructiveAuthorization = false;
    std::optional<QString> notes;
    bool operator==(const SampleConsumeInput&) const = default;
};

struct SampleDisposeInput {
    QString reason;  // a reason code, or the user's own text for "OTHER"
    std::optional<QString> documentReference;
    std::optional<QString> notes;
    bool operator==(const SampleDisposeInput&) const = default;
};

}  // namespace nuvra::lab
