#pragma once

#include "cars/body/body.h"

namespace cars {

/// One shape on its way onto a part.
struct Shape {
    Part& part;
    const Body& body;
    const Line& line;
    /// The shape's area; for an inlaid material, only as far as there is bodywork.
    Path path;
};

/// A way of drawing a shape. Blueprints and designs both name them.
struct Material {
    enum class Form {
        Crease,  ///< an open line in the sheet metal, running on across panels
        Press,   ///< a closed shape in the sheet metal, likewise
        Stroke,  ///< an open line
        Inlaid,  ///< a shape that ends where the bodywork does
        Added,   ///< a shape that may stand proud of it
    };

    const char* name;
    Form form;
    void (*draw)(const Shape&);

    Ends ends() const { return form == Form::Crease || form == Form::Stroke ? Ends::Open : Ends::Closed; }
    bool sculptsOnly() const { return form == Form::Crease || form == Form::Press; }
    void apply(Part& part, const Body& body, const Line& line, const Path& bodywork) const;
};

/// In the order in which a blueprint's shapes are stacked.
std::span<const Material> materials();
/// Throws if there is none of that name.
const Material& material(const QString& name);

}  // namespace cars
