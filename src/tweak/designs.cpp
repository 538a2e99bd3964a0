/*
 * Carries a design between the collection and the visit's store, under the car's ID as key, and
 * reports the outcome of a save in a notice.
 */
#include "tweak/designs.h"

#include "career/storage/design_codec.h"
#include "ui/notice.h"

namespace tweak {

void saveCar(Visit& visit) {
    Collection& collection = visit.collection;
    collection.car().store(collection.design());
    // The ID goes into the encoding as well as the key, and loadCar() hands the same ID to the
    // decoder.
    visit.so.set(QString::number(collection.carID()),
                 career::encodeTweakDesign(collection.design(), collection.carID()));

    // A notice belongs to the stage, and so sees its time out over whatever screen follows.
    stage::Stage& stage = visit.root.stage();
    // Setting the entry does not yet settle the matter: the result of flush() decides which notice
    // the player sees.
    if (visit.so.flush()) {
        stage.add<ui::Notice>(
            "saveCar_notify",
            ui::NoticeSpec{.title = "Saved", .message = "Your design has been saved.", .icon = "save"});
    } else {
        stage.add<ui::Notice>("saveCar_failed", ui::NoticeSpec{.title = "Not saved",
                                                               .message = "Your design could not be saved.",
                                                               .icon = "cross",
                                                               .accent = ui::kFlare});
    }
}

void loadCar(Visit& visit) {
    Collection& collection = visit.collection;
    const int carID = collection.carID();
    const auto stored = career::decodeTweakDesign(visit.so.get(QString::number(carID)), carID);
    // Returning here, before either assignment, keeps the design and the dressed car in step when
    // nothing usable was decoded.
    if (!stored) return;
    collection.design() = *stored;
    collection.car().dress(*stored, career::kTweakOutlineShade);
}

}  // namespace tweak
