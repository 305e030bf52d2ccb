#pragma once

#include <QDialog>

#include <functional>
#include <vector>

namespace nuvra::design {

class NuvraButton;
class NuvraIconButton;

// The mobile toolbar's filters, in a sheet along the bottom of the window.
// Apply and close only close it: the filters report their own changes.
class NuvraFilterSheet : public QDialog {
    Q_OBJECT
public:
    NuvraFilterSheet(std::vector<QWidget*> filters, std::function<void()> onClearFilters, QWidget* window);

    NuvraButton* clearButton() const { return clear_; }
    NuvraButton* applyButton() const { return apply_; }
    NuvraIconButton* closeButton() const { return close_; }
    // Places the sheet along the bottom edge of its window.
    void placeAtWindowBottom();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    NuvraButton* clear_ = nullptr;
    NuvraButton* apply_ = nullptr;
    NuvraIconButton* close_ = nullptr;
};

}  // namespace nuvra::design
