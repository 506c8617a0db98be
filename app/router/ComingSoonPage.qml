import QtQuick
import Orvantis.Ui

// The page of a path the desktop client does not serve yet: a card telling so, with a button
// that opens the same page of the web front end in the system's browser. While the sidebar that
// names the page is still loading it shows the page loader instead.
Item {
    id: page

    // The page's title: a French source text, translated when drawn.
    property string title
    // The requested path, without its query.
    property string path
    // Where the button leads on the web front end.
    property string webAddress
    property bool loaded: true

    ZvLoadingState {
        objectName: "comingSoonLoader"
        anchors.centerIn: parent
        visible: !page.loaded
        text: qsTr("Chargement…")
    }

    ZvCard {
        objectName: "comingSoonCard"
        visible: page.loaded
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 24
        topPadding: 40
        bottomPadding: 40

        ZvEmptyState {
            objectName: "comingSoonState"
            icon: "fa-solid fa-rocket"
            title: page.title
            message: "Bientôt disponible dans l'application"
            action: Component {
                ZvButton {
                    objectName: "comingSoonWebButton"
                    label: "Ouvrir sur le web"
                    variant: ZvButtonVariant.Secondary
                    size: ZvButtonSize.Md
                    icon: "open_in_new"
                    onClicked: {
                        Ops.openUrl(page.webAddress)
                    }
                }
            }
        }
    }
}
