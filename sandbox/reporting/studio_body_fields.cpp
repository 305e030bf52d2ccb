/*
 * Reads one text field out of a request body, ending in the fallback, the text itself or a thrown
 * 400.
 */
#include "sandbox/reporting/studio_body_fields.h"

#include "sandbox/api_error.h"

namespace nuvra::sandbox::reporting {

QString studioTextField(const Json& body, const char* key, const QString& fallback, bool nullAsAbsent) {
    const auto found = body.find(key);
    // Without nullAsAbsent a null goes on to the type check and is refused. An empty text is
    // returned as it is.
    if (found == body.end() || (nullAsAbsent && found->is_null())) return fallback;
    if (!found->is_string())
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                   QStringLiteral("The %1 must be a text.").arg(QLatin1String(key)), Json{{"field", key}});
    return QString::fromStdString(found->get<std::string>());
}

}  // namespace nuvra::sandbox::reporting
