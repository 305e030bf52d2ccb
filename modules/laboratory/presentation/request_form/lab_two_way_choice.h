#pragma once

#include <QWidget>

#include <functional>

class QButtonGroup;
class QPushButton;

namespace nuvra::lab {

// Two exclusive segments; a press reports the segment's index (0 or 1).
class LabTwoWayChoice final : public QWidget {
    Q_OBJECT
public:
    LabTwoWayChoice(const QString& first, const QString& second, std::function<void(int)> onChosen, QWidget* parent = nullptr);
    void select(int index);
    int selected() const;
    QPushButton* segment(int index) const;

private:
    QButtonGroup* group_;
};

}  // namespace nuvra::lab
