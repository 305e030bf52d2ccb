#pragma once

#include <QFrame>

#include <functional>

namespace nuvra::dynamic_builder {

// A framed area that runs its action when clicked (none: not clickable).
class TapFrame : public QFrame {
    Q_OBJECT
public:
    explicit TapFrame(std::function<void()> onTap = {}, QWidget* parent = nullptr);
    void setOnTap(std::function<void()> onTap);
    bool isTappable() const { return bool(onTap_); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onTap_;
};

}  // namespace nuvra::dynamic_builder
