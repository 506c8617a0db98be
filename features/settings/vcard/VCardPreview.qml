import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// A local picture of the card's public page as a phone shows it, drawn from the values being edited and the
// contact: the hero with the photo and the name, then the cards and the footer. Nothing in it reacts to a click
// but the social tiles' tooltips.
Rectangle {
    id: root

    property var settings: ({})
    property var contact: ({})
    property bool dark: false

    readonly property var card: VCardRules.preview(settings, contact)
    readonly property color surfaceColour: dark ? "#FF1B1827" : "#FFFFFFFF"
    readonly property color dividerColour: dark ? "#FF2A2639" : "#FFEEECF4"
    readonly property color strong: dark ? "#FFF3F2F8" : "#FF17142A"
    readonly property color muted: dark ? "#FFA29FB5" : "#FF6F6C82"
    readonly property color accent: dark ? card.accentDark : card.accentLight
    readonly property real cardRadius: card.radius

    // The card's own type: Inter, tightened by 2.5 % of the size, with the card's line heights.
    function lineHeight(size) {
        switch (size) {
        case 12: return 15;
        case 13: return 16;
        case 14: return 17;
        case 15: return 18;
        case 17: return 20;
        default: return size * 1.2;
        }
    }

    component CardText: Text {
        property real size: 14
        property real spacing: 0
        property real lineHeightPx: root.lineHeight(size)
        font.family: "Inter"
        font.pixelSize: size
        font.letterSpacing: spacing - 0.025 * size
        lineHeightMode: Text.FixedHeight
        lineHeight: lineHeightPx
        textFormat: Text.PlainText
        color: root.strong
    }

    component IconBox: Rectangle {
        property var icon
        width: 40
        height: 40
        radius: 12
        color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.13)
        ZvIcon { anchors.centerIn: parent; icon: parent.icon; size: 16; color: root.accent }
    }

    // A card on the page with its soft shadow underneath.
    component CardBox: Rectangle {
        id: cardBox
        property color shadowColour: root.dark ? "#59000000" : "#1217142A"
        property real shadowOffset: 10
        property real shadowBlur: 30
        width: parent ? parent.width : 0
        radius: root.cardRadius
        color: root.surfaceColour
        ZvBoxShadow {
            z: -1
            anchors.fill: parent
            anchors.margins: -extent
            color: cardBox.shadowColour
            offsetY: cardBox.shadowOffset
            blur: cardBox.shadowBlur
            radius: cardBox.radius
        }
    }

    objectName: "vcardPreview"
    color: dark ? "#FF110F1A" : "#FFF5F4F9"
    clip: true

    Flickable {
        anchors.fill: parent
        contentHeight: page.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: page
            width: parent.width

            Item {
                id: hero
                width: parent.width
                height: heroContent.height + 52 + 76
                clip: true
                VCardHeroPaint {
                    anchors.fill: parent
                    colours: root.card.solid ? [root.card.primary] : [root.card.primary, root.card.heroEnd]
                    angle: 140
                    aurora: root.card.aurora
                    lights: [root.card.heroEnd, root.card.heroSoft]
                }
                Column {
                    id: heroContent
                    x: 24
                    y: 52
                    width: parent.width - 48
                    spacing: 0
                    Rectangle {
                        id: frame
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 124
                        height: 124
                        radius: root.card.circle ? 62 : 30
                        color: "white"
                        border.width: 4
                        border.color: Qt.rgba(root.card.onHero.r, root.card.onHero.g, root.card.onHero.b, 0.85)
                        ZvBoxShadow {
                            z: -1
                            anchors.fill: parent
                            anchors.margins: -extent
                            color: "#4D000000"
                            offsetY: 12
                            blur: 32
                            radius: frame.radius
                        }
                        Text {
                            anchors.centerIn: parent
                            visible: photo.status !== VCardRoundPhoto.Ready
                            text: root.card.initials
                            textFormat: Text.PlainText
                            font.family: "Inter"
                            font.pixelSize: 44
                            font.bold: true
                            color: root.card.primary
                        }
                        VCardRoundPhoto {
                            id: photo
                            objectName: "vcardPreviewPhoto"
                            anchors.centerIn: parent
                            width: 116
                            height: 116
                            radius: frame.radius - 4
                            source: root.card.photoUrl
                            visible: status === VCardRoundPhoto.Ready
                        }
                    }
                    Item { width: 1; height: 16 }
                    CardText {
                        objectName: "vcardPreviewName"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        size: 26
                        lineHeightPx: 26 * 1.15
                        font.bold: true
                        color: root.card.onHero
                        text: root.card.name
                    }
                    Item { width: 1; height: 6; visible: headline.visible }
                    CardText {
                        id: headline
                        width: parent.width
                        visible: root.card.headline.length > 0
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        size: 15
                        font.weight: 600
                        color: Qt.rgba(root.card.onHero.r, root.card.onHero.g, root.card.onHero.b, 0.95)
                        text: root.card.headline
                    }
                    Item { width: 1; height: 6; visible: company.visible }
                    Row {
                        id: company
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: root.card.showCompany
                        spacing: 6
                        ZvIcon { icon: ZvIcons.solid(0xF1AD); size: 13; color: Qt.rgba(root.card.onHero.r, root.card.onHero.g, root.card.onHero.b, 0.85); anchors.verticalCenter: parent.verticalCenter }
                        CardText { size: 14; color: Qt.rgba(root.card.onHero.r, root.card.onHero.g, root.card.onHero.b, 0.85); text: root.card.company }
                    }
                }
            }

            // The cards climb 44 px over the bottom of the hero.
            Item {
                width: parent.width
                height: Math.max(0, cards.height - 44)
                Column {
                    id: cards
                    x: 16
                    y: -44
                    width: parent.width - 32
                    spacing: 14

                    CardBox {
                        height: Math.max(56, addRow.height + 24)
                        shadowColour: "#2E17142A"
                        shadowOffset: 14
                        shadowBlur: 34
                        Row {
                            id: addRow
                            anchors.centerIn: parent
                            spacing: 10
                            ZvIcon { icon: ZvIcons.solid(0xF234); size: 18; color: root.accent; anchors.verticalCenter: parent.verticalCenter }
                            CardText { size: 17; font.bold: true; text: qsTr("Ajouter au contact") }
                        }
                    }
                    Row {
                        id: quick
                        visible: root.card.actions.length >= 2
                        width: parent.width
                        spacing: 10
                        Repeater {
                            model: quick.visible ? root.card.actions : []
                            delegate: CardBox {
                                required property var modelData
                                width: (quick.width - (root.card.actions.length - 1) * 10) / root.card.actions.length
                                height: 72
                                Column {
                                    anchors.centerIn: parent
                                    spacing: 6
                                    ZvIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: modelData.icon; size: 18; color: root.accent }
                                    CardText { anchors.horizontalCenter: parent.horizontalCenter; size: 12; font.weight: 600; spacing: -0.3; lineHeightPx: 15; text: modelData.label }
                                }
                            }
                        }
                    }
                    CardBox {
                        visible: root.card.bio.length > 0
                        height: bioText.height + 32
                        CardText {
                            id: bioText
                            x: 16
                            y: 16
                            width: parent.width - 32
                            wrapMode: Text.WordWrap
                            size: 15
                            lineHeightPx: 22.5
                            text: root.card.bio
                        }
                    }
                    CardBox {
                        visible: root.card.rows.length > 0
                        height: contactRows.height
                        Column {
                            id: contactRows
                            width: parent.width
                            Repeater {
                                model: root.card.rows
                                delegate: Item {
                                    required property var modelData
                                    required property int index
                                    width: contactRows.width
                                    height: Math.max(64, texts.height + 24)
                                    IconBox { id: box; x: 16; anchors.verticalCenter: parent.verticalCenter; icon: modelData.icon }
                                    Column {
                                        id: texts
                                        anchors.left: box.right
                                        anchors.leftMargin: 14
                                        anchors.right: chevron.left
                                        anchors.rightMargin: 14
                                        anchors.verticalCenter: parent.verticalCenter
                                        CardText { width: parent.width; size: 12; color: root.muted; text: modelData.label; elide: Text.ElideRight }
                                        CardText { width: parent.width; size: 15; font.weight: 600; text: modelData.value; elide: Text.ElideRight }
                                    }
                                    ZvIcon { id: chevron; anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF054); size: 13; color: Qt.rgba(root.muted.r, root.muted.g, root.muted.b, 0.6) }
                                    Rectangle { visible: index < root.card.rows.length - 1; anchors.bottom: parent.bottom; width: parent.width; height: 1; color: root.dividerColour }
                                }
                            }
                        }
                    }
                    Column {
                        visible: root.card.showSocials
                        width: parent.width
                        spacing: root.card.socialsList ? 14 : 12
                        Item { width: 1; height: 8 - parent.spacing + 14 }
                        CardText { size: 12; font.bold: true; spacing: 0.72; color: root.muted; text: qsTr("RÉSEAUX SOCIAUX") }
                        CardBox {
                            visible: root.card.socialsList
                            height: socialRows.height
                            Column {
                                id: socialRows
                                width: parent.width
                                Repeater {
                                    model: root.card.socialsList ? root.card.socials : []
                                    delegate: Item {
                                        required property var modelData
                                        required property int index
                                        width: socialRows.width
                                        height: Math.max(64, linkTexts.height + 24)
                                        Rectangle {
                                            id: brand
                                            x: 16
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: 40; height: 40; radius: 12
                                            color: modelData.color
                                            ZvIcon { anchors.centerIn: parent; icon: modelData.icon; size: 16; color: "white" }
                                        }
                                        Column {
                                            id: linkTexts
                                            anchors.left: brand.right
                                            anchors.leftMargin: 14
                                            anchors.right: external.left
                                            anchors.rightMargin: 14
                                            anchors.verticalCenter: parent.verticalCenter
                                            CardText { width: parent.width; size: 15; font.weight: 600; text: modelData.name; elide: Text.ElideRight }
                                            CardText { width: parent.width; size: 12; color: root.muted; text: modelData.shortUrl; elide: Text.ElideRight }
                                        }
                                        ZvIcon { id: external; anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF08E); size: 13; color: Qt.rgba(root.muted.r, root.muted.g, root.muted.b, 0.6) }
                                        Rectangle { visible: index < root.card.socials.length - 1; anchors.bottom: parent.bottom; width: parent.width; height: 1; color: root.dividerColour }
                                    }
                                }
                            }
                        }
                        Flow {
                            visible: !root.card.socialsList
                            width: parent.width
                            spacing: 12
                            Repeater {
                                model: root.card.socialsList ? [] : root.card.socials
                                delegate: CardBox {
                                    required property var modelData
                                    width: 52; height: 52; radius: 16
                                    color: modelData.color
                                    ZvIcon { anchors.centerIn: parent; icon: modelData.icon; size: 21; color: "white" }
                                    ZvTooltip { text: modelData.name }
                                }
                            }
                        }
                    }
                    Rectangle {
                        visible: root.card.showShare
                        width: parent.width
                        height: 52
                        radius: root.cardRadius
                        color: "transparent"
                        border.width: 1.5
                        border.color: root.dividerColour
                        Row {
                            anchors.centerIn: parent
                            spacing: 8
                            ZvIcon { icon: ZvIcons.solid(0xF1E0); size: 15; color: root.accent; anchors.verticalCenter: parent.verticalCenter }
                            CardText { size: 15; font.weight: 600; text: qsTr("Partager cette carte") }
                        }
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        CardText { size: 12; color: root.muted; text: qsTr("Propulsé par ") }
                        CardText { size: 12; font.bold: true; color: root.accent; text: qsTr("Orvantis") }
                    }
                    Item { width: 1; height: 14 }
                }
            }
        }
    }
}
