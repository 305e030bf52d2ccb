#pragma once

#include "platform/support/contracts/support_ticket_records.h"

#include <QWidget>

#include <functional>

namespace nuvra {

// One attachment of the form: a voice-note tile with its play control, or a
// picture or document tile with a caption; a round remove button overlaps
// the top right corner.
class SupportAttachmentTile : public QWidget {
    Q_OBJECT
public:
    struct Params {
        SupportAttachmentFile file;
        int index = 0;
        bool compact = false;
        bool arabic = false;
        bool playing = false;
        std::function<void()> onRemove;
        std::function<void()> onTogglePlay;
    };

    explicit SupportAttachmentTile(Params params, QWidget* parent = nullptr);

    // The tile's own size, without the corner the remove button overlaps.
    QSize tileSize() const;
    bool showsPicture() const { return !picture_.isNull(); }

    static constexpr int kOverlap = 6;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    Params params_;
};

}  // namespace nuvra
