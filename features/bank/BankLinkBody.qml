import QtQuick
import QtQuick.Controls.Basic as Basic
import Orvantis.App
import Orvantis.Ui
import Orvantis.Bank

// The body of "Lier une pièce": the line's summary, the group and document type pills, the search, the drop zone
// with one row per upload, then the candidates by group. Closes after a complete link or a fully successful upload.
Item {
    id: root

    property var lineId: 0
    property string group: "all"
    property BankLinkFlag flag: null
    readonly property alias state: st

    implicitWidth: 720
    readonly property real windowHeight: root.Window.window ? root.Window.window.height : 800
    // On a phone the sheet scrolls the whole body; on a wider panel the results scroll under the fixed head.
    readonly property bool narrow: width > 0 && width < 600
    implicitHeight: narrow ? head.height + 28 + Math.max(160, list.implicitHeight + 20) : Math.max(320, Math.min(680, windowHeight * 0.85 - 90))

    BankLinkState {
        id: st
        objectName: "bankLinkState"
        context: AppServices.pageContext
        lineId: root.lineId
        initialGroup: root.group
        flag: root.flag
        onCloseRequested: root.ZvOverlay.close(true)
    }

    component Pill: Rectangle {
        id: pill
        property string label
        property bool selected: false
        signal tapped()
        width: pillLabel.implicitWidth + 24
        height: 28
        radius: 14
        color: selected ? "#FF0F766E" : (ZvTheme.isDark ? "#FF1F2937" : "#FFF3F4F6")
        ZvLabel { id: pillLabel; anchors.centerIn: parent; text: pill.label; textStyle: ZvText.sans(pill.selected ? "white" : ZvTheme.textSecondary, 12, 600) }
        ZvHover { anchors.fill: parent; focusRadius: 14; onTapped: pill.tapped() }
    }

    Column {
        id: head
        x: 20
        y: 16
        width: parent.width - 40
        spacing: 10

        ZvLabel {
            objectName: "bankLinkSummary"
            visible: text.length > 0
            width: parent.width
            elide: Text.ElideRight
            text: st.summary
            textStyle: ZvText.sans(ZvTheme.textSecondary, 12, 600)
        }
        Flow {
            width: parent.width
            spacing: 6
            Repeater {
                model: st.groups
                Pill {
                    required property var modelData
                    objectName: "bankLinkGroup_" + modelData.key
                    label: modelData.label
                    selected: st.group === modelData.key
                    onTapped: st.group = modelData.key
                }
            }
        }
        Flow {
            visible: st.showsDocTypes
            width: parent.width
            spacing: 6
            Repeater {
                model: st.docTypes
                Pill {
                    required property var modelData
                    objectName: "bankLinkDocType_" + modelData.value
                    label: modelData.label
                    selected: st.docType === modelData.value
                    onTapped: st.docType = modelData.value
                }
            }
        }
        ZvSearchBar {
            objectName: "bankLinkSearch"
            width: parent.width
            height: 46
            placeholder: qsTr("Rechercher (n°, montant, contrepartie...)")
            onChanged: (text) => st.search = text
        }
        Rectangle {
            objectName: "bankLinkDropZone"
            width: parent.width
            height: dropRow.implicitHeight + 24
            radius: 12
            border.width: 2
            border.color: dropHover.hovered ? "#FF0D9488" : ZvTheme.border
            color: dropHover.hovered ? (ZvTheme.isDark ? "#220D9488" : "#FFF0FDFA") : "transparent"
            Row {
                id: dropRow
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 24)
                spacing: 10
                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF093); size: 16; color: "#FF0D9488" }
                ZvLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, dropRow.parent.width - 60)
                    wrapMode: Text.Wrap
                    text: qsTr("Ajoutez une ou plusieurs pièces (PDF, JPG, PNG) · liées à cette dépense")
                    textStyle: ZvText.sans(ZvTheme.textSecondary, 12, 500)
                }
            }
            ZvHover { id: dropHover; anchors.fill: parent; focusRadius: 12; onTapped: st.pickFiles() }
        }
        Repeater {
            model: st.uploads
            Item {
                id: uploadRow
                required property var modelData
                objectName: "bankLinkUpload"
                width: head.width
                height: 26
                ZvIcon { id: fileIcon; anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.regular(0xF1C1); size: 14; color: "#FFDC2626" }
                ZvLabel {
                    anchors.left: fileIcon.right
                    anchors.leftMargin: 8
                    anchors.right: mark.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideMiddle
                    text: uploadRow.modelData.name
                    textStyle: ZvText.sans(ZvTheme.textPrimary, 12)
                }
                Item {
                    id: mark
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    ZvSpinner { visible: uploadRow.modelData.state === "running"; anchors.centerIn: parent; size: 14; color: "#FF0D9488" }
                    ZvIcon { visible: uploadRow.modelData.state === "done"; anchors.centerIn: parent; icon: ZvIcons.solid(0xF00C); size: 13; color: "#FF059669" }
                    ZvIcon { visible: uploadRow.modelData.state === "failed"; anchors.centerIn: parent; icon: ZvIcons.solid(0xF12A); size: 13; color: "#FFDC2626" }
                }
            }
        }
    }

    Item {
        id: results
        anchors.top: head.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        ZvDotsLoader { visible: st.loading && !st.answered; anchors.centerIn: parent }
        Column {
            objectName: "bankLinkEmpty"
            visible: st.answered && st.sections.length === 0
            anchors.centerIn: parent
            spacing: 8
            ZvIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: ZvIcons.solid(0xF002); size: 24; color: ZvTheme.textMuted }
            ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Aucune pièce trouvée"); textStyle: ZvText.sm(ZvTheme.textMuted) }
        }
        Flickable {
            anchors.fill: parent
            interactive: !root.narrow
            clip: true
            contentHeight: list.implicitHeight + 20
            boundsBehavior: Flickable.StopAtBounds
            Basic.ScrollBar.vertical: ZvScrollBar {}
            Column {
                id: list
                x: 20
                width: results.width - 40
                spacing: 8
                Repeater {
                    model: st.sections
                    Column {
                        id: section
                        required property var modelData
                        width: list.width
                        spacing: 6
                        ZvLabel { objectName: "bankLinkSection"; text: section.modelData.title; textStyle: ZvText.sans(ZvTheme.textMuted, 10, 700) }
                        Repeater {
                            model: section.modelData.items
                            Rectangle {
                                id: card
                                required property var modelData
                                objectName: "bankLinkCandidate"
                                width: section.width
                                height: Math.max(52, cardText.implicitHeight + 20)
                                radius: 10
                                opacity: modelData.settled ? 0.6 : 1
                                color: modelData.match ? (ZvTheme.isDark ? "#220D9488" : "#FFF0FDFA") : ZvTheme.surface
                                border.color: modelData.match ? "#FF14B8A6" : ZvTheme.border
                                Rectangle {
                                    id: iconBox
                                    x: 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 26
                                    height: 26
                                    radius: 7
                                    color: card.modelData.bg
                                    ZvIcon { anchors.centerIn: parent; icon: card.modelData.icon; size: 12; color: card.modelData.fg }
                                }
                                Column {
                                    id: cardText
                                    anchors.left: iconBox.right
                                    anchors.leftMargin: 10
                                    anchors.right: amounts.left
                                    anchors.rightMargin: 10
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 2
                                    Row {
                                        width: parent.width
                                        spacing: 6
                                        ZvLabel {
                                            width: Math.min(implicitWidth, parent.width - (matchPill.visible ? matchPill.width + 6 : 0))
                                            elide: Text.ElideRight
                                            text: card.modelData.label
                                            textStyle: ZvText.sans(ZvTheme.textPrimary, 13, 600)
                                        }
                                        Rectangle {
                                            id: matchPill
                                            visible: card.modelData.match
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: matchLabel.implicitWidth + 12
                                            height: 18
                                            radius: 9
                                            color: "#FFCCFBF1"
                                            ZvLabel { id: matchLabel; anchors.centerIn: parent; text: qsTr("montant exact"); textStyle: ZvText.sans("#FF0F766E", 10, 600) }
                                        }
                                    }
                                    ZvLabel {
                                        visible: text.length > 0
                                        width: parent.width
                                        elide: Text.ElideRight
                                        text: card.modelData.meta
                                        textStyle: ZvText.xs(ZvTheme.textMuted)
                                    }
                                }
                                Row {
                                    id: amounts
                                    anchors.right: parent.right
                                    anchors.rightMargin: 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 10
                                    Column {
                                        anchors.verticalCenter: parent.verticalCenter
                                        ZvLabel { anchors.right: parent.right; text: card.modelData.total; textStyle: ZvText.sans(ZvTheme.textPrimary, 13, 700) }
                                        ZvLabel { visible: text.length > 0; anchors.right: parent.right; text: card.modelData.remaining; textStyle: ZvText.xs(ZvTheme.textMuted) }
                                    }
                                    Rectangle {
                                        visible: card.modelData.settled
                                        objectName: "bankLinkSettled"
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: settledLabel.implicitWidth + 16
                                        height: 24
                                        radius: 12
                                        color: ZvTheme.isDark ? "#FF374151" : "#FFE5E7EB"
                                        ZvLabel { id: settledLabel; anchors.centerIn: parent; text: qsTr("Soldé"); textStyle: ZvText.sans(ZvTheme.textSecondary, 11, 600) }
                                        ZvTooltip {
                                            text: qsTr("Document déjà soldé : entièrement couvert par une autre transaction. S'il s'agit d'un double prélèvement, attendez le remboursement et compensez-le avec cette ligne.")
                                        }
                                    }
                                    ZvButton {
                                        visible: !card.modelData.settled
                                        objectName: "bankLinkCandidateLink"
                                        anchors.verticalCenter: parent.verticalCenter
                                        size: ZvButtonSize.Sm
                                        label: root.narrow ? "" : qsTr("Lier")
                                        tooltip: root.narrow ? qsTr("Lier") : ""
                                        icon: ZvIcons.solid(0xF0C1)
                                        color: "#FF0D9488"
                                        sending: card.modelData.linking
                                        onClicked: st.link(card.modelData.group, card.modelData.id)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
