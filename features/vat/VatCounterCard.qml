import QtQuick
import Orvantis.Ui

// A counter of the VAT header: the label in capitals over the count (counted up from zero, a placeholder bar while
// loading, "—" for a null count, one not read), the icon in a translucent square, and the caption under them.
ZvGradientCard {
    id: root

    property string label
    property string caption
    property var count: 0
    property var icon: null
    property bool loading: false

    implicitHeight: content.implicitHeight + 40
    padding: 20
    radius: 20

    Column {
        id: content
        width: parent.width
        spacing: 8
        Item {
            width: parent.width
            height: Math.max(figures.implicitHeight, 46)
            Column {
                id: figures
                width: parent.width - 56
                spacing: 6
                ZvLabel { width: parent.width; text: root.label.toUpperCase(); elide: Text.ElideRight; textStyle: ZvText.upper(Qt.rgba(1, 1, 1, 0.8), 11, 0.06, Font.DemiBold) }
                Item {
                    width: parent.width
                    height: 34
                    ZvCountedFigure {
                        objectName: "vatCounterValue"
                        visible: !root.loading
                        width: parent.width
                        anchors.verticalCenter: parent.verticalCenter
                        numericValue: root.loading ? 0 : root.count
                        formatter: (v) => Ops.integer(v)
                        textStyle: ZvText.xxxl("white")
                    }
                    ZvSkeleton {
                        visible: root.loading
                        anchors.verticalCenter: parent.verticalCenter
                        width: 56
                        height: 26
                        radius: 8
                        translucent: true
                    }
                }
            }
            Rectangle {
                anchors.right: parent.right
                width: 46
                height: 46
                radius: 14
                color: Qt.rgba(1, 1, 1, 0.2)
                ZvIcon { anchors.centerIn: parent; icon: root.icon; size: 20; color: "white" }
            }
        }
        ZvLabel { width: parent.width; text: root.caption; elide: Text.ElideRight; textStyle: ZvText.xs(Qt.rgba(1, 1, 1, 0.7)) }
    }
}
