#pragma once

#include "stage/node.h"

namespace stage {

/// A node whose frames are pages: children of which only one shows at a time. Other children show on every frame.
class Clip : public Node {
public:
    using Node::Node;

    /// Appends a frame and returns its page, to be filled. The page is named after the label.
    Node& addFrame(std::string label = {});
    /// An unknown label changes nothing.
    Clip& gotoLabel(std::string_view label);
    const std::string& label() const;
    Node& page(int frame) const { return *pages_.at(static_cast<std::size_t>(frame - 1)); }

    /// Frame actions: told each frame that comes to show.
    base::Signal<int> frameShown;

protected:
    void showFrame(int frame) override;

private:
    std::vector<Node*> pages_;
};

/// A node whose picture is a function of its frame, asked for only when it is to be seen.
class Flipbook : public Node {
public:
    /// `pictureOf` is asked again after every change of frame, so it should hand out shared pictures. It may give null.
    Flipbook(std::string name, int frames, std::function<PicturePtr(int)> pictureOf);

    PicturePtr picture() const override;

protected:
    void showFrame(int frame) override;

private:
    std::function<PicturePtr(int)> pictureOf_;
    mutable std::optional<PicturePtr> shown_;
};

/// Draws another node's content a second time, under a transform, opacity and mask of its own: a reflection.
/// The source is drawn in its own coordinates, and only while it is visible.
class Echo : public Node {
public:
    Echo(std::string name, Node& source) : Node(std::move(name)), source_(&source) {}

    const Node* echoed() const override { return source_.get(); }

private:
    Ref<> source_;
};

}  // namespace stage
