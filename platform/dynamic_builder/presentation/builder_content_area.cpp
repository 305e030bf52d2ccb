/*
 * Places the tabs and the preview in one row and decides in arrange which of them show. The
 * constructor, each mode change and each resize call arrange, so visibility follows the current
 * mode and width.
 */
#include "platform/dynamic_builder/presentation/builder_content_area.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QHBoxLayout>
#include <QResizeEvent>

namespace nuvra::dynamic_builder {

BuilderContentArea::BuilderContentArea(QWidget* tabs, QWidget* preview, QWidget* parent)
    : QWidget(parent), tabs_(tabs), preview_(preview) {
    auto* row = design::flushRow(this, 0);
    row->addWidget(tabs_, 6);
    row->addWidget(preview_, 4);
    arrange();
}

void BuilderContentArea::setPreviewMode(bool previewMode) {
    previewMode_ = previewMode;
    arrange();
}

void BuilderContentArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange();
}

void BuilderContentArea::arrange() {
    const bool wide = width() >= kSideBySideWidth;
    tabs_->setHidden(previewMode_);
    // Outside preview mode, width 899 hides the preview and 900 shows it.
    preview_->setHidden(!previewMode_ && !wide);
}

}  // namespace nuvra::dynamic_builder
