#include "stage/clip.h"

namespace stage {

Node& Clip::addFrame(std::string label) {
    Node& page = add(std::move(label));
    pages_.push_back(&page);
    setFrameCount(static_cast<int>(pages_.size()));
    return page.setVisible(frameCount() == frame());
}

Clip& Clip::gotoLabel(std::string_view label) {
    const auto found = std::ranges::find_if(pages_, [&](const Node* page) { return page->name() == label; });
    if (found != pages_.end()) gotoFrame(static_cast<int>(found - pages_.begin()) + 1);
    return *this;
}

const std::string& Clip::label() const {
    return page(frame()).name();
}

void Clip::showFrame(int frame) {
    for (Node* candidate : pages_) candidate->setVisible(candidate == &page(frame));
    frameShown(frame);
}

Flipbook::Flipbook(std::string name, int frames, std::function<PicturePtr(int)> pictureOf)
    : Node(std::move(name)), pictureOf_(std::move(pictureOf)) {
    setFrameCount(frames);
}

PicturePtr Flipbook::picture() const {
    if (!shown_) shown_ = pictureOf_(frame());
    return *shown_;
}

void Flipbook::showFrame(int /*frame*/) {
    shown_.reset();
}

}  // namespace stage
