#pragma once

#include "nuvra_documents/src/ribbon/controls/ribbon_icon_button.h"
#include "nuvra_documents/src/ribbon/tabs/studio_command_dialog.h"
#include "nuvra_documents/src/runtime/studio_command_result.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace nuvra::documents {

// What a button's palette, menu or dialog decided: the item to run, or none.
using RibbonChoice = std::function<QCoro::Task<std::optional<RibbonActionItem>>(RibbonIconButton* button)>;

// A button whose press first asks `choose`, then runs the chosen item through
// the executor, so the choice is resolved again before anything is sent.
RibbonIconButton* ribbonChoiceButton(DocumentStudioController& controller, RibbonActionItem item, RibbonIconButton::Size size,
                                     RibbonChoice choose);

// What the person is told of a refusal the canvas gives reasons for (a
// picture that would make the document too large to save); none otherwise.
std::optional<QString> chosenCommandRefusalText(const StudioCommandResult& result);

// A choice made in a command dialog: its command runs as `item`, or as the
// pressed button's item when none is given.
RibbonChoice commandDialogChoice(DocumentStudioController& controller, std::function<StudioCommandDialog*(QWidget*)> build,
                                 std::optional<RibbonActionItem> item = std::nullopt);

// The button's item carrying `command` instead.
RibbonActionItem withCommand(RibbonActionItem item, StudioSemanticCommand command);

// Shows the command dialog `build` makes over `context` and gives its first
// chosen command once it is accepted.
QCoro::Task<std::optional<StudioSemanticCommand>> showCommandDialog(QWidget* context, DocumentStudioController& controller,
                                                                    std::function<StudioCommandDialog*(QWidget*)> build);

}  // namespace nuvra::documents
