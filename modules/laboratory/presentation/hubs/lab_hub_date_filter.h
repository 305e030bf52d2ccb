#pragma once

#include "modules/laboratory/presentation/hubs/lab_hub_date_period.h"
#include "platform/design_system/design_forward.h"

#include <QFont>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace nuvra::lab {

// The room the segments want: 6, plus for each label the larger of its
// width (one line, 12 px bold) with the padding on both sides and the
// segment height.
double labHubDateFilterNaturalWidth(const QStringList& labels, const QFont& base, double padding, double segmentHeight,
                                    double textScale = 1);

// The hub's period choice: segments where they fit, else a compact dropdown.
class LabHubDateFilter : public QWidget {
    Q_OBJECT

public:
    LabHubDateFilter(LabHubDatePeriod selected, std::function<void(LabHubDatePeriod)> onChanged, QWidget* parent = nullptr);

    void setSelected(LabHubDatePeriod period);
    LabHubDatePeriod selected() const { return selected_; }
    bool isCompact() const { return compact_; }
    double naturalWidth() const;
    design::NuvraSegmentedControl* segments() const { return segments_; }
    design::DropdownView* dropdown() const { return dropdown_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void rebuild();
    void choose(LabHubDatePeriod period);

    LabHubDatePeriod selected_;
    std::function<void(LabHubDatePeriod)> onChanged_;
    design::NuvraSegmentedControl* segments_;
    design::DropdownView* dropdown_;
    bool compact_ = false;
};

}  // namespace nuvra::lab
