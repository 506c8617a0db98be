import QtQuick
import Orvantis.Ui

// A child of a ZvFormGrid that takes a whole row; its content is stretched to its width.
Item {
    id: span

    default property alias content: inner.data
    readonly property bool formSpan: true

    objectName: "formSpan"
    implicitWidth: inner.childrenRect.width
    implicitHeight: inner.childrenRect.height
    height: implicitHeight

    Item {
        id: inner
        width: span.width
        onChildrenChanged: {
            for (let i = 0; i < children.length; ++i)
                children[i].width = Qt.binding(() => inner.width);
        }
    }
}
