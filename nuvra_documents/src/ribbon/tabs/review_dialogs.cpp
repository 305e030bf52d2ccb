#include "nuvra_documents/src/ribbon/tabs/review_dialogs.h"

#include "nuvra_documents/src/runtime/studio_commands.h"

#include <QLineEdit>

namespace nuvra::documents {

std::optional<StudioSemanticCommand> findNextCommand(const QString& keyword) {
    const QString trimmed = keyword.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    return StudioReviewCommands::search(trimmed);
}

QList<StudioSemanticCommand> replaceCommands(const QString& replaceWith) { return {StudioReviewCommands::replace(replaceWith)}; }

FindDialog::FindDialog(std::function<void(StudioSemanticCommand)> onFindNext, QWidget* parent) : StudioCommandDialog(parent) {
    setObjectName(QStringLiteral("dlg_find"));
    setWindowTitle(QStringLiteral("Find in Document"));
    QLineEdit* keyword = addField(QStringLiteral("fld_search_keyword"), QStringLiteral("Search Keyword"), QString());
    addAction(QStringLiteral("act_close"), QStringLiteral("Close"), {});
    addAction(QStringLiteral("act_find_next"), QStringLiteral("Find Next"),
              [keyword, onFindNext = std::move(onFindNext)]() -> QList<StudioSemanticCommand> {
                  if (auto search = findNextCommand(keyword->text()); search && onFindNext) onFindNext(std::move(*search));
                  return {};
              });
}

ReplaceDialog::ReplaceDialog(QWidget* parent) : StudioCommandDialog(parent) {
    setObjectName(QStringLiteral("dlg_replace"));
    setWindowTitle(QStringLiteral("Find and Replace"));
    addField(QStringLiteral("fld_find_what"), QStringLiteral("Find What"), QString());
    QLineEdit* replaceWith = addField(QStringLiteral("fld_replace_with"), QStringLiteral("Replace With"), QString());
    addAction(QStringLiteral("act_close"), QStringLiteral("Close"), {});
    addAction(QStringLiteral("act_replace"), QStringLiteral("Replace"),
              [replaceWith] { return replaceCommands(replaceWith->text()); });
}

}  // namespace nuvra::documents
