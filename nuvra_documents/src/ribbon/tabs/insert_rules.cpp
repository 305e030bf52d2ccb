/*
 * Turns the raw texts of the insert dialogs into canvas commands, or into nothing when a text
 * cannot be used. The formula, hyperlink and control builders trim what was typed, check it, and
 * return nullopt before a command is built, so a caller has a single test for refusal. The control
 * builder leans on two smaller rules: which kinds list options, and how the options field is
 * split. Nothing here keeps state beyond one constant list of variable names.
 */
#include "nuvra_documents/src/ribbon/tabs/insert_rules.h"

#include "nuvra_documents/src/runtime/studio_commands.h"

namespace nuvra::documents {

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const QStringList& reportVariableNames() {
    static const QStringList names{
        QStringLiteral("facility_name"),     QStringLiteral("report_code"),     QStringLiteral("issue_date"),
        QStringLiteral("issue_time"),        QStringLiteral("issue_datetime"),  QStringLiteral("issue_year"),
        QStringLiteral("official_number"),   QStringLiteral("official_date"),   QStringLiteral("verification_url"),
        QStringLiteral("verification_code"), QStringLiteral("verification_qr"), QStringLiteral("official_signature")};
    return names;
}

std::optional<StudioSemanticCommand> formulaInserted(const QString& expression) {
    const QString value = expression.trimmed();
    if (value.isEmpty()) return std::nullopt;
    return StudioInsertCommands::formula(value);
}

std::optional<StudioSemanticCommand> hyperlinkInserted(const QString& text, const QString& url) {
    const QString label = text.trimmed();
    const QString address = url.trimmed();
    if (label.isEmpty() || address.isEmpty()) return std::nullopt;
    // Links travel into exported HTML and Word files: no script or file links.
    const QString scheme = address.section(QLatin1Char(':'), 0, 0).toLower();
    const bool allowed =
        address.contains(QLatin1Char(':')) &&
        (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"));
    if (!allowed) return std::nullopt;
    return StudioInsertCommands::hyperlink(label, address);
}

bool controlTakesOptions(const QString& kind) {
    return kind == QLatin1String("select") || kind == QLatin1String("radio") || kind == QLatin1String("checkbox");
}

// "Yes, ,No," gives "Yes" and "No"; order and duplicates are kept, and a comma cannot be part of
// an option.
QStringList controlOptions(const QString& field) {
    QStringList options;
    for (const QString& part : field.split(QLatin1Char(','))) {
        const QString option = part.trimmed();
        if (!option.isEmpty()) options.append(option);
    }
    return options;
}

std::optional<StudioSemanticCommand> controlInserted(const QString& kind, const QString& placeholder, const QString& options) {
    // Stays nullopt for kinds without options, whatever the options text says, so the command can
    // tell "takes no options" from a list.
    std::optional<QStringList> list;
    if (controlTakesOptions(kind)) {
        list = controlOptions(options);
        if (list->isEmpty()) return std::nullopt;
    }
    return StudioInsertCommands::control(list, placeholder.trimmed(), kind);
}

// An invalid date gives an empty string.
QString isoDate(const QDate& date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

}  // namespace nuvra::documents
