/*
 * Holds one content widget and sizes it by hand to the viewport's width and at least its height.
 * The size is worked out after a content swap, on each resize and when the content asks for a new
 * layout.
 */
#include "modules/education/attendance/presentation/student/content_scroll_area.h"

#include "modules/education/attendance/presentation/student/student_widgets.h"

#include <QEvent>
#include <QScrollBar>
#include <QVBoxLayout>

namespace nuvra::attendance {

ContentScrollArea::ContentScrollArea(QWidget* parent) : QScrollArea(parent) {
    // QScrollArea would otherwise size the widget itself and compete with fit.
    setWidgetResizable(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ContentScrollArea::setContent(QWidget* content) {
    const int scrolled = verticalScrollBar()->value();
    if (QWidget* old = takeWidget()) old->deleteLater();
    content_ = content;
    setWidget(content);
    content->installEventFilter(this);
    fit();
    // Comes after fit because a scroll bar clamps its value to the range, which depends on the new
    // content's height.
    verticalScrollBar()->setValue(scrolled);
}

void ContentScrollArea::showRows(const QList<design::KeyedRows::Row>& rows) {
    // Fails once setContent has put another widget in place, so a new list is then built.
    if (rows_ && content_ == list_) {
        rows_->apply(rows);
        return;
    }
    list_ = new QWidget;
    auto* column = paddedColumn(list_);
    column->addStretch();
    rows_ = std::make_unique<design::KeyedRows>(column);
    rows_->apply(rows);
    setContent(list_);
}

QWidget* ContentScrollArea::row(const QString& key) const { return rows_ && content_ == list_ ? rows_->widget(key) : nullptr; }

void ContentScrollArea::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    fit();
}

bool ContentScrollArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_ && event->type() == QEvent::LayoutRequest) fit();
    return QScrollArea::eventFilter(watched, event);
}

void ContentScrollArea::fit() {
    if (!content_) return;
    const int width = viewport()->width();
    const int needed = content_->hasHeightForWidth() ? content_->heightForWidth(width) : content_->sizeHint().height();
    // In a 500 pixel viewport, content needing 300 gets 500 and content needing 900 gets 900 and
    // scrolls.
    content_->resize(width, std::max(needed, viewport()->height()));
}

}  // namespace nuvra::attendance
