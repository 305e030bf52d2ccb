#pragma once

#include "platform/design_system/design_forward.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace nuvra::reporting {

// The strip above the canvas in preview: what preview means and the way out.
class DocumentStudioPreviewBanner final : public QWidget {
    Q_OBJECT
public:
    // No `onExit`: the exit button is disabled.
    explicit DocumentStudioPreviewBanner(std::function<void()> onExit, QWidget* parent = nullptr);

    // Off while a mode transition runs.
    void setExitEnabled(bool enabled);

    QLabel* text() const { return text_; }
    design::NuvraButton* exitButton() const { return exit_; }

private:
    std::function<void()> onExit_;
    QLabel* text_;
    design::NuvraButton* exit_;
};

}  // namespace nuvra::reporting
