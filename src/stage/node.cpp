// A node's place in the tree, its look and its frames. Measuring is in node_geometry.cpp.
#include "stage/node.h"

#include "stage/animator.h"
#include "stage/behaviour.h"
#include "stage/stage.h"

namespace stage {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // The mask may have been destroyed first; its `Ref` is then null and there is no count to
    // lower.
    if (Node* used = mask()) --used->masking_;
}

Node& Node::addPicture(PicturePtr picture, std::string name) {
    return add(std::move(name)).setPicture(std::move(picture));
}

Node& Node::insert(int index, std::unique_ptr<Node> child) {
    Node& inserted = *child;
    children_.insert(children_.begin() + std::clamp(index, 0, childCount()), std::move(child));
    inserted.parent_ = this;
    // The parent is set first, so `stageChanged` already finds the node in its place in the tree.
    inserted.enterStage(stage_);
    invalidate();
    return inserted;
}

// Returns null for a node without a parent. Otherwise the caller becomes the owner, and dropping
// the result destroys the node with its subtree.
std::unique_ptr<Node> Node::detach() {
    if (!parent_) return nullptr;
    const auto place = parent_->children_.begin() + index();
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    parent_->invalidate();
    parent_ = nullptr;
    enterStage(nullptr);
    return self;
}

void Node::remove() {
    // Read before `detach`, which clears it. The stage then keeps the node alive, so a handler may
    // remove its own node; off a stage the node is destroyed on return.
    Stage* from = stage_;
    std::unique_ptr<Node> self = detach();
    if (from && self) from->removed_.push_back(std::move(self));
}

void Node::clear() {
    while (!children_.empty()) children_.back()->remove();
}

void Node::setIndex(int index) {
    if (!parent_) return;
    // Rotating shifts the siblings in between by one and keeps their order. In A B C D, moving A
    // to 2 gives B C A D, and moving D to 1 gives A D B C.
    const auto from = parent_->children_.begin() + this->index();
    const auto to = parent_->children_.begin() + std::clamp(index, 0, parent_->childCount() - 1);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    invalidate();
}

void Node::raise() {
    if (parent_) setIndex(parent_->childCount() - 1);
}

int Node::index() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

Node* Node::find(std::string_view name) const {
    const auto found = std::ranges::find_if(children_, [&](const auto& child) { return child->name_ == name; });
    return found == children_.end() ? nullptr : found->get();
}

Node& Node::operator[](std::string_view name) const {
    Node* child = find(name);
    // Ends the program, so callers need no null check; `find` is for children that may be absent.
    if (!child) qFatal("\"%s\" has no child \"%s\"", name_.c_str(), std::string(name).c_str());
    return *child;
}

bool Node::holds(const Node& other) const {
    return &other == this || (other.parent_ && holds(*other.parent_));
}

// Passes the new stage, or null, down the subtree. Tweens are kept while off a stage and started
// again on entry. A node's own `stageChanged` comes after those of its children.
void Node::enterStage(Stage* stage) {
    if (stage_ == stage) return;
    stage_ = stage;
    if (tweening()) {
        if (stage) {
            stage->animator_->start(*this);
        } else {
            Animator::suspend(*this);
        }
    }
    // By index, since a child's `stageChanged` may add siblings.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->enterStage(stage);
    stageChanged(stage);
}

void Node::invalidate() {
    if (stage_) stage_->dirty_ = true;
}

Node& Node::setPicture(PicturePtr picture) {
    if (picture_ == picture) return *this;
    picture_ = std::move(picture);
    invalidate();
    return *this;
}

Node& Node::setVisible(bool visible) {
    if (visible_ != visible) {
        // The field changes before the hook runs, so an override of `visibilityChanged` sees the
        // new state.
        change(visible_, visible);
        visibilityChanged(visible);
    }
    return *this;
}

bool Node::shown() const {
    return visible_ && (!parent_ || parent_->shown());
}

Node& Node::setAlpha(double alpha) {
    return change(alpha_, alpha);
}

