import QtQuick
import Orvantis.Ui

// A badge whose French label and colour come from a backend status ("paid", "en retard" …); a
// status that is not a known key is shown as it is, in neutral.
Item {
    id: root

    property string status
    property int size: ZvBadgeSize.Md
    property bool solid: false
    property var icon: null

    readonly property zvStatusLabel resolved: ZvBadgeStyle.resolveStatus(status)
    // Translated here so that a change of language redraws it.
    readonly property string label: resolved.known ? qsTr(resolved.source) : resolved.source
    readonly property int variant: resolved.variant

    implicitWidth: badge.implicitWidth
    implicitHeight: badge.implicitHeight

    ZvBadge {
        id: badge
        objectName: "statusBadge"
        anchors.fill: parent
        text: root.label
        variant: root.variant
        size: root.size
        solid: root.solid
        icon: root.icon
    }
}
