/*
 * Builds the Review tab's buttons and turns what their dialogs return into commands run on the
 * controller. Find and Replace open a dialog on click, and itemFor then wraps each resulting
 * command in the action item of its button. Find sends searches while its dialog is still open;
 * Replace waits for the dialog to finish and then runs the chosen commands one after another.
 * Visibility of the collaboration group is recomputed from the canvas's feature set on each
 * controller change.
 */
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_review.h"

#include "nuvra_documents/src/presentation/show_studio_dialog.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_group.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_icon_button.h"
#include "nuvra_documents/src/ribbon/ribbon_action_resolver.h"
#include "nuvra_documents/src/ribbon/tabs/review_dialogs.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_data.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"

namespace nuvra::documents {
namespace {

using Cap = StudioCapability;
using Icon = RibbonIcon;
using Size = RibbonIconButton::Size;

// Without a command the item only describes a button: its key, capability, icon and whether it
// edits. itemFor adds the command when there is something to send.
RibbonActionItem reviewItem(const char* key, Cap capability, Icon icon, bool isMutation,
                            std::optional<StudioSemanticCommand> command = std::nullopt) {
    return ribbonItem(key, capability, icon, std::move(command), isMutation);
}

// Each review command is sent as the item of the button it belongs to.
RibbonActionItem itemFor(StudioSemanticCommand command) {
    // The name is compared before either branch moves the command away. Any name other than
    // "review.search" takes the replace item, which is marked as a mutation.
    const bool isSearch = command.command == QLatin1String("review.search");
    return isSearch ? reviewItem("act_find", Cap::findReplace, Icon::search, false, std::move(command))
                    : reviewItem("act_replace", Cap::findReplace, Icon::replace, true, std::move(command));
}

// These are the capabilities of the three buttons in the collaboration group. A button added there
// needs its capability here too, or the group stays hidden when that feature is the one on offer.
constexpr Cap kCollaboration[] = {Cap::comments, Cap::trackChanges, Cap::documentCompare};

}  // namespace

RibbonTabReview::RibbonTabReview(DocumentStudioController& controller, QWidget* parent)
    : QScrollArea(parent), controller_(&controller) {
    // The click handlers capture this, because the dialogs are opened with the tab as their
    // context.
    auto* find = new RibbonIconButton(controller, reviewItem("act_find", Cap::findReplace, Icon::search, false), Size::large,
                                      [this] { return showFindDialog(); });
    auto* replace = new RibbonIconButton(controller, reviewItem("act_replace", Cap::findReplace, Icon::replace, true),
                                         Size::large, [this] { return showReplaceDialog(); });
    // Assigned before presentCollaboration() first runs, as that method uses the pointer without a
    // null check.
    collaboration_ = new RibbonGroup(
        ribbonText("grp_comments_tracking"),
        {new RibbonIconButton(controller, reviewItem("act_comments", Cap::comments, Icon::comments, true), Size::large),
         new RibbonIconButton(controller, reviewItem("act_track_changes", Cap::trackChanges, Icon::trackChanges, true),
                              Size::large),
         new RibbonIconButton(controller, reviewItem("act_compare", Cap::documentCompare, Icon::compare, false), Size::large)});
    ribbonTabRow(this, {new RibbonGroup(ribbonText("grp_proofing"), {find, replace}), collaboration_});
    connect(&controller, &DocumentStudioController::changed, this, &RibbonTabReview::presentCollaboration);
    // Connecting does not emit the signal, so the first state is set by hand.
    presentCollaboration();
}

void RibbonTabReview::presentCollaboration() {
    // The QPointer turns null once the controller is destroyed.
    if (!controller_) return;
    const CanvasEngineFeatureSet& features = controller_->featureSet();
    // One supported capability is enough to show the whole group, for example comments without
    // track changes or compare.
    collaboration_->setVisible(std::any_of(std::begin(kCollaboration), std::end(kCollaboration),
                                           [&features](Cap c) { return features.supportsCapability(c); }));
}

QCoro::Task<> RibbonTabReview::showFindDialog() {
    if (!controller_) co_return;
    // Each search belongs to the controller, which outlives the ribbon. A
    // plain pointer: this compiler destroys a coroutine call's temporary
    // arguments twice, which a captured QPointer does not survive.
    DocumentStudioController* controller = controller_.data();
    co_await showStudioDialog<bool>(this, *controller,
                                    [controller](QWidget* parent) -> QDialog* {
                                        return new FindDialog(
                                            [controller](StudioSemanticCommand search) {
                                                // The search is started but not awaited here, so the
                                                // callback returns at once and the dialog can send
                                                // another. The command moves through itemFor, which
                                                // makes it a non-mutating act_find item.
                                                fireAndForget(
                                                    RibbonActionExecutor::execute(*controller, itemFor(std::move(search))),
                                                    QStringLiteral("ribbon find next"));
                                            },
                                            parent);
                                    },
                                    {});
}

QCoro::Task<> RibbonTabReview::showReplaceDialog() {
    if (!controller_) co_return;
    // The tab can be destroyed while this coroutine is suspended. After each co_await, members are
    // reached through self, never through this.
    QPointer<RibbonTabReview> self(this);
    // The second lambda reads the result out of the dialog. Its static_cast relies on the factory
    // lambda just before it creating a ReplaceDialog.
    const std::optional<QList<StudioSemanticCommand>> commands = co_await showStudioDialog<QList<StudioSemanticCommand>>(
        this, *controller_, [](QWidget* parent) -> QDialog* { return new ReplaceDialog(parent); },
        [](QDialog& dialog) { return std::optional(static_cast<StudioCommandDialog&>(dialog).chosen()); });
    // No value means that nothing was chosen, so nothing is sent.
    if (!commands) co_return;
    for (const StudioSemanticCommand& command : *commands) {
        // Checked again for each command, since the previous one suspended and the tab or
        // controller may have gone meanwhile.
        if (!self || !self->controller_) co_return;
        const StudioCommandResult result = co_await RibbonActionExecutor::execute(*self->controller_, itemFor(command));
        // The search text is read back from the command's own arguments, since the dialog's fields
        // are not at hand here. A command without arguments, or without "keyword", gives an empty
        // string.
        const QString findWhat =
            QString::fromStdString(command.args ? command.args->value("keyword", std::string()) : std::string());
        // A replace that needs no message gives nullopt. self is tested once more because the
        // command above was awaited, and the snack bar needs a living widget.
        if (const std::optional<QString> outcome = replaceOutcomeText(findWhat, result); outcome && self) {
            design::NuvraSnackBar::show(self, design::NuvraSnackBarType::warning, *outcome);
        }
    }
}

}  // namespace nuvra::documents
