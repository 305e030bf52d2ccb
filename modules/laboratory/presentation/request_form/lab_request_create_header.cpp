/*
 * Builds a bar holding a title and three save buttons, and refreshes it from the form state passed
 * to render(). The constructor creates the widgets and fixes their order; render() then changes
 * only the text, the button styling and whether approve is visible. A resize turns the one box
 * layout between row and column, and isStacked() reads the direction back from that layout, so no
 * separate flag has to be kept in step.
 */
#include "modules/laboratory/presentation/request_form/lab_request_create_header.h"

#include "modules/laboratory/presentation/request_form/lab_form_layout.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/flow_layout.h"

#include <QBoxLayout>
#include <QLabel>
#include <QResizeEvent>

namespace nuvra::lab {

LabRequestCreateHeader::LabRequestCreateHeader(QWidget* parent)
    : QWidget(parent),
      layout_(new QBoxLayout(QBoxLayout::LeftToRight, this)),
      title_(new QLabel),
      draft_(new design::NuvraButton),
      approve_(new design::NuvraButton),
      submit_(new design::NuvraButton) {
    setObjectName(QStringLiteral("labRequestCreateHeader"));
    layout_->setContentsMargins(16, 12, 16, 12);
    title_->setTextFormat(Qt::PlainText);
    title_->setObjectName(QStringLiteral("labRequestFormTitle"));
    QFont font = title_->font();
    // Scales the font the label starts with: 10 points become 14.
    font.setPointSizeF(font.pointSizeF() * 1.4);
    font.setBold(true);
    title_->setFont(font);
    title_->setMinimumWidth(0);
    // Ignored drops the text's width hint, so a long title cannot force the form wider; render()
    // shortens the text instead.
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* buttons = new QWidget;
    auto* flow = new design::FlowLayout(buttons);
    for (auto [button, name] : {std::pair{draft_, "labRequestSaveDraft"}, std::pair{approve_, "labRequestSaveApprove"},
                                std::pair{submit_, "labRequestSubmit"}}) {
        button->setObjectName(QString::fromLatin1(name));
        flow->addWidget(button);
    }
    layout_->addWidget(title_, 1);
    layout_->addWidget(buttons, 0);
}

design::NuvraButton* LabRequestCreateHeader::button(LabSaveButton which) const {
    switch (which) {
    case LabSaveButton::draft: return draft_;
    case LabSaveButton::approve: return approve_;
    case LabSaveButton::submit: break;
    }
    return submit_;
}

bool LabRequestCreateHeader::isStacked() const { return layout_->direction() == QBoxLayout::TopToBottom; }

void LabRequestCreateHeader::render(const LabRequestCreateScreenState& state, const LabRequestSaveActions& actions) {
    QString title = labFormText(QStringLiteral("create_request_workspace_title"));
    if (state.isEditMode()) {
        title = labFormText(QStringLiteral("btn_edit_request")) + QStringLiteral(" — ") + state.inputs.request->requestNumber;
    }
    // At width 0 the whole title is set below; at width 25 it is elided to the floor of 40 pixels.
    // The tooltip keeps the full text either way.
    const QString shown = title_->fontMetrics().elidedText(title, Qt::ElideRight, qMax(40, title_->width()));
    title_->setText(title_->width() > 0 ? shown : title);
    title_->setToolTip(title);
    styleSaveButton(*draft_, LabSaveButton::draft, state, actions, false);
    styleSaveButton(*approve_, LabSaveButton::approve, state, actions, false);
    styleSaveButton(*submit_, LabSaveButton::submit, state, actions, false);
    // An empty approve action means the user may not approve, so the button is hidden rather than
    // disabled.
    approve_->setVisible(bool(actions.approve));
}

void LabRequestCreateHeader::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layout_->setDirection(formFieldsInRow(event->size().width()) ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

}  // namespace nuvra::lab
