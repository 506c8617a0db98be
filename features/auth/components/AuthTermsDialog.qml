import QtQuick
import QtQuick.Controls
import Orvantis.App
import Orvantis.Ui
import Orvantis.Auth

// The general terms of sale in a dialog above the window: a header with the title and a close
// button, the text downloaded when the dialog opens (or its error line with a link to the public
// website's page), and a footer with the full-page link, "Fermer" and "J'accepte". answered(true)
// only for "J'accepte"; the close button, "Fermer", Escape and a tap beside the panel answer false.
// green: the questionnaire's look (dark green accent, a darker veil, rounder corners).
Popup {
    id: root

    property bool green: false
    readonly property color accent: green ? "#FF15803D" : "#FF4F46E5"
    readonly property color tint: green ? "#FFDCFCE7" : "#FFE0E7FF"
    readonly property real windowWidth: parent ? parent.width : 0
    readonly property real windowHeight: parent ? parent.height : 0
    readonly property alias termsState: termsState
    property bool answeredOnce: false

    signal answered(bool accepted)

    function answer(accepted) {
        if (root.answeredOnce)
            return;
        root.answeredOnce = true;
        root.answered(accepted);
        root.close();
    }

    objectName: "authTermsDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(640, windowWidth - 32)
    height: Math.min(windowHeight * 0.85, headerBand.height + bodyBox.naturalHeight + footerBand.height)
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape

    onAboutToShow: {
        root.answeredOnce = false;
        termsState.load();
    }
    // Escape and a tap beside the panel close it without an answer of their own.
    onClosed: {
        if (!root.answeredOnce) {
            root.answeredOnce = true;
            root.answered(false);
        }
    }

    Overlay.modal: Rectangle {
        objectName: "authTermsVeil"
        color: root.green ? "#B3000000" : "#99000000"
    }

    AuthTermsState {
        id: termsState
        context: AppServices.pageContext
    }

    background: Item {
        ZvBoxShadow {
            anchors.fill: parent
            anchors.margins: -extent
            color: "#40000000"
            offsetY: 20
            blur: 40
            spread: -10
            radius: panelFill.radius
        }
        Rectangle {
            id: panelFill
            anchors.fill: parent
            radius: root.green ? 24 : 16
            color: "#FFFFFFFF"
        }
    }

    contentItem: Item {
        clip: true

        Item {
            id: headerBand
            objectName: "authTermsHeader"
            width: parent.width
            height: 64

            Rectangle {
                id: tile
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                width: 32
                height: 32
                radius: 8
                color: root.tint

                ZvIcon {
                    anchors.centerIn: parent
                    icon: "fa-solid fa-bag-shopping"
                    size: 15
                    color: root.accent
                }
            }
            ZvLabel {
                objectName: "authTermsTitle"
                anchors.left: tile.right
                anchors.leftMargin: 12
                anchors.right: closeButton.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: AuthStrings.cgvLink
                elide: Text.ElideRight
                textStyle: ZvText.poppins(16, "#FF111827", 0, 0, Font.Bold)
            }
            ZvIconButton {
                id: closeButton
                objectName: "authTermsClose"
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                size: 32
                icon: "close"
                iconColor: "#FF6B7280"
                hoverIconColor: "#FF111827"
                onClicked: root.answer(false)
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: "#FFE5E7EB"
            }
        }

        Item {
            id: bodyBox
            objectName: "authTermsBody"
            readonly property real naturalHeight: termsState.status === AuthTermsState.Ready ? textView.implicitHeight + 48 : 140
            anchors.top: headerBand.bottom
            anchors.bottom: footerBand.top
            width: parent.width

            Column {
                objectName: "authTermsLoading"
                visible: termsState.status === AuthTermsState.Loading
                anchors.centerIn: parent
                spacing: 12

                ZvSpinner {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 32
                    color: root.accent
                }
                ZvLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: AuthStrings.cgvLoading
                    textStyle: ZvText.poppins(14, "#FF6B7280")
                }
            }

            Flickable {
                id: scroller
                objectName: "authTermsScroller"
                visible: termsState.status === AuthTermsState.Ready
                anchors.fill: parent
                anchors.margins: 24
                contentWidth: width
                contentHeight: textView.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ZvScrollBar {}

                ZvLabel {
                    id: textView
                    objectName: "authTermsText"
                    width: scroller.width
                    text: termsState.text
                    wrapMode: Text.Wrap
                    lineHeightMode: Text.ProportionalHeight
                    lineHeight: 1.7
                    textStyle: ZvText.poppins(14, "#FF374151")
                }
            }

            Flow {
                objectName: "authTermsError"
                visible: termsState.status === AuthTermsState.Failed
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 48)
                spacing: 4

                ZvLabel {
                    text: AuthStrings.cgvError
                    wrapMode: Text.Wrap
                    width: Math.min(implicitWidth, bodyBox.width - 48)
                    textStyle: ZvText.poppins(14, "#FF6B7280")
                }
                ZvLink {
                    objectName: "authTermsSeeOnline"
                    label: "Voir en ligne"
                    color: root.accent
                    fontSize: 14
                    onClicked: AuthWeb.openTermsOfSale(AppServices.pageContext)
                }
            }
        }

        Rectangle {
            id: footerBand
            objectName: "authTermsFooter"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 64
            color: "#FFF9FAFB"
            radius: panelFill.radius

            // Square top corners: only the panel's bottom corners are rounded.
            Rectangle {
                width: parent.width
                height: parent.radius
                color: parent.color
            }
            Rectangle {
                width: parent.width
                height: 1
                color: "#FFE5E7EB"
            }

            ZvLink {
                objectName: "authTermsOpenFull"
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                label: "Ouvrir en pleine page"
                icon: "open_in_new"
                color: root.green ? "#FF7C3AED" : "#FF4F46E5"
                onClicked: AuthWeb.openTermsOfSale(AppServices.pageContext)
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                ZvButton {
                    objectName: "authTermsDismiss"
                    label: "Fermer"
                    // A ghost look that stays dark on the white panel in both themes.
                    variant: ZvButtonVariant.Link
                    color: "#FF4B5563"
                    size: ZvButtonSize.Sm
                    onClicked: root.answer(false)
                }
                ZvButton {
                    objectName: "authTermsAccept"
                    label: "J'accepte"
                    size: ZvButtonSize.Sm
                    color: root.accent
                    onClicked: root.answer(true)
                }
            }
        }
    }
}
