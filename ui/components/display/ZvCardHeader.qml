import QtQuick
import QtQuick.Layouts
import Orvantis.Ui

// The header line of a card: a leading part (the leading component, else the icon in a soft
// square or, with the gradient flag, a gradient circle), the title on one line and up to two lines
// of subtitle, then the trailing component. Title and subtitle are French source texts,
// translated when drawn. A figure the title ends with (a count) is drawn whole after it: when the
// line is short, the title's words are cut, never the figure.
Item {
    id: root

    property string title
    property string subtitle
    property string titleFigure
    property var icon: null
    property bool gradientIcon: false
    property Component leading: null
    property Component trailing: null

    readonly property bool hasIcon: ZvIcons.glyphOf(icon).valid
    readonly property bool hasLeading: leading !== null || hasIcon

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 12

        Loader {
            objectName: "cardHeaderLeading"
            visible: root.leading !== null
            active: root.leading !== null
            sourceComponent: root.leading
            Layout.alignment: Qt.AlignVCenter
        }

        ZvIconBox {
            objectName: "cardHeaderIcon"
            visible: root.leading === null && root.hasIcon
            Layout.alignment: Qt.AlignVCenter
            icon: root.icon
            circle: root.gradientIcon
            size: root.gradientIcon ? 36 : 32
            iconSize: root.gradientIcon ? 15 : 14
            radius: 10
            gradient: root.gradientIcon ? ZvGradients.linear(["#FF6366F1", "#FF8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1)) : null
            backgroundColor: ZvTheme.accentSoft
            iconColor: root.gradientIcon ? "white" : ZvTheme.accent
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                spacing: 0

                ZvLabel {
                    objectName: "cardTitle"
                    Layout.fillWidth: true
                    Layout.maximumWidth: root.titleFigure.length > 0 ? implicitWidth : Number.POSITIVE_INFINITY
                    text: root.title.length > 0 ? qsTr(root.title) : ""
                    textStyle: ZvText.cardTitle(ZvTheme.textPrimary)
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                }

                ZvLabel {
                    objectName: "cardTitleFigure"
                    visible: root.titleFigure.length > 0
                    text: root.titleFigure
                    textStyle: ZvText.cardTitle(ZvTheme.textPrimary)
                    maximumLineCount: 1
                    wrapMode: Text.NoWrap
                }

                Item { visible: root.titleFigure.length > 0; Layout.fillWidth: true }
            }

            ZvLabel {
                objectName: "cardSubtitle"
                visible: root.subtitle.length > 0
                Layout.fillWidth: true
                text: root.subtitle.length > 0 ? qsTr(root.subtitle) : ""
                textStyle: ZvText.subtitle(ZvTheme.textMuted)
                maximumLineCount: 2
                elide: Text.ElideRight
                wrapMode: Text.Wrap
            }
        }

        Loader {
            objectName: "cardHeaderTrailing"
            visible: root.trailing !== null
            active: root.trailing !== null
            sourceComponent: root.trailing
            Layout.alignment: Qt.AlignVCenter
        }
    }
}
