#include "nuvra_documents/src/ribbon/status/document_studio_status_bar.h"

#include "nuvra_documents/src/ribbon/controls/ribbon_glyphs.h"
#include "nuvra_documents/src/ribbon/document_studio_localizations.h"
#include "nuvra_documents/src/ribbon/status/status_bar_segments.h"
#include "nuvra_documents/src/ribbon/status/zoom_controls.h"
#include "nuvra_documents/src/ribbon/status/zoom_target.h"
#include "nuvra_documents/src/runtime/document_studio_controller.h"
#include "nuvra_documents/src/runtime/studio_commands.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollArea>

namespace nuvra::documents {
namespace {

QString t(const char* key) { return DocumentStudioLocalizations::ribbon().text(QString::fromLatin1(key)); }

QLabel* plainLabel(const QString& objectName, QWidget* parent) {
    auto* label = design::plainText(new QLabel(parent));
    label->setObjectName(objectName);
    return label;
}

}  // namespace

DocumentStudioStatusBar::DocumentStudioStatusBar(DocumentStudioController& controller, QWidget* parent)
    : QFrame(parent), controller_(controller) {
    setObjectName(QStringLiteral("documentStudioStatusBar"));
    setFixedHeight(28);
    const design::ControlTheme theme = design::controlThemeFor(this);
    QColor tint = theme.primary;
    tint.setAlphaF(0.10f);
    const QColor variant = theme.onSurfaceVariant.value_or(theme.muted);
    setStyleSheet(QStringLiteral("QFrame#documentStudioStatusBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                                 " stop:0 %1, stop:1 %1); border-top: 1px solid %2; }"
                                 "QLabel { font-size: 11px; color: %3; }")
                      .arg(tint.name(QColor::HexArgb), theme.outlineVariant.name(), variant.name()));
    setAutoFillBackground(true);
    QPalette base = palette();
    base.setColor(QPalette::Window, theme.surface);
    setPalette(base);

    auto* row = design::paddedRow(this, QMargins(10, 0, 10, 0), 0);

    dot_ = plainLabel(QStringLiteral("status-dot"), this);
    dot_->setFixedSize(8, 8);
    statusText_ = plainLabel(QStringLiteral("status-text"), this);
    statusText_->setStyleSheet(QStringLiteral("font-weight: 600;"));
    row->addWidget(dot_);
    row->addSpacing(6);
    row->addWidget(statusText_);

    readOnly_ = new QWidget(this);
    readOnly_->setObjectName(QStringLiteral("status-read-only"));
    auto* readOnlyRow = design::paddedRow(readOnly_, QMargins(12, 0, 0, 0), 4);
    auto* lock = plainLabel(QStringLiteral("status-lock"), readOnly_);
    lock->setPixmap(ribbonIconNamed(QStringLiteral("lock"), 12, theme.warning).pixmap(12, 12));
    readOnlyText_ = plainLabel(QStringLiteral("status-read-only-text"), readOnly_);
    readOnlyText_->setStyleSheet(QStringLiteral("color: %1; font-weight: 600;").arg(theme.warning.name()));
    readOnlyRow->addWidget(lock);
    readOnlyRow->addWidget(readOnlyText_);
    row->addWidget(readOnly_);

    unsaved_ = plainLabel(QStringLiteral("status-unsaved"), this);
    unsaved_->setStyleSheet(QStringLiteral("font-style: italic; margin-left: 12px; margin-right: 12px;"));
    row->addWidget(unsaved_);

    auto* scroller = design::makeFlatScrollArea(this, QStringLiteral("status-strip"));
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroller->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto* stripBox = new QWidget(scroller);
    strip_ = design::flushRow(stripBox, 8);
    scroller->setWidget(stripBox);
    row->addSpacing(12);
    row->addWidget(scroller, 1);
    row->addSpacing(12);

    zoom_ = new ZoomControls({},
                             {.onChanged =
                                  [this](double value) {
                                      draggedZoom_ = value;
                                      present();
                                  },
                              .onChangeEnd =
                                  [this](double value) {
                                      draggedZoom_.reset();
                                      present();
                                      setZoom(value);
                                  },
                              .onStep = [this](int delta) { setZoom(zoomStepTarget(shownZoom(), delta)); },
                              .onReset = [this] { run(StudioViewCommands::zoomReset); }},
                             this);
    row->addWidget(zoom_);

    connect(&controller_, &DocumentStudioController::changed, this, &DocumentStudioStatusBar::present);
    retranslate();
}

