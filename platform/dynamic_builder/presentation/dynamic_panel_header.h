#pragma once

#include <QWidget>

class QBoxLayout;
class QLabel;

namespace nuvra::dynamic_builder {

// Title and subtitle at the top of a builder panel, with an optional leading
// view and an optional action: beside the texts from 520 wide, under them
// (at the start) below that.
class DynamicPanelHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSideBySideWidth = 520;

    DynamicPanelHeader(const QString& title, const QString& subtitle, QWidget* leading = nullptr, QWidget* action = nullptr,
                       QWidget* parent = nullptr);

    void setTexts(const QString& title, const QString& subtitle);
    // Shows or hides the action (a read-only panel passes none).
    void setActionVisible(bool visible);
    bool actionBesideTexts() const;
    QLabel* titleLabel() const { return title_; }
    QLabel* subtitleLabel() const { return subtitle_; }
    QWidget* action() const { return action_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(int width);

    QLabel* title_;
    QLabel* subtitle_;
    QWidget* action_;
    QBoxLayout* row_;
};

}  // namespace nuvra::dynamic_builder
