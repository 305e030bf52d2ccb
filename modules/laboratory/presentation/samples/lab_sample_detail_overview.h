#pragma once

#include "modules/laboratory/contracts/samples/lab_sample_records.h"
#include "modules/laboratory/presentation/samples/lab_sample_reception_presentation.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QBoxLayout;
class QGridLayout;

namespace nuvra::lab {

// One line of the details card.
struct LabDetailItemData {
    QString icon;
    QString labelKey;
    QString value;
    std::function<void()> onTap{};
};

// The items of the details card in their order, as the sample allows.
std::vector<LabDetailItemData> labSampleDetailItems(const LabSampleDTO& sample, const QString& sampleTypeLabel,
                                                    const QString& containerTypeLabel,
                                                    const std::function<void()>& onOpenRequest);

// The reception facts as tiles: in one row from 760 wide, else stacked.
class LabSampleReceptionCard final : public QWidget {
    Q_OBJECT
public:
    explicit LabSampleReceptionCard(const LabSampleReceptionPresentation& facts, QWidget* parent = nullptr);
    bool isRow() const { return row_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QBoxLayout* metrics_;
    bool row_ = true;
};

// The details grid: 3, 2 or 1 columns by the content width, one when an
// item would not be wider than 180.
class LabSampleDetailsGrid final : public QWidget {
    Q_OBJECT
public:
    explicit LabSampleDetailsGrid(const std::vector<LabDetailItemData>& items, QWidget* parent = nullptr);
    int columns() const { return columns_; }
    QStringList labels() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(int columns);

    QGridLayout* grid_;
    std::vector<QWidget*> items_;
    int columns_ = 0;
};

// The reception card beside the details card from 1100 wide, else above it.
class LabSampleDetailOverview final : public QWidget {
    Q_OBJECT
public:
    LabSampleDetailOverview(const LabSampleDTO& sample, const LabSampleReceptionPresentation& facts,
                            const QString& sampleTypeLabel, const QString& containerTypeLabel,
                            std::function<void()> onOpenRequest, QWidget* parent = nullptr);
    bool isSideBySide() const { return sideBySide_; }
    LabSampleDetailsGrid* detailsGrid() const { return grid_; }
    LabSampleReceptionCard* receptionCard() const { return reception_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QBoxLayout* row_;
    QWidget* receptionFrame_;
    QWidget* detailsFrame_;
    LabSampleReceptionCard* reception_;
    LabSampleDetailsGrid* grid_;
    bool sideBySide_ = false;
};

}  // namespace nuvra::lab
