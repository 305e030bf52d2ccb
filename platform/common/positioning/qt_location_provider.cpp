/*
 * Asks a new Qt position source for a single update and turns its signals into one awaited result.
 * PositionRelay records a position or an error and emits answered, which wakes currentPosition;
 * failures leave there as LocationUnavailable.
 */
#include "platform/common/positioning/qt_location_provider.h"

#include <QCoro/QCoroSignal>

#include <QGeoPositionInfoSource>

#include <memory>
#include <optional>

namespace nuvra {

namespace {

// One answer of a source: the position or the error, whichever comes first.
class PositionRelay : public QObject {
    Q_OBJECT
public:
    explicit PositionRelay(QGeoPositionInfoSource* source) {
        connect(source, &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo& info) {
            if (info.isValid()) {
                position = GeoPosition{info.coordinate().latitude(), info.coordinate().longitude()};
            } else {
                // An invalid position is recorded as an error, so the waiter still wakes and has a
                // reason to report.
                error = QGeoPositionInfoSource::UnknownSourceError;
            }
            emit answered();
        });
        connect(source, &QGeoPositionInfoSource::errorOccurred, this, [this](QGeoPositionInfoSource::Error code) {
            error = code;
            emit answered();
        });
    }

    std::optional<GeoPosition> position;
    std::optional<QGeoPositionInfoSource::Error> error;

signals:
    void answered();
};

const char* errorText(QGeoPositionInfoSource::Error error) {
    switch (error) {
    case QGeoPositionInfoSource::AccessError: return "Location permission was denied.";
    case QGeoPositionInfoSource::ClosedError: return "Location services are disabled.";
    case QGeoPositionInfoSource::UpdateTimeoutError: return "No position arrived in time.";
    default: return "The location source failed.";
    }
}

}  // namespace

QCoro::Task<GeoPosition> QtLocationProvider::currentPosition(std::chrono::milliseconds timeLimit) {
    // Without a parent, the source is owned by the unique_ptr alone.
    std::unique_ptr<QGeoPositionInfoSource> source(QGeoPositionInfoSource::createDefaultSource(nullptr));
    if (!source) throw LocationUnavailable("Location services are disabled.");
    source->setPreferredPositioningMethods(QGeoPositionInfoSource::SatellitePositioningMethods);
    // Connected before the request, so an early signal is recorded. Declared after the source, the
    // relay is also destroyed before it.
    PositionRelay relay(source.get());
    source->requestUpdate(static_cast<int>(timeLimit.count()));
    // An error raised during requestUpdate would emit answered before anything awaits it, and the
    // wait below would miss it; hence the check first.
    if (source->error() != QGeoPositionInfoSource::NoError) throw LocationUnavailable(errorText(source->error()));
    co_await qCoro(&relay, &PositionRelay::answered);
    if (!relay.position) throw LocationUnavailable(errorText(relay.error.value_or(QGeoPositionInfoSource::UnknownSourceError)));
    co_return *relay.position;
}

}  // namespace nuvra

#include "qt_location_provider.moc"
