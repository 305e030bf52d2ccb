/*
 * Keeps one host view for the controller's session and replaces it when the session, page path or
 * language changes. Language and locale events lead to buildHostView, which compares identities
 * and rebuilds only on a difference. Phase changes of the host view flow back to the controller
 * through followHostPhase. The controller is held weakly, so both methods check it first.
 */
#include "nuvra_documents/src/presentation/host/canvas_studio_widget.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QEvent>
#include <QLocale>
#include <QVBoxLayout>

namespace nuvra::documents {

CanvasStudioWidget::CanvasStudioWidget(DocumentStudioController& controller, CanvasStudioAssetLocator assetLocator,
                                       StudioFallbackBuilder fallbackBuilder, DocumentStudioHostOptions options, QWidget* parent)
    : QWidget(parent),
      controller_(&controller),
      assetLocator_(std::move(assetLocator)),
      fallbackBuilder_(std::move(fallbackBuilder)),
      options_(std::move(options)) {
    setObjectName(QStringLiteral("canvasStudioWidget"));
    // The column must be in place first: buildHostView adds the host view to layout().
    design::flushColumn(this);
    buildHostView();
}

QString CanvasStudioWidget::interfaceLanguage() {
    // "ar_IQ" gives "ar"; a name without a country part is kept whole.
    const QString code = QLocale().name().section(QLatin1Char('_'), 0, 0);
    return code == QLatin1String("ckb") ? QStringLiteral("ku") : code;
}

void CanvasStudioWidget::buildHostView() {
    if (!controller_) return;
    const QString language = interfaceLanguage();
    const QString identity =
        controller_->bridge().sessionId() + QLatin1Char('|') + assetLocator_.relativePath + QLatin1Char('|') + language;
    // A language event that changes nothing keeps the running page and what it holds.
    if (hostView_ && identity == identity_) return;
    identity_ = identity;
    // The old view goes before the new one is made, so two views do not serve one bridge at once.
    // On the first call this deletes null, which does nothing.
    delete hostView_;
    hostView_ = new DocumentStudioHostView(controller_->bridge(), assetLocator_, language, fallbackBuilder_, options_, this);
    layout()->addWidget(hostView_);
    connect(hostView_, &DocumentStudioHostView::phaseChanged, this, &CanvasStudioWidget::followHostPhase);
    // The new view may have changed phase in its constructor, before the connection existed, so
    // its state is read once by hand.
    followHostPhase();
}

// A canvas that could not start puts the session in error (the status bar
// says so, the ribbon waits); a retry puts it back to loading.
void CanvasStudioWidget::followHostPhase() {
    if (!controller_ || !hostView_) return;
    if (const std::optional<StudioStartFailure>& failure = hostView_->startFailure()) {
        controller_->setCanvasUnavailable(failure->detail);
    } else if (hostView_->phase() == DocumentStudioHostView::Phase::starting) {
        controller_->setCanvasRetrying();
    }
}

void CanvasStudioWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LocaleChange) buildHostView();
    QWidget::changeEvent(event);
}

}  // namespace nuvra::documents
