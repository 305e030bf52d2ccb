#pragma once

#include "modules/laboratory/contracts/requests/laboratory_request_records.h"

#include <QString>
#include <QWidget>

#include <vector>

class QGridLayout;

namespace nuvra::lab {

// A label over a value, after an icon.
class RequestInfoTile final : public QWidget {
    Q_OBJECT
public:
    RequestInfoTile(const QString& label, const QString& value, const QString& icon, QWidget* parent = nullptr);
};

// The request's lifecycle stages in a row that scrolls sideways.
QWidget* requestStatusTimeline(const LaboratoryRequestDTO& request, QWidget* parent);
// The requester's tiles, two per line from the first breakpoint of the card's own width.
QWidget* requestRequesterContextCard(const LaboratoryRequestDTO& request, QWidget* parent);
// The delivery mode and, for a field collection with something to say, the visit.
QWidget* requestDeliveryDetailsCard(const LaboratoryRequestDTO& request, QWidget* parent);
// The attachments with the incoming letter, or the empty text.
QWidget* requestAttachmentsSection(const LaboratoryRequestDTO& request, QWidget* parent);

// The tiles of the requester card, in their order (the conditional ones only when shown).
struct RequestTileText {
    QString labelKey;
    QString value;
    QString icon;
};
std::vector<RequestTileText> requesterContextTiles(const LaboratoryRequestDTO& request);
// The visit box's tiles; empty when the box is not shown.
std::vector<RequestTileText> collectionVisitTiles(const LaboratoryRequestDTO& request);

// Tiles that flow one per line below `breakpoint` of their own width, else two.
class RequestTileGrid final : public QWidget {
    Q_OBJECT
public:
    RequestTileGrid(const std::vector<RequestTileText>& tiles, int breakpoint, QWidget* parent = nullptr);
    int columns() const { return columns_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout(int columns);

    std::vector<QWidget*> tiles_;
    QGridLayout* grid_;
    int breakpoint_;
    int columns_ = 0;
};

}  // namespace nuvra::lab
