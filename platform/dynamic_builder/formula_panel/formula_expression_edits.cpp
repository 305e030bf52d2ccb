/*
 * Edits the expression text by space-separated tokens and judges it for the check line. The edits
 * work on plain text without parsing, so they also work on half-typed expressions. The check
 * parses the text, collects syntax issues, then compares the references in the resulting tree with
 * the available codes.
 */
#include "platform/dynamic_builder/formula_panel/formula_expression_edits.h"

#include "platform/dynamic_builder/formula/formula_dependency_graph.h"
#include "platform/dynamic_builder/formula/formula_parser.h"
#include "platform/localization/platform_localization_engine.h"

namespace nuvra::dynamic_builder::formula_expression {

QString withToken(const QString& expression, const QString& token) {
    const QString trimmed = expression.trimmed();
    return trimmed.isEmpty() ? token : trimmed + QLatin1Char(' ') + token;
}

QString withoutLastToken(const QString& expression) {
    const QString trimmed = expression.trimmed();
    if (trimmed.isEmpty()) return {};
    // Empty parts are kept, so inner runs of spaces survive the join.
    QStringList parts = trimmed.split(QLatin1Char(' '));
    parts.removeLast();
    return parts.join(QLatin1Char(' '));
}

Check check(const QString& expression, const QString& targetCode, const QStringList& available) {
    Check result;
    const QString trimmed = expression.trimmed();
    if (trimmed.isEmpty()) return result;
    const FormulaParseResult parsed = FormulaParser::parseChecked(trimmed);
    // Issues are only listed; they leave the state to the reference check below.
    for (const FormulaSyntaxIssue& issue : parsed.issues) {
        const char* key =
            issue.kind == FormulaSyntaxIssue::Kind::leftoverText ? "formulaSyntaxLeftover" : "formulaSyntaxEmptyOperand";
        QString line = PlatformLocalizationEngine::translate(QString::fromLatin1(key)) + QLatin1Char(' ') +
                       QString::number(issue.position + 1);
        // Positions count from 0 in the trimmed text, so 2 is shown as 3. Issues without a length
        // have no text to quote.
        if (issue.length > 0) line += QStringLiteral(": \"") + trimmed.mid(issue.position, issue.length) + QLatin1Char('"');
        result.syntaxIssues << line;
    }
    const QStringList referenced = FormulaDependencyGraph::extractDependencies(parsed.tree);
    QStringList undefined;
    for (const QString& code : referenced) {
        if (!available.contains(code)) undefined << code;
    }
    // Tested apart from the undefined codes, because the target may itself be among the available
    // ones. A blank target cannot match.
    const bool selfReference = !targetCode.isEmpty() && referenced.contains(targetCode);
    if (!undefined.isEmpty() || selfReference) {
        result.state = Check::State::faulty;
        result.text = PlatformLocalizationEngine::translate(QStringLiteral("formulaCheckUndefined")) + QLatin1Char(' ') +
                      undefined.join(QStringLiteral(", "));
    } else {
        result.state = Check::State::sound;
        result.text = PlatformLocalizationEngine::translate(QStringLiteral("formulaCheckSound")) + QLatin1Char(' ') +
                      referenced.join(QStringLiteral(", "));
    }
    return result;
}

}  // namespace nuvra::dynamic_builder::formula_expression
