/*
 * Builds the preview strip with an icon, a wrapping text and an exit button. The exit callback is
 * kept in the banner, so the button can be switched off and on again without the caller supplying
 * it a second time.
 */
#include "platform/reporting/document_studio/workspace_view/document_studio_preview_banner.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"

#include <QHBoxLayout>
#include <QLabel>

namespace nuvra::reporting {

DocumentStudioPreviewBanner::DocumentStudioPreviewBanner(std::function<void()> onExit, QWidget* parent)
    : QWidget(parent), onExit_(std::move(onExit)) {
    setObjectName(QStringLiteral("studio-preview-banner"));
    // A QWidget subclass does not paint a style sheet background by itself; without this attribute
    // the strip would have no colour.
    setAttribute(Qt::WA_StyledBackground);
    const design::ControlTheme theme = design::controlThemeFor(this);
    const QColor strip = theme.warning.lighter(185);
    // Selecting by object name keeps the background off the label and button inside.
    setStyleSheet(QStringLiteral("#studio-preview-banner { background: %1; }").arg(strip.name()));
    const PlatformDocumentStudioLocalizations texts = PlatformDocumentStudioLocalizations::current();
    auto* row = design::paddedRow(this, QMargins(16, 6, 16, 6), 8);
    auto* eye = new QLabel(this);
    const QString eyeIcon = QStringLiteral("visibility");
    eye->setPixmap(design::themedIcon(eyeIcon, 18, theme.onSurface).pixmap(18, 18));
    text_ = new QLabel(texts.text(QStringLiteral("preview_banner_text")), this);
    text_->setWordWrap(true);
    design::NuvraButtonParams exit;
    exit.label = texts.text(QStringLiteral("preview_banner_exit"));
    exit.variant = design::NuvraButtonVariant::secondary;
    exit.isCompact = true;
    exit_ = new design::NuvraButton(exit, this);
    exit_->setObjectName(QStringLiteral("preview-banner-exit"));
    row->addWidget(eye);
    // The text takes the spare width, which pushes the exit button to the far end.
    row->addWidget(text_, 1);
    row->addWidget(exit_);
    // Installs the handler, so it has to come after exit_ is made.
    setExitEnabled(true);
}

void DocumentStudioPreviewBanner::setExitEnabled(bool enabled) {
    // Starts from the button's current parameters so that label, variant and compact size survive;
    // only the handler changes. Enabling without a stored callback still leaves it empty, and the
    // button disabled.
    design::NuvraButtonParams params = exit_->params();
    params.onPressed = enabled && onExit_ ? onExit_ : std::function<void()>();
    exit_->setParams(params);
}

}  // namespace nuvra::reporting
