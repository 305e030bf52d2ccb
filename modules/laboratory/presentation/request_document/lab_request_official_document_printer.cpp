/*
 * Prints one laboratory request from start to finish. It fetches the print data, settles the
 * facility name and logo from the request, then the shell, then the facility service, builds the
 * page with its logo and QR images, and hands it to the current printer. The work is a coroutine
 * that pauses at each fetch, during which the screen may be closed, so the widget is held weakly
 * and checked before it is used again. Failing to get the print data or to print ends the run with
 * a message, while a logo that cannot be had only changes the picture and adds a warning after
 * printing.
 */
#include "modules/laboratory/presentation/request_document/lab_request_official_document_printer.h"

#include "modules/facilities/services/facility_service.h"
#include "modules/laboratory/contracts/errors/lab_error_text.h"
#include "modules/laboratory/infrastructure/repositories/api_lab_request_repository.h"
#include "modules/laboratory/presentation/request_document/lab_request_document_html.h"
#include "modules/laboratory/presentation/request_document/lab_request_document_values.h"
#include "modules/laboratory/presentation/request_document/request_document_printer.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/image_loader.h"
#include "platform/identifications/codecs/code_painters.h"
#include "platform/identifications/codecs/platform_qr_codec.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/localization_extension.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPointer>
#include <QUrl>

