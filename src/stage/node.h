#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QTransform>

#include "base/signal.h"
#include "stage/colour_transform.h"
#include "stage/events.h"
#include "stage/picture.h"
#include "stage/tween.h"

namespace stage {

class Node;
class Stage;

/// Points at a node without owning it, and turns null when the node is destroyed.
template <typename T = Node>
class Ref {
public:
    Ref() = default;
    Ref(T* node) : node_(node) {
        if (node) life_ = node->life();
    }
    T* get() const { return life_.expired() ? nullptr : node_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* node_ = nullptr;
    std::weak_ptr<const void> life_;
};

/// How a node takes part in hit tests.
enum class Touchable {
    Auto,   ///< hit where it or a child has a handler for touches; scenery and captions let touches through
    Solid,  ///< also stops touches where it has no handler: panels, veils
    No,     ///< neither it nor its children are ever hit
};

/// A piece of the display tree: an optional picture with named children above it. It owns its children, its handlers
/// and its tweens.
class Node {
public:
    explicit Node(std::string name = {});
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // --- The tree. Later children lie above earlier ones.

    /// Makes a `T` from `args` and puts it on top.
    template <std::derived_from<Node> T = Node, typename... Args>
    T& add(Args&&... args) {
        return adopt(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <std::derived_from<Node> T>
    T& adopt(std::unique_ptr<T> child) {
        T& adopted = *child;
        insert(childCount(), std::move(child));
        return adopted;
    }
    Node& addPicture(PicturePtr picture, std::string name = {});
    Node& insert(int index, std::unique_ptr<Node> child);
    /// Takes this node from its parent and hands it over.
    std::unique_ptr<Node> detach();
    /// Takes this node from its parent for good. On a stage it is destroyed once the running handler has returned.
    void remove();
    void clear();
    void setIndex(int index);
    void raise();

    Node* parent() const { return parent_; }
    Stage* stage() const { return stage_; }
    int index() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Node& childAt(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    /// The child of that name, one level down; null if there is none.
    Node* find(std::string_view name) const;
    /// A child that must exist.
    Node& operator[](std::string_view name) const;
    /// Whether `other` is this node or lies below it.
    bool holds(const Node& other) const;

    // --- Place. A node is scaled, then turned clockwise about its origin, then moved.

    double x() const { return position_.x(); }
    double y() const { return position_.y(); }
    QPointF position() const { return position_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }
    Node& setX(double x) { return moveTo(x, y()); }
    Node& setY(double y) { return moveTo(x(), y); }
    Node& moveTo(double x, double y) { return moveTo(QPointF(x, y)); }
    Node& moveTo(QPointF position);
    Node& setScale(double scale) { return setScale(scale, scale); }
    Node& setScale(double scaleX, double scaleY);
    Node& setRotation(double degrees);

    QTransform transform() const;
    QTransform stageTransform() const;
    QPointF toStage(QPointF local) const { return stageTransform().map(local); }
    QPointF fromStage(QPointF point) const { return stageTransform().inverted().map(point); }

    // --- Size, by the bounds of the picture and of all children, hidden ones too.

    virtual QRectF bounds() const;
    /// Makes `bounds` answer this, whatever is drawn: no glow or shadow counts, and no drawing is built to be measured.
    Node& setBounds(const QRectF& bounds);
    QRectF boundsInParent() const { return transform().mapRect(bounds()); }
    QRectF stageBounds() const { return stageTransform().mapRect(bounds()); }
    double width() const { return boundsInParent().width(); }
    double height() const { return boundsInParent().height(); }
    /// Scales the node to that size before rotation.
    Node& setWidth(double width);
    Node& setHeight(double height);
    bool overlaps(const Node& other) const { return stageBounds().intersects(other.stageBounds()); }

    // --- Look

    /// What the node draws beneath its children. Overridden by nodes that make their picture when it is first needed;
    /// they call `invalidate` when it changes.
    virtual PicturePtr picture() const { return picture_; }
    Node& setPicture(PicturePtr picture);
    bool visible() const { return visible_; }
    Node& setVisible(bool visible);
    Node& show() { return setVisible(true); }
    Node& hide() { return setVisible(false); }
    /// Whether it and everything above it is visible.
    bool shown() const;
    double alpha() const { return alpha_; }
    /// Fades the node and its children as one picture.
    Node& setAlpha(double alpha);
    const ColourTransform& colour() const { return colour_; }
    Node& setColour(const ColourTransform& colour);
    QPainter::CompositionMode blend() const { return blend_; }
    /// How it combines with what lies beneath it, inside the nearest cached ancestor: Plus for light, SourceAtop for a
    /// wash over its siblings.
    Node& setBlend(QPainter::CompositionMode blend);
    const std::optional<QRectF>& clip() const { return clip_; }
    /// Shows, and lets touches reach, only what lies in this upright rectangle of the node's own coordinates.
    Node& setClip(std::optional<QRectF> clip);
    Node* mask() const { return mask_.get(); }
    /// Shows the node only as far as `mask`, any node of the same tree, is opaque. The mask itself is never drawn.
    Node& setMask(Node* mask);
    bool isMask() const { return masking_ > 0; }
    bool cached() const { return cached_; }
    /// Keeps the subtree as one bitmap while nothing inside it changes: for many overlapping pictures that move as one.
    Node& setCached(bool cached);
    /// The scale that the node is rasterised at while it zooms.
    const std::optional<QSizeF>& heldScale() const { return heldScale_; }
    /// While set, the node's raster at its present scale is stretched, not made anew. Tweens set it themselves.
    Node& setZooming(bool zooming);
    /// Another node of the tree that is drawn again in this one's place, as in a mirror; null for most nodes.
    virtual const Node* echoed() const { return nullptr; }

    // --- Frames, counted from 1. A subclass shows them in `showFrame`.

    int frame() const { return frame_; }
    int frameCount() const { return frameCount_; }
    /// Held to the frames there are.
    Node& gotoFrame(int frame);
    Node& nextFrame() { return gotoFrame(frame_ + 1); }
    Node& prevFrame() { return gotoFrame(frame_ - 1); }

    // --- Touch

    using Handler = std::function<void(const TouchEvent&)>;
    /// Handles `kind` for as long as the node exists. The handler may take the event or nothing.
    template <typename F>
    Node& on(Touch kind, F handler) {
        handlers(kind).listen(toHandler(std::move(handler)));
        return *this;
    }
    template <typename F>
    Node& onPress(F handler) {
        return on(Touch::Press, std::move(handler));
    }
    /// Handles `kind` for as long as the connection is kept.
    template <typename F>
    base::Connection connect(Touch kind, F handler) {
        return handlers(kind).connect(toHandler(std::move(handler)));
    }
    bool handles(Touch kind) const;
    /// Whether it has a handler for a single finger, as opposed to none or only gestures.
    bool handlesFingers() const;
    void deliver(const TouchEvent& event) const;
    Touchable touchable() const { return touchable_; }
    Node& setTouchable(Touchable touchable);
    const std::optional<QRectF>& hitArea() const { return hitArea_; }
    /// Is hit anywhere in this rectangle instead of by its shape. Children with handlers of their own still come first.
    Node& setHitArea(const QRectF& area);
    /// Whether its visible shape covers a point of the stage.
    bool hitTest(QPointF stagePoint) const;
    /// Lets no press land on it or below it for `span` of the stage's clock: what has just come under a finger must
    /// not take the second tap of a double tap. A refused finger does nothing until it is lifted. Off a stage it does
    /// nothing.
    Node& refusePresses(base::Millis span);
    /// Whether it refuses presses now, leaving aside its parents.
    bool refusesPresses() const;

    // --- Motion

    /// Starts now on a stage, else when the node is put on one.
    Node& tween(Tween tween);
    /// Leaves the node where it is; no `done` is called.
    void stopTweens();
    /// Puts the node where its tweens would end; no `done` is called.
    void finishTweens();
    bool tweening() const;

    std::weak_ptr<const void> life() const;

protected:
    /// Asks for a repaint.
    void invalidate();
    void setFrameCount(int count);
    virtual void showFrame(int /*frame*/) {}
    /// Told when the node, or an ancestor with it, is put on a stage or taken off it: the place to start and end
    /// timers.
    virtual void stageChanged(Stage* /*stage*/) {}
    /// Told when `setVisible` changes its own visibility, not that of a parent.
    virtual void visibilityChanged(bool /*visible*/) {}

private:
    friend class Animator;
    friend class Stage;
    struct Behaviour;

    template <typename F>
    static Handler toHandler(F handler) {
        if constexpr (std::invocable<F&, const TouchEvent&>) {
            return handler;
        } else {
            return [handler = std::move(handler)](const TouchEvent&) mutable { handler(); };
        }
    }
    template <typename T>
    Node& change(T& field, const T& value) {
        if (field == value) return *this;
        field = value;
        invalidate();
        return *this;
    }
    base::Signal<const TouchEvent&>& handlers(Touch kind);
    Behaviour& behaviour() const;
    void enterStage(Stage* stage);

    std::string name_;
    Node* parent_ = nullptr;
    Stage* stage_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    PicturePtr picture_;
    QPointF position_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    ColourTransform colour_;
    std::optional<QRectF> bounds_;
    std::optional<QRectF> clip_;
    std::optional<QRectF> hitArea_;
    std::optional<QSizeF> heldScale_;
    Ref<> mask_;
    QPainter::CompositionMode blend_ = QPainter::CompositionMode_SourceOver;
    Touchable touchable_ = Touchable::Auto;
    int frame_ = 1;
    int frameCount_ = 1;
    int masking_ = 0;
    bool visible_ = true;
    bool cached_ = false;
    /// Made on first use: most nodes are scenery and never need it.
    mutable std::shared_ptr<Behaviour> behaviour_;
};

}  // namespace stage
