#pragma once

#include <QAbstractButton>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QButtonGroup;
class QHBoxLayout;
class QVariantAnimation;

namespace nuvra::design {

// One segment: an icon, a text, or both.
struct NuvraSegment {
    QString objectName{};  // the stable key tests and owners find it by
    QString icon{};        // Material icon name; empty: none
    QString text{};
    QString tooltip{};
};

struct NuvraSegmentedControlParams {
    std::vector<NuvraSegment> segments{};
    int selected = -1;                    // index; -1: none
    std::function<void(int)> onTapped{};  // every tap, the selected segment's too
    int iconSize = 18;
    int horizontalPadding = 10;
    int verticalPadding = 6;
    std::optional<int> height{};  // none: as tall as the content
};

// A framed strip of exclusive, checkable segments. Unlike a plain exclusive
// group it reports a tap on the segment that is already selected.
class NuvraSegmentedControl : public QWidget {
    Q_OBJECT
public:
    explicit NuvraSegmentedControl(NuvraSegmentedControlParams params = {}, QWidget* parent = nullptr);
    void setParams(NuvraSegmentedControlParams params);
    const NuvraSegmentedControlParams& params() const { return params_; }

    int segmentCount() const;
    QAbstractButton* segment(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    void restyle();

    NuvraSegmentedControlParams params_;
    QHBoxLayout* row_ = nullptr;
    QButtonGroup* group_ = nullptr;
};

// One segment of the strip; its fill fades in and out when it is selected.
class NuvraSegmentButton : public QAbstractButton {
    Q_OBJECT
public:
    NuvraSegmentButton(const NuvraSegment& segment, const NuvraSegmentedControlParams& look, QWidget* parent = nullptr);
    // 0: unselected look, 1: selected look.
    double fillProgress() const { return progress_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void animateTo(bool selected);

    NuvraSegment segment_;
    int iconSize_;
    int padH_;
    int padV_;
    double progress_ = 0;
    QVariantAnimation* fade_ = nullptr;
};

}  // namespace nuvra::design
