import QtQuick
import Orvantis.Ui
import Orvantis.Community

// A text to post: the header (when titled), the avatar beside the text area, the type selector and the send button.
// `submitted` carries the trimmed text; the caller answers with finish(accepted), which empties the input when the
// text was accepted. Nothing is sent while a submission runs, nor an empty text.
ZvCard {
    id: root

    property string placeholder
    property string title
    property var titleIcon: null
    property string submitLabel: qsTr("Soumettre")
    property bool showAvatar: false
    property string avatarName
    property string avatarUrl
    property Component typeSelector: null
    property int minLines: 3
    property int maxLength: 0
    property bool busy: false
    // What the user typed: the text area reports each edit, it does not keep it.
    property string draft
    readonly property string text: root.draft

    signal submitted(string text)

    function submit() {
        const text = root.draft.trim();
        if (text.length === 0 || root.busy)
            return;
        root.busy = true;
        root.submitted(text);
    }
    function finish(accepted) {
        root.busy = false;
        if (accepted)
            root.draft = "";
    }

    objectName: "communityComposer"
    padding: 0

    Column {
        width: parent.width

        Item {
            visible: root.title.length > 0
            width: parent.width
            height: visible ? 46 : 0
            Row {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                ZvIcon { visible: ZvIcons.glyphOf(root.titleIcon).valid; anchors.verticalCenter: parent.verticalCenter; icon: root.titleIcon; size: 14; color: "#FF6366F1" }
                ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: root.title; textStyle: ZvText.base(ZvTheme.textPrimary, Font.DemiBold) }
            }
        }
        Rectangle { visible: root.title.length > 0; width: parent.width; height: 1; color: ZvTheme.divider }

        Item {
            width: parent.width
            height: area.height + 32
            CommunityAvatar {
                id: avatar
                visible: root.showAvatar
                x: 16
                y: 16
                size: 36
                displayName: root.avatarName
                avatarUrl: root.avatarUrl
            }
            ZvTextArea {
                id: area
                objectName: "communityComposerInput"
                x: root.showAvatar ? 64 : 16
                y: 16
                width: parent.width - x - 16
                placeholder: root.placeholder
                text: root.draft
                onChanged: (value) => root.draft = value
                minLines: root.minLines
                maxLines: 12
                maxLength: root.maxLength
            }
        }
        Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
        Item {
            width: parent.width
            height: 56
            Loader {
                active: root.typeSelector !== null
                x: 16
                width: Math.max(0, parent.width - send.width - 48)
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: root.typeSelector
            }
            CommunityCta {
                id: send
                objectName: "communityComposerSend"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                size: ZvButtonSize.Sm
                label: root.submitLabel
                icon: ZvIcons.regular(0xF1D8)
                loading: root.busy
                onClicked: root.submit()
            }
        }
    }
}
