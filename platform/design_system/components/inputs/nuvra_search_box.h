/*
 * Declares the search field widget, the parameters a caller passes and the resolved colours it
 * paints with. Parameters are replaced as a whole through setParams(), and the look is worked out
 * again from the theme on each restyle.
 */
#pragma once

#include "platform/design_system/support/control_theme.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLineEdit;

namespace nuvra::design {

class GlyphButton;
class IconView;
class NuvraTextController;

struct NuvraSearchBoxParams {
    std::optional<QString> hint{};
    std::function<void(const QString&)> onChanged{};
    std::function<void()> onClear{};  // given: a clear button shows
    std::shared_ptr<NuvraTextController> controller{};
    std::function<void()> onScan{};  // given: a scan button shows
    std::optional<QString> scanTooltip{};
};

// Resolved values, ready to paint; the radius of 8 holds only until searchBoxLook() fills it in.
struct SearchBoxLook {
    QColor fill, border, text, hint;
    double radius = 8;
};

SearchBoxLook searchBoxLook(const ControlTheme& theme);

// The search field of list screens, exactly the control height tall.
class NuvraSearchBox : public QWidget {
    Q_OBJECT
public:
    explicit NuvraSearchBox(NuvraSearchBoxParams params = {}, QWidget* parent = nullptr);
    // Replaces all parameters, so a callback left out here is dropped and its button hides.
    void setParams(NuvraSearchBoxParams params);

    QLineEdit* lineEdit() const { return edit_; }
    GlyphButton* clearButton() const { return clear_; }
    GlyphButton* scanButton() const { return scan_; }
    const SearchBoxLook& look() const { return look_; }
    bool isFocusedLook() const { return focused_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restyle();

    NuvraSearchBoxParams params_;
    // The four child widgets are made once in the constructor and owned by this widget through Qt.
    IconView* icon_;
    QLineEdit* edit_;
    GlyphButton* clear_;
    GlyphButton* scan_;
    SearchBoxLook look_;
    QColor focusColor_;
    // Set by eventFilter() from the edit's focus events and read by paintEvent().
    bool focused_ = false;
};

}  // namespace nuvra::design
