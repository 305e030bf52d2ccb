#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace nuvra::design {

class IconView;
class NuvraButton;

struct NuvraEmptyStateParams {
    QString title{};
    QString message{};
    QString icon = QStringLiteral("inbox_outlined");
    std::optional<QString> actionLabel{};
    std::function<void()> onAction{};
};

// The centred panel shown in place of an empty list.
class NuvraEmptyState : public QWidget {
    Q_OBJECT
public:
    explicit NuvraEmptyState(NuvraEmptyStateParams params, QWidget* parent = nullptr);
    void setParams(NuvraEmptyStateParams params);

    // The action button, or null when none is shown.
    NuvraButton* actionButton() const { return button_; }

private:
    void restyle();

    NuvraEmptyStateParams params_;
    QVBoxLayout* column_;
    IconView* icon_;
    QLabel* title_;
    QLabel* message_;
    NuvraButton* button_ = nullptr;
};

}  // namespace nuvra::design
