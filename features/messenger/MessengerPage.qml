import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Messenger

// The messenger ("/messenger", "/messenger/:id"): the inbox column beside the open conversation on
// wide windows, one pane at a time on narrow ones. The page state loads and refreshes the inbox;
// each selected id gets a thread of its own.
Rectangle {
    id: root

    property string conversationId
    readonly property alias pageState: inbox
    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)
    // The router's hand-over of a new route on this page: the id is selected, the inbox stays.
    function takeRoute(properties) {
        conversationId = properties.conversationId !== undefined ? properties.conversationId : "";
    }

    objectName: "messengerPage"
    color: ZvTheme.pageBg

    MessengerPageState {
        id: inbox
        objectName: "messengerPageState"
        routeId: root.conversationId
        context: AppServices.pageContext
    }

    MessengerInbox {
        id: column
        objectName: "messengerInbox"
        visible: !root.mobile || !inbox.hasSelection
        width: root.mobile ? parent.width : 280
        height: parent.height
        pageState: inbox
    }

    Item {
        id: threadArea
        visible: !root.mobile || inbox.hasSelection
        x: root.mobile ? 0 : 280
        width: parent.width - x
        height: parent.height

        MessengerEmptyThread {
            anchors.fill: parent
            visible: !inbox.hasSelection
        }

        // One thread per selected id: another id builds a fresh one.
        Repeater {
            model: inbox.hasSelection ? [inbox.selectedId] : []
            MessengerThread {
                required property var modelData
                objectName: "messengerThread"
                width: threadArea.width
                height: threadArea.height
                conversationId: modelData
                ticketFlag: inbox.selectedIsTicket
                conversation: inbox.selectedConversation
                showBack: root.mobile
                onBack: inbox.clearSelection()
                onChanged: inbox.load(true)
            }
        }
    }
}
