import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Catalog

// The product form's image box: the picked image, else the stored one, else "Ajouter"; a click
// opens the file dialog, "Retirer" discards the picked image, and a bar follows the upload.
Rectangle {
    id: root

    property var formState: null
    readonly property string shown: formState ? (formState.pendingImage.toString().length > 0 ? formState.pendingImage.toString() : formState.storedImage) : ""

    objectName: "productFormImage"
    width: 112
    height: 112
    radius: 14
    color: ZvTheme.surfaceAlt
    border.width: 1.5
    border.color: boxHover.hovered ? "#A5B4FC" : ZvTheme.border
    clip: true

    ZvHover { id: boxHover; anchors.fill: parent; onTapped: root.formState.pickImage() }
    ZvTooltip { text: qsTr("JPG/PNG/WebP · 2 Mo max") }

    Image {
        id: picture
        objectName: "productFormPicture"
        anchors.fill: parent
        anchors.margins: 2
        source: root.shown
        visible: root.shown.length > 0 && status === Image.Ready
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        sourceSize.width: 224
        sourceSize.height: 224
    }
    ZvSpinner {
        anchors.centerIn: parent
        visible: picture.status === Image.Loading
        size: 18
    }
    Column {
        anchors.centerIn: parent
        visible: !picture.visible && picture.status !== Image.Loading
        spacing: 4
        ZvIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: ZvIcons.solid(0xF030); size: 24; color: ZvTheme.textFaint }
        ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Ajouter"); textStyle: ZvText.xs(ZvTheme.textMuted, 600) }
    }
    ZvIconButton {
        objectName: "productFormImageRemove"
        visible: root.shown.length > 0
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 4
        size: 24
        iconSize: 11
        filled: true
        circle: true
        icon: ZvIcons.solid(0xF00D)
        tooltip: qsTr("Retirer")
        onClicked: root.formState.clearImage()
    }
    Rectangle {
        objectName: "productFormUpload"
        visible: root.formState && root.formState.uploading
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        height: 6
        radius: 3
        color: Qt.rgba(0, 0, 0, 0.25)
        Rectangle {
            height: parent.height
            radius: 3
            color: "#4F46E5"
            width: root.formState && root.formState.uploadProgress >= 0 ? parent.width * root.formState.uploadProgress : parent.width / 3
        }
    }
}
