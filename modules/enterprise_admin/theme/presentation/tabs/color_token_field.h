#pragma once

#include "platform/design_system/components/color_picker/nuvra_color_picker_dialog.h"
#include "platform/design_system/design_forward.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace nuvra {

class ColourSwatch;

// The colour a colour text shows as: a hex colour (three to eight digits,
// alpha last) or none.
std::optional<QColor> tokenColorOf(const QString& text);
// "#RRGGBB" in upper case; the opacity is not written.
QString tokenHexText(const QColor& color);
// Whether marks on `color` should be light (Material's brightness estimate).
bool isEstimatedDark(const QColor& color);

// A colour token: a hex text box with a swatch and a colour picker. Every
// change (typed or picked) goes to `onChanged` as the whole text.
class ColorTokenField : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 300;

    ColorTokenField(const QString& key, const QString& label, const QString& value, std::function<void(const QString&)> onChanged,
                    QWidget* parent = nullptr);

    // A value from the draft: the echo of the box's own text, or any text
    // while the box is being typed in, leaves the box alone.
    void setValue(const QString& value);
    // What choosing `color` in the picker does.
    void setColor(const QColor& color);
    void openPicker();

    const QString& key() const { return key_; }
    QString text() const;
    QColor swatchColor() const { return swatchColor_; }
    QLineEdit* lineEdit() const;
    QWidget* swatch() const;
    QLabel* pipette() const { return pipette_; }
    // The picker while it is open.
    design::NuvraColorPickerDialog* picker() const { return picker_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showSwatch(const QColor& color);
    void restyle();

    QString key_;
    QString label_;
    QString value_;
    std::function<void(const QString&)> onChanged_;
    QColor swatchColor_ = Qt::white;
    QLabel* caption_;
    ColourSwatch* swatch_;
    QLabel* pipette_;
    design::NuvraTextField* box_;
    QPointer<design::NuvraColorPickerDialog> picker_;
};

}  // namespace nuvra
