#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>

class QPainter;

namespace nuvra::design {

enum class NuvraChipKind {
    tag,         // a value with a delete mark
    suggestion,  // a quick entry
    choice,      // one of a group; shows its selected state
    filter       // toggles a filter; shows its selected state
};

struct ControlTheme;

// What a chip shows, for painting one where no widget stands (item delegates
// paint their rows' chips and hit-test them by rect).
struct ChipFace {
    QString text;
    NuvraChipKind kind = NuvraChipKind::choice;
    bool selected = false;
    bool enabled = true;
    bool hovered = false;
    bool focused = false;
    QString leadingIcon;
    QColor leadingIconColor;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    // When valid, an unselected chip's text in this colour and its border at 35 % of it.
    QColor accent;
};
QSize chipFaceSize(const ControlTheme& theme, const ChipFace& face);
void paintChipFace(QPainter& painter, const QRect& rect, const ControlTheme& theme, const ChipFace& face);

// A small rounded chip. clicked() reports every press, also on a chip that
// is already selected (owners of an exclusive group decide what it means);
// the delete mark of a tag reports deleteRequested() instead.
class NuvraChip : public QAbstractButton {
    Q_OBJECT
public:
    explicit NuvraChip(const QString& text, NuvraChipKind kind = NuvraChipKind::choice, QWidget* parent = nullptr);

    NuvraChipKind kind() const { return kind_; }
    // A tag turned into a choice hides its delete mark (while its owner is busy).
    void setKind(NuvraChipKind kind);
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    // A Material icon at the reading start; a selected filter chip shows its
    // check mark in its place. An empty name removes it.
    void setLeadingIcon(const QString& name, const QColor& color);
    const QString& leadingIcon() const { return leadingIcon_; }
    const QColor& leadingIconColor() const { return leadingIconColor_; }
    // An emphasised chip's colour (see ChipFace::accent); an invalid colour removes it.
    void setAccent(const QColor& color);
    const QColor& accent() const { return accent_; }
    // The delete mark's area, in widget coordinates (empty unless a tag).
    QRect deleteMarkRect() const;

    QSize sizeHint() const override;

signals:
    void deleteRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    ChipFace face() const;
    void updateAccessibleName();

    NuvraChipKind kind_;
    bool selected_ = false;
    bool hovered_ = false;
    QString leadingIcon_;
    QColor leadingIconColor_;
    QColor accent_;
};

}  // namespace nuvra::design
