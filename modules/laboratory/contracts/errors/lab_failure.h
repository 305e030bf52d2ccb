#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace nuvra::lab {

// A failure a screen keeps in its state: a key in the "laboratory"
// namespace, or the server's own explanation.
class LabFailure {
public:
    explicit LabFailure(QString messageKey, std::optional<QString> serverDetail = std::nullopt)
        : messageKey_(std::move(messageKey)), serverDetail_(std::move(serverDetail)) {}

    const QString& messageKey() const { return messageKey_; }
    const std::optional<QString>& serverDetail() const { return serverDetail_; }

    // The detail when present, else the key's translation.
    QString text() const;

    bool operator==(const LabFailure&) const = default;

private:
    QString messageKey_;
    std::optional<QString> serverDetail_;
};

size_t qHash(const LabFailure& failure, size_t seed = 0);

}  // namespace nuvra::lab
