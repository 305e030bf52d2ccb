/*
 * Builds the request detail page: a fixed header above a scrolling body, both fed by one
 * controller. Header buttons call back into the screen, which starts the decision dialogs, the
 * printing or the edit form. When the controller reports a change, the header redraws itself and
 * the body is built anew from the current record. The body is also rebuilt when the scroll area's
 * width crosses the breakpoint between the stacked and the side-by-side arrangement. The widget
 * pointers for the banner, summary and tests therefore last only until the next rebuild.
 */
#include "modules/laboratory/presentation/request_detail/lab_request_detail_screen.h"

#include "modules/laboratory/presentation/request_detail/request_detail_header.h"
#include "modules/laboratory/presentation/request_detail/request_detail_sections.h"
#include "modules/laboratory/presentation/request_detail/request_detail_summary_sidebar.h"
#include "modules/laboratory/presentation/request_detail/request_intake_dialogs.h"
#include "modules/laboratory/presentation/request_detail/request_tests_execution_section.h"
#include "modules/laboratory/presentation/request_document/lab_request_official_document_printer.h"
#include "modules/laboratory/presentation/request_form/lab_request_create_screen.h"
#include "modules/laboratory/presentation/samples/lab_sample_detail_parts.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/routing/service/platform_routing_service.h"

#include <QBoxLayout>
#include <QEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

namespace nuvra::lab {

namespace {

// Builds the banner for a failed action. Closing it doesn't remove the widget directly: it clears
// the controller's message, and the rebuild that follows leaves the banner out.
QWidget* errorBannerFor(const QString& message, LabRequestDetailController* controller, QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* box = new QFrame(parent);
    box->setObjectName(QStringLiteral("lab.request_detail.error_banner"));
    QColor border = theme.error;
    border.setAlphaF(0.3f);
    // A theme may lack the container colours, so a pale red fill and the plain error colour for
    // the text stand in.
    const QColor fill = theme.errorContainer.value_or(QColor(0xFF, 0xEB, 0xEE));
    const QColor ink = theme.onErrorContainer.value_or(theme.error);
    // The dots in the object name are escaped, because a style sheet would otherwise read them as
    // class selectors. HexArgb keeps the border's 0.3 alpha, which the default colour name would
    // drop.
    box->setStyleSheet(
        QStringLiteral("#lab\\.request_detail\\.error_banner { background: %1; border: 1px solid %2; border-radius: 8px; }")
            .arg(fill.name(QColor::HexArgb), border.name(QColor::HexArgb)));
    auto* row = design::paddedRow(box, QMargins(12, 8, 8, 8));
    auto* icon = new design::IconView(box);
    icon->setIcon(QStringLiteral("error_outline"), 20, theme.error);
    row->addWidget(icon);
    QLabel* text = labDetailLabel(message, LabTextRole::bold, box);
    text->setObjectName(QStringLiteral("lab.request_detail.error_text"));
    text->setWordWrap(true);
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, ink);
    text->setPalette(palette);
    row->addWidget(text, 1);
    // The click handler holds a guarded pointer, so a click after the controller is gone does
    // nothing.
    QPointer<LabRequestDetailController> model(controller);
    auto* close = new design::NuvraIconButton({QStringLiteral("close"), QString(),
                                               [model] {
                                                   if (model) model->clearErrorMessage();
                                               }},
                                              box);
    close->setObjectName(QStringLiteral("lab.request_detail.error_close"));
    row->addWidget(close);
    return box;
}

}  // namespace

LabRequestDetailScreen::LabRequestDetailScreen(LabRequestDetailInputs inputs, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)) {
    setObjectName(QStringLiteral("lab.request_detail"));
    // Uses inputs_, not the parameter, which has already been moved from. The screen is the
    // controller's parent and so deletes it.
    controller_ = new LabRequestDetailController(inputs_, this);
    const design::ControlTheme theme = design::controlThemeFor(parent);
    besideFrom_ = int(theme.breakpoints.md);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, theme.canvas);
    setPalette(palette);

    // The actions may outlive the screen, so they hold a guarded pointer and test it before use.
    QPointer<LabRequestDetailScreen> self(this);
    RequestDetailHeader::Actions actions;
    actions.print = [self] {
        if (self) self->printOfficialDocument();
    };
    actions.edit = [self] {
        if (self) self->openEditRequest();
    };
    // The dialogs are tasks, and a plain callback can't wait for them. They are started and left
    // to run, with a label naming the operation. The reject and accept actions work the same way.
    actions.remove = [self] {
        if (self)
            fireAndForget(RequestIntakeDialogs::showDeleteDialog(self, self->controller_), QStringLiteral("request delete"));
    };
    actions.reject = [self] {
        if (self)
            fireAndForget(RequestIntakeDialogs::showRejectDialog(self, self->controller_), QStringLiteral("request reject"));
    };
    actions.accept = [self] {
        if (self)
            fireAndForget(RequestIntakeDialogs::showApproveDialog(self, self->controller_), QStringLiteral("request accept"));
    };

    auto* column = design::flushColumn(this, 0);
    header_ = new RequestDetailHeader(controller_, std::move(actions), this);
    column->addWidget(header_);
    scroll_ = design::makeFlatScrollArea(this, QStringLiteral("lab.request_detail.body"));
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The screen watches the scroll area itself, because the arrangement depends on that widget's
    // width.
    scroll_->installEventFilter(this);
    column->addWidget(scroll_, 1);
    // Connected after the header and scroll area exist, since render uses both.
    connect(controller_, &LabRequestDetailController::changed, this, &LabRequestDetailScreen::render);
    // The first body is built before the layout has given the scroll area its width. The resize
    // that follows rebuilds it if the other arrangement fits.
    rebuildBody();
}

