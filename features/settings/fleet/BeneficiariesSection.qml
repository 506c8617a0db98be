import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Settings

// The beneficial owners (UBO register): the status of the shares, one card per person with the share
// field and the founder and removal menu, the empty state and the footnote. Every change is sent at
// once, a typed share 800 ms after the last keystroke.
SettingsSectionShell {
    id: root

    property ShopSettingsController controller
    property ShopSettingsPageState pageState
    readonly property BeneficiariesSectionState sectionState: state

    objectName: "beneficiariesSection"
    icon: ZvIcons.solid(0xF505)
    title: qsTr("Bénéficiaires (UBO)")
    subtitle: qsTr("Bénéficiaires effectifs de l'entreprise et répartition du capital.")
    trailing: Component {
        ZvButton {
            objectName: "beneficiariesAdd"
            label: qsTr("Ajouter")
            variant: ZvButtonVariant.Gradient
            size: ZvButtonSize.Sm
            icon: ZvIcons.solid(0xF067)
            onClicked: state.add()
        }
    }

    BeneficiariesSectionState {
        id: state
        objectName: "beneficiariesSectionState"
        context: AppServices.pageContext
    }

    ZvLoadingState {
        visible: state.loading
        width: parent.width
        height: 160
        text: qsTr("Chargement...")
    }
    OpsErrorState {
        visible: !state.loading && state.hasError
        width: parent.width
        message: state.error
        retry: () => state.load()
    }
    Column {
        visible: !state.loading && !state.hasError
        width: parent.width
        spacing: 12

        Rectangle {
            objectName: "beneficiariesStatus"
            readonly property color tone: state.complete ? "#FF10B981" : "#FFF59E0B"
            width: parent.width
            height: Math.max(44, statusText.implicitHeight + 24)
            radius: 12
            color: Qt.rgba(tone.r, tone.g, tone.b, ZvTheme.isDark ? 0.14 : 0.1)
            border.color: Qt.rgba(tone.r, tone.g, tone.b, 0.35)
            ZvIcon {
                id: statusIcon
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                icon: state.complete ? ZvIcons.solid(0xF058) : ZvIcons.solid(0xF071)
                size: 16
                color: parent.tone
            }
            ZvLabel {
                id: statusText
                anchors.left: statusIcon.right
                anchors.leftMargin: 10
                anchors.right: spinner.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: state.statusText
                wrapMode: Text.WordWrap
                textStyle: ZvText.sm(ZvTheme.textPrimary, 500)
            }
            ZvSpinner {
                id: spinner
                objectName: "beneficiariesSyncing"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: state.syncing ? 16 : 0
                visible: state.syncing
                size: 16
            }
        }

        Repeater {
            model: state.rows
            delegate: BeneficiaryRowCard {
                required property var modelData
                required property int index
                width: parent.width
                row: modelData
                onPercentEdited: (text) => state.editPercent(index, text)
                onFounderToggled: state.toggleFounder(index)
                onRemoved: state.removeRow(index)
            }
        }

        ZvEmptyState {
            visible: state.rowCount === 0
            width: parent.width
            compact: true
            icon: ZvIcons.solid(0xF505)
            title: qsTr("Aucun bénéficiaire")
            message: qsTr("Ajoutez les personnes détenant plus de 25 % du capital.")
        }

        ZvLabel {
            width: parent.width
            text: qsTr("Les bénéficiaires effectifs sont les personnes physiques détenant directement ou indirectement plus de 25 % de l'entreprise (registre UBO).")
            wrapMode: Text.WordWrap
            textStyle: ZvText.xs(ZvTheme.textMuted)
        }
    }
}
