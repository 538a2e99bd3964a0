/*
 * Sets up one drawing of a car model by looking up the model, taking its art for the view and
 * letting the side or end assembly add the parts.
 */
#include "cars/car_view.h"

#include "career/tables/car_models.h"
#include "cars/assembly/assembly.h"

namespace cars {

CarView::CarView(int modelId, View view, Reuse reuse) : modelId_(modelId), view_(view) {
    const career::CarModel* model = career::findModel(modelId);
    if (!model) throw std::invalid_argument("No car model has the id " + std::to_string(modelId));
    setName(std::string(model->stem) + "_" + std::string(career::kViewNames[view]));
    setBounds(kViewBox);

    // Kept as a member because picture takes the shadow from it later.
    art_ = ViewArt::of(blueprint(model->stem), view, reuse);
    adopt(makeFixture("glow", art_, ViewArt::Fixture::Glow)).setAlpha(0);
    (view == View::Side ? assembleSide : assembleEnd)(*this, art_);
}

stage::PicturePtr CarView::picture() const {
    return art_->fixture(ViewArt::Fixture::Shadow);
}

}  // namespace cars