void DocumentStudioStatusBar::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void DocumentStudioStatusBar::retranslate() {
    setLayoutDirection(DocumentStudioLocalizations::ribbon().textDirection());
    readOnlyText_->setText(t("sb_read_only"));
    unsaved_->setText(QStringLiteral("• ") + t("sb_unsaved"));
    zoom_->setLabels({t("sb_zoom_in"), t("sb_zoom_out"), t("sb_zoom_reset")});
    present();
}

double DocumentStudioStatusBar::shownZoom() const {
    return clampZoomPercent(draggedZoom_.value_or(requestedZoom_.value_or(double(controller_.stats().zoomPercent))));
}

void DocumentStudioStatusBar::setZoom(double percent) {
    requestedZoom_ = clampZoomPercent(percent);
    present();
    commands_.start(zoomTo(*requestedZoom_), QStringLiteral("status bar zoom"));
}

// Until the canvas answers, the thumb stays where the person put it; then the
// canvas's own report holds, whether it took the zoom or not.
QCoro::Task<> DocumentStudioStatusBar::zoomTo(double percent) {
    const QPointer<DocumentStudioStatusBar> self(this);
    const auto settle = qScopeGuard([self, percent] {
        if (!self || self->requestedZoom_ != percent) return;
        self->requestedZoom_.reset();
        self->present();
    });
    co_await controller_.executeCommand(StudioViewCommands::zoomScale(percent / 100.0));
}

// The answer is not looked at: the canvas reports the zoom it took.
void DocumentStudioStatusBar::run(StudioSemanticCommand command) {
    commands_.start(controller_.executeCommand(std::move(command)), QStringLiteral("status bar zoom"));
}

void DocumentStudioStatusBar::present() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const DocumentStudioStatus status = controller_.state().status;
    const QColor dotColor = status == DocumentStudioStatus::ready   ? theme.success
                            : status == DocumentStudioStatus::error ? theme.danger
                                                                    : theme.warning;
    const QString statusKey = status == DocumentStudioStatus::ready   ? t("sb_ready")
                              : status == DocumentStudioStatus::error ? t("sb_error")
                                                                      : t("sb_loading");
    dot_->setStyleSheet(QStringLiteral("background: %1; border-radius: 4px;").arg(dotColor.name()));
    dot_->setToolTip(statusKey);
    statusText_->setText(statusKey);
    statusText_->setVisible(status != DocumentStudioStatus::ready);
    readOnly_->setVisible(controller_.state().isReadOnly);
    unsaved_->setVisible(controller_.state().isDirty);

    design::clearLayout(strip_);
    const QStringList segments =
        statusBarSegments(controller_.stats(), controller_.selection(), DocumentStudioLocalizations::ribbon());
    QWidget* box = strip_->parentWidget();
    for (qsizetype i = 0; i < segments.size(); ++i) {
        if (i > 0) {
            QLabel* separator = plainLabel(QStringLiteral("status-separator"), box);
            separator->setText(QStringLiteral("|"));
            separator->setStyleSheet(QStringLiteral("color: %1;").arg(theme.outlineVariant.name()));
            strip_->addWidget(separator);
        }
        QLabel* segment = plainLabel(QStringLiteral("status-segment"), box);
        segment->setText(segments[i]);
        strip_->addWidget(segment);
    }
    strip_->addStretch(1);
    zoom_->present(shownZoom(), status == DocumentStudioStatus::ready);
}

}  // namespace nuvra::documents
