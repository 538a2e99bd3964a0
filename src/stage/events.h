#pragma once

#include <QPointF>
#include <QString>
#include <QVariant>

namespace stage {

class Node;

/// What a finger does to a node. All but `RollOver` and `RollOut` also reach the node's ancestors.
enum class Touch {
    Press,
    Release,   ///< lifted over the node, wherever it went down
    Click,     ///< pressed and lifted on the node
    Move,      ///< moved over the node
    RollOver,  ///< came onto the node or one of its children
    RollOut,   ///< left it, or was lifted from it
    Drag,      ///< a finger that went down on the node moved, wherever it is now
    Lift,      ///< a finger that went down on the node was lifted or cancelled, wherever it is now
    Pinch,
    Turn,
};

struct TouchEvent {
    Touch kind = Touch::Press;
    int finger = 0;
    QPointF position;        ///< on the stage
    QPointF pressPosition;   ///< where this finger went down
    Node* target = nullptr;  ///< the innermost node that was hit
    double scale = 1;        ///< `Pinch`: the factor since the last event
    double degrees = 0;      ///< `Turn`: clockwise since the last event
};

struct KeyEvent {
    int key = 0;  ///< a Qt::Key
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool down = true;
    bool repeat = false;
};

/// What takes the keyboard: a text field while it is edited.
class KeyTarget {
public:
    virtual ~KeyTarget() = default;
    virtual void focusChanged(bool focused) = 0;
    virtual void key(const KeyEvent& event) = 0;
    /// Text from an input method: `commit` is final, `composing` is still being put together.
    virtual void inputText(const QString& commit, const QString& composing) = 0;
    virtual QVariant inputQuery(Qt::InputMethodQuery query) const = 0;
};

}  // namespace stage
