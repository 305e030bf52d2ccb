/*
 * Builds the theme-dressed dropdown widget that works on labels and indices, and draws its closed
 * state by hand. New parameters and user choices both end in restyle(), which sets fonts, colours,
 * margins and size limits for either the standard or the filter look. The combo box then asks
 * shownText() for its caption at each paint, so the visible text follows params_ and not the combo
 * box's own current item. In the filter look the box around icon and combo box is painted by the
 * view from colours restyle() stored; in the standard look the combo box's style sheet draws it.
 */
#include "platform/design_system/components/inputs/nuvra_dropdown.h"

#include "platform/design_system/components/inputs/field_style.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace nuvra::design {

namespace {

// Shows a caption of its own instead of the bare item text.
class CaptionComboBox : public QComboBox {
public:
    // Called at each paint, so a change in what it returns needs only a repaint. Left empty, the
    // combo box falls back to its current item's text.
    std::function<QString()> caption;
    QColor captionColor;
    bool placeholderLook = false;
    QString arrowIcon;
    QColor arrowColor;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        option.currentText.clear();
        option.currentIcon = QIcon();
        // The complex control covers the frame and drop-down part but not the label, which leaves
        // the edit field free for the caption drawn below.
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QRect textRect = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        painter.setPen(captionColor);
        const QString text = caption ? caption() : currentText();
        const QRect arrowRect = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
        // Half of 18 is taken off the centre on both axes: an arrow centre at (100, 20) puts the
        // glyph between (91, 11) and (109, 29).
        const QRectF glyph(QPointF(arrowRect.center()) - QPointF(9, 9), QSizeF(18, 18));
        paintIcon(painter, glyph, QStringLiteral("arrow_drop_down_rounded"), arrowColor);
        // The left alignment is mirrored for right-to-left layouts, and text wider than the edit
        // field ends in an ellipsis.
        painter.drawText(textRect, int(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter)),
                         fontMetrics().elidedText(text, Qt::ElideRight, textRect.width()));
    }
};

}  // namespace

// A label "Status" with hint "All" gives "Status: All", and without a hint just "Status". An empty
// label counts as none, leaving the hint alone or an empty string.
QString filterCaption(const std::optional<QString>& label, const std::optional<QString>& hint) {
    if (label && !label->isEmpty()) return hint ? *label + QStringLiteral(": ") + *hint : *label;
    return hint.value_or(QString());
}

QString filterSelectionText(const std::optional<QString>& label, const QString& optionLabel) {
    if (label && !label->isEmpty()) return *label + QStringLiteral(": ") + optionLabel;
    return optionLabel;
}

// The widgets start without a parent and get this one through the layouts. The caption must stay
// the first item of the column and the row the second, because restyle() fetches the row by
// position.
DropdownView::DropdownView(QWidget* parent) : QWidget(parent) {
    auto* column = design::flushColumn(this);
    caption_ = makePlainLabel({});
    caption_->setObjectName(QStringLiteral("nuvra_dropdown_label"));
    auto* row = design::flushRow();
    icon_ = new IconView;
    auto* combo = new CaptionComboBox;
    combo_ = combo;
    combo_->setObjectName(QStringLiteral("nuvra_dropdown_field"));
    row->addWidget(icon_);
    row->addWidget(combo_, 1);
    column->addWidget(caption_);
    column->addLayout(row);
    // The choice shows at once: a screen need not hand the value back.
    connect(combo_, &QComboBox::activated, this, [this](int index) {
        // params_ is updated before the signal goes out, so a handler that sets new parameters has
        // the last word and is not overwritten by this index.
        if (index >= 0 && index < params_.optionLabels.size() && params_.enabled) {
            params_.selectedIndex = index;
            restyle();
        }
        emit indexChosen(index);
    });
    watchRestyle(this, [this] { restyle(); });
}

void DropdownView::setViewParams(DropdownViewParams params) {
    params_ = std::move(params);
    {
        // Refilling moves the current index, as adding items to an empty combo box selects the
        // first one. The block keeps listeners on the combo box from taking that for a change, and
        // setCurrentIndex then puts back the real selection, -1 for none.
        const QSignalBlocker block(combo_);
        combo_->clear();
        combo_->addItems(params_.optionLabels);
        combo_->setCurrentIndex(params_.selectedIndex);
    }
    restyle();
}

// An index outside the option labels is treated like no selection, so the hint form is shown and
// the list is never read out of range.
QString DropdownView::shownText() const {
    const int index = params_.selectedIndex;
    const bool selected = index >= 0 && index < params_.optionLabels.size();
    if (params_.style == NuvraDropdownStyle::filter) {
        return selected ? filterSelectionText(params_.label, params_.optionLabels[index])
                        : filterCaption(params_.label, params_.hint);
    }
    return selected ? params_.optionLabels[index] : params_.hint.value_or(QString());
}