// Goes through the controller, so that the header and body are refreshed by its changed signal and
// keep showing the same record.
void LabRequestDetailScreen::setRequest(const LaboratoryRequestDTO& request) { controller_->updateRequest(request); }

bool LabRequestDetailScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scroll_ && event->type() == QEvent::Resize) {
        // This is the scroll area's outer width, which a vertical scroll bar doesn't alter, so a
        // bar that appears or hides can't flip the arrangement back and forth. A width equal to
        // the breakpoint already counts as side by side.
        const bool beside = scroll_->width() >= besideFrom_;
        // Rebuilds only on a crossing. Dragging the window edge would otherwise recreate the whole
        // body at each step.
        if (beside != beside_) {
            beside_ = beside;
            rebuildBody();
        }
    }
    // The event is only observed, and passing it on lets the scroll area handle its own resize.
    return QWidget::eventFilter(watched, event);
}

void LabRequestDetailScreen::render() {
    header_->render();
    rebuildBody();
}

void LabRequestDetailScreen::rebuildBody() {
    // Read before the old body is taken out, because the scroll bar's range changes with its
    // contents.
    const int scrolled = scroll_->verticalScrollBar()->value();
    const LaboratoryRequestDTO& request = controller_->request();
    // Has no parent yet. The scroll area takes ownership when the widget is set below.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("lab.request_detail.content"));
    auto* outer = design::paddedColumn(content, QMargins(24, 24, 24, 24), 16);
    // Null when there is no error, so both arrangements test it before adding it.
    banner_ = controller_->errorMessage() ? errorBannerFor(*controller_->errorMessage(), controller_, content) : nullptr;
    summary_ = new RequestDetailSummarySidebar(request, content);
    auto* sections = new QWidget(content);
    auto* list = design::flushColumn(sections, 24);
    list->addWidget(requestStatusTimeline(request, sections));
    list->addWidget(requestRequesterContextCard(request, sections));
    list->addWidget(requestDeliveryDetailsCard(request, sections));
    tests_ = new RequestTestsExecutionSection(request, sections);
    list->addWidget(tests_);
    list->addWidget(requestAttachmentsSection(request, sections));
    // Side by side, the banner and sections share the width with the summary 7 to 3. Stacked, the
    // summary comes before the sections, so it is seen without scrolling past them.
    if (beside_) {
        auto* row = new QHBoxLayout;
        row->setSpacing(24);
        auto* main = new QVBoxLayout;
        main->setSpacing(16);
        if (banner_) main->addWidget(banner_);
        main->addWidget(sections);
        // Takes up the spare height when the summary is the taller column, so the sections aren't
        // stretched.
        main->addStretch(1);
        row->addLayout(main, 7);
        row->addWidget(summary_, 3, Qt::AlignTop);
        outer->addLayout(row);
    } else {
        if (banner_) outer->addWidget(banner_);
        outer->addWidget(summary_);
        outer->addWidget(sections);
    }
    outer->addStretch(1);
    // The old body may hold the button whose click got us here.
    if (QWidget* old = scroll_->takeWidget()) old->deleteLater();
    // Setting a widget deletes at once whichever one the area still holds, so the old body has to
    // be taken out first.
    scroll_->setWidget(content);
    // The scroll bar clamps the value to its range, so a shorter body can't be scrolled past its
    // end.
    scroll_->verticalScrollBar()->setValue(scrolled);
}

// Prints the controller's current record, which may be newer than the one the screen was opened
// with.
void LabRequestDetailScreen::printOfficialDocument() {
    fireAndForget(LabRequestOfficialDocumentPrinter::printDocument(this, controller_->request()),
                  QStringLiteral("request official document"));
}

// Opens the edit form in one of two ways: inside a laboratory shell it navigates by route name
// with the record as arguments, otherwise it pushes the form as a page of its own.
void LabRequestDetailScreen::openEditRequest() {
    const LaboratoryRequestDTO& request = controller_->request();
    if (LabShellState* shell = LabShellScope::of(this)) {
        // The record's own text form leaves the attachments out; the edit form needs them.
        Json record = request.toJson();
        record["attachments"] = Json(request.attachments);
        QVariantMap args;
        // Route arguments are Qt variants, so the record is written out as text and parsed again
        // by Qt to get a variant map.
        args.insert(QStringLiteral("request"),
                    QJsonDocument::fromJson(QByteArray::fromStdString(record.dump())).object().toVariantMap());
        shell->navigateTo(QStringLiteral("lab.requests.create"), args);
        return;
    }
    LabRequestCreateScreenParams params;
    // Ids given when the screen was opened win over those in the record. For the user there is a
    // third step, a fixed id for when neither has one.
    params.inputs.tenantId = inputs_.tenantId.value_or(request.tenantId);
    params.inputs.userId = inputs_.userId.value_or(request.requesterUserId.value_or(QStringLiteral("usr-default")));
    params.inputs.facilityId = inputs_.facilityId.value_or(request.facilityId);
    params.inputs.request = request;
    // The opener's callback is handed on to the form as its completion handler.
    params.onCompleted = inputs_.onRequestChanged;
    fireAndForget(PlatformRoutingService::pushPage(this, new LabRequestCreateScreen(std::move(params))),
                  QStringLiteral("request edit page"));
}

}  // namespace nuvra::lab
