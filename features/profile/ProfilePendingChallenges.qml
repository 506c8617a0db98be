import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Profile

// The sign-ins waiting for approval: nothing at all while there is none, else the caption and one amber box per
// challenge with "Refuser" and "Approuver". Device, place and address are shown as plain text.
Column {
    id: root

    readonly property alias challengesState: challenges

    objectName: "profilePendingChallenges"
    spacing: 10
    visible: challenges.count > 0
    height: visible ? implicitHeight : 0
    topPadding: 12

    PendingChallengesState {
        id: challenges
        context: AppServices.pageContext
    }

    ZvLabel { text: qsTr("Connexions en attente d'approbation"); textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }

    Repeater {
        model: challenges.rows
        Rectangle {
            id: box
            required property var modelData
            readonly property bool narrow: width < 520
            objectName: "profileChallenge"
            width: root.width
            implicitHeight: (narrow ? texts.implicitHeight + 12 + buttons.height : Math.max(texts.implicitHeight, buttons.height)) + 24
            radius: 12
            color: ZvTheme.isDark ? Qt.rgba(0.47, 0.21, 0.06, 0.35) : "#FFFBEB"
            border.color: ZvTheme.isDark ? "#FF92400E" : "#FFFDE68A"
            border.width: 1
            Row {
                id: texts
                x: 12
                y: 12
                width: (box.narrow ? box.width : box.width - buttons.width - 12) - 24
                spacing: 10
                ZvIcon { icon: ZvIcons.solid(0xF109); size: 16; color: "#FFD97706" }
                Column {
                    width: parent.width - 26
                    spacing: 2
                    ZvLabel { objectName: "profileChallengeDevice"; width: parent.width; text: box.modelData.device; textFormat: Text.PlainText; textStyle: ZvText.sm(ZvTheme.textPrimary, 600); elide: Text.ElideRight }
                    ZvLabel { width: parent.width; text: box.modelData.details; textFormat: Text.PlainText; textStyle: ZvText.xs(ZvTheme.textMuted); elide: Text.ElideRight }
                }
            }
            Row {
                id: buttons
                x: box.narrow ? 12 : box.width - width - 12
                y: box.narrow ? texts.y + texts.implicitHeight + 12 : (box.height - height) / 2
                spacing: 8
                ZvButton {
                    objectName: "profileChallengeDeny"
                    label: qsTr("Refuser")
                    variant: ZvButtonVariant.Outline
                    size: ZvButtonSize.Sm
                    enabled: !box.modelData.busy
                    onClicked: challenges.deny(box.modelData.token)
                }
                ZvButton {
                    objectName: "profileChallengeApprove"
                    label: qsTr("Approuver")
                    size: ZvButtonSize.Sm
                    enabled: !box.modelData.busy
                    loading: box.modelData.busy
                    onClicked: challenges.approve(box.modelData.token)
                }
            }
        }
    }
}
