import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// A local drawing of the e-mail signature for a template, the configuration being edited and the
// assets, in the fonts and colours of e-mail HTML (not the theme). Nothing in it reacts to input.
Item {
    id: root

    property string templateKey: "modern"
    property var config: ({})
    property var assets: ({})
    readonly property var v: derived.values
    readonly property string layout: ["classic", "minimal", "corporate", "banner", "elegant"].indexOf(templateKey) >= 0 ? templateKey : "modern"
    readonly property color primary: v.primary
    readonly property color textColor: v.text
    readonly property bool hasPhoto: v.photo.length > 0
    readonly property bool hasBrand: v.brand.length > 0
    readonly property bool hasSocials: v.socials.length > 0

    objectName: "signaturePreview"

    SignaturePreviewValues {
        id: derived
        config: root.config
        assets: root.assets
    }
    implicitWidth: loader.item ? loader.item.implicitWidth : 0
    implicitHeight: loader.item ? loader.item.implicitHeight : 0

    component T: Text {
        property real px: 13
        property bool strong: false
        textFormat: Text.PlainText
        font.family: "Arial"
        font.pixelSize: px
        font.bold: strong
        color: root.textColor
        lineHeight: 1.0
    }
    component Photo: Item {
        property real size: 80
        visible: root.hasPhoto
        width: visible ? size : 0
        height: visible ? size : 0
        Rectangle {
            id: photoMask
            anchors.fill: parent
            radius: width / 2
            color: "#FFF3F4F6"
            clip: true
            Image {
                anchors.fill: parent
                source: root.hasPhoto ? ZvMedia.resolve(root.v.photo) : ""
                sourceSize.width: width * 2
                sourceSize.height: height * 2
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }
        }
    }
    component Brand: Item {
        visible: root.hasBrand
        width: visible ? (root.v.brandIsIcon ? 48 : Math.min(180, brandImage.implicitWidth > 0 ? brandImage.paintedWidth : 0)) : 0
        height: visible ? (root.v.brandIsIcon ? 48 : Math.min(60, brandImage.paintedHeight)) : 0
        Image {
            id: brandImage
            width: root.v.brandIsIcon ? 48 : 180
            height: root.v.brandIsIcon ? 48 : 60
            source: root.hasBrand ? ZvMedia.resolve(root.v.brand) : ""
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignLeft
            asynchronous: true
        }
    }
    component Contacts: SignatureContactLines {
        lines: root.v.contacts
        primary: root.primary
        textColor: root.textColor
    }
    component Socials: SignatureSocialRow {
        visible: root.hasSocials
        socials: root.v.socials
        socialStyle: root.v.socialStyle
        primary: root.primary
    }

    Loader {
        id: loader
        sourceComponent: ({ modern: modern, classic: classic, minimal: minimal, corporate: corporate, banner: banner, elegant: elegant })[root.layout]
    }

    Component {
        id: modern
        Column {
            objectName: "signatureModern"
            spacing: 12
            Rectangle { width: 520; height: 3; color: root.primary }
            Row {
                spacing: root.hasPhoto ? 16 : 0
                Photo { size: 80 }
                Column {
                    spacing: 2
                    T { text: root.v.full_name; px: 17; strong: true; color: root.primary }
                    T { visible: text.length > 0; text: root.v.job_title; px: 12; color: "#FF777777" }
                    Item { width: 1; height: 2; visible: root.v.company.length > 0 }
                    T { visible: text.length > 0; text: root.v.company; px: 13; strong: true }
                    T { visible: text.length > 0; text: root.v.tagline; px: 11; font.italic: true; color: "#FF888888" }
                    Item { width: 220; height: 17; Rectangle { y: 8; width: 220; height: 1; color: "#FFE5E7EB" } }
                    Contacts {}
                }
            }
            Row {
                visible: root.hasBrand || root.hasSocials
                spacing: root.hasBrand && root.hasSocials ? 16 : 0
                Brand {}
                Socials { anchors.verticalCenter: parent.verticalCenter }
            }
        }
    }
    Component {
        id: classic
        Column {
            objectName: "signatureClassic"
            spacing: 0
            Brand {}
            Item { width: 1; height: root.hasBrand ? 10 : 0 }
            Row {
                spacing: root.hasPhoto ? 12 : 0
                Photo { size: 60 }
                Column {
                    T { text: root.v.full_name; px: 16; strong: true }
                    Row {
                        visible: root.v.job_title.length > 0 || root.v.company.length > 0
                        T { text: root.v.job_title; px: 12; color: "#FF666666" }
                        T { visible: root.v.job_title.length > 0 && root.v.company.length > 0; text: " · "; px: 12; color: "#FF666666" }
                        T { text: root.v.company; px: 12; strong: true; color: root.primary }
                    }
                    T { visible: text.length > 0; text: root.v.tagline; px: 11; font.italic: true; color: "#FF888888" }
                }
            }
            Item { width: 48; height: 20; Rectangle { y: 10; width: 48; height: 2; color: root.primary } }
            Contacts {}
            Item { width: 1; height: root.hasSocials ? 10 : 0 }
            Socials {}
        }
    }
    Component {
        id: minimal
        Column {
            id: minimalColumn
            objectName: "signatureMinimal"
            readonly property var others: root.v.contacts.filter(c => c.letter !== "A")
            spacing: 2
            Row {
                T { text: root.v.full_name; px: 14; strong: true }
                T { visible: root.v.job_title.length > 0; text: " · " + root.v.job_title; px: 12; color: "#FF777777" }
                T { visible: root.v.company.length > 0; text: "  |  "; px: 12; color: "#FFBBBBBB" }
                T { visible: root.v.company.length > 0; text: root.v.company; px: 12; strong: true; color: root.primary }
            }
            Row {
                objectName: "signatureMinimalContacts"
                visible: minimalColumn.others.length > 0
                Repeater {
                    model: minimalColumn.others
                    Row {
                        required property var modelData
                        required property int index
                        T { visible: parent.index > 0; text: "  |  "; px: 12; color: "#FFBBBBBB" }
                        T { text: parent.modelData.value; px: 12; color: parent.modelData.accent ? root.primary : root.textColor }
                    }
                }
            }
            T { visible: root.v.show_address && root.v.address.length > 0; text: root.v.address; px: 12; color: "#FF777777" }
            T { visible: text.length > 0; text: root.v.tagline; px: 12; font.italic: true; color: "#FF888888" }
            Item { width: 1; height: root.hasSocials ? 2 : 0 }
            Row {
                visible: root.hasSocials
                Repeater {
                    model: root.v.socials
                    Row {
                        required property var modelData
                        required property int index
                        T { visible: parent.index > 0; text: "  |  "; px: 12; color: "#FFBBBBBB" }
                        T { text: parent.modelData.name; px: 12; color: root.primary }
                    }
                }
            }
            Item { width: 1; height: root.hasBrand ? 8 : 0 }
            Brand {}
        }
    }
    Component {
        id: corporate
        Row {
            objectName: "signatureCorporate"
            spacing: 16
            Item {
                readonly property bool side: root.hasPhoto || root.hasBrand
                width: side ? 136 : 3
                height: Math.max(leftColumn.implicitHeight, rightColumn.implicitHeight)
                Column {
                    id: leftColumn
                    visible: parent.side
                    width: 136 - 16 - 3
                    spacing: 10
                    Photo { size: 88 }
                    Brand {}
                }
                Rectangle { anchors.right: parent.right; width: 3; height: parent.height; color: root.primary }
            }
            Column {
                id: rightColumn
                T { text: root.v.full_name; px: 18; strong: true }
                Item { width: 1; height: 3; visible: root.v.job_title.length > 0 }
                T { visible: text.length > 0; text: root.v.job_title.toUpperCase(); px: 12; strong: true; color: root.primary; font.letterSpacing: 0.5 }
                Item { width: 1; height: 2; visible: root.v.company.length > 0 }
                T { visible: text.length > 0; text: root.v.company; px: 13; color: "#FF555555" }
                T { visible: text.length > 0; text: root.v.tagline; px: 11; font.italic: true; color: "#FF888888" }
                Item { width: 1; height: 10 }
                Contacts {}
                Item { width: 1; height: root.hasSocials ? 10 : 0 }
                Socials {}
            }
        }
    }
    Component {
        id: banner
        Column {
            objectName: "signatureBanner"
            width: 520
            Rectangle {
                width: 520
                height: bandRow.implicitHeight + 28
                color: root.primary
                radius: 8
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 8; color: root.primary }
                Row {
                    id: bandRow
                    x: 18
                    y: 14
                    width: 520 - 36
                    spacing: 0
                    Photo { size: 56 }
                    Item { width: root.hasPhoto ? 14 : 0; height: 1 }
                    Column {
                        width: bandRow.width - (root.hasPhoto ? 70 : 0) - (bandCompany.visible ? bandCompany.implicitWidth + 12 : 0)
                        anchors.verticalCenter: parent.verticalCenter
                        T { text: root.v.full_name; px: 18; strong: true; color: "white" }
                        T { visible: text.length > 0; text: root.v.job_title; px: 12; color: Qt.rgba(1, 1, 1, 0.85) }
                    }
                    Item { width: bandCompany.visible ? 12 : 0; height: 1 }
                    T { id: bandCompany; visible: text.length > 0; anchors.verticalCenter: parent.verticalCenter; text: root.v.company; px: 13; strong: true; color: "white" }
                }
            }
            Rectangle {
                width: 520
                height: bodyColumn.implicitHeight + 24
                color: "white"
                radius: 8
                border.width: 1
                border.color: "#FFE5E7EB"
                // The top edge has no border and square corners.
                Rectangle { x: 1; width: parent.width - 2; height: 9; color: "white" }
                Column {
                    id: bodyColumn
                    x: 18
                    y: 12
                    width: 520 - 36
                    spacing: 10
                    Row {
                        width: parent.width
                        Column {
                            width: parent.width - (root.hasBrand ? bodyBrand.width + 16 : 0)
                            spacing: 6
                            Contacts {}
                            T { visible: text.length > 0; text: root.v.tagline; px: 11; font.italic: true; color: "#FF888888" }
                        }
                        Item { width: root.hasBrand ? 16 : 0; height: 1 }
                        Brand { id: bodyBrand }
                    }
                    Socials {}
                }
            }
        }
    }
    Component {
        id: elegant
        Column {
            objectName: "signatureElegant"
            width: 420
            spacing: 0
            Photo { size: 84; anchors.horizontalCenter: parent.horizontalCenter }
            Item { width: 1; height: root.hasPhoto ? 10 : 0 }
            T { anchors.horizontalCenter: parent.horizontalCenter; text: root.v.full_name; px: 22; font.family: "Georgia" }
            Item { width: 1; height: elegantTitle.visible ? 6 : 0 }
            Row {
                id: elegantTitle
                objectName: "signatureElegantTitle"
                readonly property string line: [root.v.job_title, root.v.company].filter(s => s.length > 0).join(" · ").toUpperCase()
                visible: line.length > 0
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                Rectangle { width: 28; height: 1; color: root.primary; anchors.verticalCenter: parent.verticalCenter }
                T { text: elegantTitle.line; px: 11; color: root.primary; font.letterSpacing: 1.5 }
                Rectangle { width: 28; height: 1; color: root.primary; anchors.verticalCenter: parent.verticalCenter }
            }
            Item { width: 1; height: root.v.tagline.length > 0 ? 6 : 0 }
            T { visible: text.length > 0; anchors.horizontalCenter: parent.horizontalCenter; text: root.v.tagline; px: 12; font.italic: true; font.family: "Georgia"; color: "#FF888888" }
            Item { width: 1; height: 10 }
            Contacts { anchors.horizontalCenter: parent.horizontalCenter; align: Qt.AlignHCenter }
            Item { width: 1; height: root.hasSocials ? 10 : 0 }
            Socials { anchors.horizontalCenter: parent.horizontalCenter }
            Item { width: 1; height: root.hasBrand ? 12 : 0 }
            Brand { anchors.horizontalCenter: parent.horizontalCenter }
        }
    }
}
