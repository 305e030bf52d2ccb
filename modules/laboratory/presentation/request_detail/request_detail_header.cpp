/*
 * Shows the head of a request's detail and redraws it from the controller. The constructor creates
 * the widgets once, and render() fills in texts, badge and buttons, so it has to be called again
 * when the controller's state changes. Resizing moves the same action bar between the title row
 * and a scroll area below it, so the button pointers stay valid in both layouts.
 */
#include "modules/laboratory/presentation/request_detail/request_detail_header.h"

#include "modules/laboratory/presentation/request_detail/lab_request_detail_controller.h"
#include "modules/laboratory/presentation/request_detail/lab_request_detail_rules.h"
#include "modules/laboratory/presentation/request_status/lab_request_lifecycle_presentation_mapper.h"
#include "modules/laboratory/presentation/request_status/request_status_badge.h"
#include "modules/laboratory/presentation/samples/lab_sample_detail_parts.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/localization/localization_extension.h"

#include <QBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace nuvra::lab {

namespace {

// The button starts with no label and no handler; render() supplies both through setAction.
design::NuvraButton* actionButton(const char* objectName, QWidget* parent) {
    auto* button = new design::NuvraButton({}, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    return button;
}

// The parameters are built afresh, so nothing from an earlier render lingers. A button is switched
// off by leaving out its handler.
void setAction(design::NuvraButton* button, const char* key, design::NuvraButtonVariant variant, const char* icon,
               const std::function<void()>& onPressed, bool enabled, bool loading) {
    design::NuvraButtonParams params;
    params.label = nuvra::tr(key, {}, "laboratory");
    params.variant = variant;
    params.icon = QString::fromLatin1(icon);
    params.isCompact = true;
    params.isLoading = loading;
    if (enabled) params.onPressed = onPressed;
    button->setParams(std::move(params));
}

}  // namespace

RequestDetailHeader::RequestDetailHeader(LabRequestDetailController* controller, Actions actions, QWidget* parent)
    : QWidget(parent), controller_(controller), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("lab.request_detail.header"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    // The automatic background fill paints with the Window colour, so the surface colour goes into
    // that role.
    palette.setColor(QPalette::Window, design::controlThemeFor(parent).surface);
    setPalette(palette);
    auto* column = design::paddedColumn(this, QMargins(24, 12, 24, 12), 8);
    top_ = new QHBoxLayout;
    top_->setSpacing(12);
    title_ = labDetailLabel(QString(), LabTextRole::headline, this);
    title_->setObjectName(QStringLiteral("lab.request_detail.title"));
    title_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    top_->addWidget(title_);
    subtitle_ = labDetailLabel(QString(), LabTextRole::muted, this);
    subtitle_->setObjectName(QStringLiteral("lab.request_detail.subtitle"));
    // The subtitle gives way; the actions keep their full labels.
    subtitle_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    top_->addWidget(subtitle_, 1);
    column->addLayout(top_);

    actionBar_ = new QWidget(this);
    // The bar keeps its hinted size in either place, so its buttons are not squeezed when space
    // runs short.
    actionBar_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* row = design::flushRow(actionBar_, 6);
    print_ = actionButton("lab.request_detail.print", actionBar_);
    edit_ = actionButton("lab.request_detail.edit", actionBar_);
    delete_ = actionButton("lab.request_detail.delete", actionBar_);
    reject_ = actionButton("lab.request_detail.reject", actionBar_);
    accept_ = actionButton("lab.request_detail.accept", actionBar_);
    // The order of this list is the order of the buttons in the row.
    for (QWidget* button : {print_, edit_, delete_, reject_, accept_}) row->addWidget(button);
    actionScroll_ = new QScrollArea(this);
    actionScroll_->setObjectName(QStringLiteral("lab.request_detail.action_scroll"));
    actionScroll_->setFrameShape(QFrame::NoFrame);
    actionScroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area must not fit the bar to its viewport; a bar wider than the viewport then
    // scrolls.
    actionScroll_->setWidgetResizable(false);
    column->addWidget(actionScroll_);
    // Set to the opposite first, because setCompact returns early when nothing changes. Without
    // this the bar would not be placed in the title row.
    compact_ = true;
    setCompact(false);
    render();
}

void RequestDetailHeader::render() {
    const LaboratoryRequestDTO& request = controller_->request();
    title_->setText(request.requestNumber);
    const QString status = LabRequestLifecyclePresentationMapper::resolveOperationalStatus(request);
    // The badge is replaced only when the status differs, so repeated renders keep the same
    // widget.
    if (!badge_ || badge_->status() != status) {
        auto* badge = new RequestStatusBadge(status, this);
        badge->setObjectName(QStringLiteral("lab.request_detail.header_badge"));
        if (badge_) {
            top_->replaceWidget(badge_, badge);
            // Deletion waits for the event loop, so the old badge is not destroyed in the middle
            // of this call.
            badge_->deleteLater();
        } else {
            // Index 1 lies between the title and the subtitle, which moves to index 2.
            top_->insertWidget(1, badge, 0, Qt::AlignVCenter);
        }
        badge_ = badge;
    }
    const QString subtitle = LabRequestDetailRules::headerSubtitle(request);
    subtitle_->setText(subtitle);
    subtitle_->setVisible(!subtitle.isEmpty());

    // While the controller is busy, edit, delete, reject and accept lose their handlers; print
    // keeps its own.
    const bool idle = !controller_->isBusy();
    using V = design::NuvraButtonVariant;
    setAction(print_, "btn_print_official_request", V::outlined, "print", actions_.print, true, false);
    setAction(edit_, "btn_edit_request", V::outlined, "edit", actions_.edit, idle, false);
    setAction(delete_, "btn_delete_request", V::destructive, "delete", actions_.remove, idle, false);
    // Loading is separate from idle: during an approval both intake buttons are without a handler,
    // but only accept shows as loading.
    setAction(reject_, "btn_reject_intake", V::outlined, "close", actions_.reject, idle, controller_->isRejecting());
    setAction(accept_, "btn_accept_intake", V::primary, "check_circle", actions_.accept, idle, controller_->isApproving());
    // Permission decides whether a button is seen, and idle whether it works. A permitted action
    // therefore stays visible while the controller is busy.
    edit_->setVisible(controller_->canEdit(this));
    delete_->setVisible(controller_->canDelete(this));
    // Reject and accept share one permission, so they appear and vanish together.
    const bool intake = controller_->canApprove(this);
    reject_->setVisible(intake);
    accept_->setVisible(intake);
    // Has to follow the visibility changes, because hidden buttons take no room in the bar's size
    // hint.
    actionBar_->adjustSize();
    // Leaves room for the horizontal scroll bar below the buttons. With hints of 32 for the bar
    // and 12 for the scroll bar, the height is 32 + 12 + 4 = 48.
    actionScroll_->setFixedHeight(actionBar_->sizeHint().height() + actionScroll_->horizontalScrollBar()->sizeHint().height() +
                                  4);
    updateGeometry();
}

void RequestDetailHeader::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The limit itself counts as wide: 799 is compact, 800 is not.
    setCompact(event->size().width() < kWideFrom);
}

void RequestDetailHeader::setCompact(bool compact) {
    // Most resizes do not cross the limit, and then the bar stays where it is.
    if (compact == compact_) return;
    compact_ = compact;
    if (compact) {
        // The bar leaves the row's layout before the scroll area takes it over, so the two do not
        // both place it.
        top_->removeWidget(actionBar_);
        actionScroll_->setWidget(actionBar_);
        // The scroll area does not size its widget here, so the bar has to be sized by hand.
        actionBar_->adjustSize();
        actionScroll_->setFixedHeight(actionBar_->sizeHint().height() +
                                      actionScroll_->horizontalScrollBar()->sizeHint().height() + 4);
        actionScroll_->show();
    } else {
        // takeWidget hands the bar back without deleting it. The check covers the call from the
        // constructor, when the scroll area does not hold the bar yet.
        if (actionScroll_->widget() == actionBar_) actionScroll_->takeWidget();
        actionBar_->setParent(this);
        top_->addWidget(actionBar_, 0, Qt::AlignVCenter);
        // Changing a widget's parent hides it, so it has to be shown again.
        actionBar_->show();
        actionScroll_->hide();
    }
    // The header's height changes with the rows it has.
    updateGeometry();
}

}  // namespace nuvra::lab
