#pragma once

#include "nuvra_documents/src/ribbon/tabs/studio_command_dialog.h"

#include <functional>
#include <optional>

namespace nuvra::documents {

// The search for a keyword, none while it is blank.
std::optional<StudioSemanticCommand> findNextCommand(const QString& keyword);
// The replacement exactly as typed, blank or not. What it replaces is the
// canvas's choice (its last search's matches); Find What is not sent.
QList<StudioSemanticCommand> replaceCommands(const QString& replaceWith);

// The find dialog: each Find Next sends the search at once and stays open.
// Its texts are English as the canvas's own are.
class FindDialog final : public StudioCommandDialog {
    Q_OBJECT
public:
    FindDialog(std::function<void(StudioSemanticCommand)> onFindNext, QWidget* parent);
};

// The replace dialog; Replace closes it with the commands to send.
class ReplaceDialog final : public StudioCommandDialog {
    Q_OBJECT
public:
    explicit ReplaceDialog(QWidget* parent);
};

}  // namespace nuvra::documents
