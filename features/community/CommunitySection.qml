import QtQuick
import Orvantis.Ui

// A card of a community page: the header row (icon, title, "Voir tout →"), a divider, then skeleton lines while
// loading, the custom body when given, the empty text without rows, or the rows with a divider between each two.
// "Voir tout" raises viewAllRequested with its path, for the page to go there.
ZvCard {
    id: root

    property string sectionTitle
    property var sectionIcon: null
    property color iconColor: "#FF6366F1"
    property string viewAllPath
    property var rows: []
    property string emptyText: qsTr("Aucun résultat trouvé.")
    property bool loading: false
    property Component body: null
    property Component rowDelegate: null

    signal viewAllRequested(string path)

    padding: 0

    Column {
        width: parent.width

        Item {
            width: parent.width
            height: Math.max(48, headTitle.implicitHeight + 24)
            ZvIcon {
                id: headIcon
                visible: ZvIcons.glyphOf(root.sectionIcon).valid
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                icon: root.sectionIcon
                size: 16
                color: root.iconColor
            }
            ZvLabel {
                id: headTitle
                x: headIcon.visible ? 42 : 16
                width: parent.width - x - (viewAll.visible ? viewAll.width + 24 : 16)
                anchors.verticalCenter: parent.verticalCenter
                text: root.sectionTitle
                // A narrow side column wraps the title between words before it is cut.
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                textStyle: ZvText.base(ZvTheme.textPrimary, Font.DemiBold)
            }
            ZvLabel {
                id: viewAll
                objectName: "communityViewAll"
                visible: root.viewAllPath.length > 0
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Voir tout") + " →"
                textStyle: ZvText.sm(viewAllArea.hovered ? "#FF4338CA" : (ZvTheme.isDark ? "#FF818CF8" : "#FF4F46E5"), Font.Medium)
                ZvHover {
                    id: viewAllArea
                    anchors.fill: parent
                    onTapped: root.viewAllRequested(root.viewAllPath)
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }

        Item {
            width: parent.width
            height: bodyColumn.height + 16
            Column {
                id: bodyColumn
                x: 8
                y: 8
                width: parent.width - 16

                ZvSkeletonLines {
                    visible: root.loading
                    width: parent.width - 16
                    x: 8
                    lines: 3
                }
                Loader {
                    active: !root.loading && root.body !== null
                    visible: active
                    width: parent.width
                    sourceComponent: root.body
                }
                ZvLabel {
                    objectName: "communitySectionEmpty"
                    visible: !root.loading && root.body === null && sectionRows.count === 0
                    width: parent.width
                    height: 56
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: root.emptyText
                    textStyle: ZvText.sm(ZvTheme.textFaint)
                }
                Repeater {
                    id: sectionRows
                    model: !root.loading && root.body === null ? root.rows : []
                    delegate: root.rowDelegate
                }
            }
        }
    }
}
