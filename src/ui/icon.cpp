/*
 * Turns icon names into drawings and shows them in one colour. A name is mapped through the
 * aliases and checked against the resources when an IconName is made, so picture() can load it
 * later without another check. Icon keeps the drawing in a child node, so position, scale and
 * colour stay on the icon itself when the drawing is replaced.
 */
#include "ui/icon.h"

#include <stdexcept>

#include <QDir>

#include "stage/svg.h"

namespace ui {

namespace {

/// Names that share another's drawing, so that a table's key can serve as its icon.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kAliases{{
    {"beams", "headlights"},
    {"forcedinduction", "turbo"},
    {"goals", "trophy"},
    {"nos", "nitrous"},
}};

QString fileOf(std::string_view name) {
    for (const auto& [alias, file] : kAliases) {
        // The loop runs on after a match, which is harmless as long as no alias leads to another
        // alias.
        if (name == alias) name = file;
    }
    return QString::fromUtf8(name.data(), std::ssize(name));
}

}  // namespace

IconName::IconName(std::string_view name) : name_(fileOf(name)) {
    // An empty name passes as "no icon". The message gives the name as the caller wrote it, before
    // aliasing.
    if (*this && !QFile::exists(":/assets/icons/" + name_ + ".svg")) {
        throw std::invalid_argument("There is no icon named " + std::string(name));
    }
}

stage::PicturePtr IconName::picture() const {
    return *this ? stage::svg("icons/" + name_) : nullptr;
}

std::vector<IconName> IconName::all() {
    std::vector<IconName> names;
    for (const QFileInfo& file : QDir(":/assets/icons").entryInfoList(QDir::Files, QDir::Name)) {
        names.emplace_back(file.baseName().toStdString());
    }
    return names;
}

Icon::Icon(std::string name, const IconSpec& spec) : Node(std::move(name)), drawing_(add()) {
    // Shifting the 48-unit grid by -24 puts its middle on the icon's origin, so setSize() scales
    // about the centre.
    drawing_.moveTo(-IconName::kGrid / 2, -IconName::kGrid / 2).setBounds({0, 0, IconName::kGrid, IconName::kGrid});
    moveTo(spec.centre);
    setIcon(spec.icon);
    setSize(spec.size);
    setInk(spec.colour);
}

void Icon::setIcon(const IconName& icon) {
    drawing_.setPicture(icon.picture());
}

}  // namespace ui
