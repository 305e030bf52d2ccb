#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/design_system/support/keyed_list_model.h"
#include "platform/reporting/models/runnable_report_records.h"
#include "platform/reporting/presentation/card_hit_area.h"

#include <QColor>
#include <QListView>

namespace nuvra::reporting {

// How a document type is shown: compared upper-cased, unlike the filters.
struct DmsTypePresentation {
    QString label;
    QString icon;
    QColor accent;
};
DmsTypePresentation dmsTypePresentation(const QString& documentType, const design::ControlTheme& theme);
// The archive's texts ("platform.reporting").
QString dmsText(const QString& key);

// The listed documents, keyed by uuid: the same uuids in the same order
// update in place.
class DmsDocumentCardModel : public design::KeyedListModel<DmsDocumentItem> {
    Q_OBJECT
public:
    using KeyedListModel::KeyedListModel;

    void setDocuments(QList<DmsDocumentItem> documents);
    const QList<DmsDocumentItem>& documents() const { return rows_; }

    QVariant data(const QModelIndex& index, int role) const override;
};

// Paints a document card: the type tile, the code with its pills, the
// version line with the template link, and four icon buttons. The buttons
// and the link are named hit areas.
class DmsDocumentCardDelegate : public NamedHitAreaDelegate {
    Q_OBJECT
public:
    static inline const QString kPreviewPdf = QStringLiteral("preview_pdf");
    static inline const QString kDownloadPdf = QStringLiteral("download_pdf");
    static inline const QString kDownloadDocx = QStringLiteral("download_docx");
    static inline const QString kDetail = QStringLiteral("detail");
    static inline const QString kViewTemplate = QStringLiteral("view_template");

    using NamedHitAreaDelegate::NamedHitAreaDelegate;

    // The template link, then the four buttons.
    QList<CardHitArea> namedHitAreas(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QString hitAreaName(const QModelIndex& index, int area) const override;
    void pressNamed(int row, const QString& name) override { emit hitAreaTriggered(row, name); }
    // The tooltip under `point`: a button's key, or the SHA-256 and QR pills' notes.
    QString tooltipAt(const QStyleOptionViewItem& option, const QModelIndex& index, const QPoint& point) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

signals:
    void hitAreaTriggered(int row, const QString& name);
};

class DmsDocumentCardList : public NamedCardList<DmsDocumentCardModel, DmsDocumentCardDelegate> {
    Q_OBJECT
public:
    explicit DmsDocumentCardList(QWidget* parent = nullptr) : NamedCardList(QStringLiteral("dms-document-list"), parent) {}

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// What a card's pills say, for tests and accessibility.
struct DmsCardPills {
    QString typeLabel;
    QString lockText;
    bool hashPill = false;
    QString hashTooltip;
    QString qrTooltip;
};
DmsCardPills dmsCardPills(const DmsDocumentItem& document);

}  // namespace nuvra::reporting
