#pragma once

#include "platform/design_system/design_forward.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace nuvra {

// The top of a notification screen: a flat title bar of its own, led by a
// back control where the application offers one, or, inside another shell's
// frame, a header band with an icon tile and a subtitle.
class NotificationPageHeader : public QWidget {
    Q_OBJECT
public:
    enum class Look { titleBar, band };

    explicit NotificationPageHeader(Look look, QWidget* parent = nullptr);

    void setTexts(const QString& title, const QString& subtitle = {});
    // Actions sit at the end edge, in the order added.
    void addAction(QWidget* action);

    Look look() const { return look_; }
    QLabel* titleLabel() const { return title_; }
    QLabel* subtitleLabel() const { return subtitle_; }
    // Null in the band and where no way back is offered.
    design::NuvraIconButton* backButton() const { return back_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void restyle();

    Look look_;
    design::IconView* tile_ = nullptr;
    design::NuvraIconButton* back_ = nullptr;
    QLabel* title_;
    QLabel* subtitle_;
    QHBoxLayout* actions_;
};

}  // namespace nuvra
