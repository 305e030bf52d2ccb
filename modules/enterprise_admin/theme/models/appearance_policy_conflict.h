#pragma once

#include "platform/common/error_text.h"
#include "platform/common/json.h"

#include <QByteArray>
#include <QString>

#include <exception>
#include <optional>

namespace nuvra {

enum class AppearancePolicyScope { organization, facility };

// A policy write refused because the stored revision moved on; carries what
// is stored now so the writer can compare or overwrite.
class AppearancePolicyConflictException : public std::exception, public DescribedError {
public:
    AppearancePolicyConflictException(QString detail, qint64 currentRevision, std::optional<Json> policy);

    // From the refusal's fields ("detail", "current_revision", "policy"); a
    // body that is not an object counts as empty.
    static AppearancePolicyConflictException fromBody(const Json& body, AppearancePolicyScope scope);

    const QString& detail() const { return detail_; }
    qint64 currentRevision() const { return currentRevision_; }  // -1 when the refusal gave none
    const std::optional<Json>& policy() const { return policy_; }

    // "AppearancePolicyConflictException: <detail> (Server revision: <n>)".
    QString text() const override;
    const char* what() const noexcept override { return what_.constData(); }

private:
    QString detail_;
    qint64 currentRevision_;
    std::optional<Json> policy_;
    QByteArray what_;
};

}  // namespace nuvra
