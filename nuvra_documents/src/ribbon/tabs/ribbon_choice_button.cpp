/*
 * Runs ribbon buttons whose press needs an answer first, from a dialog or another chooser, before
 * a command can be sent. A press awaits the RibbonChoice, passes the chosen item to the executor,
 * and shows a message for one kind of refusal. commandDialogChoice supplies such a choice from a
 * command dialog, using showCommandDialog for the dialog and withCommand to put its command into
 * an item. The button or the controller can be destroyed during an await, so both are held in
 * QPointers and tested again afterwards.
 */
#include "nuvra_documents/src/ribbon/tabs/ribbon_choice_button.h"

#include "nuvra_documents/src/presentation/show_studio_dialog.h"
#include "nuvra_documents/src/ribbon/document_studio_localizations.h"
#include "nuvra_documents/src/ribbon/ribbon_action_resolver.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"

#include <memory>

namespace nuvra::documents {

RibbonIconButton* ribbonChoiceButton(DocumentStudioController& controller, RibbonActionItem item, RibbonIconButton::Size size,
                                     RibbonChoice choose) {
    // The press handler has to be given to the button's constructor, before the button's address
    // is known. This shared holder is filled right after construction, and being a QPointer it
    // neither owns the button nor dangles once it is gone.
    auto self = std::make_shared<QPointer<RibbonIconButton>>();
    QPointer<DocumentStudioController> owner(&controller);
    auto* button = new RibbonIconButton(controller, std::move(item), size, [self, owner, choose]() -> QCoro::Task<> {
        // Locals, not the captures: the button (and so this handler) may go while the choice is open.
        QPointer<RibbonIconButton> pressed = *self;
        QPointer<DocumentStudioController> studio = owner;
        const RibbonChoice ask = choose;
        if (!pressed || !studio) co_return;
        QCoro::Task<std::optional<RibbonActionItem>> asking = ask(pressed.data());
        std::optional<RibbonActionItem> chosen = co_await std::move(asking);
        // The choice may have stayed open for long, so both pointers are tested again before the
        // controller is dereferenced. No chosen item means nothing runs.
        if (!pressed || !studio || !chosen) co_return;
        QCoro::Task<StudioCommandResult> running = RibbonActionExecutor::execute(*studio, std::move(*chosen));
        const StudioCommandResult result = co_await std::move(running);
        // The command may already have run by now; a button that is gone or hidden only costs the
        // message.
        if (const std::optional<QString> told = chosenCommandRefusalText(result); told && pressed && pressed->isVisible()) {
            design::NuvraSnackBar::show(pressed, design::NuvraSnackBarType::error, *told);
        }
    });
    *self = button;
    return button;
}

std::optional<QString> chosenCommandRefusalText(const StudioCommandResult& result) {
    const auto* failed = std::get_if<StudioCommandFailed>(&result);
    // Matches by prefix, so a code with more text after it counts too. Success and other failures
    // give none, and the press then ends silently.
    if (!failed || !failed->code.startsWith(QLatin1String("ERR_DOCUMENT_TOO_LARGE"))) return std::nullopt;
    return DocumentStudioLocalizations::ribbon().text(QStringLiteral("msg_picture_document_full"));
}

RibbonChoice commandDialogChoice(DocumentStudioController& controller, std::function<StudioCommandDialog*(QWidget*)> build,
                                 std::optional<RibbonActionItem> item) {
    QPointer<DocumentStudioController> owner(&controller);
    return [owner, build, item](RibbonIconButton* button) -> QCoro::Task<std::optional<RibbonActionItem>> {
        QPointer<RibbonIconButton> pressed(button);
        QPointer<DocumentStudioController> studio = owner;
        // Copied into the coroutine's own frame, because the captures belong to the closure and
        // may go with the button during the await.
        const std::function<StudioCommandDialog*(QWidget*)> builder = build;
        const std::optional<RibbonActionItem> sent = item;
        if (!studio) co_return std::nullopt;
        QCoro::Task<std::optional<StudioSemanticCommand>> shown = showCommandDialog(button, *studio, builder);
        const std::optional<StudioSemanticCommand> command = co_await std::move(shown);
        // A given item is enough by itself, so the command survives the loss of the button.
        // Without one the item must be read from the button, and the choice is dropped if that is
        // gone.
        if (!command || (!sent && !pressed)) co_return std::nullopt;
        co_return withCommand(sent ? *sent : pressed->item(), *command);
    };
}

RibbonActionItem withCommand(RibbonActionItem item, StudioSemanticCommand command) {
    item.command = std::move(command);
    return item;
}

QCoro::Task<std::optional<StudioSemanticCommand>> showCommandDialog(QWidget* context, DocumentStudioController& controller,
                                                                    std::function<StudioCommandDialog*(QWidget*)> build) {
    // Only adapts the return type to QDialog. Since build can return nothing but a
    // StudioCommandDialog, the static_cast below is valid for the dialog made here.
    const std::function<QDialog*(QWidget*)> builder = [build](QWidget* parent) -> QDialog* { return build(parent); };
    const std::function<std::optional<StudioSemanticCommand>(QDialog&)> result =
        [](QDialog& dialog) -> std::optional<StudioSemanticCommand> {
        const QList<StudioSemanticCommand>& chosen = static_cast<StudioCommandDialog&>(dialog).chosen();
        if (chosen.isEmpty()) return std::nullopt;
        // Only the first command is passed on; a dialog that yields several would lose the rest on
        // this path.
        return chosen.first();
    };
    QCoro::Task<std::optional<StudioSemanticCommand>> shown =
        showStudioDialog<StudioSemanticCommand>(context, controller, builder, result);
    co_return co_await std::move(shown);
}

}  // namespace nuvra::documents
