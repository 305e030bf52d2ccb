/*
 * Holds the query designer's decisions as free functions without state, so they can be tested
 * without widgets. They cover the header's breakpoint, validation texts, the code and names for
 * saving, and the path from a caught exception to a code and on to a translation key.
 */
#include "platform/reporting/presentation/query_builder/query_designer_rules.h"

#include "platform/common/error_text.h"
#include "platform/errors/nuvra_api_exception.h"

#include <QRegularExpression>

namespace nuvra::reporting::QueryDesignerRules {

bool headerIsNarrow(double width) { return width < headerNarrowBelow; }

QString cleanedValidationPath(const std::optional<QString>& path) {
    if (!path) return {};
    // Takes any run of 36 hex digits and hyphens, wherever the hyphens stand.
    static const QRegularExpression identifier(QStringLiteral("[0-9a-fA-F-]{36}"));
    // An address ends at the next blank, so text after it survives; the final trim removes the
    // blank left between them.
    static const QRegularExpression address(QStringLiteral("https?://[^\\s]+"));
    QString rest = *path;
    rest.remove(identifier);
    rest.remove(address);
    return rest.trimmed();
}

QString validationMessage(const QString& baseText, const std::optional<QString>& path) {
    const QString rest = cleanedValidationPath(path);
    return rest.isEmpty() ? baseText : baseText + QStringLiteral(" (") + rest + u')';
}

bool isValidQueryCode(const QString& text) {
    // One letter plus 2 to 119 more characters allows 3 to 120 in total.
    static const QRegularExpression pattern(QStringLiteral("^[a-z][a-z0-9_.-]{2,119}$"));
    return pattern.match(text.trimmed()).hasMatch();
}

SaveNames saveDialogStart(const std::optional<QString>& code, const std::optional<QString>& nameAr,
                          const std::optional<QString>& nameEn, qint64 nowMsSinceEpoch) {
    // value_or() replaces only a missing value, so a text that is present but empty stays empty.
    return {code.value_or(QStringLiteral("lab.construction.query.") + QString::number(nowMsSinceEpoch)),
            nameAr.value_or(QStringLiteral("استعلام مختبر إنشائي")),
            nameEn.value_or(QStringLiteral("Construction laboratory query"))};
}

static QString orWhenEmpty(const std::optional<QString>& text, const QString& fallback) {
    return text && !text->isEmpty() ? *text : fallback;
}

std::optional<SaveNames> namesWithoutDialog(const std::optional<QString>& initialCode, const std::optional<QString>& nameAr,
                                            const std::optional<QString>& nameEn) {
    if (!initialCode || initialCode->isEmpty()) return std::nullopt;
    const QString ar = orWhenEmpty(nameAr, *initialCode);
    // The English name falls back to the Arabic result, which itself falls back to the code:
    // "q.one" without names gives "q.one" three times.
    return SaveNames{*initialCode, ar, orWhenEmpty(nameEn, ar)};
}

QString operationErrorCode(const std::exception_ptr& error) {
    try {
        // The pointer must hold an exception; rethrowing a null one is undefined.
        std::rethrow_exception(error);
    } catch (const NuvraApiException& api) {
        const ApiError& e = api.error();
        // The status outranks the server's code: OTHER with 409 becomes QUERY_CHANGED.
        if (e.code == u"QUERY_CHANGED" || e.statusCode == 409) return QStringLiteral("QUERY_CHANGED");
        if (e.code == u"PERMISSION_DENIED" || e.statusCode == 403) return QStringLiteral("PERMISSION_DENIED");
        // With an empty code the search through the error's text below decides, as for other
        // exception types.
        if (!e.code.isEmpty()) return e.code;
    } catch (...) {
    }
    const QString text = errorText(error);
    if (text.contains(u"QUERY_CHANGED") || text.contains(u"409")) return QStringLiteral("QUERY_CHANGED");
    if (text.contains(u"PERMISSION_DENIED") || text.contains(u"403")) return QStringLiteral("PERMISSION_DENIED");
    for (const char* code : {"QUERY_VALIDATION_FAILED", "QUERY_PREVIEW_FAILED"})
        if (text.contains(QLatin1String(code))) return QString::fromLatin1(code);
    return QStringLiteral("QUERY_SAVE_FAILED");
}

QString operationErrorKey(const QString& code) {
    if (code == u"QUERY_CHANGED") return QStringLiteral("report_query_error_stale_version");
    if (code == u"PERMISSION_DENIED") return QStringLiteral("report_query_error_permission_denied");
    if (code == u"QUERY_VALIDATION_FAILED") return QStringLiteral("report_query_error_validation_failed");
    if (code == u"QUERY_PREVIEW_FAILED") return QStringLiteral("report_query_error_preview_failed");
    // Codes without a text of their own, SOMETHING_ELSE for one, share the save-failed text.
    return QStringLiteral("report_query_error_save_failed");
}

}  // namespace nuvra::reporting::QueryDesignerRules
