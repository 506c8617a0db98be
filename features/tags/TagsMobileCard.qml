import QtQuick
import Orvantis.Ui
import Orvantis.Tags

// A tag as a compact row (phones and the colour groups): its check box, colour dot, name over its
// usage summary ("3 documents · 1 clients", or "Aucun élément"), then its actions. A tap runs `tapped`.
Rectangle {
    id: root

    property var tag: null
    property bool selected: false
    property TagsPageState pageState: null

    signal selectToggled(bool on)
    signal tapped()

    readonly property string usageSummary: {
        if (!root.tag || !root.pageState)
            return "";
        const parts = root.pageState.usageParts(root.tag).map(p => p.count + " " + qsTr(p.label).toLowerCase());
        return parts.length > 0 ? parts.join(" · ") : qsTr("Aucun élément");
    }

    objectName: "tagsMobileCard"
    implicitHeight: 60
    color: hover.hovered ? ZvTheme.hover : "transparent"

    // The card's own hover, which its checkbox and actions above the pressable region keep too.
    HoverHandler { id: hover }
    ZvHover { anchors.fill: parent; focusRadius: 0; onTapped: root.tapped() }

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: actions.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        ZvCheckbox {
            objectName: "tagsMobileCheck"
            anchors.verticalCenter: parent.verticalCenter
            value: root.selected
            onToggled: (next) => root.selectToggled(next === true)
        }
        TagDot {
            anchors.verticalCenter: parent.verticalCenter
            tag: root.tag
            diameter: 12
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 16 - 12 - 2 * parent.spacing
            spacing: 2
            ZvLabel {
                objectName: "tagsMobileName"
                width: parent.width
                text: root.tag ? root.tag.name : ""
                textStyle: ZvText.s13(ZvTheme.textPrimary, 600)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            ZvLabel {
                objectName: "tagsMobileUsage"
                width: parent.width
                text: root.usageSummary
                textStyle: ZvText.xs(ZvTheme.textMuted)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
    TagsRowActions {
        id: actions
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        pageState: root.pageState
        tag: root.tag
    }
}
