#pragma once

#include "modules/laboratory/contracts/requests/laboratory_request_records.h"

#include <QWidget>

#include <optional>
#include <vector>

class QGridLayout;
class QLabel;

namespace nuvra::lab {

// The chosen request as a card: number, task chip in field reception,
// project and customer, and four figure tiles.
class RequestContextSection final : public QWidget {
    Q_OBJECT

public:
    explicit RequestContextSection(std::optional<QString> taskNumber, QWidget* parent = nullptr);

    void setRequest(const LaboratoryRequestLookupDTO& request);

    QLabel* numberLabel() const { return number_; }
    QLabel* subtitleLabel() const { return subtitle_; }
    QWidget* taskChip() const { return taskChip_; }
    // Tiles in order: tests, expected, received, remaining.
    QLabel* tileValue(int index) const { return values_.at(size_t(index)); }
    int tilesPerRow() const { return tilesPerRow_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place(int width);

    QLabel* number_;
    QLabel* subtitle_;
    QWidget* taskChip_ = nullptr;
    std::vector<QWidget*> tiles_;
    std::vector<QLabel*> values_;
    std::vector<QString> tileIcons_;
    QGridLayout* tileGrid_;
    int tilesPerRow_ = 0;
};

}  // namespace nuvra::lab