// One view can switch between the two styles, so whatever one branch limits or hides the other has
// to set again.
void DropdownView::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    auto* combo = static_cast<CaptionComboBox*>(combo_);
    const double radius = componentNumber(theme, "dropdown", "radius").value_or(theme.radius.md);
    const bool filter = params_.style == NuvraDropdownStyle::filter;
    const bool selected = params_.selectedIndex >= 0;
    combo_->setEnabled(params_.enabled);
    combo->caption = [this] { return shownText(); };
    const QFont body = themeFont(theme, theme.type.bodyMedium);
    const QFont label = themeFont(theme, theme.type.labelMedium);
    auto* column = static_cast<QVBoxLayout*>(layout());
    auto* row = static_cast<QHBoxLayout*>(column->itemAt(1)->layout());
    if (filter) {
        caption_->setVisible(false);
        const int sm = int(theme.spacing.sm);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(int(theme.spacing.xs / 2));
        combo_->setFont(label);
        combo->captionColor = selected ? theme.onSurface : theme.subtle;
        combo->arrowColor = theme.muted;
        combo_->setStyleSheet(
            QStringLiteral("QComboBox{border:none;background:transparent;padding:0;}"
                           "QComboBox::drop-down{border:none;width:18px;}"));
        // Kept for paintEvent, which draws the chip's box behind the icon and the transparent,
        // borderless combo box.
        boxFill_ = theme.surface;
        boxBorder_ = theme.border;
        boxRadius_ = radius;
        layout()->setContentsMargins(sm, 0, sm, 0);
        const int height = int(theme.density.controlHeight);
        setFixedHeight(height);
        // std::clamp below needs ordered bounds, so minWidth rounded up must not exceed maxWidth
        // rounded down.
        const double minW = params_.minWidth.value_or(110);
        const double maxW = params_.maxWidth.value_or(180);
        // With sm at 8, a text 60 wide plus icon needs 60 + 16 + 18 + 8 + 18 = 120, which lies
        // within the default 110 to 180. A text 200 wide is held at 180 and elided when painted.
        const int natural =
            QFontMetrics(label).horizontalAdvance(shownText()) + 2 * sm + 18 + 8 + (params_.icon.isEmpty() ? 0 : 18);
        // Never narrower than its shown text (up to the maximum): a cut
        // choice hides what filters the list.
        const int fitted = std::clamp(natural, int(std::ceil(minW)), int(std::floor(maxW)));
        setMinimumWidth(fitted);
        setMaximumWidth(int(std::floor(maxW)));
        resize(fitted, height);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        icon_->setVisible(!params_.icon.isEmpty());
        icon_->setIcon(params_.icon, 16, theme.muted);
    } else {
        const bool hasLabel = params_.label && !params_.label->isEmpty();
        caption_->setVisible(hasLabel);
        layout()->setContentsMargins(0, 0, 0, 0);
        // Lifts the fixed height and the width limits that the filter branch leaves on the widget.
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
        caption_->setText(params_.label.value_or(QString()));
        applyLabelStyle(caption_, label, theme.primary);
        column->setSpacing(int(theme.spacing.xs));
        combo_->setFont(body);
        combo->captionColor = selected ? theme.onSurface : theme.subtle;
        combo->arrowColor = theme.muted;
        combo_->setMinimumHeight(int(theme.density.controlHeight));
        // The two-argument arg() fills %1 and %2 together, and each later call fills the lowest
        // marker left, so the calls must keep the order radius, height, focus colour. The style
        // sheet's min-height leaves out the border: a control height of 40 gives 38 plus 1 above
        // and 1 below.
        combo_->setStyleSheet(QStringLiteral("QComboBox{background:%1;border:1px solid %2;border-radius:%3px;"
                                             "padding:0 12px;min-height:%4px;}"
                                             "QComboBox:focus{border:2px solid %5;}"
                                             "QComboBox::drop-down{border:none;width:24px;}")
                                  .arg(theme.surface.name(QColor::HexArgb), theme.inputBorder.name(QColor::HexArgb))
                                  .arg(radius)
                                  .arg(int(theme.density.controlHeight) - 2)
                                  .arg(theme.primary.name(QColor::HexArgb)));
        icon_->setVisible(!params_.icon.isEmpty());
        icon_->setIcon(params_.icon, 20, theme.muted);
        row->setSpacing(int(theme.spacing.sm));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // The open list uses the body font in both styles, even where the closed chip uses the smaller
    // label role.
    combo_->view()->setFont(body);
    combo_->update();
    update();
}

void DropdownView::paintEvent(QPaintEvent*) {
    if (params_.style != NuvraDropdownStyle::filter) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(boxBorder_, 1));
    p.setBrush(boxFill_);
    // A pen 1 wide straddles its path, so the half-pixel inset keeps the stroke inside the widget:
    // at width 100 the path runs from 0.5 to 99.5 and the stroke fills 0 to 100.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), boxRadius_, boxRadius_);
}

}  // namespace nuvra::design
