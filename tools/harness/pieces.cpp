/*
 * Finds pieces of the stage by dotted path and works out where a finger can reach them. A path is
 * resolved word by word, each turning the candidates so far into the next set, and shown pieces
 * are preferred only at the end. For touches, touchPoint() tries ever finer grids over
 * touchArea(), asks the stage's input what lies at each point, and drops points where hiderOf()
 * finds something painted on top.
 */
#include "harness/pieces.h"

#include "harness/failure.h"
#include "stage/text.h"

namespace harness {
namespace {

using Pieces = std::vector<stage::Node*>;

/// Everything below `top`, the nearest first.
Pieces descendants(const stage::Node& top) {
    Pieces all;
    const auto append = [&all](const stage::Node& parent) {
        for (const auto& child : parent.children()) all.push_back(child.get());
    };
    append(top);
    // The list doubles as the queue of a breadth-first walk. It grows inside the loop, so it is
    // walked by index: an iterator would not survive the push_back().
    for (std::size_t next = 0; next < all.size(); ++next) append(*all[next]);
    return all;
}

// A number picks that child of each candidate; any other word picks the descendants of that name
// at whatever depth. In "menu.2" the first step gathers the pieces called menu and the second
// takes the third child of each, so a menu with only two children drops out.
Pieces step(const Pieces& from, const QString& word) {
    bool isIndex = false;
    const int index = word.toInt(&isIndex);
    const std::string name = word.toStdString();
    Pieces found;
    for (const stage::Node* parent : from) {
        if (!isIndex) {
            std::ranges::copy_if(descendants(*parent), std::back_inserter(found),
                                 [&name](const stage::Node* node) { return node->name() == name; });
        } else if (index >= 0 && index < parent->childCount()) {
            found.push_back(&parent->childAt(index));
        }
    }
    return found;
}

stage::Node* firstShown(const Pieces& pieces) {
    const auto shown = std::ranges::find_if(pieces, &stage::Node::shown);
    if (shown != pieces.end()) return *shown;
    return pieces.empty() ? nullptr : pieces.front();
}

/// The middles of a grid's cells, from the centre outwards.
std::vector<QPointF> gridOver(const QRectF& area, int cells) {
    std::vector<QPointF> points;
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            // In an area 70 wide, 7 cells give the offsets 5, 15 and so on up to 65.
            points.push_back(area.topLeft() +
                             QPointF(area.width() * (column + 0.5), area.height() * (row + 0.5)) / cells);
        }
    }
    std::ranges::stable_sort(points, {}, [&area](QPointF point) { return QLineF(point, area.center()).length(); });
    return points;
}

/// The first piece, from `hit` upwards, that acts on a finger.
const stage::Node* handlerOf(const stage::Node* hit) {
    while (hit && !hit->handlesFingers()) hit = hit->parent();
    return hit;
}

/// What is drawn above `piece` at a point of the stage, in order of painting: the first such piece below `node`.
const stage::Node* drawnAbove(const stage::Node& node, const stage::Node& piece, QPointF point, bool& passed) {
    // The piece's own subtree is not entered, so what it contains never counts as hiding it.
    if (&node == &piece) {
        passed = true;
        return nullptr;
    }
    // Until the piece has been passed, only branches that hold it are entered, since what is
    // painted earlier lies beneath it.
    if (!node.visible() || node.isMask() || node.alpha() <= 0 || (!passed && !node.holds(piece))) return nullptr;
    if (passed) {
        const QTransform toStage = node.stageTransform();
        if (!toStage.isInvertible() || node.mask()) return nullptr;
        const QPointF local = toStage.inverted().map(point);
        if (node.clip() && !node.clip()->contains(local)) return nullptr;
        // A text answers touches over its whole box, but hides only its letters.
        const stage::PicturePtr picture = node.picture();
        if (picture && picture->bounds().contains(local) && picture->contains(local)) return &node;
    }
    for (const auto& child : node.children()) {
        if (const stage::Node* found = drawnAbove(*child, piece, point, passed)) return found;
    }
    return nullptr;
}

}  // namespace

stage::Node* findPiece(stage::Stage& stage, const QString& path) {
    Pieces pieces{&stage, &stage.underlay()};
    for (const QString& word : path.split('.')) pieces = step(pieces, word);
    return firstShown(pieces);
}

stage::Node& pieceAt(stage::Stage& stage, const QString& path) {
    stage::Node* piece = findPiece(stage, path);
    if (!piece) throw Failure("a piece " + path, "none");
    return *piece;
}

QString pathOf(const stage::Node& piece) {
    QStringList names;
    for (const stage::Node* node = &piece; node->parent(); node = node->parent()) {
        names.prepend(node->name().empty() ? QString::number(node->index()) : QString::fromStdString(node->name()));
    }
    return names.join('.');
}

QRectF touchArea(const stage::Node& piece) {
    const QRectF own = piece.hitArea().value_or(piece.bounds());
    // mapRect() gives the upright box around a turned piece, so its corners may lie outside the
    // piece; touchPoint() therefore tests each point. A piece wholly off the stage gets an empty
    // area.
    return piece.stageTransform().mapRect(own) & QRectF(QPointF(), piece.stage()->size());
}

std::optional<QString> textOf(const stage::Node& piece) {
    const auto* text = dynamic_cast<const stage::Text*>(&piece);
    if (!text) {
        Pieces texts = descendants(piece);
        std::erase_if(texts, [](stage::Node* node) { return !dynamic_cast<stage::Text*>(node); });
        text = dynamic_cast<const stage::Text*>(firstShown(texts));
    }
    return text ? std::optional(text->text()) : std::nullopt;
}

const stage::Node* hiderOf(const stage::Node& piece, QPointF point) {
    bool passed = false;
    return piece.stage() ? drawnAbove(*piece.stage(), piece, point, passed) : nullptr;
}

std::optional<QPointF> touchPoint(const stage::Node& piece) {
    stage::Stage* stage = piece.stage();
    if (!stage || !piece.shown()) return std::nullopt;
    const QRectF area = touchArea(piece);
    // A player taps what can be made out, and a piece whose middle is hidden cannot.
    if (area.isEmpty() || hiderOf(piece, area.center())) return std::nullopt;

    // A control inside the piece will do only if there is no point at which the piece itself answers.
    std::optional<QPointF> onControl;
    for (const int cells : {1, 7, 41}) {
        for (const QPointF point : gridOver(area, cells)) {
            const stage::Node* hit = stage->input().nodeAt(point);
            if (!hit) continue;
            const stage::Node* handler = handlerOf(hit);
            // The touch reaches the piece if nothing handles it, or if the handler holds the
            // piece, as a button holds its label.
            const bool answers = !handler || handler->holds(piece);
            if (hiderOf(piece, point)) continue;
            if (piece.holds(*hit)) {
                if (answers) return point;
                if (!onControl) onControl = point;
            } else if (hit == handler && answers && piece.hitTest(point)) {
                // The finger meets the handler around the piece instead of the piece, but the
                // point still lies within the piece.
                return point;
            }
        }
        // Finer grids are worth the search only for a piece that handles fingers itself; for any
        // other, the control found inside it will do.
        if (onControl && !piece.handlesFingers()) break;
    }
    return onControl;
}

}  // namespace harness
