#pragma once

#include "platform/theme/package/theme_metadata.h"

#include <QWidget>

#include <vector>

class QBoxLayout;
class QLabel;
class QScrollArea;

namespace nuvra {

class ThemeDraftEditingState;

namespace design {
class IconView;
class NuvraSegmentedControl;
template <typename T>
class NuvraDropdown;
}  // namespace design

// The editor's header: the package selector, the status chip, the dirty
// badge and the light/dark switch, on one row when wide and on two (the
// second scrolling sideways) when compact. Its widgets are built once.
class ThemeEditorHeader : public QWidget {
    Q_OBJECT
public:
    explicit ThemeEditorHeader(QWidget* parent = nullptr);

    void showDraft(const std::vector<theme::ThemePackage>& packages, int selected, const ThemeDraftEditingState& draft);
    void setCompact(bool compact);
    bool isCompact() const { return compact_; }

    QLabel* familyLabel() const { return familyLabel_; }
    design::NuvraDropdown<int>* selector() const { return selector_; }
    QLabel* statusText() const { return statusText_; }
    design::IconView* statusIcon() const { return statusIcon_; }
    QLabel* dirtyBadge() const { return dirty_; }
    design::NuvraSegmentedControl* variantSwitch() const { return variants_; }

signals:
    void packageChosen(int index);
    void variantChosen(const QString& code);

private:
    void arrange();
    void restyle();

    bool compact_ = false;
    bool arranged_ = false;
    QStringList shownEntries_;
    int shownSelected_ = -2;
    QLabel* familyLabel_;
    design::NuvraDropdown<int>* selector_;
    QWidget* status_;
    design::IconView* statusIcon_;
    QLabel* statusText_;
    QLabel* dirty_;
    design::NuvraSegmentedControl* variants_;
    QBoxLayout* layout_ = nullptr;
    QWidget* firstRow_;
    QScrollArea* secondRow_;
    QWidget* secondRowContent_;
};

}  // namespace nuvra
