/*
 * Builds and runs the dialog that creates an organization unit or edits an existing one. The
 * constructor settles the starting parent and build() lays out the fields, with node_ deciding
 * which of them are locked or left out. A press on Save runs submit(), which validates, locks the
 * form through setSubmitting() and hands a create or update call to the shared saveAndAccept
 * helper. That helper gets setSubmitting() as a callback, so the busy state has one place where it
 * changes.
 */
#include "modules/facilities/org_nodes/facility_org_node_form_modal.h"

#include "modules/facilities/integration/facilities_localization_adapter.h"
#include "modules/facilities/org_chart/org_chart_graph.h"
#include "modules/facilities/org_nodes/org_node_dialog_parts.h"
#include "modules/facilities/org_nodes/org_node_types.h"
#include "modules/facilities/services/facility_org_node_registry_ui_service.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace nuvra {

using facilities::facTr;

namespace {

// Adds a hidden label in the theme's error colour directly below the field added last, so call it
// right after that field's addLabelled. validate() later fills in the text and shows it.
QLabel* fieldMessage(QWidget* parent, QVBoxLayout* layout) {
    auto* message = new QLabel(parent);
    message->setStyleSheet(QStringLiteral("color: %1;").arg(design::controlThemeFor(parent).error.name()));
    message->hide();
    layout->addWidget(message);
    return message;
}

}  // namespace

// A node puts the dialog in edit mode; without one it creates, and defaultParentId preselects the
// parent.
FacilityOrgNodeFormModal::FacilityOrgNodeFormModal(FacilityOrgNodeRegistryUiService* service, QString facilityId,
                                                   std::optional<FacilityOrgNodeDTO> node, std::optional<QString> defaultParentId,
                                                   QWidget* parent)
    : QDialog(parent), service_(service), facilityId_(std::move(facilityId)), node_(std::move(node)) {
    setObjectName(QStringLiteral("facility_node_form_dialog"));
    setModal(true);
    setMaximumWidth(kMaxWidth);
    parentId_ = node_ ? node_->parentId : defaultParentId;
    // An empty id and the facility root id both mean that there is no parent unit. An add started
    // on the root therefore opens with parentId_ unset instead of looking for a unit with the
    // root's id.
    if (parentId_ && (parentId_->isEmpty() || *parentId_ == kFacilityRootId)) parentId_.reset();
    build();
}

void FacilityOrgNodeFormModal::build() {
    auto* layout = new QVBoxLayout(this);
    const QString subtitle = node_ ? node_->code + QStringLiteral(" - ") + node_->name : facTr(QStringLiteral("org_nodes_title"));
    org_node_dialog::addHeader(this, layout, node_ ? QStringLiteral("edit") : QStringLiteral("add"),
                               facTr(node_ ? QStringLiteral("edit_org_node") : QStringLiteral("create_org_node")), subtitle);
    error_ = org_node_dialog::addErrorBox(this, layout);

    code_ = new QLineEdit(node_ ? node_->code : QString(), this);
    code_->setObjectName(QStringLiteral("node_form_code_input"));
    code_->setPlaceholderText(QStringLiteral("e.g. DEP-SURG"));
    code_->setEnabled(!node_);
    org_node_dialog::addLabelled(this, layout, facTr(QStringLiteral("node_code")) + QStringLiteral(" *"), code_);
    codeMessage_ = fieldMessage(this, layout);

    name_ = new QLineEdit(node_ ? node_->name : QString(), this);
    name_->setObjectName(QStringLiteral("node_form_name_input"));
    name_->setPlaceholderText(QStringLiteral("e.g. General Surgery"));
    org_node_dialog::addLabelled(this, layout, facTr(QStringLiteral("node_name")) + QStringLiteral(" *"), name_);
    nameMessage_ = fieldMessage(this, layout);

    type_ = new QComboBox(this);
    type_->setObjectName(QStringLiteral("node_form_type_dropdown"));
    const QColor iconColor = design::controlThemeFor(this).primary;
    for (const QString& code : orgNodeFormTypeCodes()) {
        // The label is translated for the user, while the raw type code travels as item data;
        // submit() reads the data, not the label.
        type_->addItem(design::themedIcon(orgNodeTypeIcon(code), 18, iconColor), orgNodeTypeLabel(code), code);
    }
    // A team (or another code) being edited shows no choice; it is never sent.
    type_->setCurrentIndex(type_->findData(node_ ? node_->nodeType.toUpper() : QStringLiteral("DEPARTMENT")));
    type_->setEnabled(!node_);
    org_node_dialog::addLabelled(this, layout, facTr(QStringLiteral("node_type")) + QStringLiteral(" *"), type_);

    // The parent can be chosen only while creating, so parentChoice_ stays null in edit mode and
    // code that uses it has to allow for that.
    if (!node_) {
        parentChoice_ = new QComboBox(this);
        parentChoice_->setObjectName(QStringLiteral("node_form_parent_dropdown"));
        // Without a service there are no candidates to list, but the field is still built.
        org_node_dialog::fillParentChoice(
            parentChoice_, service_ ? parentCandidates(service_->treeNodes()) : std::vector<FacilityOrgNodeDTO>{}, parentId_);
        org_node_dialog::addLabelled(this, layout, facTr(QStringLiteral("parent_node_optional")), parentChoice_);
    }

    description_ = new QPlainTextEdit(node_ ? node_->description.value_or(QString()) : QString(), this);
    description_->setObjectName(QStringLiteral("node_form_description_input"));
    // Room for three lines of text plus 16 pixels; a line spacing of 17 gives 3 * 17 + 16 = 67.
    description_->setFixedHeight(QFontMetrics(description_->font()).lineSpacing() * 3 + 16);
    org_node_dialog::addLabelled(this, layout, facTr(QStringLiteral("description")), description_);

    const org_node_dialog::DialogFooter footer = org_node_dialog::addFooter(
        this, layout, facTr(QStringLiteral("btn_save")), QStringLiteral("check"), QStringLiteral("node_form_submit_button"));
    cancel_ = footer.cancel;
    save_ = footer.action;
    // Must come last: it touches the fields and both footer buttons, and this call gives the
    // buttons their press handlers.
    setSubmitting(false);
}

