#pragma once

#include "tweak/games/best.h"
#include "tweak/games/pigeon_rules.h"
#include "tweak/pages/page.h"

namespace tweak {

/// Pigeons fly over the parked car, ever faster. Wipe off what they leave before there is too much of it.
class PigeonGame final : public Page {
public:
    explicit PigeonGame(Visit& visit);

    void opened() override;

private:
    /// A bird that still has its dropping.
    struct Carrier {
        Flight flight;
        base::Millis launched;
    };

    void leave();
    void start();
    void timeBird();
    void launchBird();
    void watchBirds();
    void release(QPointF bird);
    bool onCar(QPointF point) const;
    void land(Node& dropping);
    void wipe(Node& dropping);
    void gameOver();
    void showCounts();

    Best best_;
    Node& backdrop_;
    Node& holder_;
    Node& back_;
    stage::Text& highscore_;
    stage::Text& onCarText_;
    stage::Text& wipedText_;
    stage::Text& birdsText_;
    Node& droppings_;
    stage::Ref<> startCard_;

    PigeonRound round_;
    std::vector<Carrier> carriers_;
    /// A small picture of the car, to tell where it is.
    QImage silhouette_;
    base::Connection nextBird_;
    base::Connection watching_;
};

}  // namespace tweak
