#pragma once

#include <QWidget>

class QBoxLayout;

namespace nuvra::role_assignments {

// The scope level chooser with its target input: side by side (the input
// twice as wide) from 560 logical pixels on, stacked below that.
class ScopeRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSideBySideFrom = 560;

    ScopeRow(QWidget* chooser, QWidget* target, QWidget* parent = nullptr);

    bool isSideBySide() const { return sideBySide_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(int width);

    QBoxLayout* layout_;
    bool sideBySide_ = false;
};

}  // namespace nuvra::role_assignments
