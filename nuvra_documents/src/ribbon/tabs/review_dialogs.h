#pragma once

#include "nuvra_documents/src/ribbon/tabs/studio_command_dialog.h"
#include "nuvra_documents/src/runtime/studio_command_result.h"

#include <functional>
#include <optional>

namespace nuvra::documents {

// The search for a keyword, none while it is blank.
std::optional<StudioSemanticCommand> findNextCommand(const QString& keyword);
// Replaces the matches of the trimmed Find What with Replace With exactly as
// typed, blank or not; none while Find What is blank.
QList<StudioSemanticCommand> replaceCommands(const QString& findWhat, const QString& replaceWith);
// What the person is told after a replace, none when it replaced something.
std::optional<QString> replaceOutcomeText(const QString& findWhat, const StudioCommandResult& result);

// The find dialog: each Find Next sends the search at once and stays open.
// Its texts are English as the canvas's own are.
class FindDialog final : public StudioCommandDialog {
    Q_OBJECT
public:
    FindDialog(std::function<void(StudioSemanticCommand)> onFindNext, QWidget* parent);
};

// The replace dialog; Replace closes it with the commands to send, and a blank
// Find What keeps it open saying so.
class ReplaceDialog final : public StudioCommandDialog {
    Q_OBJECT
public:
    explicit ReplaceDialog(QWidget* parent);
};

}  // namespace nuvra::documents
