/*
 * Builds an end-on bumper and keeps its plate and tailpipes in step with the variant shown. Each
 * change of frame goes through arrange(), which looks up the design, moves the plate and, at the
 * rear, sorts the pipes into one or two outlets. Outlets are refitted rather than replaced, so the
 * chosen exhaust survives a change of bumper.
 */
#include "cars/assembly/part_nodes.h"
#include "cars/body/parts.h"
#include "cars/wheels/wheel_parts.h"

namespace cars {
namespace {

constexpr double kKitPipeRadius = 48;

struct Pipe {
    Point centre;
    double radius;
};
using Pipes = std::vector<Pipe>;

/// The tailpipes on one side of a bumper. A model may have two there; any other exhaust takes the place of both.
class Outlet final : public stage::Node {
public:
    Outlet(std::string name, const Pipes& pipes) : Node(std::move(name)) { fit(pipes); }

    // Places the outlet at the mean of its pipes and the pipes relative to that: centres at x 100
    // and 140 give an outlet at 120 with pipes at -20 and 20. Needs at least one pipe, because the
    // first one supplies the frame count.
    void fit(const Pipes& pipes) {
        clear();
        Point middle;
        for (const Pipe& pipe : pipes) middle += pipe.centre / static_cast<double>(pipes.size());
        moveTo(middle);
        for (const Pipe& pipe : pipes) {
            adopt(makeRearExhaust("pipe", middle.x() < kCentreX ? Flank::Left : Flank::Right, pipe.radius))
                .moveTo(pipe.centre - middle);
        }
        stockPlace_ = childAt(0).position();
        setFrameCount(childAt(0).frameCount());
        // The pipes are new, so the current variant has to be applied to them again.
        showFrame(frame());
    }

protected:
    void showFrame(int frame) override {
        const bool stock = frame == career::kStockVariant;
        for (const auto& pipe : children()) pipe->setVisible(stock);
        // The first pipe plays any other exhaust, centred on the outlet, and returns to its own
        // place for stock.
        childAt(0).gotoFrame(frame).moveTo(stock ? stockPlace_ : Point()).show();
    }

private:
    Point stockPlace_;
};

// A design without outlets of its own keeps the model's pipes and their radii. Otherwise the
// outlets are placed through the rear bumper's first frame, all with the same radius.
Pipes pipesOf(const Body& body, const Design& design) {
    Pipes pipes;
    if (design.outlets.empty()) {
        for (const Key& key : parseKeys(body.field("exhaust").remove(';')))
            pipes.push_back({body.at(key.x, key.y), key.radius * body.mm});
    } else {
        const Frame frame = body.framesOf(PartCategory::RearBumper).front();
        for (const Key& key : design.outlets) pipes.push_back({frame.place(key.x, key.y), kKitPipeRadius * body.mm});
    }
    return pipes;
}

}  // namespace

Bumper::Bumper(const ArtPtr& art, PartCategory kind) : BodyPanel(art, kind), art_(art), kind_(kind) {
    // The plate must be there before arrange(), which finds it by name.
    adopt(makePlate(art->body().view));
    arrange();
}

void Bumper::showFrame(int frame) {
    BodyPanel::showFrame(frame);
    arrange();
}

void Bumper::arrange() {
    const Design& shown = design(kind_, art_->body().car, frame());
    (*this)["plate"].moveTo(platePlace(art_->body(), shown));
    if (kind_ == PartCategory::RearBumper) arrangeOutlets(shown);
}

void Bumper::arrangeOutlets(const Design& design) {
    // Pipes that stand close together share an outlet.
    const double apart = 260 * art_->body().mm;
    // Distance is taken from the first pipe only. Pipes at 0, 200, 900 and 1100 mm split into 0
    // and 200, then 900 and 1100.
    Pipes first;
    Pipes second;
    for (const Pipe& pipe : pipesOf(art_->body(), design)) {
        (first.empty() || length(pipe.centre - first.front().centre) < apart ? first : second).push_back(pipe);
    }

    const auto fit = [this](const char* name, const Pipes& pipes) -> stage::Node& {
        auto* outlet = dynamic_cast<Outlet*>(find(name));
        if (!outlet) return add<Outlet>(name, pipes);
        outlet->fit(pipes);
        return *outlet;
    };
    // A second outlet may have just been made, so it takes over the variant of the first.
    const int variant = fit("exhaust", first).frame();
    if (!second.empty()) {
        fit("exhaust2", second).gotoFrame(variant);
    } else if (stage::Node* spare = find("exhaust2")) {
        spare->remove();
    }
}

}  // namespace cars
