#pragma once

#include <QString>

#include <optional>

namespace nuvra::attendance {

// The lecture target of a session about to be opened. The default is a
// makeup theory lecture without slot or room.
struct SessionOpenConfig {
    std::optional<QString> scheduleSlotId;
    bool isMakeup = true;
    QString lectureType = QStringLiteral("THEORY");
    std::optional<QString> roomId;
    QString roomLabel;
    bool newMakeupLecture = false;

    struct Changes {
        std::optional<QString> scheduleSlotId;
        std::optional<bool> isMakeup;
        std::optional<QString> lectureType;
        std::optional<QString> roomId;
        std::optional<QString> roomLabel;
        std::optional<bool> newMakeupLecture;
        bool clearSlot = false;
        bool clearRoom = false;
    };
    // A given field replaces this value's; the clear flags win over a given
    // slot or room.
    SessionOpenConfig copyWith(const Changes& changes) const;

    bool operator==(const SessionOpenConfig&) const = default;
};

}  // namespace nuvra::attendance
