import QtQuick
import QtQuick.Layouts
import Orvantis.Ui

// The generic list row (with and without trailing part, one shown hovered) and the rank labels:
// highlighted first (medal), second and third (gold), fourth (faint), and not highlighted.
Rectangle {
    id: root
    implicitHeight: column.implicitHeight + 48
    color: ZvTheme.pageBg

    // Every positioner places its items before the scene's height is read.
    onWidthChanged: settle(column)
    function settle(item) {
        for (let i = 0; i < item.children.length; ++i)
            settle(item.children[i])
        if (typeof item.forceLayout === "function")
            item.forceLayout()
    }

    component Square: Rectangle {
        width: 28
        height: 28
        radius: 8
        color: ZvTheme.accentSoft
    }
    component Text2: ZvLabel {
        textStyle: ZvText.xs(ZvTheme.textPrimary, 500)
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    Column {
        id: column
        x: 24
        y: 24
        width: Math.min(root.width - 48, 560)
        spacing: 16

        ZvCard {
            width: parent.width
            padding: 0
            clipContent: true

            Column {
                ZvListRow {
                    width: parent.width
                    leading: Component { Square {} }
                    body: Component { Text2 { text: "Ligne avec une partie de fin" } }
                    trailing: Component { Text2 { text: "1 250,00 €" } }
                }
                Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
                ZvListRow {
                    width: parent.width
                    leading: Component { Square {} }
                    body: Component { Text2 { text: "Ligne sans partie de fin, un texte long qui se termine par une ellipse sur une ligne" } }
                }
                Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
                // Drawn as hovered: the background a hovered row takes.
                Item {
                    width: parent.width
                    height: hoveredRow.height
                    Rectangle {
                        anchors.fill: parent
                        color: ZvTheme.isDark ? ZvTheme.hover : ZvGradients.withOpacity(ZvTheme.hover, 0.5)
                    }
                    ZvListRow {
                        id: hoveredRow
                        width: parent.width
                        leading: Component { Square {} }
                        body: Component { Text2 { text: "Ligne survolée" } }
                        trailing: Component { Text2 { text: "+42,50 €" } }
                    }
                }
            }
        }

        Row {
            spacing: 16
            Repeater {
                model: [
                    { index: 0, highlight: true },
                    { index: 1, highlight: true },
                    { index: 2, highlight: true },
                    { index: 3, highlight: true },
                    { index: 0, highlight: false },
                    { index: 11, highlight: false }
                ]
                Rectangle {
                    required property var modelData
                    width: 36
                    height: 32
                    radius: 8
                    color: ZvTheme.surface
                    border.color: ZvTheme.border
                    ZvRankLabel {
                        anchors.centerIn: parent
                        width: 20
                        index: parent.modelData.index
                        highlight: parent.modelData.highlight
                    }
                }
            }
        }
    }
}
