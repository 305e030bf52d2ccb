/*
 * Draws a rounded search field around a frameless QLineEdit, with a leading icon and optional
 * clear and scan buttons. setParams() stores the parameters, links the shared controller and ends
 * in restyle(), which sets colours, sizes and button visibility; the restyle watcher runs that
 * same method again. Text moves both ways between the edit and the controller, with a guard
 * against echo in each direction. The edit's focus is watched through an event filter because
 * paintEvent() draws the border around the whole box.
 */
#include "platform/design_system/components/inputs/nuvra_search_box.h"

#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/design_system/support/text_controller.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>

namespace nuvra::design {

// A component token wins, and the theme value stands in when the token is absent, decided
// separately for fill, border and radius. Text and hint colours come from the theme alone.
SearchBoxLook searchBoxLook(const ControlTheme& theme) {
    SearchBoxLook look;
    look.fill = componentColor(theme, "searchBox", "background").value_or(theme.searchBoxBackground);
    look.border = componentColor(theme, "searchBox", "border").value_or(theme.inputBorder);
    look.radius = componentNumber(theme, "searchBox", "radius").value_or(theme.radius.md);
    look.text = theme.textPrimary;
    look.hint = theme.textSecondary;
    return look;
}

NuvraSearchBox::NuvraSearchBox(NuvraSearchBoxParams params, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    icon_ = new IconView;
    edit_ = new QLineEdit;
    edit_->setObjectName(QStringLiteral("nuvra_search_box_input"));
    edit_->setFrame(false);
    edit_->installEventFilter(this);
    clear_ = new GlyphButton;
    clear_->setObjectName(QStringLiteral("nuvra_search_box_clear"));
    scan_ = new GlyphButton;
    scan_->setObjectName(QStringLiteral("nuvra_search_box_scan"));
    row->addWidget(icon_);
    row->addWidget(edit_, 1);
    row->addWidget(clear_);
    row->addWidget(scan_);
    row->addSpacing(4);
    // textEdited fires only for the user's own edits, so a setText() from the controller does not
    // reach onChanged. The controller is updated first, with its signals blocked, so a callback
    // that reads it already sees the new text.
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (params_.controller) {
            const QSignalBlocker block(params_.controller.get());
            params_.controller->setText(text);
        }
        if (params_.onChanged) params_.onChanged(text);
    });
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    watchRestyle(this, [this] { restyle(); });
    // Comes last because it ends in restyle(), which uses the layout and the children made above.
    setParams(std::move(params));
}

void NuvraSearchBox::setParams(NuvraSearchBoxParams params) {
    // Unlinks the old controller while params_ still holds it; after the move it could go on
    // writing into the edit.
    if (params_.controller) disconnect(params_.controller.get(), nullptr, this, nullptr);
    params_ = std::move(params);
    if (params_.controller) {
        edit_->setText(params_.controller->text());
        connect(params_.controller.get(), &NuvraTextController::textChanged, this, [this](const QString& t) {
            // Setting equal text would still move the cursor to the end, so it is skipped.
            if (edit_->text() != t) edit_->setText(t);
        });
    }
    restyle();
}

void NuvraSearchBox::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    look_ = searchBoxLook(theme);
    focusColor_ = theme.primary;
    const int md = int(theme.spacing.md);
    const int sm = int(theme.spacing.sm);
    layout()->setContentsMargins(md, 0, sm, 0);
    layout()->setSpacing(sm);
    setFixedHeight(int(theme.density.controlHeight));
    icon_->setIcon(QStringLiteral("search"), 20, theme.textSecondary);
    edit_->setFont(themeFont(theme, theme.type.bodyMedium));
    edit_->setPlaceholderText(params_.hint.value_or(QString()));
    edit_->setStyleSheet(
        QStringLiteral("QLineEdit{background:transparent;border:none;color:%1;}").arg(look_.text.name(QColor::HexArgb)));
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::PlaceholderText, look_.hint);
    edit_->setPalette(palette);

    GlyphButton::Params clear = compactGlyph(QStringLiteral("clear"), 18, 28, 16, theme.textSecondary);
    clear.onPressed = params_.onClear;
    clear_->setParams(clear);
    // Visibility follows the callback alone, whether or not the edit holds text.
    clear_->setVisible(bool(params_.onClear));

    GlyphButton::Params scan = compactGlyph(QStringLiteral("qr_code_scanner"), 20, 32, 18, theme.primary);
    scan.tooltip = params_.scanTooltip.value_or(QString());
    scan.onPressed = params_.onScan;
    scan_->setParams(scan);
    scan_->setVisible(bool(params_.onScan));
    update();
}

bool NuvraSearchBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        focused_ = event->type() == QEvent::FocusIn;
        update();
    }
    // Returning false lets the edit handle its focus events as usual.
    return false;
}

void NuvraSearchBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double width = focused_ ? 2 : 1;
    // A pen is centred on its path, so the box shrinks by half the pen width, 1 px when focused
    // and 0.5 px otherwise, to keep the border inside the widget.
    const QRectF box = QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2);
    p.setPen(QPen(focused_ ? focusColor_ : look_.border, width));
    p.setBrush(look_.fill);
    p.drawRoundedRect(box, look_.radius, look_.radius);
}

}  // namespace nuvra::design
