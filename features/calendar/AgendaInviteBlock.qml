import QtQuick
import Orvantis.Ui
import Orvantis.Calendar

// The event form's invitation block: the contact search with its results panel ("Ajouter cet
// e-mail" for a typed address), the recipients' chips and "Envoyer par mail".
Column {
    id: root

    property AgendaEventFormState form: null

    spacing: 8

    Row {
        spacing: 8
        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.regular(0xF0E0); size: 14; color: ZvTheme.textSecondary }
        ZvLabel { text: qsTr("Envoyer une invitation"); textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold) }
    }
    ZvTextField {
        id: query
        objectName: "agendaInviteQuery"
        width: parent.width
        placeholder: "Client, fournisseur, contact ou e-mail..."
        inputMethodHints: Qt.ImhEmailCharactersOnly
        text: root.form.inviteQuery
        onChanged: (text) => root.form.inviteQuery = text
        onSubmitted: (text) => root.form.addFreeEmail(text)
    }
    Rectangle {
        id: panel
        objectName: "agendaInvitePanel"
        visible: root.form.invitePanel
        width: parent.width
        height: Math.min(220, results.implicitHeight + 8)
        radius: 12
        color: ZvTheme.surface
        border.width: 1
        border.color: ZvTheme.border
        clip: true

        Flickable {
            anchors.fill: parent
            anchors.margins: 4
            contentHeight: results.implicitHeight
            Column {
                id: results
                width: parent.width

                Row {
                    visible: root.form.inviteSearching
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 40
                    spacing: 8
                    ZvSpinner { anchors.verticalCenter: parent.verticalCenter; size: 14 }
                    ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Recherche..."); textStyle: ZvText.sm(ZvTheme.textMuted) }
                }
                AgendaInviteRow {
                    visible: !root.form.inviteSearching && root.form.inviteFreeEmail.length > 0
                    width: parent.width
                    icon: ZvIcons.regular(0xF2B6)
                    title: root.form.inviteFreeEmail
                    subtitle: qsTr("Ajouter cet e-mail")
                    onTapped: root.form.addFreeEmail(root.form.inviteQuery)
                }
                ZvLabel {
                    visible: !root.form.inviteSearching && root.form.inviteResults.length === 0 && root.form.inviteFreeEmail.length === 0
                    width: parent.width
                    height: 40
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: root.form.inviteSearchFailed ? qsTr("Erreur de recherche") : qsTr("Aucun résultat trouvé")
                    textStyle: ZvText.sm(ZvTheme.textMuted)
                }
                Repeater {
                    model: root.form.inviteSearching ? [] : root.form.inviteResults
                    delegate: AgendaInviteRow {
                        required property var modelData
                        required property int index
                        width: results.width
                        icon: modelData.type === "customer" ? ZvIcons.solid(0xF007) : modelData.type === "supplier" ? ZvIcons.solid(0xF0D1)
                            : modelData.type === "fiduciary" ? ZvIcons.solid(0xF19C) : modelData.type === "user" ? ZvIcons.regular(0xF075) : ZvIcons.regular(0xF0E0)
                        title: modelData.name
                        subtitle: modelData.subtitle
                        onTapped: root.form.addContact(index)
                    }
                }
            }
        }
    }
    Flow {
        visible: root.form.recipients.length > 0
        width: parent.width
        spacing: 8
        Repeater {
            model: root.form.recipients
            delegate: Rectangle {
                required property var modelData
                objectName: "agendaInviteChip"
                width: chipRow.implicitWidth + 20
                height: 28
                radius: 14
                color: ZvTheme.isDark ? "#336366F1" : "#EEF2FF"
                Row {
                    id: chipRow
                    anchors.centerIn: parent
                    spacing: 6
                    ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: modelData.name; textStyle: ZvText.xs(ZvTheme.isDark ? "#C7D2FE" : "#4338CA", Font.Medium) }
                    ZvLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "×"
                        textStyle: ZvText.sm(ZvTheme.isDark ? "#C7D2FE" : "#4338CA", Font.Bold)
                        ZvHover {
                            anchors.fill: parent
                            anchors.margins: -4
                            onTapped: root.form.removeRecipient(modelData.key)
                        }
                    }
                }
            }
        }
    }
    ZvButton {
        visible: root.form.recipients.length > 0
        objectName: "agendaInviteSend"
        label: "Envoyer par mail"
        color: "#3B82F6"
        icon: ZvIcons.solid(0xF1D8)
        loading: root.form.sending
        onClicked: root.form.sendInvitation()
    }
}
