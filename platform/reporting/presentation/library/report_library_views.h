/*
 * Declares the model, delegate and detail panel that present report assets. The model and delegate
 * are linked by the custom roles: data() answers them and paint() asks for them. The panel works
 * apart from the list, receiving an asset through setAsset and reporting user actions through the
 * two callbacks given to its constructor.
 */
#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/design_system/support/card_keyboard_focus.h"
#include "platform/design_system/support/keyed_list_model.h"
#include "platform/reporting/models/document_studio_records.h"

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>
#include <QWidget>

#include <functional>

class QLabel;

namespace nuvra::reporting {

// The narrow list's rows: localized name, subtitle and status label.
class ReportLibraryListModel : public design::KeyedListModel<DocumentStudioAsset> {
    Q_OBJECT
public:
    using KeyedListModel::KeyedListModel;
    static constexpr int kSubtitleRole = Qt::UserRole + 1;
    static constexpr int kStatusRole = Qt::UserRole + 2;

    // Rows and language are set together, so showing the names in another language takes a new
    // call.
    void setReports(QList<DocumentStudioAsset> reports, QString languageCode);
    const QList<DocumentStudioAsset>& reports() const { return rows_; }
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QString languageCode_;
};

// Two lines of text and the status badge at the end, painted; the whole row
// is its one button (it opens the template).
class ReportLibraryRowDelegate : public QStyledItemDelegate, public design::CardHitAreas {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The pointer is borrowed and must stay valid while the delegate paints; null means that no
    // focus ring is drawn.
    void setKeyboardFocus(const design::CardKeyboardFocus* keyboard) { keyboard_ = keyboard; }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QList<QRect> hitAreas(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QString hitAreaName(const QModelIndex& index, int area) const override;

private:
    const design::CardKeyboardFocus* keyboard_ = nullptr;
};

// The detail panel of the selected template.
class ReportDetailPanel : public QWidget {
    Q_OBJECT
public:
    // onClose goes straight to the close button, while onOpen is kept and called with the current
    // asset, so it must not be empty when an active asset is opened.
    ReportDetailPanel(std::function<void()> onClose, std::function<void(const DocumentStudioAsset&)> onOpen,
                      QWidget* parent = nullptr);
    void setAsset(const DocumentStudioAsset& asset, const QString& languageCode);
    design::NuvraButton* openButton() const { return open_; }

private:
    std::function<void(const DocumentStudioAsset&)> onOpen_;
    // Copy of the asset on display, passed to onOpen_ when the open button is pressed.
    DocumentStudioAsset asset_;
    QLabel* title_;
    design::NuvraStatusBadge* badge_;
    QLabel* code_;
    QLabel* application_;
    QLabel* revision_;
    QLabel* visibility_;
    design::NuvraButton* open_;
};

}  // namespace nuvra::reporting
