/*
 * Sends the identification requests and turns failed requests and unreadable answers into none or
 * the built-in templates. A decoder first brings the payload into the expected shape, then the
 * status is checked, and only then is a record returned. The two token lookups share getRecord(),
 * and verifyDocument() alone switches authentication off. Caught exceptions are logged at debug
 * level.
 */
#include "platform/identifications/services/platform_identification_facade.h"

#include "platform/common/api_path.h"
#include "platform/identifications/codecs/platform_qr_codec.h"

#include <QLoggingCategory>

namespace nuvra::identifications {
namespace {

Q_LOGGING_CATEGORY(lcIdentifications, "nuvra.identifications")

const QString kBase = QStringLiteral("/api/v1/identifications/");

EndpointDescriptor endpoint(const QString& path, HttpMethod method = HttpMethod::get, bool requiresAuth = true) {
    return EndpointDescriptor{path, method, requiresAuth, std::nullopt};
}

bool isSuccess(int status) { return status >= 200 && status <= 299; }

// The path of one token under `family`, or none for a token that cannot be
// one path segment.
std::optional<QString> tokenPath(const QString& family, const QString& token) {
    // Escaping keeps a token inside its segment: "a/b c" becomes "a%2Fb%20c". A token that
    // segment() refuses gives none, so nothing is sent for it.
    try {
        return kBase + family + QLatin1Char('/') + ApiPath::segment(token) + QLatin1Char('/');
    } catch (const InvalidPathSegment&) {
        return std::nullopt;
    }
}

// Takes a bare list or an object with the list under "results"; other shapes give an empty list,
// which getTemplates() treats as no offer.
QList<LabelTemplateDTO> readTemplates(const Json& data) {
    const Json* list = &data;
    if (data.is_object()) list = findMember(data, "results");
    QList<LabelTemplateDTO> out;
    if (list == nullptr || !list->is_array()) return out;
    for (const Json& item : *list) {
        // Items that are not objects are skipped, but an object with an unreadable field throws
        // and so discards the whole list.
        if (item.is_object()) out << LabelTemplateDTO::fromJson(item);
    }
    return out;
}

// A list or a text becomes an empty object, which the callers treat as no record.
Json objectOrEmpty(const Json& data) { return data.is_object() ? data : Json::object(); }

// Client and endpoint are taken by value, so the coroutine frame owns them while it is suspended
// and the caller's temporaries may go.
template <typename T>
QCoro::Task<std::optional<T>> getRecord(PlatformApiClient client, EndpointDescriptor endpoint) {
    try {
        auto requesting = client.request<Json>(std::move(endpoint), {}, objectOrEmpty);
        const ApiResponse<Json> response = co_await std::move(requesting);
        // Without the empty test, a 200 with {} would pass for a record made of defaults.
        if (!isSuccess(response.statusCode) || response.data.empty()) co_return std::nullopt;
        // Parsing stays inside the try, so an unreadable field ends as none and not as an
        // exception for the caller.
        co_return T::fromJson(response.data);
    } catch (const std::exception& error) {
        qCDebug(lcIdentifications) << "identification lookup failed:" << error.what();
    }
    co_return std::nullopt;
}

}  // namespace

PlatformIdentificationFacade::PlatformIdentificationFacade(PlatformApiClient client) : client_(std::move(client)) {}

QCoro::Task<QList<LabelTemplateDTO>> PlatformIdentificationFacade::getTemplates() {
    try {
        auto requesting =
            client_.request<QList<LabelTemplateDTO>>(endpoint(kBase + QStringLiteral("templates/")), {}, readTemplates);
        const ApiResponse<QList<LabelTemplateDTO>> response = co_await std::move(requesting);
        if (isSuccess(response.statusCode) && !response.data.isEmpty()) co_return response.data;
    } catch (const std::exception& error) {
        qCDebug(lcIdentifications) << "label templates unavailable:" << error.what();
    }
    // Reached after a caught exception, a status outside 200 to 299, or an empty list.
    co_return LabelTemplateDTO::builtInTemplates();
}

// Tokens keep the caller's order, and batch_uuid is sent as an explicit null.
Json PlatformIdentificationFacade::printJobBody(const PrintJobRequest& request) {
    Json tokens = Json::array();
    for (const QString& token : request.tokens) tokens.push_back(toStdString(token));
    return Json{{"template_code", toStdString(request.templateCode)},
                {"tokens", std::move(tokens)},
                {"copies_count", request.copies},
                {"batch_uuid", nullptr},
                {"is_reprint", request.isReprint},
                {"reprint_reason", toStdString(request.reprintReason)},
                {"reprint_reason_notes", toStdString(request.notes)}};
}

QCoro::Task<std::optional<IdentificationPrintJobDTO>> PlatformIdentificationFacade::createPrintJob(PrintJobRequest request) {
    try {
        RequestArgs args;
        args.data = printJobBody(request);
        auto requesting = client_.request<Json>(endpoint(kBase + QStringLiteral("print-jobs/"), HttpMethod::post),
                                                std::move(args), objectOrEmpty);
        const ApiResponse<Json> response = co_await std::move(requesting);
        if (isSuccess(response.statusCode) && !response.data.empty()) {
            co_return IdentificationPrintJobDTO::fromJson(response.data);
        }
    } catch (const std::exception& error) {
        qCDebug(lcIdentifications) << "print job not recorded:" << error.what();
    }
    // None means that no readable record came back, not that the job was refused: a 201 whose id
    // is the text "41" also ends here.
    co_return std::nullopt;
}

QCoro::Task<std::optional<UniversalResolveResultDTO>> PlatformIdentificationFacade::resolve(QString scanned) {
    const std::optional<QString> token = PlatformQrCodec::decodeToken(scanned);
    if (!token) co_return std::nullopt;
    const std::optional<QString> path = tokenPath(QStringLiteral("resolve"), *token);
    if (!path) co_return std::nullopt;
    auto fetching = getRecord<UniversalResolveResultDTO>(client_, endpoint(*path));
    co_return co_await std::move(fetching);
}

QCoro::Task<std::optional<DocumentVerificationDTO>> PlatformIdentificationFacade::verifyDocument(QString token) {
    // The text is taken as the token itself, without the codec that resolve() uses; only
    // surrounding blanks are removed.
    const QString trimmed = token.trimmed();
    if (trimmed.isEmpty()) co_return std::nullopt;
    const std::optional<QString> path = tokenPath(QStringLiteral("verify"), trimmed);
    if (!path) co_return std::nullopt;
    auto fetching = getRecord<DocumentVerificationDTO>(client_, endpoint(*path, HttpMethod::get, false));
    co_return co_await std::move(fetching);
}

}  // namespace nuvra::identifications
