#pragma once

#include <QWidget>

namespace nuvra::dynamic_builder {

// The builder's content band: the selected tab's content and, from 900 wide,
// the live preview beside it (6 to 4); in preview mode the preview alone.
class BuilderContentArea final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSideBySideWidth = 900;

    BuilderContentArea(QWidget* tabs, QWidget* preview, QWidget* parent = nullptr);

    void setPreviewMode(bool previewMode);
    bool tabsShown() const { return !tabs_->isHidden(); }
    bool previewShown() const { return !preview_->isHidden(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();

    QWidget* tabs_;
    QWidget* preview_;
    bool previewMode_ = false;
};

}  // namespace nuvra::dynamic_builder
