/*
 * Builds the exception's text from the requested key and the available ones, and keeps both for
 * callers.
 */
#include "platform/theme/package/missing_theme_variant_exception.h"

namespace nuvra::theme {
namespace {

std::string describe(const QString& requested, const QStringList& available) {
    return QStringLiteral(
               "MissingThemeVariantException: Variant \"%1\" not found in compiled package. "
               "Available variants: %2")
        .arg(requested, available.join(QStringLiteral(", ")))
        .toStdString();
}

}  // namespace

// The base class is initialised before the members, so describe reads both arguments before they
// are moved from.
MissingThemeVariantException::MissingThemeVariantException(QString requested, QStringList available)
    : std::runtime_error(describe(requested, available)), requested_(std::move(requested)), available_(std::move(available)) {}

}  // namespace nuvra::theme
