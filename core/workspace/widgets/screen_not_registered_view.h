#pragma once

#include <QWidget>

namespace nuvra {

// The page shown for a screen code nobody registered.
class ScreenNotRegisteredView final : public QWidget {
public:
    explicit ScreenNotRegisteredView(const QString& code, QWidget* parent = nullptr);

    static QString messageFor(const QString& code);
};

}  // namespace nuvra
