/*
 * Builds the find and replace dialogs, the commands they produce, and the message that follows a
 * replace. The two work differently: find hands its search straight to a callback and yields no
 * commands, while replace yields its command as the dialog's choice. Both go through helpers that
 * trim the keyword and produce nothing when it is blank. Once a replace has run,
 * replaceOutcomeText turns its result into a message, or into none when something was replaced.
 */
#include "nuvra_documents/src/ribbon/tabs/review_dialogs.h"

#include "nuvra_documents/src/ribbon/document_studio_localizations.h"
#include "nuvra_documents/src/runtime/studio_commands.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"

#include <QLineEdit>

namespace nuvra::documents {

std::optional<StudioSemanticCommand> findNextCommand(const QString& keyword) {
    const QString trimmed = keyword.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    return StudioReviewCommands::search(trimmed);
}

QList<StudioSemanticCommand> replaceCommands(const QString& findWhat, const QString& replaceWith) {
    const QString trimmed = findWhat.trimmed();
    if (trimmed.isEmpty()) return {};
    // Only the search text is trimmed; spaces in the replacement are content, and an empty
    // replacement is passed on too.
    return {StudioReviewCommands::replace(trimmed, replaceWith)};
}

std::optional<QString> replaceOutcomeText(const QString& findWhat, const StudioCommandResult& result) {
    const DocumentStudioLocalizations texts = DocumentStudioLocalizations::ribbon();
    if (const auto* done = std::get_if<StudioCommandSuccess>(&result)) {
        // The object check comes first because value() throws on JSON that is not an object. A
        // success with no data, or without "replaced", counts as 0 and so reads as no match.
        const qint64 replaced = done->data && done->data->is_object() ? done->data->value("replaced", qint64(0)) : 0;
        if (replaced > 0) return std::nullopt;
        return texts.text(QStringLiteral("msg_replace_no_match")).arg(findWhat.trimmed());
    }
    // Reached for every result other than a success, whatever its reason.
    return texts.text(QStringLiteral("msg_replace_failed"));
}

FindDialog::FindDialog(std::function<void(StudioSemanticCommand)> onFindNext, QWidget* parent) : StudioCommandDialog(parent) {
    setObjectName(QStringLiteral("dlg_find"));
    setWindowTitle(QStringLiteral("Find in Document"));
    QLineEdit* keyword = addField(QStringLiteral("fld_search_keyword"), QStringLiteral("Search Keyword"), QString());
    addAction(QStringLiteral("act_close"), QStringLiteral("Close"), {});
    // Returning an empty list is what keeps the dialog open for the next search. The callback is
    // moved into the lambda, so it lives as long as the action does; a blank keyword or an empty
    // callback does nothing.
    addAction(QStringLiteral("act_find_next"), QStringLiteral("Find Next"),
              [keyword, onFindNext = std::move(onFindNext)]() -> QList<StudioSemanticCommand> {
                  if (auto search = findNextCommand(keyword->text()); search && onFindNext) onFindNext(std::move(*search));
                  return {};
              });
}

ReplaceDialog::ReplaceDialog(QWidget* parent) : StudioCommandDialog(parent) {
    setObjectName(QStringLiteral("dlg_replace"));
    setWindowTitle(QStringLiteral("Find and Replace"));
    QLineEdit* findWhat = addField(QStringLiteral("fld_find_what"), QStringLiteral("Find What"), QString());
    QLineEdit* replaceWith = addField(QStringLiteral("fld_replace_with"), QStringLiteral("Replace With"), QString());
    addAction(QStringLiteral("act_close"), QStringLiteral("Close"), {});
    // The empty list for a blank Find What keeps the dialog open, so the warning and the focus
    // change happen before it is returned.
    addAction(QStringLiteral("act_replace"), QStringLiteral("Replace"), [this, findWhat, replaceWith] {
        const QList<StudioSemanticCommand> commands = replaceCommands(findWhat->text(), replaceWith->text());
        if (commands.isEmpty()) {
            // The dialog's own window has no toast host; the studio's has.
            design::NuvraSnackBar::show(
                parentWidget() ? parentWidget() : this, design::NuvraSnackBarType::warning,
                DocumentStudioLocalizations::ribbon().text(QStringLiteral("msg_replace_nothing_to_find")));
            // Puts the cursor in the field that has to be filled before Replace can work.
            findWhat->setFocus();
        }
        return commands;
    });
}

}  // namespace nuvra::documents
