#pragma once

#include "platform/design_system/support/control_theme.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class QFrame;
class QLabel;
class QScrollArea;
class QWidget;

namespace nuvra::design {
class IconView;
class NuvraButton;
enum class NuvraSnackBarType;
}  // namespace nuvra::design

// The pieces the organization pages (dashboard, profile, settings) build alike.
namespace nuvra::page_parts {

// A colour of the running theme.
using ThemeColour = std::function<QColor(const design::ControlTheme&)>;
ThemeColour primary();
ThemeColour error();
ThemeColour success();
ThemeColour warning();
ThemeColour muted();
ThemeColour onSurfaceVariant();
ThemeColour outlineVariant();

// A plain-text label in a type style of the theme, restyled with it.
QLabel* label(const QString& shown, design::TypeStyle design::ControlTheme::TypeScale::*style, std::optional<int> weight = {},
              ThemeColour colour = {}, QWidget* parent = nullptr);
design::IconView* glyph(const QString& name, int size, ThemeColour colour, QWidget* parent = nullptr);

// A one-pixel horizontal rule in the theme's outline variant.
QFrame* divider();

// The centred progress indicator of a page whose load runs.
QWidget* spinnerView();

// The centred failure of a load: an error glyph, the text and a retry
// button; named "<prefix>Failure", "<prefix>FailureText" and "<prefix>Retry".
QWidget* failureView(const QString& prefix, const QString& text, const QString& retryLabel, std::function<void()> onRetry,
                     bool inCard = false);

// A frameless vertical scroll area around `content`, resizing it to its width.
QScrollArea* scrollingColumn(QWidget* content, QWidget* parent = nullptr);

// Shows a toast over the page's window, giving the window a toast host
// first when the application has not made one for it.
void toast(const QWidget* page, design::NuvraSnackBarType type, const QString& message);

// A primary button.
design::NuvraButton* primaryButton(const QString& label, const QString& icon, const char* name, std::function<void()> onPressed);

}  // namespace nuvra::page_parts