Node& Node::setColour(const ColourTransform& colour) {
    return change(colour_, colour);
}

Node& Node::setBlend(QPainter::CompositionMode blend) {
    return change(blend_, blend);
}

Node& Node::setClip(std::optional<QRectF> clip) {
    return change(clip_, clip);
}

Node& Node::setMask(Node* mask) {
    // The old mask is released before the new one is counted, so setting the same mask twice
    // leaves its count right. It is a count because several nodes may share one mask.
    if (Node* used = this->mask()) --used->masking_;
    mask_ = mask;
    if (mask) ++mask->masking_;
    invalidate();
    return *this;
}

Node& Node::setCached(bool cached) {
    return change(cached_, cached);
}

Node& Node::setZooming(bool zooming) {
    // Asking again while zooming keeps the scale held at the start. Signs are dropped below, so a
    // mirrored node at -2 by 1 holds 2 by 1.
    if (zooming == heldScale_.has_value()) return *this;
    return change(heldScale_, zooming ? std::optional(QSizeF(std::abs(scaleX_), std::abs(scaleY_))) : std::nullopt);
}

Node& Node::gotoFrame(int frame) {
    frame = std::clamp(frame, 1, frameCount_);
    if (frame == frame_) return *this;
    // Stored before `showFrame`, so an override that asks for `frame()` gets the new one. Going to
    // the current frame does not call it.
    frame_ = frame;
    showFrame(frame);
    invalidate();
    return *this;
}

void Node::setFrameCount(int count) {
    frameCount_ = std::max(count, 1);
    // Pulls the frame back into range: at frame 5, a count of 3 shows frame 3. A larger count
    // changes nothing on screen.
    gotoFrame(frame_);
}

Node::Behaviour& Node::behaviour() const {
    if (!behaviour_) behaviour_ = std::make_shared<Behaviour>();
    return *behaviour_;
}

std::weak_ptr<const void> Node::life() const {
    // Makes the behaviour if need be, since a `Ref` watches its lifetime to learn that the node is
    // gone.
    behaviour();
    return behaviour_;
}

base::Signal<const TouchEvent&>& Node::handlers(Touch kind) {
    return behaviour().handlers[kind];
}

bool Node::handles(Touch kind) const {
    if (!behaviour_) return false;
    const auto found = behaviour_->handlers.find(kind);
    // An entry can exist without listeners, since `handlers` makes one when asked and a connection
    // may have ended.
    return found != behaviour_->handlers.end() && !found->second.empty();
}

bool Node::handlesFingers() const {
    return behaviour_ && std::ranges::any_of(behaviour_->handlers, [](const auto& entry) {
               return entry.first != Touch::Pinch && entry.first != Touch::Turn && !entry.second.empty();
           });
}

void Node::deliver(const TouchEvent& event) const {
    if (handles(event.kind)) behaviour_->handlers[event.kind](event);
}

Node& Node::refusePresses(base::Millis span) {
    // A new call replaces the earlier span, even with a shorter one. Called at 1000 ms with 300
    // ms, it refuses until 1300, when presses land again.
    if (stage_) behaviour().refusingUntil = stage_->clock().now() + span;
    return *this;
}

bool Node::refusesPresses() const {
    return behaviour_ && behaviour_->refusingUntil && stage_ && stage_->clock().now() < *behaviour_->refusingUntil;
}

Node& Node::setTouchable(Touchable touchable) {
    touchable_ = touchable;
    return *this;
}

Node& Node::setHitArea(const QRectF& area) {
    hitArea_ = area;
    return *this;
}

Node& Node::tween(Tween tween) {
    Animator::add(*this, std::move(tween));
    // Off a stage the tween only waits in the list, and `enterStage` starts it later.
    if (stage_) stage_->animator_->start(*this);
    return *this;
}

void Node::stopTweens() {
    Animator::stop(*this);
}

void Node::finishTweens() {
    Animator::skip(*this);
}

bool Node::tweening() const {
    return behaviour_ && !behaviour_->tweens.empty();
}

}  // namespace stage
