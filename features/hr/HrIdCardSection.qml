import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Hr

// The card "Carte d'identité & traçabilité" of the employee form: the lock notice, the front and back zones (side
// by side from 340 px), the detection buttons with the status pill, and the journal. A new employee gets only a note.
Rectangle {
    id: root

    property alias form: section.form
    readonly property alias sectionState: section
    readonly property color violet: "#FF7C3AED"
    readonly property color red: "#FFDC2626"

    objectName: "hrIdCardSection"
    implicitHeight: body.implicitHeight + 32
    radius: 14
    color: ZvTheme.surface
    border.color: ZvTheme.border

    HrIdCardSectionState {
        id: section
        context: AppServices.pageContext
    }

    Column {
        id: body
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12

        Row {
            spacing: 8
            ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF2C2); size: 16; color: root.violet }
            ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Carte d'identité & traçabilité"); textStyle: ZvText.sm(root.violet, Font.Bold) }
        }

        ZvLabel {
            visible: !section.hasEmployee
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("Enregistrez d'abord l'employé pour ajouter sa carte d'identité.")
            textStyle: ZvText.sm(ZvTheme.textMuted)
        }

        Column {
            objectName: "hrCardLockNotice"
            visible: section.hasEmployee && root.form !== null && root.form.locked
            width: parent.width
            spacing: 6
            Rectangle {
                width: parent.width
                height: lockRow.height + 20
                radius: 10
                color: Qt.rgba(0.96, 0.62, 0.04, ZvTheme.isDark ? 0.16 : 0.10)
                border.color: Qt.rgba(0.96, 0.62, 0.04, 0.45)
                Flow {
                    id: lockRow
                    x: 10
                    y: 10
                    width: parent.width - 20
                    spacing: 10
                    Row {
                        height: 30
                        spacing: 8
                        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF023); size: 14; color: "#FFB45309" }
                        ZvLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Données de la carte verrouillées")
                            textStyle: ZvText.sm(ZvTheme.isDark ? "#FFFCD34D" : "#FF92400E", Font.DemiBold)
                        }
                    }
                    ZvButton {
                        objectName: "hrCardUnlock"
                        variant: ZvButtonVariant.Outline
                        size: ZvButtonSize.Sm
                        icon: ZvIcons.solid(0xF044)
                        label: qsTr("Mettre à jour")
                        loading: section.unlocking
                        enabled: !section.unlocking
                        onClicked: section.unlock()
                    }
                }
            }
            ZvLabel {
                visible: section.unlockError.length > 0
                width: parent.width
                wrapMode: Text.WordWrap
                text: section.unlockError
                textStyle: ZvText.xs(root.red)
            }
        }

        Grid {
            id: zones
            visible: section.hasEmployee
            readonly property bool wide: body.width >= 340
            width: parent.width
            columns: wide ? 2 : 1
            columnSpacing: 12
            rowSpacing: 12
            HrIdCardZone {
                objectName: "hrCardFront"
                width: zones.wide ? (zones.width - 12) / 2 : zones.width
                label: qsTr("Recto")
                side: section.front
                onPick: section.pickAndUpload("front")
                onRetry: section.loadImage("front")
            }
            HrIdCardZone {
                objectName: "hrCardBack"
                width: zones.wide ? (zones.width - 12) / 2 : zones.width
                label: qsTr("Verso")
                side: section.back
                onPick: section.pickAndUpload("back")
                onRetry: section.loadImage("back")
            }
        }

        Flow {
            visible: section.hasEmployee
            width: parent.width
            spacing: 8
            ZvButton {
                objectName: "hrCardDetectPhoto"
                size: ZvButtonSize.Sm
                color: "#FF4F46E5"
                icon: ZvIcons.solid(0xF030)
                label: qsTr("Détecter depuis la photo")
                loading: section.detecting
                enabled: !section.detecting
                onClicked: section.detectOcr()
            }
            ZvButton {
                objectName: "hrCardDetectEid"
                size: ZvButtonSize.Sm
                variant: ZvButtonVariant.Outline
                icon: ZvIcons.solid(0xF2C2)
                label: qsTr("Détecter via lecteur eID")
                enabled: !section.detecting
                onClicked: section.detectEid()
            }
            ZvButton {
                size: ZvButtonSize.Sm
                variant: ZvButtonVariant.Secondary
                icon: ZvIcons.solid(0xF019)
                label: qsTr("Télécharger l'intégration ID")
                onClicked: section.downloadIntegration()
            }
            Rectangle {
                id: pill
                objectName: "hrCardStatus"
                visible: section.status.length > 0
                readonly property color tone: section.statusKind === HrIdCardSectionState.Ok ? "#FF16A34A" : section.statusKind === HrIdCardSectionState.Err ? root.red : "#FF4F46E5"
                width: Math.min(pillRow.implicitWidth + 24, body.width)
                height: Math.max(32, pillText.implicitHeight + 12)
                radius: height / 2
                color: Qt.rgba(tone.r, tone.g, tone.b, 0.12)
                border.color: Qt.rgba(tone.r, tone.g, tone.b, 0.4)
                Row {
                    id: pillRow
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    ZvSpinner { anchors.verticalCenter: parent.verticalCenter; visible: section.statusKind === HrIdCardSectionState.Info; size: 12; strokeWidth: 2; color: pill.tone }
                    ZvIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: section.statusKind !== HrIdCardSectionState.Info
                        icon: section.statusKind === HrIdCardSectionState.Ok ? ZvIcons.solid(0xF058) : ZvIcons.solid(0xF06A)
                        size: 12
                        color: pill.tone
                    }
                    ZvLabel {
                        id: pillText
                        width: Math.min(implicitWidth, body.width - 48)
                        wrapMode: Text.WordWrap
                        text: section.status
                        textStyle: ZvText.xs(pill.tone, Font.DemiBold)
                    }
                }
            }
        }

        ZvLabel {
            visible: section.hasEmployee
            text: qsTr("Journal (création, modifications, carte)")
            textStyle: ZvText.xs(ZvTheme.textSecondary, Font.DemiBold)
        }

        Rectangle {
            objectName: "hrCardJournal"
            visible: section.hasEmployee
            width: parent.width
            height: section.logsLoading && section.logs.length === 0 ? 56
                  : section.logsFailed || section.logs.length === 0 ? journalNote.implicitHeight + 24
                  : Math.min(170, journalList.contentHeight) + 2
            radius: 10
            color: "transparent"
            border.color: ZvTheme.border

            ZvSpinner { anchors.centerIn: parent; visible: section.logsLoading && section.logs.length === 0; size: 22 }

            Flow {
                id: journalNote
                visible: !(section.logsLoading && section.logs.length === 0) && (section.logsFailed || section.logs.length === 0)
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 24
                spacing: 8
                ZvLabel {
                    text: section.logsFailed ? qsTr("Journal indisponible pour le moment.") : qsTr("Aucune activité.")
                    textStyle: ZvText.sm(ZvTheme.textMuted)
                }
                ZvButton {
                    visible: section.logsFailed
                    variant: ZvButtonVariant.Link
                    size: ZvButtonSize.Sm
                    label: qsTr("Réessayer")
                    onClicked: section.loadLogs()
                }
            }

            ZvListView {
                id: journalList
                objectName: "hrCardJournalList"
                visible: !section.logsFailed && section.logs.length > 0
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: section.logs
                delegate: Item {
                    required property var modelData
                    required property int index
                    width: journalList.width
                    height: logColumn.implicitHeight + 16
                    Rectangle { visible: index > 0; width: parent.width; height: 1; color: ZvTheme.divider }
                    ZvIcon { x: 12; y: 10; icon: ZvIcons.solid(modelData.icon); size: 13; color: root.violet }
                    Column {
                        id: logColumn
                        x: 34
                        y: 8
                        width: parent.width - 46
                        spacing: 2
                        Text {
                            width: parent.width
                            wrapMode: Text.WordWrap
                            // The texts come escaped from the state: backend words stay plain text.
                            textFormat: Text.StyledText
                            font.family: ZvText.sm(ZvTheme.textPrimary).family
                            font.pixelSize: ZvText.sm(ZvTheme.textPrimary).size
                            color: ZvTheme.textPrimary
                            text: "<b>" + modelData.labelHtml + "</b>" + (modelData.changesHtml.length > 0 ? "<font color=\"" + ZvTheme.textMuted + "\">" + modelData.changesHtml + "</font>" : "")
                        }
                        ZvLabel { width: parent.width; elide: Text.ElideRight; text: modelData.meta; textStyle: ZvText.xs(ZvTheme.textMuted) }
                    }
                }
            }
        }
    }
}
