import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The body of the add dialog: a search bar over the business's users who are not yet beneficiaries;
// tapping one closes the dialog with them.
Column {
    id: root

    property BeneficiaryUserSearchState search: null
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    objectName: "beneficiaryUserSearch"
    width: parent ? parent.width : 480
    spacing: 12

    Connections {
        target: root.search
        function onCloseRequested(result) { if (root.request) root.request.close(result); }
    }

    ZvSearchBar {
        width: parent.width
        height: 46
        placeholder: qsTr("Ajouter un bénéficiaire parmi vos utilisateurs…")
        autofocus: true
        debounce: 300
        onChanged: (text) => root.search.search(text)
    }
    Item {
        width: parent.width
        height: 280
        ZvLoadingState {
            anchors.fill: parent
            visible: root.search && root.search.loading
        }
        ZvEmptyState {
            anchors.fill: parent
            visible: root.search && !root.search.loading && root.search.results.length === 0
            compact: true
            icon: ZvIcons.solid(0xF002)
            title: qsTr("Aucun utilisateur disponible")
        }
        ZvListView {
            objectName: "beneficiaryUserList"
            anchors.fill: parent
            clip: true
            visible: root.search && !root.search.loading && root.search.results.length > 0
            model: root.search ? root.search.results : []
            delegate: Item {
                id: entry
                required property var modelData
                required property int index
                width: ListView.view.width
                height: 56
                Rectangle {
                    anchors.fill: parent
                    radius: 10
                    color: hover.hovered ? ZvTheme.surfaceAlt : "transparent"
                }
                ZvAvatar {
                    id: face
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    size: 34
                    name: entry.modelData.name
                    imageUrl: entry.modelData.avatar
                }
                Column {
                    anchors.left: face.right
                    anchors.leftMargin: 10
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    ZvLabel { width: parent.width; text: entry.modelData.name; textFormat: Text.PlainText; elide: Text.ElideRight; textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
                    ZvLabel { width: parent.width; text: entry.modelData.email; textFormat: Text.PlainText; elide: Text.ElideRight; textStyle: ZvText.xs(ZvTheme.textMuted) }
                }
                Rectangle {
                    visible: entry.index > 0
                    width: parent.width
                    height: 1
                    color: ZvTheme.divider
                }
                ZvHover {
                    id: hover
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onTapped: root.search.choose(entry.index)
                }
            }
        }
    }
}
