/*
 * Builds the English wording for the editor's save button, status, confirmations, blocker list and
 * toasts. The functions keep no state and depend only on their arguments, so they can be tested
 * without a page, and the tests compare the texts letter for letter.
 */
#include "modules/enterprise_admin/theme/presentation/theme_editor_texts.h"

namespace nuvra::theme_editor_texts {

namespace {

// Adds the quotes only; quotes already inside the text are not escaped.
QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

}  // namespace

QString saveLabel(bool dirty) { return dirty ? QStringLiteral("Save Draft *") : QStringLiteral("Save Draft"); }

QString statusName(theme::ThemeStatus status) {
    // A string_view need not end in a zero, so its length is passed along.
    const std::string_view wire = theme::wireName(status);
    return QString::fromLatin1(wire.data(), qsizetype(wire.size())).toUpper();
}

// The text says both variants have been verified, so it belongs after validation has passed.
QString publishConfirmation(const QString& version) {
    return QStringLiteral("Publishing will compile and lock version ") + quoted(version) +
           QStringLiteral(
               " as an immutable package.\n\nBoth Light and Dark variants have been verified.\n\n"
               "Note: This does NOT automatically update the active pointer for organizations. "
               "You can activate it when ready.");
}

// Keeps the order of errors() and returns an empty list when there are none.
QStringList publishBlockers(const theme::ValidationResult& result) {
    QStringList lines;
    for (const theme::ValidationDiagnostic& diagnostic : result.errors())
        lines << (diagnostic.path.isEmpty() ? diagnostic.message : diagnostic.path + QStringLiteral(": ") + diagnostic.message);
    return lines;
}

QString activationConfirmation(const QString& version, const QString& family) {
    return QStringLiteral("Activating version ") + quoted(version) +
           QStringLiteral(" will update the active published pointer for family ") + quoted(family) +
           QStringLiteral(
               ".\n\nAll organizations, facilities, and users configured to follow the active version will "
               "immediately receive this update.");
}

QString publishedToast(const QString& version) {
    return QStringLiteral("Published version ") + version + QStringLiteral(" successfully.");
}

QString activatedToast(const QString& family, const QString& version) {
    return QStringLiteral("Active pointer updated to ") + family + QLatin1Char('@') + version +
           QStringLiteral(" on server and runtime.");
}

QString previewToast(const QString& name) { return QStringLiteral("Previewing ") + name + QStringLiteral(" inside Studio."); }

}  // namespace nuvra::theme_editor_texts
