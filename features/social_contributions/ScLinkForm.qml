import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.SocialContributions

// Links an instalment to a bank transaction or a document: the search, the results to choose from, then
// "Annuler" and "Lier". Closes with true once linked.
Column {
    id: root

    property string kind: "transaction"
    property int installmentId: 0
    readonly property alias formState: form
    readonly property color accent: kind === "document" ? "#4F46E5" : "#059669"
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    objectName: "scLinkForm"
    width: parent ? parent.width : 480
    spacing: 12

    ScLinkFormState {
        id: form
        Component.onCompleted: {
            kind = root.kind;
            installmentId = root.installmentId;
            context = AppServices.pageContext;
        }
        onLinked: if (root.request) root.request.close(true)
    }

    ZvSearchBar {
        width: parent.width
        height: 40
        placeholder: qsTr("Rechercher...")
        debounce: 300
        onChanged: (text) => form.searchTyped(text)
    }
    Rectangle {
        width: parent.width
        height: Math.min(320, Math.max(60, list.implicitHeight))
        radius: 10
        color: "transparent"
        border.width: 1
        border.color: ZvTheme.border
        clip: true
        ZvSpinner { visible: form.searching; anchors.centerIn: parent; size: 20; color: root.accent }
        ZvLabel {
            visible: !form.searching && (form.error.length > 0 || form.results.length === 0)
            anchors.centerIn: parent
            text: form.error.length > 0 ? form.error : "-"
            textFormat: Text.PlainText
            textStyle: ZvText.sm(form.error.length > 0 ? "#EF4444" : ZvTheme.textMuted)
        }
        Flickable {
            visible: !form.searching
            anchors.fill: parent
            contentHeight: list.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: list
                width: parent.width
                Repeater {
                    model: form.results
                    Rectangle {
                        id: tile
                        required property var modelData
                        readonly property bool selected: form.chosenId === modelData.id
                        objectName: "scLinkOption"
                        width: list.width
                        height: 48
                        color: selected ? Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.1) : (tileHover.hovered ? ZvTheme.hover : "transparent")
                        Rectangle { width: parent.width; height: 1; color: ZvTheme.border; anchors.bottom: parent.bottom }
                        ZvHover { id: tileHover; anchors.fill: parent; onTapped: form.choose(tile.modelData.id) }
                        Column {
                            x: 12
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 48
                            ZvLabel { width: parent.width; text: tile.modelData.title; textFormat: Text.PlainText; elide: Text.ElideRight; textStyle: ZvText.sm(ZvTheme.textPrimary) }
                            ZvLabel {
                                visible: tile.modelData.subtitle.length > 0
                                width: parent.width
                                text: tile.modelData.subtitle
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                textStyle: ZvText.xs(ZvTheme.textFaint)
                            }
                        }
                        ZvIcon { visible: tile.selected; anchors.right: parent.right; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF00C); size: 12; color: root.accent }
                    }
                }
            }
        }
    }
    Row {
        width: parent.width
        spacing: 10
        ZvButton {
            width: (parent.width - 10) / 2
            label: qsTr("Annuler")
            variant: ZvButtonVariant.Secondary
            enabled: !form.saving
            onClicked: if (root.request) root.request.dismiss()
        }
        ZvButton {
            objectName: "scLinkSubmit"
            width: (parent.width - 10) / 2
            label: qsTr("Lier")
            color: root.accent
            icon: ZvIcons.solid(0xF0C1)
            enabled: form.chosenId > 0
            loading: form.saving
            onClicked: form.link()
        }
    }
}
