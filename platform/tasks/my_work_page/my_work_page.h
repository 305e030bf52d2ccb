#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QEvent;
class QLabel;

namespace nuvra {

namespace design {
class NuvraEmptyState;
}

// How a My Work page is set up: its workspace and the providers of its items.
struct MyWorkConfig {
    QString workspaceKey;
    QStringList providers;
};

// The My Work inbox page. Until the inbox joins it shows its title and an
// empty state.
class MyWorkPage : public QWidget {
    Q_OBJECT
public:
    explicit MyWorkPage(MyWorkConfig config, QWidget* parent = nullptr);

    const MyWorkConfig& config() const { return config_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    MyWorkConfig config_;
    QLabel* title_;
    design::NuvraEmptyState* empty_;
};

}  // namespace nuvra
