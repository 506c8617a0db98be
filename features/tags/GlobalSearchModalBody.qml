import QtQuick
import Orvantis.App
import Orvantis.Tags

// The body of the global search modal: the panel, which the tours point at as "globalSearch.panel".
ZvDemoTarget {
    id: root

    readonly property alias panel: panel

    objectName: "globalSearchModalBody"
    targetId: "globalSearch.panel"
    width: parent ? parent.width : 640
    implicitHeight: panel.implicitHeight

    GlobalSearchPanel {
        id: panel
        width: root.width
    }
}
