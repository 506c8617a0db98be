import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Messenger

// The open conversation or ticket: the header, the message list built as it scrolls, and the
// composer (or, for a closed ticket, the closed notice). The thread state loads, polls and sends.
Rectangle {
    id: root

    property alias threadState: thread
    property alias conversationId: thread.conversationId
    property alias ticketFlag: thread.ticketFlag
    property var conversation: null
    property bool showBack: false
    signal back()
    signal changed()

    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)

    color: ZvTheme.pageBg

    MessengerThreadState {
        id: thread
        objectName: "messengerThreadState"
        conversation: root.conversation
        context: AppServices.pageContext
        onChanged: root.changed()
        onInputCleared: input.text = ""
        onInputRestored: text => input.text = text
        onFocusInput: input.forceActiveFocus()
        onScrollToEnd: Qt.callLater(root.jumpToEnd)
    }

    function jumpToEnd() {
        if (list.count > 0)
            list.positionViewAtEnd();
    }

    // The composer's Enter, the main one or the keypad's (which carries the keypad modifier): alone it sends; with
    // another key held it is the field's own line break.
    function composerKey(event) {
        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && (event.modifiers & ~Qt.KeypadModifier) === Qt.NoModifier) {
            event.accepted = true;
            thread.send(input.text);
        }
    }

    Rectangle {
        id: header
        width: parent.width
        height: 64
        color: ZvTheme.surface

        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: ZvTheme.border }

        Row {
            x: 16
            width: parent.width - 32
            height: parent.height
            spacing: 10

            ZvIconButton {
                objectName: "messengerThreadBack"
                visible: root.showBack || root.mobile
                anchors.verticalCenter: parent.verticalCenter
                size: 34
                icon: ZvIcons.solid(0xF060)
                onClicked: root.back()
            }
            ConversationAvatar {
                visible: thread.header !== undefined && thread.header !== null
                anchors.verticalCenter: parent.verticalCenter
                conversation: thread.header
                size: 38
                fiduciary: false
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - trailing.width - 10 * 3 - 38 - ((root.showBack || root.mobile) ? 44 : 0)
                ZvLabel {
                    objectName: "messengerThreadTitle"
                    width: parent.width
                    text: thread.title
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textStyle: ZvText.base(ZvTheme.textPrimary, 700)
                }
                ZvLabel {
                    objectName: "messengerThreadSubtitle"
                    width: parent.width
                    text: thread.subtitle
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textStyle: ZvText.xs(ZvTheme.textMuted)
                }
            }
            Row {
                id: trailing
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                ZvStatusBadge {
                    visible: thread.asTicket
                    anchors.verticalCenter: parent.verticalCenter
                    status: thread.statusKey
                }
                ZvButton {
                    objectName: "messengerCloseTicket"
                    visible: thread.asTicket && !thread.closed
                    label: qsTr("Fermer")
                    icon: ZvIcons.solid(0xF00C)
                    variant: ZvButtonVariant.Outline
                    size: ZvButtonSize.Sm
                    onClicked: thread.closeTicket()
                }
                ZvIconButton {
                    objectName: "messengerThreadRefresh"
                    visible: !thread.asTicket
                    size: 34
                    icon: ZvIcons.solid(0xF021)
                    tooltip: qsTr("Actualiser")
                    onClicked: thread.load()
                }
            }
        }
    }

    Item {
        id: body
        anchors.top: header.bottom
        anchors.bottom: bottom.top
        width: parent.width

        ZvLoadingState {
            visible: thread.loading
            anchors.centerIn: parent
            text: qsTr("Chargement...")
        }
        OpsErrorState {
            visible: !thread.loading && thread.hasError
            anchors.centerIn: parent
            width: Math.min(parent.width - 32, 420)
            compact: true
            message: thread.error
            onRetryRequested: thread.load()
        }
        ZvEmptyState {
            visible: !thread.loading && !thread.hasError && thread.messages.count === 0
            anchors.centerIn: parent
            width: Math.min(parent.width - 32, 420)
            compact: true
            icon: ZvIcons.regular(0xF4AD)
            title: qsTr("Aucun message")
            message: qsTr("Écrivez le premier message.")
        }
        ZvListView {
            id: list
            objectName: "messengerMessageList"
            visible: !thread.loading && !thread.hasError && thread.messages.count > 0
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            topMargin: 20
            bottomMargin: 12
            clip: true
            model: thread.messages
            boundsBehavior: Flickable.StopAtBounds
            Controls.ScrollBar.vertical: ZvScrollBar { }
            delegate: MessengerBubble {
                width: ListView.view.width
                body: model.body
                mine: model.mine
                read: model.read
                senderName: model.senderName
                senderAvatar: model.senderAvatar
                time: model.time
                attachments: model.attachments
                newDay: model.newDay
                dayLabel: model.dayLabel
                continuation: model.continuation
                avatarColumn: model.avatarColumn
                conversation: thread.header
                onAttachmentTapped: link => thread.openAttachment(link)
            }
        }
    }

    Rectangle {
        id: bottom
        anchors.bottom: parent.bottom
        width: parent.width
        height: thread.closed ? notice.implicitHeight + 28 : composer.height + 24
        color: thread.closed ? ZvTheme.surfaceAlt : ZvTheme.surface

        Rectangle { width: parent.width; height: 1; color: ZvTheme.border }

        Row {
            id: notice
            objectName: "messengerClosedNotice"
            visible: thread.closed
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 28)
            spacing: 8
            ZvIcon { icon: ZvIcons.solid(0xF023); size: 14; color: ZvTheme.textMuted; anchors.verticalCenter: parent.verticalCenter }
            ZvLabel {
                width: Math.min(implicitWidth, bottom.width - 28 - 22)
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Ce ticket est fermé. Ouvrez un nouveau ticket pour une autre demande.")
                textStyle: ZvText.xs(ZvTheme.textMuted)
            }
        }

        Item {
            id: composer
            objectName: "messengerComposer"
            visible: !thread.closed
            x: 16
            y: 10
            width: parent.width - 32
            height: Math.max(42, inputBox.height) + (thread.uploadProgress >= 0 ? 8 : 0)

            Rectangle {
                objectName: "messengerUploadProgress"
                visible: thread.uploadProgress >= 0
                width: parent.width * Math.max(0, thread.uploadProgress)
                height: 3
                radius: 2
                color: "#6366F1"
            }

            Row {
                anchors.bottom: parent.bottom
                width: parent.width
                spacing: 0

                ZvIconButton {
                    objectName: "messengerAttach"
                    visible: !thread.asTicket
                    anchors.bottom: parent.bottom
                    size: 40
                    iconSize: 15
                    icon: ZvIcons.solid(0xF0C6)
                    tooltip: qsTr("Joindre un fichier")
                    enabled: !thread.sending
                    onClicked: thread.attach()
                }
                Item { visible: !thread.asTicket; width: 6; height: 1 }

                Rectangle {
                    id: inputBox
                    anchors.bottom: parent.bottom
                    width: parent.width - 42 - 10 - (thread.asTicket ? 0 : 46)
                    height: Math.min(140, Math.max(42, input.contentHeight + 16))
                    radius: ZvRadius.rXl
                    color: ZvTheme.inputBg
                    border.width: 1
                    border.color: input.activeFocus ? ZvTheme.inputFocus : ZvTheme.inputBorder

                    Flickable {
                        id: inputScroll
                        x: 14
                        y: 4
                        width: parent.width - 28
                        height: parent.height - 8
                        contentHeight: input.implicitHeight
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds

                        Controls.TextArea.flickable: Controls.TextArea {
                            id: input
                            objectName: "messengerInput"
                            placeholderText: qsTr("Écrivez votre message…")
                            placeholderTextColor: ZvTheme.textFaint
                            color: ZvTheme.textPrimary
                            wrapMode: TextEdit.Wrap
                            textFormat: TextEdit.PlainText
                            font.family: ZvText.sm().family
                            font.pixelSize: 14
                            background: null
                            leftPadding: 0
                            rightPadding: 0
                            topPadding: 8
                            bottomPadding: 8
                            Keys.onPressed: event => root.composerKey(event)
                        }
                    }
                }
                Item { width: 10; height: 1 }

                Rectangle {
                    id: sendButton
                    objectName: "messengerSend"
                    anchors.bottom: parent.bottom
                    width: 42
                    height: 42
                    radius: 21
                    opacity: thread.sending ? 0.8 : 1
                    color: "transparent"
                    // Drawn from the top left to the bottom right corner.
                    ZvGradientBox {
                        z: -1
                        anchors.fill: parent
                        radius: parent.radius
                        gradient: ZvGradients.linear(["#6366F1", "#8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
                    }
                    border.width: sendHover.pointerOver ? 2 : 0
                    border.color: "#A5B4FC"
                    Behavior on border.width { NumberAnimation { duration: 150 } }

                    ZvHover {
                        id: sendHover
                        anchors.fill: parent
                        focusRadius: 21
                        active: !thread.sending
                        onTapped: thread.send(input.text)
                    }
                    ZvSpinner { visible: thread.sending; anchors.centerIn: parent; size: 16; strokeWidth: 2.5; color: "white" }
                    ZvIcon { visible: !thread.sending; anchors.centerIn: parent; icon: ZvIcons.regular(0xF1D8); size: 14; color: "white" }
                }
            }
        }
    }
}
