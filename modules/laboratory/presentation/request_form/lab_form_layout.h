#pragma once

#include <QWidget>

#include <vector>

class QBoxLayout;

namespace nuvra::lab {

// The form's breakpoints (the theme's defaults): fields pair up from the
// first, the summary moves beside the body from the second.
inline constexpr int kFormRowFrom = 600;
inline constexpr int kFormColumnsFrom = 900;

inline bool formFieldsInRow(int width) { return width >= kFormRowFrom; }
inline bool formSummaryBeside(int width) { return width >= kFormColumnsFrom; }

// Children side by side with width weights from 600 wide, else stacked in
// the same order; measured on itself.
class LabResponsiveRow final : public QWidget {
    Q_OBJECT
public:
    LabResponsiveRow(std::vector<QWidget*> children, std::vector<int> weights, QWidget* parent = nullptr);
    bool isRow() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place(int width);

    QBoxLayout* layout_;
    std::vector<QWidget*> children_;
    std::vector<int> weights_;
};

// A raised card with an icon and a bold title over `body`.
QWidget* labFormSection(const QString& title, const QString& icon, QWidget* body, QWidget* parent = nullptr);
// Gives `section` its whole face: the form section card of `body` under the
// title of `titleKey`.
void labFillWithFormSection(QWidget* section, const char* titleKey, const QString& glyph, QWidget* body);
// Fills `panel` with `color` through its palette (a style sheet would
// restyle every control inside).
void labTintPanel(QWidget* panel, const QColor& color);
// Text of the "laboratory" namespace.
QString labFormText(const QString& key);

}  // namespace nuvra::lab
