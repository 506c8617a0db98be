import QtQuick
import QtQuick.Controls.Basic as Controls
import Orvantis.App
import Orvantis.Ui
import Orvantis.Messenger

// The new-conversation picker inside its modal: the search field and the people found; a tap on a
// person closes the modal with that person.
Column {
    id: root

    property PageContext context: null
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    objectName: "messengerUserPicker"
    width: parent ? parent.width : 480
    spacing: 10

    MessengerUserPickerState {
        id: picker
        context: root.context
    }

    ZvSearchBar {
        objectName: "messengerPickerSearch"
        width: parent.width
        height: 46
        autofocus: true
        placeholder: qsTr("Nom, e-mail, entreprise…")
        onChanged: text => picker.search(text)
    }

    Item {
        width: parent.width
        height: 320

        ZvSpinner {
            visible: picker.loading
            anchors.centerIn: parent
            size: 24
        }
        ZvEmptyState {
            visible: !picker.loading && picker.people.empty
            anchors.centerIn: parent
            width: parent.width
            compact: true
            icon: "person_search"
            // The contacts not read are said, never "none".
            title: picker.remote ? qsTr("Aucun utilisateur trouvé") : picker.notRead.indexOf("contacts") >= 0 ? qsTr("Chargement impossible") : qsTr("Aucun contact")
            message: picker.remote ? qsTr("Vérifiez l'orthographe ou invitez la personne par e-mail.") : qsTr("Recherchez un utilisateur Orvantis pour démarrer.")
        }
        ZvListView {
            visible: !picker.loading && !picker.people.empty
            anchors.fill: parent
            clip: true
            model: picker.people
            boundsBehavior: Flickable.StopAtBounds
            Controls.ScrollBar.vertical: ZvScrollBar { }
            delegate: Rectangle {
                id: person
                required property var modelData
                required property int index
                readonly property string details: [modelData.company || "", modelData.email || ""].filter(t => t.length > 0).join(" · ")
                width: ListView.view.width
                height: personRow.implicitHeight + 20
                color: personHover.hovered ? ZvTheme.hover : "transparent"
                radius: ZvRadius.rMd

                Rectangle { visible: person.index > 0; width: parent.width; height: 1; color: ZvTheme.divider }
                ZvHover {
                    id: personHover
                    objectName: "messengerPickerPerson"
                    anchors.fill: parent
                    onTapped: {
                        const chosen = picker.personAt(person.index);
                        if (root.request && chosen)
                            root.request.close(chosen);
                    }
                }

                Row {
                    id: personRow
                    x: 8
                    y: 10
                    width: parent.width - 16
                    spacing: 10
                    ZvAvatar {
                        size: 36
                        square: true
                        name: person.modelData.name
                        imageUrl: person.modelData.avatarUrl ? (Ops.absUrl(person.modelData.avatarUrl) || "") : ""
                        statusColor: person.modelData.isOnline ? "#FF22C55E" : undefined
                    }
                    Column {
                        width: parent.width - 36 - 10 - 24
                        anchors.verticalCenter: parent.verticalCenter
                        ZvLabel {
                            width: parent.width
                            text: person.modelData.name
                            elide: Text.ElideRight
                            textStyle: ZvText.sm(ZvTheme.textPrimary, 600)
                        }
                        ZvLabel {
                            width: parent.width
                            visible: text.length > 0
                            text: person.details
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            textStyle: ZvText.xs(ZvTheme.textMuted)
                        }
                    }
                    ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF054); size: 11; color: ZvTheme.textMuted }
                }
            }
        }
    }
}
