#pragma once

#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"
#include "platform/reporting/presentation/card_hit_area.h"

#include <QListView>

#include <initializer_list>
#include <utility>

class QSortFilterProxyModel;

namespace nuvra::reporting {

// Roles every list of the data pane answers: the row's stable key and the
// lower-cased text the search looks in.
inline constexpr int kSidePaneKeyRole = Qt::UserRole + 1;
inline constexpr int kSidePaneSearchRole = Qt::UserRole + 2;

// A delegate of the data pane: painted rows whose buttons are named hit
// areas, with each button's name as its tooltip and accessible name.
class SidePaneRowDelegate : public NamedHitAreaDelegate {
    Q_OBJECT
public:
    using NamedHitAreaDelegate::NamedHitAreaDelegate;

    // The text a screen reader and the tooltip say for a button.
    virtual QString actionText(const QModelIndex& index, const QString& action) const = 0;

    QString hitAreaName(const QModelIndex& index, int area) const override;
    void pressNamed(int row, const QString& name) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    void setView(QAbstractItemView* view) { view_ = view; }

signals:
    void pressed(const QString& key, const QString& action);

protected:
    // Buttons of `size` at the row's trailing end, in reading order, already
    // mirrored for right to left.
    static QList<QRect> trailingButtons(const QStyleOptionViewItem& option, int count, int size = 28);
    // The text of `action` by its row in `keys` (button name, text key);
    // none for a button not listed.
    static QString keyedActionText(const PlatformDocumentStudioLocalizations& texts, const QString& action,
                                   std::initializer_list<std::pair<QString, const char*>> keys);
    // The small bold text of a chip.
    static QFont chipFont(const QFont& base, qreal pointSize);
    // A flat icon button, tinted under the pointer; then the keyboard's ring.
    void paintButtons(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                      const QStringList& icons) const;

private:
    QAbstractItemView* view_ = nullptr;
};

// A list of the data pane over a keyed model: the search filters through a
// proxy, so rows, their current row and the keyboard's ring stay while the
// user types; the model's changes arrive row by row.
class SidePaneList : public QListView {
    Q_OBJECT
public:
    SidePaneList(QAbstractItemModel* model, SidePaneRowDelegate* delegate, QWidget* parent = nullptr);

    // `search` trimmed and lower-cased; empty lets everything through.
    void setSearch(const QString& search);
    // The keys of the rows shown, in order.
    QStringList shownKeys() const;
    // The row showing `key`, or an invalid index.
    QModelIndex indexOf(const QString& key) const;
    // Where a row's button is, in viewport coordinates; empty when not shown.
    QRect buttonRect(const QString& key, const QString& action) const;
    design::CardKeyboardFocus* keyboard() const { return keyboard_; }
    SidePaneRowDelegate* rowDelegate() const { return delegate_; }

signals:
    void pressed(const QString& key, const QString& action);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The button under the pointer is tinted: its row repaints as the pointer moves.
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QSortFilterProxyModel* proxy_;
    SidePaneRowDelegate* delegate_;
    design::CardKeyboardFocus* keyboard_;
};

}  // namespace nuvra::reporting
