import QtQuick
import Orvantis.Ui

// A list page's status tabs: the links as pills in a row that wraps within the width its parent gives, 6 apart. The
// link whose value is `selected` takes its own colour with a white label; the others are transparent, on the theme's
// hover colour under the pointer, with the body text colour. It keeps no selection: a tap raises select(value), also
// on the selected link, and the page passes the new value. When not enabled the links are inert.
// links: [{ value, label, color }]; labels are French source texts, translated when drawn.
Item {
    id: root

    property var links: []
    property string selected
    // The width past which the pills wrap: the parent's, as a tool band gives it.
    property real maxWidth: parent ? parent.width : naturalWidth

    signal select(string value)

    // The pills on one line.
    readonly property real naturalWidth: {
        let total = 0;
        for (let i = 0; i < pills.count; ++i) {
            const pill = pills.itemAt(i);
            total += (pill ? pill.implicitWidth : 0) + (i > 0 ? flow.spacing : 0);
        }
        return total;
    }

    objectName: "segmentedLinks"
    implicitWidth: naturalWidth
    implicitHeight: flow.implicitHeight
    width: Math.max(0, Math.min(naturalWidth, maxWidth))
    height: implicitHeight

    Flow {
        id: flow
        width: root.width
        spacing: 6

        Repeater {
            id: pills
            model: root.links
            delegate: Rectangle {
                id: pill

                required property var modelData
                required property int index
                readonly property bool isSelected: String(modelData.value) === root.selected
                readonly property bool hovered: hover.hovered

                objectName: "segmentedLink" + index
                implicitWidth: Math.ceil(label.implicitWidth) + 28
                implicitHeight: 30
                width: Math.min(implicitWidth, Math.max(0, root.width))
                height: implicitHeight
                radius: height / 2
                color: isSelected ? modelData.color : hovered ? ZvTheme.hover : "transparent"
                Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }

                Accessible.role: Accessible.PageTab
                Accessible.name: qsTr(pill.modelData.label)
                Accessible.checked: pill.isSelected

                ZvLabel {
                    id: label
                    objectName: "segmentedLinkLabel"
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, Math.max(0, pill.width - 28))
                    text: qsTr(pill.modelData.label)
                    textStyle: ZvText.s13(pill.isSelected ? "white" : ZvTheme.textSecondary, pill.isSelected ? 600 : 500)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }

                ZvHover {
                    id: hover
                    objectName: "segmentedLinkHover"
                    anchors.fill: parent
                    active: root.enabled
                    onTapped: root.select(String(pill.modelData.value))
                }
            }
        }
    }
}
