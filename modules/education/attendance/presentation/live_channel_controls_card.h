#pragma once

#include "platform/design_system/design_forward.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace nuvra::attendance {

struct LiveChannelControlsInputs {
    QSet<QString> activeMethods;
    QStringList allowedMethods;  // empty: all channels
    std::function<void(const QString&)> toggle;
    bool advertising = false;
    bool nfcActive = false;
    bool switching = false;
};

// The live page's channel card: one chip per allowed channel and the state of
// the Wi-Fi, BLE and NFC channels. It never changes the methods itself.
class LiveChannelControlsCard : public QWidget {
public:
    explicit LiveChannelControlsCard(LiveChannelControlsInputs inputs, QWidget* parent = nullptr);

    void setInputs(LiveChannelControlsInputs inputs);

    // What is shown, in order (for the page's tests and this card's own).
    QList<design::NuvraChip*> chips() const { return chips_; }
    QList<design::NuvraStatusBadge*> badges() const { return badges_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void build();

    LiveChannelControlsInputs inputs_;
    QWidget* body_ = nullptr;
    QList<design::NuvraChip*> chips_;
    QList<design::NuvraStatusBadge*> badges_;
};

}  // namespace nuvra::attendance
