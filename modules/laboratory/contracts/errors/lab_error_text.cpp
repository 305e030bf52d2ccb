/*
 * Maps a caught exception to a LabFailure by rethrowing it and testing its code and message in a
 * fixed order. Network codes win, then one known server message, then a usable detail, and last
 * the caller's fallback key.
 */
#include "modules/laboratory/contracts/errors/lab_error_text.h"

#include "modules/laboratory/contracts/errors/lab_domain_exception.h"

namespace nuvra::lab {

namespace {

bool isOneOf(const QString& code, std::initializer_list<const char*> codes) {
    for (const char* candidate : codes) {
        if (code == QLatin1String(candidate)) return true;
    }
    return false;
}

LabFailure describeDomain(const LabDomainException& error, const QString& fallbackKey) {
    if (isOneOf(error.code(), {"NETWORK_ERROR", "TIMEOUT_ERROR", "CONNECTION_FAILED"})) {
        return LabFailure(QStringLiteral("msg_network_error"));
    }
    const QString detail = error.message().trimmed();
    // Matched anywhere in the message, so text around the marker does not matter, but its letter
    // case does.
    if (detail.contains(QLatin1String("source_collection_task_uuid is required for FIELD_COLLECTION"))) {
        return LabFailure(QStringLiteral("err_field_collection_use_reception_tab"));
    }
    // A detail under a generic code, or one starting with "Failed to ", is dropped and only the
    // fallback key is kept.
    if (!detail.isEmpty() && !isOneOf(error.code(), {"HTTP_ERROR", "API_ERROR", "REQUEST_CANCELLED"}) &&
        !detail.startsWith(QLatin1String("Failed to "))) {
        return LabFailure(fallbackKey, detail);
    }
    return LabFailure(fallbackKey);
}

}  // namespace

LabFailure LabErrorText::describe(const std::exception_ptr& error, const QString& fallbackKey) {
    try {
        // Rethrowing a null pointer is undefined, so an empty error skips straight to the fallback
        // below.
        if (error) std::rethrow_exception(error);
    } catch (const LabDomainException& domain) {
        return describeDomain(domain, fallbackKey);
    } catch (...) {
    }
    return LabFailure(fallbackKey);
}

QString LabErrorText::message(const std::exception_ptr& error, const QString& fallbackKey) {
    return describe(error, fallbackKey).text();
}

}  // namespace nuvra::lab
