/*
 * Checks that the software and the OpenGL presenter put on a real window what the stage paints by
 * itself. Two equal scenes receive the same changes: one goes through the presenter to the window,
 * and the other is painted into an image for comparison with a screenshot. The changes build on
 * one another in the same window, so a presenter must also correct what it showed before.
 */
#include "app/window/presenter.h"

#include <gtest/gtest.h>

#include "app/window/gl_presenter.h"
#include "desktop.h"
#include "stage/sprites/sprite.h"
#include "stage/sprites/sprite_layer.h"

namespace app {
namespace {

constexpr QSize kPixels(720, 400);

/// Sprites in every way that they can be shown, beneath a translucent piece of the tree.
struct Scene {
    Scene() {
        // Gives the stage's image the size of the window, without which `alike` would fail on the
        // sizes alone.
        stage.setViewport(kPixels);
        QLinearGradient sky(0, 0, 300, 200);
        sky.setStops({{0, Qt::darkBlue}, {1, QColor(240, 90, 20)}});
        stage::Node art;
        art.setPicture(stage::filled(QRectF(0, 0, 300, 200), sky));
        const auto texture = stage::Texture::of(art, {300, 200}, 1);
        const auto add = [&](double x, double y, stage::Sizing sizing = stage::Sizing::Steady) -> stage::Node& {
            return layer.root().add<stage::Sprite>("", texture, sizing).moveTo(x, y);
        };
        // Enlarged fourfold and added first, it gives the tinted and blended sprites after it
        // something to mix with.
        add(-50, 0).setScale(4);
        add(20, 20).setColour(stage::ColourTransform::towards(Qt::green, 0.6)).setAlpha(0.7);
        add(340, 20).setBlend(QPainter::CompositionMode_Plus);
        add(660, 20).setBlend(QPainter::CompositionMode_Multiply);
        add(600, 300, stage::Sizing::Stretched).setScale(1.7).setRotation(20);
        car = &add(100, 330);
        panel = &stage.addPicture(stage::filled(QRectF(200, 150, 300, 300), QColor(255, 255, 255, 140)));
    }

    stage::Stage stage;
    // Built on `stage`, so it must stay declared after it.
    stage::SpriteLayer layer{stage};
    stage::Node* car = nullptr;
    stage::Node* panel = nullptr;
};

/// Two rasterisers differ in their rounding, and along a slanted edge.
bool alike(const QImage& shown, const QImage& expected) {
    if (shown.size() != expected.size()) return false;
    int different = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            // Adds one for a pixel whose three channel differences sum to more than 9: 3 in each
            // channel passes, while 4, 3 and 3 counts as different.
            different +=
                std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 9;
        }
    }
    // Fewer than 720 of the 288,000 pixels may differ, which is a quarter of one per cent.
    return different < kPixels.width();
}

TEST(Presenter, BothShowWhatTheStagePaintsAndFollowItsChanges) {
    const std::vector<std::function<void(Scene&)>> changes{
        [](Scene&) {},
        [](Scene& scene) { scene.car->setX(170); },
        [](Scene& scene) { scene.panel->moveTo(-90, 40); },
        [](Scene& scene) { scene.layer.root().clear(); },
    };
    for (const Graphics graphics : {Graphics::Software, Graphics::OpenGl}) {
        QWindow window;
        const auto presenter = makePresenter(window, graphics);
        // Makes sure that the requested kind was made, so that a fall back to software cannot pass
        // as OpenGL.
        ASSERT_EQ(dynamic_cast<GlPresenter*>(presenter.get()) != nullptr, graphics == Graphics::OpenGl);
        window.resize(kPixels);
        window.show();
        ASSERT_TRUE(desktop::eventually([&] { return window.isExposed(); }));

        Scene shown;
        // The reference is a scene of its own, so painting it leaves the presented one untouched.
        Scene reference;
        for (const auto& change : changes) {
            change(shown);
            change(reference);
            presenter->present(shown.stage, Presenter::Extent::Changes);
            reference.stage.paint();
            // The X server may show a frame some time after `present` returns, so the screenshot
            // is taken again until it matches or patience runs out.
            ASSERT_TRUE(desktop::eventually([&] {
                return alike(desktop::screenshot(window.winId()), reference.stage.image());
            })) << "change "
                << &change - changes.data() << (graphics == Graphics::OpenGl ? " with OpenGL" : "");
        }
    }
}

}  // namespace
}  // namespace app
