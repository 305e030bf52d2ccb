/*
 * Small building blocks shared by the sample detail sections: role-styled labels, an accent label,
 * a clickable link, a divider and the titled section card. Colours are read from the parent's
 * theme once, while the widget is being built. Text from the sample goes through labDetailLabel or
 * labDetailLink, both of which show it as plain text.
 */
#include "modules/laboratory/presentation/samples/lab_sample_detail_parts.h"

#include "modules/laboratory/presentation/samples/lab_sample_detail_text.h"

#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QBoxLayout>
#include <QFrame>
#include <QMouseEvent>

namespace nuvra::lab {

namespace {

// A label that acts as a link without rich text, so the value never has to be turned into markup.
class LinkLabel final : public QLabel {
public:
    LinkLabel(const QString& text, std::function<void()> onTap, QWidget* parent)
        : QLabel(text, parent), onTap_(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Acts on release and only inside the label, so pressing and then dragging off cancels the
        // click. An empty callback is ignored.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_) onTap_();
    }

private:
    std::function<void()> onTap_;
};

void setColour(QLabel* label, const QColor& colour) {
    // Works on a copy of the label's palette, so its other colours stay as they are; WindowText is
    // the role a QLabel draws its text with.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

}  // namespace

QLabel* labDetailLabel(const QString& text, LabTextRole role, QWidget* parent) {
    auto* label = design::plainText(new QLabel(text, parent));
    // The font is changed as a copy and set once after the switch, while colours go to the label
    // at once. The body role leaves both untouched.
    QFont font = label->font();
    const design::ControlTheme theme = design::controlThemeFor(parent);
    switch (role) {
    case LabTextRole::body: break;
    case LabTextRole::bold: font.setWeight(QFont::Bold); break;
    case LabTextRole::muted: setColour(label, theme.subtle); break;
    case LabTextRole::small:
        font.setPixelSize(12);
        setColour(label, theme.subtle);
        break;
    case LabTextRole::title:
        font.setPixelSize(16);
        font.setWeight(QFont::Bold);
        break;
    case LabTextRole::headline:
        font.setPixelSize(24);
        font.setWeight(QFont::Bold);
        break;
    case LabTextRole::italic: font.setItalic(true); break;
    }
    label->setFont(font);
    return label;
}

QLabel* labAccentLabel(const QString& text, float tintAlpha, const QString& shape, QWidget* parent) {
    QLabel* label = labDetailLabel(text, LabTextRole::bold, parent);
    const QColor accent = laboratoryColour(parent);
    QColor tint = accent;
    tint.setAlphaF(tintAlpha);
    // HexArgb keeps the alpha in the colour name; plain name() would drop it and paint the
    // background solid. `shape` is inserted as it stands, so it must consist of valid style sheet
    // declarations.
    label->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: %2; %3 }").arg(accent.name(), tint.name(QColor::HexArgb), shape));
    return label;
}

QHBoxLayout* labDetailEntryLine(QWidget* row) {
    auto* line = design::paddedRow(row, QMargins(0, 4, 0, 4), 12);
    return line;
}

QLabel* labDetailLink(const QString& text, std::function<void()> onTap, QWidget* parent) {
    auto* label = new LinkLabel(text, std::move(onTap), parent);
    label->setObjectName(QStringLiteral("lab.sample_detail.link"));
    // Without this QLabel guesses the format, and a value that resembles HTML would be rendered as
    // markup.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setWeight(QFont::Bold);
    font.setUnderline(true);
    label->setFont(font);
    setColour(label, design::controlThemeFor(parent).primary);
    return label;
}

QWidget* labDivider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    QPalette palette = line->palette();
    // A plain HLine frame is drawn in the WindowText colour, so the border colour goes into that
    // role.
    palette.setColor(QPalette::WindowText, design::controlThemeFor(parent).border);
    line->setPalette(palette);
    return line;
}

design::NuvraCard* labSectionCard(const QString& icon, const QString& title, QWidget* content, QWidget* parent) {
    // `body` has no parent yet; it is handed to the card at the end. `content` becomes a child of
    // `body` through addWidget, so the caller must not place it elsewhere afterwards.
    auto* body = new QWidget;
    auto* column = design::flushColumn(body, 8);
    auto* head = new QHBoxLayout;
    auto* view = new design::IconView(body);
    view->setIcon(icon, 20, design::controlThemeFor(parent).primary);
    head->addWidget(view);
    // Stretch 1 gives the title the rest of the line and keeps the icon at the left.
    head->addWidget(labDetailLabel(title, LabTextRole::title, body), 1);
    column->addLayout(head);
    column->addWidget(labDivider(body));
    column->addWidget(content);
    return new design::NuvraCard(body, {}, parent);
}

}  // namespace nuvra::lab
