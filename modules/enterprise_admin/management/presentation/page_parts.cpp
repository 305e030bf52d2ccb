/*
 * Builds the small pieces that pages are put together from, such as labels, icons, a spinner and a
 * failure panel with a retry button. Colours are passed as functions of the theme: a piece gives
 * watchRestyle a lambda that looks the theme up afresh, so it can be styled again without being
 * rebuilt. Pieces made without a parent belong to the caller until a layout or another widget
 * takes them.
 */
#include "modules/enterprise_admin/management/presentation/page_parts.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::page_parts {

ThemeColour primary() {
    return [](const design::ControlTheme& t) { return t.primary; };
}
ThemeColour error() {
    return [](const design::ControlTheme& t) { return t.error; };
}
ThemeColour success() {
    return [](const design::ControlTheme& t) { return t.success; };
}
ThemeColour warning() {
    return [](const design::ControlTheme& t) { return t.warning; };
}
ThemeColour muted() {
    return [](const design::ControlTheme& t) { return t.muted; };
}
ThemeColour onSurfaceVariant() {
    // This colour is optional in a theme; without it the muted one is used.
    return [](const design::ControlTheme& t) { return t.onSurfaceVariant.value_or(t.muted); };
}
ThemeColour outlineVariant() {
    return [](const design::ControlTheme& t) { return t.outlineVariant; };
}

// `style` points to a member of the type scale, not to a finished style, so each restyle reads it
// from the theme then in force. An empty `colour` means the theme's onSurface.
QLabel* label(const QString& shown, design::TypeStyle design::ControlTheme::TypeScale::*style, std::optional<int> weight,
              ThemeColour colour, QWidget* parent) {
    auto* made = design::makePlainLabel(shown, parent);
    design::watchRestyle(made, [made, style, weight, colour] {
        const design::ControlTheme theme = design::controlThemeFor(made);
        made->setFont(design::themeFont(theme, theme.type.*style, weight));
        // Starts from the label's own palette so that the roles other than WindowText keep their
        // colours.
        QPalette palette = made->palette();
        palette.setColor(QPalette::WindowText, colour ? colour(theme) : theme.onSurface);
        made->setPalette(palette);
    });
    return made;
}

// The object name carries the icon, as in "glyph:error_outline", so the view can be found by it.
// Unlike in label(), `colour` is called unchecked and must not be empty.
design::IconView* glyph(const QString& name, int size, ThemeColour colour, QWidget* parent) {
    auto* view = new design::IconView(parent);
    view->setObjectName(QStringLiteral("glyph:") + name);
    design::watchRestyle(view, [view, name, size, colour] { view->setIcon(name, size, colour(design::controlThemeFor(view))); });
    return view;
}

QFrame* divider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    design::watchRestyle(line, [line] {
        line->setStyleSheet(
            QStringLiteral("background:%1;border:none;").arg(design::controlThemeFor(line).outlineVariant.name()));
    });
    return line;
}

// The equal stretches above and below keep the spinner in the middle of whatever height the view
// gets.
QWidget* spinnerView() {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("pageSpinner"));
    auto* column = new QVBoxLayout(view);
    column->addStretch();
    column->addWidget(new design::NuvraSpinner(32, view), 0, Qt::AlignCenter);
    column->addStretch();
    return view;
}

// The prefix keeps the names of several failure views apart: "stats" gives "statsFailure",
// "statsFailureText" and "statsRetry". The outer view fills the space and centres the body, which
// holds the icon, the message and the button.
QWidget* failureView(const QString& prefix, const QString& text, const QString& retryLabel, std::function<void()> onRetry,
                     bool inCard) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setSpacing(12);
    column->addWidget(glyph(QStringLiteral("error_outline"), 56, error(), body), 0, Qt::AlignCenter);
    QLabel* message = label(text, &design::ControlTheme::TypeScale::bodyMedium, {}, error(), body);
    message->setObjectName(prefix + QStringLiteral("FailureText"));
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    column->addWidget(message);
    column->addWidget(primaryButton(retryLabel, QStringLiteral("refresh"), nullptr, std::move(onRetry)), 0, Qt::AlignCenter);
    // primaryButton() takes its name as a plain C string and got none, so the name is set here
    // through the last layout item. Nothing may be added to the column between these two lines, or
    // that widget would get the name.
    column->itemAt(column->count() - 1)->widget()->setObjectName(prefix + QStringLiteral("Retry"));
    auto* view = new QWidget;
    view->setObjectName(prefix + QStringLiteral("Failure"));
    auto* outer = new QVBoxLayout(view);
    outer->addStretch();
    QWidget* centred = body;
    if (inCard) {
        design::NuvraCardParams params;
        params.style.variant = design::NuvraCardVariant::raised;
        params.padding = QMargins(24, 24, 24, 24);
        // The card takes the body in, and the card is then what gets centred, at most 520 wide.
        centred = new design::NuvraCard(body, params);
        centred->setMaximumWidth(520);
    }
    outer->addWidget(centred, 0, Qt::AlignCenter);
    outer->addStretch();
    return view;
}

// The scroll area takes ownership of `content`. With no horizontal bar, content wider than the
// view is cut off, so it has to be able to shrink.
QScrollArea* scrollingColumn(QWidget* content, QWidget* parent) {
    auto* scroll = design::makeFlatScrollArea(parent);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);
    // Must follow setWidget(), which turns background filling on for the widget it is given; set
    // earlier, it would be undone.
    content->setAutoFillBackground(false);
    return scroll;
}

// Does nothing without a page. The first toast in a window without a host creates one as the
// window's child, and later calls find and reuse it.
void toast(const QWidget* page, design::NuvraSnackBarType type, const QString& message) {
    if (!page || !page->window()) return;
    if (!design::NuvraToastHost::of(page)) new design::NuvraToastHost(page->window());
    design::NuvraSnackBar::show(page, type, message);
}

// A null `name` leaves the button without an object name. The button has no parent yet, so the
// caller has to place it.
design::NuvraButton* primaryButton(const QString& label, const QString& icon, const char* name, std::function<void()> onPressed) {
    design::NuvraButtonParams params;
    params.label = label;
    params.icon = icon;
    params.variant = design::NuvraButtonVariant::primary;
    params.onPressed = std::move(onPressed);
    auto* button = new design::NuvraButton(params);
    if (name) button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace nuvra::page_parts
