#pragma once

// Real clicks and context-menu requests on the painted message list, aimed
// with the hit areas its delegate reports.

#include "platform/tasks/screens/task_detail/task_comment_delegate.h"
#include "platform/tasks/screens/task_detail/task_comment_list_view.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QTest>

namespace nuvra::conversation_test {

inline void clickAt(TaskCommentListView* list, QPoint point) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, point);
}

// Inside the bubble's padding, clear of links and buttons.
inline QPoint bubblePoint(TaskCommentListView* list, const QModelIndex& index) {
    list->scrollTo(index);
    const QRect bubble = list->bubbles()->bubbleRect(index);
    return {bubble.left() + 6, bubble.center().y()};
}

inline void tapBubble(TaskCommentListView* list, const QModelIndex& index) { clickAt(list, bubblePoint(list, index)); }

inline void holdBubble(TaskCommentListView* list, const QModelIndex& index) {
    const QPoint point = bubblePoint(list, index);
    QContextMenuEvent request(QContextMenuEvent::Mouse, point, list->viewport()->mapToGlobal(point));
    QCoreApplication::sendEvent(list->viewport(), &request);
}

inline void pressPlay(TaskCommentListView* list, const QModelIndex& index) {
    list->scrollTo(index);
    clickAt(list, list->bubbles()->playRect(index).center());
}

}  // namespace nuvra::conversation_test
