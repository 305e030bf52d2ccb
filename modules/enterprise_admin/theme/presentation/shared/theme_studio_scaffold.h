#pragma once

#include "platform/design_system/design_forward.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QHBoxLayout;

namespace nuvra {

// A title-bar button of the studio pages: icon and label, raised when
// primary, outlined otherwise.
design::NuvraButton* makeThemeActionButton(const QString& icon, const QString& label, std::function<void()> onPressed,
                                           bool primary, QWidget* parent = nullptr);

// The frame of every studio page: a flat title bar in the surface colour
// with the translated title and the actions at its end, and the body below.
class ThemeStudioScaffold : public QWidget {
    Q_OBJECT
public:
    ThemeStudioScaffold(QString titleKey, QWidget* body, std::vector<QWidget*> actions = {}, QWidget* parent = nullptr);

    QLabel* titleLabel() const { return title_; }
    QWidget* body() const { return body_; }
    // The width from which the studio pages use their wide layout.
    static constexpr int kWideFrom = 768;
    static bool isCompact(int width) { return width < kWideFrom; }

private:
    void restyle();

    QString titleKey_;
    QWidget* bar_;
    QLabel* title_;
    QWidget* body_;
};

// Fills `page` with a scaffold titled `titleKey` around `body`, then restyles the page now and with every theme
// change after.
void mountInStudioScaffold(QWidget* page, const QString& titleKey, QWidget* body, std::vector<QWidget*> actions,
                           const std::function<void()>& restyle);

// A centred, wrapping plain-text label for a page's state (empty, failed).
QLabel* makeCentredStudioText(QWidget* parent, const QString& objectName, const QString& text = {});

// Opens a studio page by id in the administration frame around `from`;
// nothing outside a frame. True when the frame took it.
bool openThemeStudioPage(const QWidget* from, const QString& pageId);
// Whether a page of that id is registered (entries to others are not shown).
bool isThemeStudioPageBuilt(const QString& pageId);

}  // namespace nuvra
