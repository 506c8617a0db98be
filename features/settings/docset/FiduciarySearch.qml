import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Settings

// The body of the office search modal: the search bar, then the results; a click on a row closes the
// modal with that office.
Column {
    id: root

    property var shopId: 0
    readonly property alias search: search
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    objectName: "fiduciarySearch"
    width: parent ? parent.width : 480
    spacing: 12

    FiduciarySearchState {
        id: search
        context: AppServices.pageContext
        shopId: Number(root.shopId)
    }

    ZvSearchBar {
        id: bar
        objectName: "fiduciarySearchBar"
        width: parent.width
        height: 46
        autofocus: true
        placeholder: qsTr("Nom, numéro de TVA, ville...")
        debounce: 300
        onChanged: (text) => search.search(text)
    }
    Item {
        width: parent.width
        height: 300
        ZvLoadingState { anchors.centerIn: parent; visible: search.searching; text: "" }
        ZvEmptyState {
            anchors.centerIn: parent
            width: parent.width
            visible: !search.searching && search.results.length === 0
            compact: true
            icon: ZvIcons.solid(0xF002)
            title: qsTr("Recherchez votre fiduciaire")
            message: qsTr("Plus de 15 000 cabinets référencés.")
        }
        ZvListView {
            objectName: "fiduciaryResults"
            anchors.fill: parent
            visible: !search.searching && search.results.length > 0
            clip: true
            model: search.results
            delegate: Item {
                id: resultRow
                required property var modelData
                required property int index
                width: ListView.view.width
                height: 58
                Rectangle { anchors.fill: parent; color: rowHover.hovered ? ZvTheme.hover : "transparent" }
                Rectangle { visible: resultRow.index > 0; width: parent.width; height: 1; color: ZvTheme.divider }
                ZvAvatar {
                    id: resultAvatar
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    size: 34
                    name: resultRow.modelData.name
                    imageUrl: Ops.absUrl(resultRow.modelData.logo) || ""
                }
                Column {
                    anchors.left: resultAvatar.right
                    anchors.leftMargin: 10
                    anchors.right: claimedBadge.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    ZvLabel { width: parent.width; elide: Text.ElideRight; text: resultRow.modelData.name; textFormat: Text.PlainText; textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
                    ZvLabel { width: parent.width; elide: Text.ElideRight; visible: text.length > 0; text: resultRow.modelData.details; textFormat: Text.PlainText; textStyle: ZvText.xs(ZvTheme.textMuted) }
                }
                ZvBadge {
                    id: claimedBadge
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    visible: resultRow.modelData.claimed
                    width: visible ? implicitWidth : 0
                    text: qsTr("Sur Orvantis")
                    icon: ZvIcons.solid(0xF00C)
                    variant: ZvBadgeVariant.Success
                    size: ZvBadgeSize.Sm
                }
                ZvHover {
                    id: rowHover
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onTapped: if (root.request) root.request.close(search.chosen(resultRow.index))
                }
            }
        }
    }
}
