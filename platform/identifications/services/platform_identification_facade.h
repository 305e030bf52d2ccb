#pragma once

#include "platform/identifications/services/document_verification_dto.h"
#include "platform/identifications/services/identification_print_job_dto.h"
#include "platform/identifications/services/label_template_dto.h"
#include "platform/identifications/services/universal_resolve_result_dto.h"
#include "platform/network/platform_api_client.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvra::identifications {

struct PrintJobRequest {
    QString templateCode{};
    QStringList tokens{};
    int copies = 1;
    bool isReprint = false;
    QString reprintReason{};
    QString notes{};
};

// The client side of the identifications service. No call lets an error
// through: templates fall back to the built-in pair, the others answer none.
class PlatformIdentificationFacade {
public:
    explicit PlatformIdentificationFacade(PlatformApiClient client = PlatformApiClient());

    QCoro::Task<QList<LabelTemplateDTO>> getTemplates();
    QCoro::Task<std::optional<IdentificationPrintJobDTO>> createPrintJob(PrintJobRequest request);
    // Decodes a scanned payload first; a text without a token asks nothing.
    QCoro::Task<std::optional<UniversalResolveResultDTO>> resolve(QString scanned);
    // Public verification: sent without credentials or context headers.
    QCoro::Task<std::optional<DocumentVerificationDTO>> verifyDocument(QString token);

    // The JSON body of a print job, keys in the wire order.
    static Json printJobBody(const PrintJobRequest& request);

private:
    PlatformApiClient client_;
};

}  // namespace nuvra::identifications
