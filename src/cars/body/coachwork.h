#pragma once

#include "cars/fittings/materials.h"

namespace cars {

/// What all the parts of one view are cut from and fitted to. This is the costly half of a `Body`.
class Coachwork {
public:
    explicit Coachwork(const Body& body);

    const Body& body;
    const Path shell;
    const Body::Glass glass;

    const std::shared_ptr<const Surface>& surface() const { return surface_; }
    /// The grilles, mouldings and markers that stay whatever is fitted.
    const Part& trim() const { return trim_; }
    /// The head or tail lamps of the blueprint, as far as they are on the body.
    Lines lamps(const QString& field) const;

    /// Adds a panel's share of the shell, with an `apron` where a kit makes it larger. Returns what shapes may be set
    /// into.
    Path addPanel(Part& part, PartCategory kind, const Path& apron) const;
    /// Adds the blueprint's shapes that sit on a part, and leave with it when it is swapped.
    void addStock(Part& part, PartCategory kind) const;

private:
    struct Feature {
        const Material* material;
        Line line;
        std::optional<PartCategory> owner;
    };

    std::optional<PartCategory> ownerOf(const Material& material, const Line& line) const;
    void addSheet(Part& part, const Path& sheet, const std::vector<Path>& neighbours) const;

    std::vector<Cut> cuts_;
    std::vector<Feature> features_;
    Part trim_;
    /// Where lamps and trim leave no paint.
    std::vector<Path> holes_;
    std::shared_ptr<const Surface> surface_;
};

}  // namespace cars
