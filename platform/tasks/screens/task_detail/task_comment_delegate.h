#pragma once

#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

class QListView;

namespace nuvra {

class TaskCommentListModel;

// What lies under a point of a comment row.
struct TaskCommentHit {
    enum class Kind { none, bubble, link, voicePlay };
    Kind kind = Kind::none;
    QString link;  // for links: the address
};

// Paints a comment as a message bubble: sender label (others only), the text
// with its links, a file or location card, a voice player or a picture, and
// the time. Heights are cached per comment and list width.
class TaskCommentDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TaskCommentDelegate(QListView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // In view port coordinates, for the row as the list lays it out now.
    TaskCommentHit hitAt(const QModelIndex& index, QPoint pos) const;
    QRect bubbleRect(const QModelIndex& index) const;
    QRect playRect(const QModelIndex& index) const;     // empty but for voice notes
    QRect pictureRect(const QModelIndex& index) const;  // empty but for pictures
    // The first piece of the `n`th openable link of a text; empty when none.
    QRect linkRect(const QModelIndex& index, int n) const;

    // The row's height may have changed (a picture arrived).
    void forgetSize(const QModelIndex& index);
    void forgetSizes();

private:
    struct Parts;
    Parts measure(const QModelIndex& index) const;
    QRect toView(const QModelIndex& index, const QRect& logical) const;
    const QPixmap& picture(const QModelIndex& index, QSize shown, qreal devicePixelRatio) const;

    QListView* view_;
    mutable QHash<QString, QSize> sizes_;
    mutable int sizesWidth_ = -1;
    mutable QHash<QString, QPixmap> pictures_;  // rounded, scaled, by comment uuid
};

}  // namespace nuvra
