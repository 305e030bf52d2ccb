#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/identifications/services/document_verification_dto.h"
#include "platform/network/platform_api_client.h"

#include <QCoro/QCoroTask>

#include <QColor>
#include <QDialog>
#include <QString>

#include <optional>

class QLabel;

namespace nuvra::identifications {

enum class VerificationStatusKind { valid, revoked, superseded, expired };

// How a status is shown: translation key, icon, colour role.
struct VerificationStatusLook {
    VerificationStatusKind kind;
    QString textKey;
    QString icon;
};
// Exact, upper-case comparison: any other text (also "valid") is expired.
VerificationStatusLook verificationStatusLook(const QString& status);

// The outcome of verifying an official document by its token.
class DocumentVerificationResultDialog : public QDialog {
    Q_OBJECT
public:
    // Completes when the dialog closes. `client` serves the follow-up to a
    // superseding document (none: a new default client).
    static QCoro::Task<> show(QWidget* context, DocumentVerificationDTO verification,
                              std::optional<PlatformApiClient> client = std::nullopt);

    DocumentVerificationResultDialog(DocumentVerificationDTO verification, QWidget* parent);

    const DocumentVerificationDTO& verification() const { return verification_; }
    QColor statusColor() const;
    bool offersSuperseding() const;
    // The detail rows shown, label key and value, in order.
    QList<QPair<QString, QString>> detailRows() const;

    static constexpr int kFollowSuperseding = 2;

protected:
    void changeEvent(QEvent* event) override;

private:
    void build();
    void restyle();

    DocumentVerificationDTO verification_;
    VerificationStatusLook look_;
    design::IconView* icon_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* fingerprintLabel_ = nullptr;
    QLabel* fingerprint_ = nullptr;
    QLabel* notice_ = nullptr;
    design::IconView* shield_ = nullptr;
    QList<QPair<QLabel*, QLabel*>> rows_;
    QWidget* fingerprintBox_ = nullptr;
    QWidget* noticeBox_ = nullptr;
};

}  // namespace nuvra::identifications