// Switches the whole form between editable and busy. It is called once from build() and again
// around a save.
void FacilityOrgNodeFormModal::setSubmitting(bool submitting) {
    submitting_ = submitting;
    // The test on node_ is repeated here because this also runs when a save ends; without it a
    // failed edit would unlock the code and the type.
    code_->setEnabled(!submitting && !node_);
    name_->setEnabled(!submitting);
    type_->setEnabled(!submitting && !node_);
    if (parentChoice_) parentChoice_->setEnabled(!submitting);
    description_->setEnabled(!submitting);
    // While busy the handler is an empty function, so a press on Cancel has nothing to run;
    // afterwards it rejects the dialog again.
    cancel_->setParams(cancel_->params().copyWith(
        {.onPressed = submitting ? std::function<void()>() : std::function<void()>([this] { reject(); })}));
    save_->setParams(save_->params().copyWith({.onPressed = submitting ? std::function<void()>() : std::function<void()>([this] {
                                                   fireAndForget(submit(), QStringLiteral("org unit save"));
                                               }),
                                               .isLoading = submitting}));
}

// Tests both fields before returning, so a user who left code and name blank sees both messages at
// once. Text of spaces only counts as blank. In edit mode the code test looks at the locked code
// of the node.
bool FacilityOrgNodeFormModal::validate() {
    const bool codeOk = !code_->text().trimmed().isEmpty();
    const bool nameOk = !name_->text().trimmed().isEmpty();
    // The text is set on each call and only the visibility depends on the result, so a message
    // disappears once its field is filled.
    codeMessage_->setText(facTr(QStringLiteral("code_required")));
    codeMessage_->setVisible(!codeOk);
    nameMessage_->setText(facTr(QStringLiteral("name_required")));
    nameMessage_->setVisible(!nameOk);
    return codeOk && nameOk;
}

QCoro::Task<> FacilityOrgNodeFormModal::submit() {
    // submitting_ stops a second save while one is running, and a failed validation leaves the
    // form as it is with its messages shown.
    if (submitting_ || !validate() || !service_) co_return;
    QPointer<FacilityOrgNodeRegistryUiService> service = service_;
    setSubmitting(true);
    // Clears the error of an earlier attempt, so that it does not stay on screen during this one.
    org_node_dialog::showError(error_, std::nullopt);
    const QString description = description_->toPlainText();
    // Not run here but passed on, and it returns the task of the service call. It lives in this
    // coroutine's frame, which lasts until the co_await below is finished.
    const auto save = [this, service, description]() -> QCoro::Task<bool> {
        // An edit sends just the name and description; code, type and parent are not part of the
        // update.
        if (node_) return service->updateNode(node_->id, FacilityOrgNodeUpdateDTO{name_->text(), description});
        // If no type is selected, the index is -1 and DEPARTMENT is sent, the same code that
        // build() preselects for a new unit.
        FacilityOrgNodeCreateDTO body{
            .facilityId = facilityId_,
            .nodeType = type_->currentIndex() < 0 ? QStringLiteral("DEPARTMENT") : type_->currentData().toString(),
            .code = code_->text(),
            .name = name_->text(),
            .parentId = org_node_dialog::chosenParent(parentChoice_),
            .description = description};
        return service->createNode(std::move(body));
    };
    co_await org_node_dialog::saveAndAccept(this, error_, service, save, [this](bool busy) { setSubmitting(busy); });
}

}  // namespace nuvra
