#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QString>

class QLabel;

namespace nuvra {

struct MyWorkBannerLook {
    QString icon;
    int iconSize = 16;
    QColor iconColor, background, border, text;
    QFont font;
};

// A full-width box with an icon and one plain-text message, named by its
// key; the notes above the boards and the provider health banners.
class MyWorkBanner : public QFrame {
public:
    MyWorkBanner(const QString& key, const QString& message, const MyWorkBannerLook& look, QWidget* parent = nullptr);

    QString message() const;
    void setMessage(const QString& message);

private:
    QLabel* text_;
};

}  // namespace nuvra
