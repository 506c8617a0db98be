import QtQuick
import Orvantis.Ui

// The loading look of a list card: the same card with a header row and the given number of
// placeholder rows, their line widths varying with the row (the same on every build).
ZvCard {
    id: root

    property int rows: 5
    property bool withRank: false

    padding: 0
    radius: 20
    clipContent: true

    component Line: ZvSkeleton {
        radius: 8
    }

    Column {
        Item {
            objectName: "skeletonHeader"
            width: parent.width
            height: 45

            Line {
                x: 12
                y: 8
                width: 28
                height: 28
            }
            Line {
                x: 48
                y: 16
                width: 140
                height: 12
            }
            Line {
                x: parent.width - 12 - width
                y: 17
                width: 54
                height: 10
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: ZvTheme.divider
            }
        }

        Repeater {
            model: Math.max(0, root.rows)

            Item {
                id: row
                required property int index
                objectName: "skeletonRow" + index
                width: parent.width
                height: 44 + (index < root.rows - 1 ? 1 : 0)

                Line {
                    id: rank
                    visible: root.withRank
                    x: 12
                    y: 17
                    width: root.withRank ? 14 : 0
                    height: 10
                }
                Line {
                    id: picture
                    x: root.withRank ? 34 : 12
                    y: 8
                    width: 28
                    height: 28
                }
                Line {
                    objectName: "skeletonPrimary"
                    x: picture.x + 40
                    y: 10
                    width: ZvDashboardLists.skeletonPrimaryWidth(row.index)
                    height: 10
                }
                Line {
                    objectName: "skeletonSecondary"
                    x: picture.x + 40
                    y: 26
                    width: ZvDashboardLists.skeletonSecondaryWidth(row.index)
                    height: 8
                }
                Line {
                    x: row.width - 12 - width
                    y: 17
                    width: 64
                    height: 10
                }
                Rectangle {
                    visible: row.index < root.rows - 1
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: ZvTheme.divider
                }
            }
        }
    }
}