namespace nuvra::lab {

namespace {

using design::NuvraSnackBar;
using design::NuvraSnackBarType;
using LabRequestDocumentValues::t;

bool blank(const std::optional<QString>& value) { return !value || value->isEmpty(); }

// The request's own facility wins over the one the user is working in. With neither, the result is
// empty, and the facility lookup for the logo is skipped later on.
QString facilityIdFor(const LaboratoryRequestDTO& request) {
    if (!request.facilityId.isEmpty()) return request.facilityId;
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    return context ? context->execution.facilityId : QString();
}

}  // namespace

QImage LabRequestOfficialDocumentPrinter::qrImage(const QString& token) {
    // Four times the 90 px it is shown at, so the print stays sharp.
    QImage image(360, 360, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the fill is needed as well as giving the code its
    // light background.
    image.fill(Qt::white);
    QPainter painter(&image);
    identifications::QrPainter(
        std::make_shared<identifications::QrMatrix>(identifications::PlatformQrCodec::imageForToken(token.trimmed())))
        .paint(painter, QRectF(0, 0, 360, 360));
    return image;
}

// The source is taken by value because the coroutine may still need it after the caller's argument
// is gone. The result is the loaded picture or the fallback drawing, and `found` is how a caller
// tells them apart.
QCoro::Task<QImage> LabRequestOfficialDocumentPrinter::logoImage(std::optional<QString> source, bool* found) {
    std::optional<QImage> image;
    if (source) {
        if (source->startsWith(QLatin1String("data:image"))) {
            image = design::decodeDataImageUri(*source);
        } else {
            const QUrl url(*source);
            // Other schemes, and names without one, are not loaded and leave the image unset.
            if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) {
                auto loading = design::ImageLoader::shared().load(url);
                image = co_await std::move(loading);
            }
        }
    }
    // Set before the fallback is chosen, so it speaks of the requested source alone. A decoded but
    // null image counts as not found.
    if (found) *found = image && !image->isNull();
    if (image && !image->isNull()) co_return *image;
    // If the drawing cannot be decoded either, the caller gets a null image.
    co_return design::decodeImageBytes(LabRequestDocumentValues::generateFallbackLogoSvg().toUtf8()).value_or(QImage());
}

// The request is passed by value, so the coroutine keeps its own copy across the waits.
QCoro::Task<> LabRequestOfficialDocumentPrinter::printDocument(QWidget* screen, LaboratoryRequestDTO request) {
    // Becomes null by itself when the widget is destroyed, which is what the later checks rely on.
    QPointer<QWidget> shown(screen);
    const QString facilityId = facilityIdFor(request);

    LabRequestPrintData printData;
    try {
        ApiLabRequestRepository repository;
        auto fetching = repository.fetchPrintData(facilityId, request.id, request.tenantId);
        printData = co_await std::move(fetching);
    } catch (...) {
        if (shown)
            NuvraSnackBar::show(shown, NuvraSnackBarType::error,
                                LabErrorText::message(std::current_exception(), QStringLiteral("msg_print_data_failed")));
        co_return;
    }
    if (!shown) co_return;
    // The QR code is made from this token, so without one the document is not printed.
    if (printData.token.trimmed().isEmpty()) {
        NuvraSnackBar::show(shown, NuvraSnackBarType::info, nuvra::tr("idv_scanner_not_found", {}, "platform"));
        co_return;
    }

    QString facilityName = request.facilityName.value_or(QString());
    std::optional<QString> logoUrl = request.facilityLogoUrl;
    std::optional<QString> logoBase64 = request.facilityLogoBase64;
    if (const LabShellState* shell = LabShellScope::of(shown)) {
        if (facilityName.isEmpty()) facilityName = shell->facilityName().value_or(QString());
        // The shell's URL and base64 are taken as a pair, and only if the request has neither, so
        // one source's URL is not mixed with another's base64.
        if (blank(logoUrl) && blank(logoBase64)) {
            logoUrl = shell->facilityLogoUrl();
            logoBase64 = shell->facilityLogoBase64();
        }
    }
    QStringList missing;
    if (blank(logoUrl) && blank(logoBase64) && !facilityId.isEmpty()) {
        try {
            FacilityService facilities;
            auto reading = facilities.getFacility(facilityId);
            const std::optional<FacilityDTO> facility = co_await std::move(reading);
            if (facility) {
                if (!facility->logoUrl.isEmpty()) logoUrl = facility->logoUrl;
                if (!facility->logoBase64.isEmpty()) logoBase64 = facility->logoBase64;
                if (facilityName.isEmpty()) facilityName = facility->name;
            }
        } catch (...) {
            // A failed lookup does not stop the printing. The logo is noted for the warning, and
            // the fallback drawing takes its place.
            missing << t("lbl_print_item_logo");
        }
    }
    const std::optional<QString> source = LabRequestDocumentValues::resolveLogoSrc(logoUrl, logoBase64);
    bool logoFound = false;
    auto loadingLogo = logoImage(source, &logoFound);
    QImage logo = co_await std::move(loadingLogo);
    // A facility with no logo is not a loss and gives no warning; only a source that failed to
    // load does. The check on an empty list keeps the logo from being named twice.
    if (source && !logoFound && missing.isEmpty()) missing << t("lbl_print_item_logo");
    if (!shown) co_return;

    LabRequestDocumentContent content;
    content.request = request;
    content.facilityName = facilityName;
    content.samples = printData.samples;
    content.printDate = QDate::currentDate();
    content.cairoAvailable = QFontDatabase::families().contains(QStringLiteral("Cairo"));
    RequestDocument document{labDocumentTitle(request), buildA4DocumentHtml(content), std::move(logo), qrImage(printData.token),
                             labDocumentFooter(content)};

    // The local shared pointer keeps this printer alive until the awaited print is over, even if
    // the current one is replaced meanwhile.
    const std::shared_ptr<RequestDocumentPrinter> printer = RequestDocumentPrinter::current();
    bool printed = false;
    try {
        auto printing = printer->print(shown, std::move(document));
        printed = co_await std::move(printing);
    } catch (...) {
        if (shown) NuvraSnackBar::show(shown, NuvraSnackBarType::error, nuvra::tr("idv_print_failed", {}, "platform"));
        co_return;
    }
    // When the printer reports false, the run ends without a message. The warning about missing
    // parts makes sense only for a document that was printed.
    if (printed && !missing.isEmpty() && shown) {
        NuvraSnackBar::show(
            shown, NuvraSnackBarType::warning,
            nuvra::tr("msg_print_partial", {{QStringLiteral("items"), missing.join(t("lbl_list_separator"))}}, "laboratory"));
    }
}

}  // namespace nuvra::lab
