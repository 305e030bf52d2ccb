/*
 * Maps a caught error to display text by its dynamic type, whether it arrives as a reference or as
 * an exception_ptr.
 */
#include "platform/services/error_presentation_service.h"

#include "platform/common/error_text.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/localization/localization_errors.h"
#include "platform/localization/platform_localization_engine.h"

#include <nlohmann/json.hpp>

namespace nuvra {

ErrorPresentationService& ErrorPresentationService::instance() {
    static ErrorPresentationService service;
    return service;
}

// The dynamic_casts look at the object's real type, so callers may pass any std::exception base
// reference. An API error's detail is returned as it stands, without the prefix removal used for
// the fallback text.
QString ErrorPresentationService::getLocalizedErrorMessage(const std::exception& error) const {
    if (const auto* api = dynamic_cast<const NuvraApiException*>(&error)) return api->error().detail;
    if (dynamic_cast<const TextFormatError*>(&error) != nullptr ||
        dynamic_cast<const nlohmann::json::parse_error*>(&error) != nullptr) {
        return PlatformLocalizationEngine::translate(u"msgErrorInvalidFormat");
    }
    return withoutAnyExceptionPrefix(errorText(error));
}

// Rethrowing is the standard way to reach the object behind an exception_ptr; the reference
// overload then picks the text. A thrown int, say, lands in the catch-all.
QString ErrorPresentationService::getLocalizedErrorMessage(const std::exception_ptr& error) const {
    if (!error) return withoutAnyExceptionPrefix(errorText(error));
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return getLocalizedErrorMessage(e);
    } catch (...) {
        return withoutAnyExceptionPrefix(errorText(error));
    }
}

}  // namespace nuvra
